/*
 * Counts non-tutorial levels solved in under QUICK_TIME and offers a popup once QUICK_LEVELS is
 * reached; slower levels in between do not reset the count.
 */
#include "game/play/TooEasy.h"

#include "game/progress/LevelStats.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzUIPopup.h"

void TooEasy::LevelCompleted(bool tutorial, const LevelStats& stats) {
    if (!tutorial && stats.time < QUICK_TIME) {
        ++m_quickCompletions;
    }
}

kzUIPopup* TooEasy::WantPopup() {
    if (m_quickCompletions < QUICK_LEVELS) {
        return nullptr;
    }
    // Starting over means another full set of quick levels is needed before the next popup.
    m_quickCompletions = 0;
    return Popup();
}

kzUIPopup* TooEasy::Popup() {
    kzUIPopup* popup = kzUIPopup::Create(POPUP_NAME);
    popup->params.text = kzLoc::GetText("tooeasy");
    // Its button only closes it.
    popup->params.buttons = kzUIPopupButtons::OkNoUIMessage;
    return popup;
}
