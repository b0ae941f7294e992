/*
 * Carries the slot's operations over the platform bridge: a command goes out as text, its answer
 * is stored in a status, and the state machine polls that status.
 */
#include "kzlib/services/kzAdPlatform.h"

#include <vector>

#include "kzlib/core/kzGame.h"
#include "kzlib/services/kzAdsPlatform.h"

void kzAdPlatform::OperationStatus::Set(const std::string& message) {
    _message = message;
    _status = message == kzAdBase::ErrorSuccess ? SUCCEEDED : FAILED;
}

bool kzAdPlatform::OperationStatus::Status(std::string& out) const {
    // The message is copied even while the operation is unfinished, so the caller's text is empty
    // until an answer comes.
    out = _message;
    return _status == SUCCEEDED || _status == FAILED;
}

void kzAdPlatform::OperationStatus::Clear() {
    _message.clear();
    _status = NONE;
}

kzAdPlatform::kzAdPlatform(kzAdsPlatform* provider, kzAdType type) : kzAdBase(type), _provider(provider) {}

void kzAdPlatform::_SetLoaded(const std::string& message, const std::string& extra) {
    _extra_info = extra;
    _load_status.Set(message);
}

void kzAdPlatform::_Initialize() {
    _init_status.Clear();
    _Call("init");
}

void kzAdPlatform::_Load() {
    _load_status.Clear();
    _Call("load");
}

bool kzAdPlatform::_Show() {
    _show_status.Clear();
    // A close kept from the previous ad would otherwise end the new one as soon as it showed.
    _close_status.Clear();
    _Call("show");
    return true;
}

bool kzAdPlatform::_AdClosed() {
    std::string message;
    return _close_status.Status(message);
}

void kzAdPlatform::_Call(const std::string& command) {
    kzGame::CallToPlatform(_provider->GetName(), std::vector<std::string>{command, AdTypeStr()});
}
