#pragma once

#include <functional>
#include <string>

#include "engine/core/Color3B.h"
#include "game/progress/LevelDiff.h"
#include "kzlib/ui/kzUILayoutableNode.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine
class Pack;

enum PNType { PN_LIST_ENTRY = 1, PN_PLANET = 2 };

// One pack drawn as its tinted planet. As a pack-list entry it is the button that opens the
// pack's levels, with the pack's name, completion bar and range of sizes and difficulties; as a
// bare planet it decorates other screens. Layouts measure it by its planet.
class PackNode : public kzUILayoutableNode {
public:
    static constexpr int ORBIT_TAG = 102;
    static constexpr float ORBIT_PAUSE = 2.0f;
    // The visible inner bar of the completion bar's picture, in fractions of its width.
    static constexpr float BAR_EMPTY = 0.14114833f;
    static constexpr float BAR_FULL = 0.8564593f;

    // The main menu answers a press on a list entry: whether its list is being swiped (then the
    // press does nothing), and what opens the pack's levels. Unset: presses do nothing.
    static inline std::function<bool()> _is_swipe_active;
    static inline std::function<void(Pack*)> _open_level_selection;

    // Autoreleased; null when the pack is missing.
    static PackNode* create(Pack* pack, PNType type);

    void SetOpacity(unsigned char opacity);
    void SetPercentage(float fraction);
    static void SetPercentage(engine::ProgressTimer* bar, float fraction);
    void ShowSatellite(bool show);
    void ShowRocket(bool show);

    // Null when the animation cache has no such animation.
    static engine::Node* ItemWithAnim(const std::string& name);
    static engine::ProgressTimer* CreateProgressBar(int done, int total);
    // diff 0: the size text alone.
    static kzUILayoutableNode* SizeDiffNode(const std::string& sizeText, const engine::Color3B& colour, LevelDiff diff,
                                            bool withLabel);

    engine::Sprite* GetPlanet() const { return m_planet; }
    engine::ProgressTimer* GetProgressBar() const { return m_progress; }
    Pack* GetPack() const { return m_pack; }
    // What a press on the list entry does.
    void _Pressed();

protected:
    PackNode() = default;
    using kzUILayoutableNode::init;
    bool init(Pack* pack, PNType type);

private:
    void _AddListEntry();
    void _AddNameLabels(engine::Node* normal, engine::Node* selected);
    void _AddSizesAndDifficulties(engine::Node* item);
    void _ShowOrbitingItem(const std::string& name, bool show);

    Pack* m_pack = nullptr;
    engine::Sprite* m_planet = nullptr;
    engine::ProgressTimer* m_progress = nullptr;
};
