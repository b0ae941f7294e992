#pragma once

#include "kzlib/services/kzNetTransport.h"

// GET through the engine's shared HTTP client; a transport failure reaches the reply as
// status 0 with an empty body.
class kzNetEngineTransport : public kzNetTransport {
public:
    void Get(const std::string& url, const std::vector<std::string>& headers, Reply reply) override;
};
