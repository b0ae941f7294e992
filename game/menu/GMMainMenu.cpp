#include "game/menu/GMMainMenu.h"

#include "game/menu/Background.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/ui/kzUILayoutable.h"

void GMMainMenu::SetEntryPoint(Screen screen, Pack* pack, int level) {
    _entry_screen = screen;
    if (pack != nullptr) {
        _relevent_pack = pack;
        _relevent_level_id = level;
    }
}

void GMMainMenu::AddUIEvent(const std::string& action) {
    if (kzAnalytics* analytics = kzAnalytics::Get()) {
        analytics->AddEvent(kzAnalytics::EventUI, kzAnalytics::ParamAction, action);
    }
}

void GMMainMenu::ShowNode(kzUILayoutable* item, bool instant, float delay, float duration, kzTweenType tween) {
    if (!instant) {
        item->Tween("onscreen", duration, tween, delay, kzUILayoutable::TWEEN_PARAM_SHOW_FIRST);
        return;
    }
    item->GetNode()->setVisible(true);
    item->SetLayout("onscreen", false);
    item->ReLayout(true);
}

void GMMainMenu::HideNode(kzUILayoutable* item, bool instant, float duration, kzTweenType tween) {
    if (!instant) {
        item->Tween("offscreen", duration, tween, 0, kzUILayoutable::TWEEN_PARAM_HIDE_AT_END);
        return;
    }
    item->GetNode()->stopAllActions();
    item->SetLayout("offscreen", false);
    item->GetNode()->setVisible(false);
    item->ReLayout(true);
}

void GMMainMenu::Install() {
    kzGameMode::Install();
    m_openedScreen = _entry_screen == SCREEN_NONE ? SCREEN_HOME : _entry_screen;
    _entry_screen = SCREEN_NONE;
}

void GMMainMenu::OnResolutionChange() {
    if (Background* background = Background::Get()) {
        background->GenerateBackground(Background::BG_SIMPLE, 0);
    }
}
