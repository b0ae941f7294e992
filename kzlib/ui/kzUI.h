#pragma once

#include <vector>

#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

class kzResolutionChangeListener;

// The UI manager: keeps the resolution listeners and tells them of every change.
class kzUI : public kzManager, public kzSingleton<kzUI> {
public:
    // Sorted by priority, higher first; registration order within a priority. Lives apart from
    // the manager: listeners may register before it exists.
    static inline std::vector<kzResolutionChangeListener*> _reso_chang_listeners;

    // Listeners made during the pass wait for the next one; listeners destroyed during it are
    // skipped.
    void OnResolutionChanged();

    // Refills the popups' preset button sets from the loaded texts; the localisation calls it
    // once its texts are in.
    static void SetupButtonsDef();
};
