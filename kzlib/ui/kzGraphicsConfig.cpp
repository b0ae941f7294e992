/*
 * Registers the window settings under their save names and changes them; Clear sets the same
 * values as the member initialisers.
 */
#include "kzlib/ui/kzGraphicsConfig.h"

kzGraphicsConfig::kzGraphicsConfig() {
    _AddField("FullScreen", fullScreen);
    _AddField("Screen", screen);
    _AddField("Width", width);
    _AddField("Height", height);
    _AddField("X", x);
    _AddField("Y", y);
}

void kzGraphicsConfig::Clear() {
    fullScreen = true;
    screen = -1;
    width = 0;
    height = 0;
    x = -1;
    y = -1;
}

void kzGraphicsConfig::ToggleFullscreen(bool) { fullScreen = !fullScreen; }

void kzGraphicsConfig::WindowStatsChanged(int newScreen, int newWidth, int newHeight, int newX, int newY) {
    screen = newScreen;
    // A size of 0x720 leaves both sides as they were, while the screen number has been stored
    // either way.
    if (newWidth != 0 && newHeight != 0) {
        width = newWidth;
        height = newHeight;
    }
    if (newX != -1 && newY != -1) {
        x = newX;
        y = newY;
    }
}
