/*
 * Owns the ad providers and passes callers to the active one's slots. Install creates and
 * initialises the providers before it activates the first, and Update advances them all, active or
 * not. Ad falls back to a shared null slot, so callers get a usable pointer even before Install or
 * after Uninstall.
 */
#include "kzlib/services/kzAds.h"

#include <algorithm>
#include <utility>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAdsGoogleAds.h"

namespace {

// The ad network's answer to a load that lacks the user's consent configuration.
const char* const NO_AD_CONFIG = "No ad config.";

}  // namespace

kzAds::~kzAds() = default;

void kzAds::Install() {
    kzManager::Install();
    _providers.push_back(std::make_unique<kzAdsGoogleAds>());
    for (const std::unique_ptr<kzAdsProvider>& provider : _providers) {
        provider->Init();
    }
    Activate(0);
}

void kzAds::Uninstall() {
    kzManager::Uninstall();
    _providers.clear();
    // -1 stands for no active provider; it keeps Ad and Activate from indexing the emptied list.
    _active_provider = -1;
}

void kzAds::Update(float dt) {
    for (const std::unique_ptr<kzAdsProvider>& provider : _providers) {
        provider->Update(dt);
    }
}

void kzAds::Activate(int index) {
    if (_providers.empty()) {
        kzLogError("no providers?");
        return;
    }
    if (index < 0) {
        kzLogError("kzAds: no provider %d to activate", index);
        return;
    }
    if (_active_provider != -1) {
        _providers[static_cast<size_t>(_active_provider)]->Deactivate();
    }
    // An index past the end picks the last provider: with one provider, Activate(3) activates
    // number 0.
    _active_provider = std::min(index, static_cast<int>(_providers.size()) - 1);
    _providers[static_cast<size_t>(_active_provider)]->Activate();
}

kzAdsProvider* kzAds::GetProvider(const std::string& name) const {
    for (const std::unique_ptr<kzAdsProvider>& provider : _providers) {
        if (provider->GetName() == name) {
            return provider.get();
        }
    }
    return nullptr;
}

kzAdBase* kzAds::Ad(kzAdType type) {
    if (_active_provider >= 0 && _active_provider < static_cast<int>(_providers.size())) {
        if (kzAdBase* slot = _providers[static_cast<size_t>(_active_provider)]->Ad(type)) {
            return slot;
        }
    }
    return _NullAd();
}

kzAdBase* kzAds::_NullAd() {
    // Made on first use and then kept, so repeated calls return the same slot.
    if (!_null_ad) {
        _null_ad = std::make_unique<kzAdNull>();
    }
    return _null_ad.get();
}

void kzAds::SetAppMuted(bool muted) {
    if (muted == _app_muted) {
        return;
    }
    _app_muted = muted;
    for (const std::unique_ptr<kzAdsProvider>& provider : _providers) {
        provider->SetAppMuted(muted);
    }
}

bool kzAds::UIMessage(const std::string& message) {
    std::vector<std::string> parts;
    // The form is name:arg/arg, so "ads:load/rewarded" calls "ads" with "load" and "rewarded".
    // Text that does not split into two parts at the colon is refused.
    kzGenerics::SplitWithDelim(message, ':', parts);
    if (parts.size() != 2) {
        return false;
    }
    std::vector<std::string> args;
    kzGenerics::SplitWithDelim(parts[1], '/', args);
    kzGame::CallFromPlatform(parts[0], args);
    return true;
}

bool kzAds::NeedConsent() {
    // The slot keeps its last load message through FAILURE and the new initialise, so the answer
    // holds until the next load is polled. The null slot's message is empty and asks for no
    // consent.
    return _force_need_consent || Ad(kzAdType::REWARDED)->GetLoadMessage() == NO_AD_CONFIG;
}

void kzAds::DEBUG_CycleForceAdState() {
    switch (_forced_state) {
        case kzAdState::FAILURE:
            _forced_state = kzAdState::DISABLED;
            break;
        case kzAdState::LOADING_AD:
            _forced_state = kzAdState::LOADED_AD;
            break;
        case kzAdState::LOADED_AD:
            _forced_state = kzAdState::FAILURE;
            break;
        default:
            // Also the way in from DISABLED, giving the cycle DISABLED, LOADING_AD, LOADED_AD,
            // FAILURE and back to DISABLED, where nothing is forced.
            _forced_state = kzAdState::LOADING_AD;
            break;
    }
}

// Only appends: the provider is neither initialised nor activated here, and the active index stays
// as it was.
void kzAds::TEST_AddProvider(std::unique_ptr<kzAdsProvider> provider) { _providers.push_back(std::move(provider)); }

