#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kzlib/ui/kzUILayoutableNode.h"

class LevelCounterNode;
class LevelStats;
class LevelStatsNode;
class Pack;
class PackNode;
class kzUILayout;
class kzUILayoutable;
class kzUILayoutableMenu;

// The screen over the solved board: the banner with the menu and share buttons, the pack's planet
// behind, then a column with the completed-levels counter, the pack's name and progress, the
// level's size and difficulty, its statistics and the continue button, and beside or below them a
// tip and, for classic packs, the pack's picture.
class EOLNode : public kzUILayoutableNode {
public:
    static constexpr float DELAY_GLOBAL = 0.2f;
    static constexpr float DURATION_GLOBAL = 0.5f;
    static constexpr float DELAY_INNER_ANIM = 0.9f;
    static constexpr float PACK_NODE_SHOW_DURATION = 0.7f;
    static constexpr float LEVEL_COUNTER_SCALE_DURATION = 0.2f;
    static constexpr float CLOSE_DURATION = 0.3f;
    static constexpr int CONTINUE_MENU_TAG = 1;

    // Autoreleased; built hidden.
    static EOLNode* create(Pack* pack, int level, int completedBefore, int completedAfter,
                           std::function<void()> onContinue, LevelStats* stats);

    // Rebuilds every child for the current orientation, from the same figures and tip. Once
    // opened, everything comes back at rest in its place: an opening is not played again.
    void Layout();
    // instant: the end-of-level animation was skipped, so nothing waits.
    void Open(bool instant);
    void Close();

    static kzUILayoutableNode* ContinueNode(std::function<void()> onPress, const std::string& textId);
    static void AnimateContinueNode(kzUILayoutableNode* continueNode, float delay, float duration);

    const std::vector<kzUILayoutable*>& GetNodes() const { return _nodes; }
    PackNode* GetPackNode() const { return _packNode; }
    LevelCounterNode* GetCounter() const { return _counter; }
    LevelStatsNode* GetStatsNode() const { return _statsNode; }
    kzUILayoutableNode* GetContinueNode() const { return _continueNode; }
    const std::string& GetTip() const { return _tip; }

protected:
    EOLNode() = default;
    using kzUILayoutableNode::init;
    bool init(Pack* pack, int level, int completedBefore, int completedAfter, std::function<void()> onContinue,
              LevelStats* stats);

private:
    void _AddNode(kzUILayoutable* node, kzUILayout* layout);
    void _AddNode(kzUILayoutable* node, kzUILayout* layout, float& y, float height);
    // Every node in its place and the counter at its new figure, at once and silently.
    void _ShowAtRest();

    Pack* _pack = nullptr;
    int _level = 0;
    int _completedBefore = 0;
    int _completedAfter = 0;
    std::function<void()> _onContinue;
    LevelStats* _stats = nullptr;
    std::string _tip;
    PackNode* _packNode = nullptr;
    std::vector<kzUILayoutable*> _nodes;
    kzUILayoutableMenu* _menu = nullptr;
    kzUILayoutableNode* _continueNode = nullptr;
    LevelCounterNode* _counter = nullptr;
    LevelStatsNode* _statsNode = nullptr;
    bool _opened = false;
};
