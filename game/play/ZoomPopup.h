#pragma once

class kzUIPopup;

// The popup that shows the pinch-to-zoom and two-finger gestures on large boards.
class ZoomPopup {
public:
    static constexpr const char* NAME = "zoom";

    // A new popup, not yet opened (the caller's until it opens it); withOk adds an OK button.
    static kzUIPopup* Popup(bool withOk);
};
