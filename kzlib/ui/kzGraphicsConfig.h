#pragma once

#include "kzlib/save/kzSerializable.h"

// The desktop window settings the save data keeps under "graphics".
class kzGraphicsConfig : public kzSerializable {
public:
    kzGraphicsConfig();

    void Clear();
    // The phone build has no window to place.
    void Apply() {}

    bool fullScreen = true;
    int screen = -1;
    int width = 0;
    int height = 0;
    int x = -1;
    int y = -1;
};
