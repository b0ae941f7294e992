#pragma once

#include <string>
#include <vector>

// A cloud backend for kzCloudSave: where the save's bytes go and the snapshots come from.
class kzCloudSaveInterface {
public:
    virtual ~kzCloudSaveInterface() = default;

    virtual void Install() {}
    virtual void Uninstall() {}
    virtual void Update(float) {}
    virtual void SaveToCloud(std::vector<unsigned char>& bytes, float playTime, int count) = 0;
    virtual void LoadFromCloud() = 0;
    virtual bool IsConnected() = 0;
    virtual bool IsDisconnected() = 0;
    virtual bool IsLoading() = 0;
    virtual bool IsSaving() = 0;
    virtual bool IsSupported() { return true; }
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual bool CanDisconnect() = 0;
    // The text id of the backend's name.
    virtual std::string GetLocId() = 0;
};
