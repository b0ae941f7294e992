/*
 * Turns provider calls into string lists for kzGame::CallToPlatform, on the channel GetName()
 * gives, and routes the events that come back to the slots. "global_inited" only sets a flag in
 * the base class; kzAdsProvider::Update then calls _CreateAds if the provider is active. Until
 * that has run, slot events find no slot and are dropped without a log.
 */
#include "kzlib/services/kzAdsPlatform.h"

#include <memory>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/services/kzAdPlatform.h"

void kzAdsPlatform::Init() {
    std::vector<std::string> args{"global_init"};
    const std::string params = GetGlobalInitParams();
    if (!params.empty()) {
        args.push_back(params);
    }
    _Send(args);
}

void kzAdsPlatform::SetAppMuted(bool muted) { _Send({"app_muted", muted ? "true" : "false"}); }

void kzAdsPlatform::OpenDebugMenu() { _Send({"debug_menu"}); }

void kzAdsPlatform::_CreateAds() {
    _rewarded = std::make_unique<kzAdPlatform>(this, kzAdType::REWARDED);
    _interstitial = std::make_unique<kzAdPlatform>(this, kzAdType::INTERSTITIAL);
}

void kzAdsPlatform::Event(std::vector<std::string>& args) {
    if (args.size() < 2) {
        kzLogError("Unhandled ad event: %s (%d)", args.empty() ? "" : args[0].c_str(), static_cast<int>(args.size()));
        return;
    }
    // Refers into args rather than the copy made below, so resizing that copy leaves it valid.
    const std::string& event = args[0];
    if (event == "global_inited") {
        _global_inited = true;
        return;
    }
    kzAdPlatform* slot = _SlotNamed(args[1]);
    if (slot == nullptr) {
        return;
    }
    // A short list (a malformed call, or a replayed UI message) reads its missing strings as
    // empty, so an operation it completes fails instead of passing for "Success".
    std::vector<std::string> full = args;
    const size_t read = _StringsRead(event);
    if (full.size() < read) {
        kzLogError("%s: %s event with %d strings, the missing ones read as empty", GetName().c_str(), event.c_str(),
                   static_cast<int>(full.size()));
        full.resize(read);
    }
    if (event == "inited") {
        slot->_SetInited(full[2]);
    } else if (event == "loaded") {
        slot->_SetLoaded(full[2], full[3]);
    } else if (event == "showed") {
        slot->_SetShowed(full[2]);
    } else if (event == "closed") {
        slot->_SetClosed(full[2]);
    } else if (event == "reward") {
        slot->GiveReward();
    }
}

// Must match the highest index Event reads for the name: "loaded" reads full[3], hence 4. The
// default 2 covers "reward" and unknown names; Event has already checked for that length, so they
// are not padded.
size_t kzAdsPlatform::_StringsRead(const std::string& event) {
    if (event == "loaded") {
        return 4;
    }
    if (event == "inited" || event == "showed" || event == "closed") {
        return 3;
    }
    return 2;
}

// Null for an unknown type name and for a slot not made yet. The cast is needed because the base
// class holds the slots as kzAdBase.
kzAdPlatform* kzAdsPlatform::_SlotNamed(const std::string& typeName) const {
    kzAdBase* slot = nullptr;
    if (typeName == kzAdBase::AdTypeStr(kzAdType::REWARDED)) {
        slot = _rewarded.get();
    } else if (typeName == kzAdBase::AdTypeStr(kzAdType::INTERSTITIAL)) {
        slot = _interstitial.get();
    }
    return dynamic_cast<kzAdPlatform*>(slot);
}

void kzAdsPlatform::_Send(const std::vector<std::string>& args) const { kzGame::CallToPlatform(GetName(), args); }
