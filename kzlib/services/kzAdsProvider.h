#pragma once

#include <memory>
#include <string>

#include "kzlib/services/kzAdBase.h"

// An ad network with up to one slot of each kind; its name is also its channel over the
// platform bridge. The slots are made in the first update after the network reports that it
// is ready, and only while this provider is the active one.
class kzAdsProvider {
public:
    kzAdsProvider() = default;
    virtual ~kzAdsProvider() = default;
    kzAdsProvider(const kzAdsProvider&) = delete;
    kzAdsProvider& operator=(const kzAdsProvider&) = delete;

    virtual std::string GetName() const = 0;
    virtual void Init() {}
    // The app's muted state changed.
    virtual void SetAppMuted(bool) {}
    // Asks the network for its own debug screen.
    virtual void OpenDebugMenu() {}

    void Activate() { _active = true; }
    void Deactivate() { _active = false; }
    bool IsActive() const { return _active; }
    bool IsGlobalInited() const { return _global_inited; }

    // Makes the slots when due, then updates the rewarded, interstitial and banner slots.
    void Update(float dt);
    // Null when the slot of that kind does not exist.
    kzAdBase* Ad(kzAdType type) const;

protected:
    virtual void _CreateAds() = 0;

    bool _global_inited = false;
    bool _active = false;
    std::unique_ptr<kzAdBase> _rewarded;
    std::unique_ptr<kzAdBase> _interstitial;
    std::unique_ptr<kzAdBase> _banner;
};
