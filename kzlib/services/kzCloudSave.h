#pragma once

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// Saves the progress to the cloud and adopts it back.
class kzCloudSave : public kzManager, public kzSingleton<kzCloudSave> {
public:
    kzCloudSave() = default;
};
