#pragma once

#include <string>

#include "kzlib/content/kzContent.h"

// A sound as a content: loading preloads it through the audio manager. The sound stays
// preloaded after an unload.
class kzContentSound : public kzContent {
public:
    kzContentSound(const std::string& name, bool keep);

    void Load() override;
};
