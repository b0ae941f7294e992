/*
 * Turns items into a stack of nodes, fits the stack into a rect and fades it in or out. SetItems
 * creates the nodes invisible, Layout gives them their places, and Activate shows them, in that
 * order, since the slow show rises to the laid-out position. m_nodes lists the nodes and m_held
 * owns a reference to each. The static CreateNodes and Layout do the same work on a list kept by
 * the caller.
 */
#include "game/play/Instructions.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Node.h"
#include "kzlib/core/kzGameMode.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzTween.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

const engine::Color3B TEXT_COLOR(186, 178, 151);
constexpr int Z_ORDER = -6;
constexpr float TEXT_WIDTH = 0.95f;

engine::Size SafeSize() {
    const kzGraphics* graphics = kzGraphics::Get();
    return graphics != nullptr ? graphics->resolution : engine::Size();
}

}  // namespace

void Instructions::Uninstall() {
    kzManager::Uninstall();
    Clear();
}

void Instructions::SetItems(std::vector<InstructionsItem>& items) {
    m_nodes = CreateNodes(items, GetParent());
    m_held.assign(m_nodes.begin(), m_nodes.end());
}

// Text wins over a node when an item has both, and an item with neither becomes an empty label. An
// item whose label can't be made is skipped, so the result may be shorter than items.
std::vector<engine::Node*> Instructions::CreateNodes(std::vector<InstructionsItem>& items, engine::Node* parent) {
    std::vector<engine::Node*> nodes;
    for (InstructionsItem& item : items) {
        engine::Node* node = item.node;
        if (!item.text.empty() || node == nullptr) {
            if (node != nullptr) {
                kzLogError("text and node, not logical!");
            }
            kzLabel* label = kzLabel::create(item.text, engine::TextHAlignment::Center, 0, engine::Vec2());
            if (label == nullptr) {
                continue;
            }
            label->setName("instructions_text");
            label->setTag(kzLabelTag);
            label->setColor(TEXT_COLOR);
            node = label;
        }
        node->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        node->setOpacity(0);
        if (parent != nullptr) {
            parent->addChild(node, Z_ORDER);
        }
        nodes.push_back(node);
    }
    return nodes;
}

float Instructions::Layout(const engine::Rect& rect) { return Layout(rect, m_nodes); }

float Instructions::Layout(const engine::Rect& rect, std::vector<engine::Node*>& nodes) {
    if (nodes.empty()) {
        return 0;
    }
    if (rect.size.height <= TOP_MARGIN) {
        // Not even the top margin fits: no shrinking could ever make the items fit.
        kzLogError("will never work!");
        return 0;
    }
    // Shrinking changes the line wraps, so each pass lays out the whole stack again. After 60
    // passes the factor is 0.95^59, about 0.048, and the returned height may still exceed the
    // rect.
    float shrink = 1.0f;
    float used = _LayoutPass(rect, nodes, shrink);
    for (int pass = 1; used > rect.size.height && pass < MAX_SHRINK_PASSES; ++pass) {
        shrink *= SHRINK_STEP;
        used = _LayoutPass(rect, nodes, shrink);
    }
    return used;
}

float Instructions::_LayoutPass(const engine::Rect& rect, std::vector<engine::Node*>& nodes, float shrink) {
    const engine::Size safe = SafeSize();
    if (safe.height <= 0) {
        return 0;
    }
    const float scale = shrink * kzUIPopup::ScaleDependingOnFontAndAspectRatio(1.0f);
    const kzGraphics* graphics = kzGraphics::Get();
    const engine::Vec2 topMiddle = graphics->ViewportToScreen(engine::Vec2(rect.getMidX(), rect.getMaxY()));
    float pen = topMiddle.y - TOP_MARGIN * safe.height;
    for (engine::Node* node : nodes) {
        node->setScale(scale);
        if (node->getTag() == kzLabelTag) {
            if (auto* label = dynamic_cast<kzLabel*>(node)) {
                // Wrapping is in unscaled units, so at scale 0.5 a drawn width of 950 needs a
                // limit of 1900. The content is updated at once because its height moves the pen
                // below.
                label->setMaxLineWidth(safe.width * rect.size.width * TEXT_WIDTH / scale);
                label->updateContent();
            }
        }
        node->setPosition(topMiddle.x, pen);
        pen -= node->getContentSize().height * scale;
    }
    return (topMiddle.y - pen) / safe.height;
}

// With delay 0, three items start a slow show at 0, 0.1 and 0.2 s and the last ends at 1.7 s.
// Hiding ignores the delay and fades all together.
void Instructions::_Activate(bool in, float delay, bool fast) {
    const float rise = 0.1f * SafeSize().height;
    for (engine::Node* node : m_nodes) {
        if (engine::Action* show = node->getActionByTag(kzLabelTag)) {
            const std::uint8_t opacity = node->getOpacity();
            // Stopping a half-done MoveBy would leave the node below its place, and the next rise
            // would start from there, so the show is first stepped ahead. That also moves the
            // fade, hence the saved opacity.
            show->step(TEXT_ANIM_DURATION + delay + 1.0f);
            node->setOpacity(opacity);
        }
        node->stopAllActions();
        if (!in) {
            node->runAction(engine::FadeTo::create(fast ? TEXT_HIDE_FAST : TEXT_HIDE_SLOW, 0));
            continue;
        }
        node->setOpacity(0);
        engine::Action* action = nullptr;
        if (fast) {
            action = engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::FadeTo::create(TEXT_ANIM_DURATION_FAST, 255));
        } else {
            node->setPosition(node->getPositionX(), node->getPositionY() - rise);
            action = engine::Sequence::create(
                engine::DelayTime::create(delay),
                engine::Spawn::create(engine::FadeTo::create(TEXT_ANIM_DURATION, 255),
                                      kzTween::Tween(engine::MoveBy::create(TEXT_ANIM_DURATION, engine::Vec2(0, rise)),
                                                     kzTweenType::TWEEN_QUART_OUT)));
        }
        action->setTag(kzLabelTag);
        node->runAction(action);
        delay += fast ? TEXT_DELAY_EACH_FAST : TEXT_DELAY_EACH;
    }
}

void Instructions::Clear() {
    // m_held is cleared last, so that the nodes stay alive while they are taken off their parents.
    for (engine::Node* node : m_nodes) {
        node->removeFromParent();
    }
    m_nodes.clear();
    m_held.clear();
}
