#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Where kzNet's requests go: the engine's HTTP client in the game, a fake in tests. The reply
// must come on the main thread, after Get has returned.
class kzNetTransport {
public:
    using Reply = std::function<void(int status, const std::vector<uint8_t>& body)>;

    virtual ~kzNetTransport() = default;
    virtual void Get(const std::string& url, const std::vector<std::string>& headers, Reply reply) = 0;
};
