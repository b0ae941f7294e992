#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzAdNull.h"
#include "kzlib/services/kzAdTypes.h"
#include "kzlib/services/kzAdsProvider.h"

// The ads manager: owns the ad providers, makes one of them active, hands its slots to the
// game, updates every provider each frame and passes the app's muted state on. It holds the
// listener of the slots' events and the debug override of the state they report.
class kzAds : public kzManager, public kzSingleton<kzAds> {
public:
    using Listener = std::function<void(kzAdType type, kzAdsEvent event)>;

    ~kzAds() override;

    // Makes the one provider, initialises it and activates it.
    void Install() override;
    void Uninstall() override;
    // Every provider, active or not.
    void Update(float dt) override;

    // An index past the last activates the last provider.
    void Activate(int index);
    int GetActiveProviderIndex() const { return _active_provider; }
    // The first provider of that exact name, or null.
    kzAdsProvider* GetProvider(const std::string& name) const;
    // The active provider's slot of that kind, else the shared stand-by slot; never null.
    kzAdBase* Ad(kzAdType type);

    // Passes a change of the app's muted state on to every ad provider.
    void SetAppMuted(bool muted);
    bool IsAppMuted() const { return _app_muted; }

    // Replays "channel:a/b/c" as the Java side's call (channel, [a, b, c]); false unless the
    // message has exactly one colon.
    bool UIMessage(const std::string& message);
    // Whether the ad network's last rewarded load failed for want of a consent configuration.
    bool NeedConsent();
    // Steps the forced state 0, 5, 6, 1, 0 (any other value goes to 5).
    void DEBUG_CycleForceAdState();

    void TEST_AddProvider(std::unique_ptr<kzAdsProvider> provider);

    // Set by the application once the managers are installed; events go nowhere without it.
    Listener _listener;
    // Debug only: when not DISABLED, every slot reports this state.
    kzAdState _forced_state = kzAdState::DISABLED;
    bool _force_need_consent = false;

private:
    kzAdBase* _NullAd();

    std::vector<std::unique_ptr<kzAdsProvider>> _providers;
    int _active_provider = -1;
    bool _app_muted = false;
    // Made on first need and kept while the manager lives, so a slot handed out stays valid.
    std::unique_ptr<kzAdNull> _null_ad;
};
