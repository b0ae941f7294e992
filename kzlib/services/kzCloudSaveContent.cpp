/*
 * Works out the state afresh in Load and again in LoadUpdate, so start-up goes on as soon as the
 * wait is over, which outside an instant app is at once.
 */
#include "kzlib/services/kzCloudSaveContent.h"

#include "kzlib/core/kzGame.h"
#include "kzlib/services/kzCloudSave.h"

kzCloudSaveContent::kzCloudSaveContent() : kzContent("CloudSave", true, 0) {}

void kzCloudSaveContent::Load() {
    kzContent::Load();
    _LoadedIfSettled();
}

void kzCloudSaveContent::LoadUpdate(float dt) {
    kzContent::LoadUpdate(dt);
    _LoadedIfSettled();
}

void kzCloudSaveContent::_LoadedIfSettled() {
    const bool done = !kzGame::_googleplay_instant.Get() || GetElapsed() > MAX_WAIT || _IsSettled();
    _SetState(done ? LOADED : LOADING);
}

bool kzCloudSaveContent::_IsSettled() {
    kzCloudSave* cloud = kzCloudSave::Get();
    kzCloudSaveInterface* backend = cloud ? cloud->GetInterface() : nullptr;
    if (!backend) {
        return true;
    }
    // A pending or running load holds the start-up only while the backend is connected; without a
    // connection it counts as settled.
    if (cloud->IsLoadPending() || backend->IsLoading()) {
        return backend->IsDisconnected();
    }
    return true;
}
