#include "kzlib/services/kzAds.h"

#include <utility>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"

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

bool kzAds::UIMessage(const std::string& message) {
    std::vector<std::string> pieces;
    kzGenerics::SplitWithDelim(message, ':', pieces);
    if (pieces.size() != 2) {
        return false;
    }
    std::vector<std::string> args;
    kzGenerics::SplitWithDelim(pieces[1], '/', args);
    kzGame::CallFromPlatform(pieces[0], args);
    return true;
}
