#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/services/kzCloudSaveInterface.h"

// Keeps the player's progress in the cloud: hands every save's bytes to the backend when it is
// connected and idle, and asks it for the stored snapshots at start-up, waiting for the
// connection when there is none yet.
class kzCloudSave : public kzManager, public kzSingleton<kzCloudSave> {
public:
    using LoadCallback = std::function<void(std::vector<std::vector<uint8_t>>& snapshots, bool success)>;

    // The game services' backend.
    kzCloudSave();
    // Another backend, or none (null): every operation then does nothing.
    explicit kzCloudSave(std::unique_ptr<kzCloudSaveInterface> backend);
    ~kzCloudSave() override;

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;

    // Not queued: a save made while the backend is away or busy is dropped; the next save
    // carries the newer bytes.
    virtual void SaveToCloud(std::vector<uint8_t>& bytes, float playTime, int count);
    // False, dropping the callback, without a backend or while a load runs. Otherwise the
    // callback receives the snapshots at most once, on the main thread, when they arrive.
    virtual bool LoadFromCloud(LoadCallback callback);

    void LoadingCompleted(std::vector<std::vector<uint8_t>>& snapshots, const std::string& error);
    void SavingCompleted(const std::string& error);

    void Connect();
    void Disconnect();
    std::string GetLocId();
    void SetLastError(const std::string& error) { _lastError = error; }
    const std::string& GetLastError() const { return _lastError; }
    kzCloudSaveInterface* GetInterface() const { return _interface.get(); }
    bool IsLoadPending() const { return _pendingLoad; }

private:
    bool _LoadFromCloud(LoadCallback callback, bool late);
    bool _IsReady() const;
    void _Event(const std::string& what, const std::string& info = "");

    std::unique_ptr<kzCloudSaveInterface> _interface;
    bool _pendingLoad = false;
    LoadCallback _loadCallback;
    std::string _lastError;
};
