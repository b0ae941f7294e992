#pragma once

#include "kzlib/content/kzContent.h"

// A keyframe curve set as content: loading registers the set named by the content's path
// prefix with kzSPLDataList, where it stays when the content unloads.
class kzContentSPL : public kzContent {
public:
    kzContentSPL(const char* prefix, bool keep);

    void Load() override;
    void Unload() override;
};
