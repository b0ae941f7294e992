#pragma once

#include <string>
#include <vector>

#include "kzlib/services/kzAdsProvider.h"

class kzAdPlatform;

// An ad provider whose ads live on the app's Java side, reached over the bridge on a channel of
// the provider's name. Commands: ["global_init", params], ["app_muted", "true" | "false"],
// ["debug_menu"], and the slots' own. Events: ["global_inited", ...] once the network is
// ready, then [event, type name, message, extra] for "inited", "loaded", "showed", "closed"
// and "reward".
class kzAdsPlatform : public kzAdsProvider {
public:
    void Init() override;
    void SetAppMuted(bool muted) override;
    void OpenDebugMenu() override;
    // The second string of "global_init"; left out when empty.
    virtual std::string GetGlobalInitParams() const { return {}; }

    // One event from the Java side, on the main thread.
    virtual void Event(std::vector<std::string>& args);

protected:
    // The rewarded slot, then the interstitial one; no banner.
    void _CreateAds() override;

private:
    // How many strings an event of that name reads.
    static size_t _StringsRead(const std::string& event);
    kzAdPlatform* _SlotNamed(const std::string& typeName) const;
    void _Send(const std::vector<std::string>& args) const;
};
