#pragma once

#include "kzlib/content/kzContent.h"

// Holds an instant app's start-up until the cloud load has settled, at most MAX_WAIT seconds:
// an instant app has no earlier local save, so its progress is all in the cloud.
class kzCloudSaveContent : public kzContent {
public:
    static constexpr float MAX_WAIT = 3.0f;

    kzCloudSaveContent();

    void Load() override;
    void LoadUpdate(float dt) override;

private:
    void _LoadedIfSettled();
    static bool _IsSettled();
};
