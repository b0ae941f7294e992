/*
 * Follows a single touch from its beginning to its end through the listener callbacks that init()
 * registers. onTouchBegan() fills m_tracking, m_touch and m_selectedItem, and the other callbacks
 * ignore touches that do not match. While m_tracking is true the selected item may still be null,
 * because the touch can slide off the items and back. Ending, cancelling or dropping the press
 * clears all three together.
 */
#include "engine/widgets/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scheduler/Director.h"

namespace engine {

Menu* Menu::create() {
    return createWithItems({});
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->init()) {
        menu->release();
        return nullptr;
    }
    for (MenuItem* item : items) {
        menu->addChild(item);
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Menu::setEnabled(bool enabled) {
    m_enabled = enabled;
}

void Menu::setEnabled(bool enabled, bool releasePress) {
    m_enabled = enabled;
    if (releasePress) {
        this->releasePress();
    }
}

// Harmless without a press: there is no item to unselect and the fields are already clear.
void Menu::releasePress() {
    if (m_selectedItem) {
        m_selectedItem->unselected();
    }
    m_selectedItem.reset();
    m_tracking = false;
    m_touch = nullptr;
}

void Menu::onExit() {
    // Drops the press before leaving, so no item stays selected and no old touch stays tracked.
    releasePress();
    Node::onExit();
}

bool Menu::isShown() const {
    // A hidden ancestor hides the menu as well, so the check climbs to the root.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    // Goes from the last child to the first so that the later of two overlapping items wins.
    // Children that are not menu items are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // m_tracking turns away a second touch while one is being followed.
    if (!m_enabled || m_tracking || !isRunning() || !isShown()) {
        return false;
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) {
        return false;
    }
    m_tracking = true;
    m_touch = touch;
    m_selectedItem = item;
    item->setTouchLocation(item->convertToNodeSpace(touch->getLocation()));
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!m_tracking || touch != m_touch) {
        return;
    }
    MenuItem* item = itemAt(touch->getLocation());
    // On leaving all items the new one is null: the old item is unselected, but tracking goes on.
    if (item != m_selectedItem.get()) {
        if (m_selectedItem) {
            m_selectedItem->unselected();
        }
        m_selectedItem = item;
        if (item) {
            item->selected();
        }
    }
    if (item) {
        item->setTouchLocation(item->convertToNodeSpace(touch->getLocation()));
    }
}

void Menu::onTouchEnded(Touch* touch) {
    if (!m_tracking || touch != m_touch) {
        return;
    }
    // The touch may end somewhere its last move did not report.
    onTouchMoved(touch);
    // Keeps the item alive through the calls below. The press is cleared first, so a callback that
    // disables or removes the menu finds nothing to release.
    RefPtr<MenuItem> item = m_selectedItem;
    m_selectedItem.reset();
    m_tracking = false;
    m_touch = nullptr;
    if (item) {
        item->setTouchLocation(item->convertToNodeSpace(touch->getLocation()));
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch == m_touch) {
        releasePress();
    }
}

}  // namespace engine
