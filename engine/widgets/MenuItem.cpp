/*
 * Holds an item's selected and enabled state, tests points against its scaled hit area and runs
 * its callback on activation.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/core/RefFactory.h"
#include "engine/core/RefPtr.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new MenuItem();
    return finishCreate(item, item->initWithCallback(std::move(callback)));
}

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_callback = std::move(callback);
    return true;
}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::activate() {
    if (m_enabled && m_callback) {
        // The callback may remove the item from its menu.
        RefPtr<MenuItem> keep(this);
        // Runs a copy, so the function being executed survives a change of m_callback during the
        // call.
        Callback callback = m_callback;
        callback(this);
    }
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
}

Rect MenuItem::getHitRect() const {
    const Size& size = getContentSize();
    const Size hit = size * m_hitSizeFactor;
    // Centres the scaled area on the item: a size of 100 by 40 with factor 1.5 gives 150 by 60
    // starting at (-25, -10).
    return Rect((size.width - hit.width) / 2, (size.height - hit.height) / 2, hit.width, hit.height);
}

bool MenuItem::hitTest(const Vec2& worldPoint) const {
    return getHitRect().containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace engine
