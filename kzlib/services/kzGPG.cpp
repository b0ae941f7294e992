#include "kzlib/services/kzGPG.h"

#include "kzlib/core/kzLog.h"

void kzGPG::EventFromPlatform(std::vector<std::string> list) {
    if (list.empty()) {
        kzLogError("missing params");
        return;
    }
    const std::string& event = list[0];
    if (event == "connected") {
        _connected = list.size() > 1 && list[1] == "true";
        return;
    }
    kzLogError("unknown kzGPG::EventFromPlatform: %s", event.c_str());
}
