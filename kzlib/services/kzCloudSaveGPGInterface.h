#pragma once

#include "kzlib/services/kzCloudSaveInterface.h"

// The cloud backend of the store's game services, through kzGPG; it keeps no state of its own.
class kzCloudSaveGPGInterface : public kzCloudSaveInterface {
public:
    void SaveToCloud(std::vector<unsigned char>& bytes, float playTime, int count) override;
    void LoadFromCloud() override;
    bool IsConnected() override;
    bool IsDisconnected() override;
    bool IsLoading() override;
    bool IsSaving() override;
    void Connect() override;
    void Disconnect() override;
    bool CanDisconnect() override { return false; }
    std::string GetLocId() override { return "cs_gpg"; }

    // The snapshot's description: the localised "levelscompleted" with the count put in its
    // one placeholder by substitution, so a translation never acts as a format.
    static std::string Description(int count);
};
