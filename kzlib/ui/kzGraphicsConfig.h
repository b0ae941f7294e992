#pragma once

#include "kzlib/save/kzSerializable.h"

// The desktop window settings the save data keeps under "graphics".
class kzGraphicsConfig : public kzSerializable {
public:
    kzGraphicsConfig();

    void Clear();
    // Inverts the full-screen flag; the argument is not used.
    void ToggleFullscreen(bool);
    // Records where the window now is: the size only when both sides are given (non-zero), the
    // place only when neither coordinate is -1.
    void WindowStatsChanged(int newScreen, int newWidth, int newHeight, int newX, int newY);
    // The phone build has no window to place.
    void Apply() {}

    bool fullScreen = true;
    int screen = -1;
    int width = 0;
    int height = 0;
    int x = -1;
    int y = -1;
};
