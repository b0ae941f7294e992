/*
 * Creates a named menu that carries the menu tag and applies its current layout when it enters the
 * scene.
 */
#include "kzlib/ui/kzUILayoutableMenu.h"

#include "engine/core/RefFactory.h"

kzUILayoutableMenu* kzUILayoutableMenu::create(const std::string& name) {
    auto* menu = new kzUILayoutableMenu();
    const bool initialised = menu->init();
    if (initialised) {
        menu->setName(name);
    }
    return engine::finishCreate(menu, initialised);
}

bool kzUILayoutableMenu::init() {
    if (!engine::Menu::init()) {
        return false;
    }
    setTag(MENU_TAG);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(engine::Size());
    setPosition(engine::Vec2());
    return true;
}

void kzUILayoutableMenu::onEnter() {
    engine::Menu::onEnter();
    // Comes after the base call because _ApplyLayout does nothing for a node that is not running.
    _ApplyLayout();
}

void kzUILayoutableMenu::SetEnable(bool enable) {
    if (enable != isEnabled()) {
        setEnabled(enable, true);
    }
}
