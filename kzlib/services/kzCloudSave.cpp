/*
 * Guards the backend with readiness checks and reports the steps of saving and loading to
 * analytics. A load asked for too early sets _pendingLoad, and Update starts it once the backend
 * is connected and idle; LoadingCompleted then hands the snapshots to the stored callback.
 * _lastError is cleared as an accepted save or load, a connect or a disconnect begins.
 */
#include "kzlib/services/kzCloudSave.h"

#include "kzlib/loc/kzLoc.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/services/kzCloudSaveGPGInterface.h"

kzCloudSave::kzCloudSave() : kzCloudSave(std::make_unique<kzCloudSaveGPGInterface>()) {}

kzCloudSave::kzCloudSave(std::unique_ptr<kzCloudSaveInterface> backend) : _interface(std::move(backend)) {}

kzCloudSave::~kzCloudSave() = default;

void kzCloudSave::Install() {
    kzManager::Install();
    if (_interface) {
        _interface->Install();
    }
}

void kzCloudSave::Uninstall() {
    if (_interface) {
        _interface->Uninstall();
    }
    kzManager::Uninstall();
}

void kzCloudSave::Update(float dt) {
    if (!_interface) {
        return;
    }
    if (_pendingLoad && _IsReady()) {
        // Cleared first, since _LoadFromCloud sets it again if it has to wait. The callback is
        // passed as a copy because that method assigns its argument back to _loadCallback.
        _pendingLoad = false;
        _LoadFromCloud(LoadCallback(_loadCallback), true);
    }
    _interface->Update(dt);
}

// Dereferences _interface without a check, so callers test it for null first.
bool kzCloudSave::_IsReady() const {
    return _interface->IsConnected() && !_interface->IsLoading() && !_interface->IsSaving();
}

void kzCloudSave::SaveToCloud(std::vector<uint8_t>& bytes, float playTime, int count) {
    if (!_interface || !_IsReady()) {
        return;
    }
    if (!_interface->IsSupported()) {
        _lastError = kzLoc::GetText("csnotsupported");
        return;
    }
    _lastError.clear();
    _interface->SaveToCloud(bytes, playTime, count);
    _Event("save");
}

bool kzCloudSave::LoadFromCloud(LoadCallback callback) { return _LoadFromCloud(std::move(callback), false); }

bool kzCloudSave::_LoadFromCloud(LoadCallback callback, bool late) {
    if (!_interface || _interface->IsLoading()) {
        return false;
    }
    _lastError.clear();
    // Replaces the callback of a load still waiting for the connection, which is then not called.
    _loadCallback = std::move(callback);
    if (_IsReady()) {
        if (!_interface->IsSupported()) {
            _lastError = kzLoc::GetText("csnotsupported");
            return false;
        }
        _interface->LoadFromCloud();
        _Event(late ? "late_load" : "load");
        return true;
    }
    // The load counts as accepted although the backend has not been asked yet; its support test
    // waits until Update tries again.
    _pendingLoad = true;
    _Event("load_when_ready");
    return true;
}

void kzCloudSave::LoadingCompleted(std::vector<std::vector<uint8_t>>& snapshots, const std::string& error) {
    if (!error.empty()) {
        _Event("load_error", error);
    } else {
        _Event("loaded");
    }
    if (_loadCallback) {
        // Dropped before the call, so a callback that loads again keeps its own.
        LoadCallback callback = std::move(_loadCallback);
        _loadCallback = nullptr;
        callback(snapshots, error.empty());
    }
}

void kzCloudSave::SavingCompleted(const std::string& error) {
    if (!error.empty()) {
        _Event("save_error", error);
        _lastError = error;
    } else {
        _Event("saved");
    }
}

void kzCloudSave::Connect() {
    _lastError.clear();
    if (_interface) {
        _interface->Connect();
    }
}

void kzCloudSave::Disconnect() {
    _lastError.clear();
    if (_interface) {
        _interface->Disconnect();
    }
}

std::string kzCloudSave::GetLocId() { return _interface ? _interface->GetLocId() : std::string(); }

// When info is empty, AddEvent leaves the pair out, so "loaded" goes out as a bare
// "cloud_save_loaded" event. Without a kzAnalytics instance nothing is sent.
void kzCloudSave::_Event(const std::string& what, const std::string& info) {
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent("cloud_save_" + what, kzAnalytics::ParamInfo, info);
    }
}
