#pragma once

#include <string>
#include <vector>

#include "kzlib/services/kzAdsProvider.h"

// An ad provider whose ads live on the platform's side of the bridge.
class kzAdsPlatform : public kzAdsProvider {
public:
    // One ad event from the platform: [event, ad type, message, extra].
    virtual void Event(std::vector<std::string>& args);
};
