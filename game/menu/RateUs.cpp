/*
 * Decides after each completed level whether to ask for a rating, builds the popup and records the
 * answer. All state lives in m_data; without it no popup is offered and no answer is handled.
 * LevelCompleted returns the popup or null, and the button ids set in Popup come back as messages
 * to UICallback.
 */
#include "game/menu/RateUs.h"

#include "game/progress/RateUsData.h"
#include "game/play/GMGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

constexpr float BUTTON_TEXT_SCALE = 0.8f;
constexpr int POSITION_BOTTOM = 2;

// Without a game the event is skipped, but UICallback still records the answer.
void SendEvent(GMGame* game, const std::string& answer) {
    if (game != nullptr) {
        game->AddUIEvent("rate", answer);
    }
}

}  // namespace

kzUIPopup* RateUs::LevelCompleted() {
    if (m_data == nullptr) {
        return nullptr;
    }
    // The countdown stops at 0 and is lowered before the check, so a value of 1 already allows the
    // popup on this completion.
    m_data->levelsToCompleteUntilDisplay = m_data->levelsToCompleteUntilDisplay >= 1 ? m_data->levelsToCompleteUntilDisplay - 1 : 0;
    // The check gets the count without the level just finished.
    const int before = m_data->levelsThisRun;
    m_data->levelsThisRun = before + 1;
    return _MayShow(before) ? Popup() : nullptr;
}

// Reads m_data without a test, so callers have to check it first.
bool RateUs::_MayShow(int levelsBeforeThisOne) const {
    return !m_data->rated && !m_data->refusedForever && !m_data->laterThisRun &&
           m_data->levelsToCompleteUntilDisplay == 0 && levelsBeforeThisOne >= LEVELS_BEFORE_IN_RUN;
}

kzUIPopup* RateUs::Popup() {
    kzUIPopup* popup = kzUIPopup::Create(POPUP_NAME);
    popup->params.text = kzLoc::GetText("rateus");
    // The second argument of each button is the id that UICallback compares; change both together.
    popup->params.buttons = {
        kzUIPopupButtonDef(kzLoc::GetText("yes"), "yes", kzUIPopupBtnType::RED, kzUIType::BUTTON, BUTTON_TEXT_SCALE),
        kzUIPopupButtonDef(kzLoc::GetText("later"), "later", kzUIPopupBtnType::GREEN, kzUIType::BUTTON,
                           BUTTON_TEXT_SCALE),
        kzUIPopupButtonDef(kzLoc::GetText("never"), "never", kzUIPopupBtnType::GREEN, kzUIType::BUTTON,
                           BUTTON_TEXT_SCALE),
    };
    popup->params.position = POSITION_BOTTOM;
    popup->params.offset = engine::Vec2();
    popup->params.fullscreenBg = false;
    popup->params.maxButtonSpacing = BUTTON_SPACING;
    return popup;
}

bool RateUs::UICallback(const std::string& message, GMGame* game) {
    if (m_data == nullptr) {
        return false;
    }
    if (message == "later") {
        SendEvent(game, "later");
        // The flag blocks the popup for as long as it is set, while the restarted countdown
        // demands further completed levels as well.
        m_data->laterThisRun = true;
        m_data->levelsToCompleteUntilDisplay = LEVELS_AFTER_LATER;
        return true;
    }
    if (message == "never") {
        SendEvent(game, "never");
        m_data->refusedForever = true;
        return true;
    }
    if (message == "yes") {
        SendEvent(game, "ok");
        kzGenerics::RateGame();
        m_data->rated = true;
        return true;
    }
    return false;
}
