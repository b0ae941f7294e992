/*
 * Shows a level number on a background that moves and fades at the top of a rect. Install builds
 * the nodes, and m_shown remembers the wanted state, so Layout can apply it at once after
 * replacing the layouts. SetLevel, Show and Hide may come before Install, as their values are
 * kept. The label's opacity is animated beside the node's, with the same delay and duration.
 */
#include "game/play/LevelNumber.h"

#include <cstdio>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/Sprite.h"
#include "game/menu/GMMainMenu.h"
#include "game/ui/UI.h"
#include "kzlib/core/kzGameMode.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutableNode.h"

namespace {

const engine::Color3B NUMBER_COLOR(40, 86, 154);
constexpr float NUMBER_SCALE = 2.2f;
constexpr std::uint8_t ONSCREEN_ALPHA = 153;

}  // namespace

// 7 gives "07" and 123 stays "123". A 32-bit int needs at most 11 characters and the terminator,
// so the buffer has room.
std::string LevelNumber::Format(int number) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", number);
    return text;
}

void LevelNumber::Install() {
    kzManager::Install();
    m_node = kzUILayoutableNode::create("ln main");
    m_node->setCascadeOpacityEnabled(true);
    if (GetParent() != nullptr) {
        GetParent()->addChild(m_node);
    }
    m_background = engine::Sprite::createWithSpriteFrameName("level_number_bg.png");
    if (m_background != nullptr) {
        m_node->addChild(m_background);
        m_node->setContentSize(m_background->getContentSize());
        m_background->setPosition(m_background->getContentSize().width / 2, m_background->getContentSize().height / 2);
    }
    const std::string font = UI::NumbersFont();
    m_label = font.empty() ? kzLabel::create("00") : kzLabel::createWithBMFont(font, "00");
    if (m_label != nullptr) {
        m_label->setName("number label");
        m_label->setScale(NUMBER_SCALE);
        m_label->setColor(NUMBER_COLOR);
        // Centred while it still reads "00"; the real number, perhaps set before Install, goes in
        // afterwards.
        kzScenix::PlaceAtCenter(m_background != nullptr ? static_cast<engine::Node*>(m_background) : m_node, m_label);
        m_label->setString(Format(m_number));
    }
}

// The cleared pointers make later calls skip the nodes, while m_number is kept for the next
// Install.
void LevelNumber::Uninstall() {
    kzManager::Uninstall();
    if (m_node != nullptr) {
        m_node->removeFromParent();
    }
    m_node = nullptr;
    m_background = nullptr;
    m_label = nullptr;
    m_shown = false;
}

void LevelNumber::SetLevel(int number) {
    m_number = number;
    if (m_label != nullptr) {
        m_label->setString(Format(number));
    }
}

void LevelNumber::Layout(const engine::Rect& rect) {
    if (m_node == nullptr) {
        return;
    }
    // The hidden state is 0.01 higher than the shown one: for a rect top of 1, 1 against 0.99.
    // That shift and the alpha are all that differ.
    kzUILayout* onscreen = kzUILayout::create("onscreen", engine::Vec2(rect.getMidX(), rect.getMaxY() - 0.01f),
                                              engine::Vec2(0.5f, 1), engine::Size(0.65f * rect.size.width, -1),
                                              engine::Size(-1, 0.1f), 0, ONSCREEN_ALPHA);
    kzUILayout* offscreen = onscreen->Clone("offscreen");
    offscreen->Alpha = 0;
    offscreen->Pos.y += 0.01f;
    m_node->RemoveLayouts();
    m_node->AddLayout(onscreen, ORIENTATION_BOTH);
    m_node->AddLayout(offscreen, ORIENTATION_BOTH);
    if (m_shown) {
        GMMainMenu::ShowNode(m_node, true);
    } else {
        GMMainMenu::HideNode(m_node, true);
    }
    if (m_label != nullptr) {
        m_label->setOpacity(m_shown ? 255 : 0);
    }
}

// An empty previousName picks the FIRST_SHOW timings; any other name starts without delay. The
// node is hidden instantly first, so that the entrance also plays when it was already visible.
void LevelNumber::Show(const std::string& previousName) {
    m_shown = true;
    if (m_node == nullptr) {
        return;
    }
    GMMainMenu::HideNode(m_node, true);
    const bool first = previousName.empty();
    const float delay = first ? FIRST_SHOW_DELAY : 0;
    const float duration = first ? FIRST_SHOW_DURATION : SHOW_DURATION;
    GMMainMenu::ShowNode(m_node, false, delay, duration, static_cast<kzTweenType>(GMMainMenu::BUTTON_APPEAR_TWEEN));
    if (m_label != nullptr) {
        // It comes in from nothing, as the node does from its offscreen place.
        m_label->stopAllActions();
        m_label->setOpacity(0);
        m_label->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeTo::create(duration, 255)));
    }
}

void LevelNumber::Hide(const std::string&) {
    m_shown = false;
    if (m_node == nullptr) {
        return;
    }
    GMMainMenu::HideNode(m_node, false, SHOW_DURATION, static_cast<kzTweenType>(GMMainMenu::BUTTON_LEAVE_TWEEN));
    // The fade starts from the current opacity, so hiding during an entrance does not flash.
    if (m_label != nullptr) {
        m_label->stopAllActions();
        m_label->runAction(engine::FadeTo::create(SHOW_DURATION, 0));
    }
}
