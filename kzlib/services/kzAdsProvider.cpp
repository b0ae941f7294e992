/*
 * Creates a provider's slots on demand and updates them; deactivating the provider stops creation
 * but not updates of existing slots.
 */
#include "kzlib/services/kzAdsProvider.h"

#include "kzlib/core/kzLog.h"

void kzAdsProvider::Update(float dt) {
    // One existing slot is enough to block this, so _CreateAds does not replace slots already
    // handed out.
    if (_active && _global_inited && !_rewarded && !_interstitial && !_banner) {
        _CreateAds();
    }
    for (const std::unique_ptr<kzAdBase>* slot : {&_rewarded, &_interstitial, &_banner}) {
        if (*slot) {
            (*slot)->Update(dt);
        }
    }
}

kzAdBase* kzAdsProvider::Ad(kzAdType type) const {
    switch (type) {
        case kzAdType::INTERSTITIAL:
            return _interstitial.get();
        case kzAdType::REWARDED:
            return _rewarded.get();
        case kzAdType::BANNER:
            return _banner.get();
    }
    kzLogError("should not happen");
    return nullptr;
}
