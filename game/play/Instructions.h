#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "game/play/InstructionsItem.h"
#include "kzlib/core/kzManager.h"

// Stacked texts and pictures in the strip above the board: laid out from the top of a
// viewport rect, wrapped and shrunk until they fit, faded in one after another or out
// together. Its nodes go under the game mode it is registered with.
class Instructions : public kzManager {
public:
    static constexpr float TEXT_DELAY_EACH = 0.1f;
    static constexpr float TEXT_DELAY_EACH_FAST = 0.05f;
    static constexpr float TEXT_ANIM_DURATION = 1.5f;
    static constexpr float TEXT_ANIM_DURATION_FAST = 0.5f;
    static constexpr float TEXT_HIDE_FAST = 0.15f;
    static constexpr float TEXT_HIDE_SLOW = 0.3f;
    static constexpr int kzLabelTag = 123;
    // Each pass shrinks by this; the layout gives up (and overflows) after MAX_SHRINK_PASSES.
    static constexpr float SHRINK_STEP = 0.95f;
    static constexpr int MAX_SHRINK_PASSES = 60;
    // The margin above the first item, in safe heights.
    static constexpr float TOP_MARGIN = 0.01f;

    void Uninstall() override;

    // The caller clears the box first: earlier nodes are not removed.
    void SetItems(std::vector<InstructionsItem>& items);
    static std::vector<engine::Node*> CreateNodes(std::vector<InstructionsItem>& items, engine::Node* parent);
    // The height used, in viewport units.
    float Layout(const engine::Rect& rect);
    static float Layout(const engine::Rect& rect, std::vector<engine::Node*>& nodes);
    void Activate(float delay, bool fast) { _Activate(true, delay, fast); }
    void DeActivate(float delay, bool fast) { _Activate(false, delay, fast); }
    void Clear();

    bool HasItems() const { return !m_nodes.empty(); }
    const std::vector<engine::Node*>& GetNodes() const { return m_nodes; }

private:
    void _Activate(bool in, float delay, bool fast);
    static float _LayoutPass(const engine::Rect& rect, std::vector<engine::Node*>& nodes, float shrink);

    std::vector<engine::Node*> m_nodes;
    // Kept alive while listed, also when they have no parent.
    std::vector<engine::RefPtr<engine::Node>> m_held;
};
