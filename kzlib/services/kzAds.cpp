#include "kzlib/services/kzAds.h"

#include <utility>

kzAdsProvider* kzAds::GetProvider(const std::string& name) const {
    for (const std::unique_ptr<kzAdsProvider>& provider : _providers) {
        if (provider->GetName() == name) {
            return provider.get();
        }
    }
    return nullptr;
}

void kzAds::SetAppMuted(bool muted) {
    if (muted == _appMuted) {
        return;
    }
    _appMuted = muted;
    for (const std::unique_ptr<kzAdsProvider>& provider : _providers) {
        provider->SetAppMuted(muted);
    }
}

void kzAds::TEST_AddProvider(std::unique_ptr<kzAdsProvider> provider) { _providers.push_back(std::move(provider)); }
