#pragma once

#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The store's game services, reached over the platform bridge on the channel "kzGPG".
class kzGPG : public kzManager, public kzSingleton<kzGPG> {
public:
    // One event from the platform: the event name, then its arguments.
    void EventFromPlatform(std::vector<std::string> list);

    bool IsConnected() const { return _connected; }

private:
    bool _connected = false;
};
