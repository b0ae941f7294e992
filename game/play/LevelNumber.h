#pragma once

#include <string>

#include "game/play/TopSectionElement.h"
#include "kzlib/core/kzManager.h"

namespace engine {
class Sprite;
}
class kzLabel;
class kzUILayoutableNode;

// The level's number on a badge above the board, shown whenever nothing else wants the strip.
class LevelNumber : public kzManager, public TopSectionElement {
public:
    static constexpr float SHOW_DURATION = 0.1f;
    // The first element after a level start comes in slowly.
    static constexpr float FIRST_SHOW_DELAY = 1.0f;
    static constexpr float FIRST_SHOW_DURATION = 1.0f;
    static constexpr float MAX_VIEWPORT_HEIGHT = 0.12f;

    void Install() override;
    void Uninstall() override;
    void SetLevel(int number);
    // "%02d": 7 is "07".
    static std::string Format(int number);

    void Show(const std::string& previousName) override;
    void Hide(const std::string& nextName) override;
    float ComputeMaxViewportHeight(float, float) override { return MAX_VIEWPORT_HEIGHT; }
    void Layout(const engine::Rect& rect) override;
    bool WantsToBeDisplayed() override { return true; }
    int GetPriority() override { return 0; }

    int GetLevel() const { return m_number; }
    bool IsShown() const { return m_shown; }
    kzUILayoutableNode* GetNode() const { return m_node; }
    kzLabel* GetLabel() const { return m_label; }

private:
    kzUILayoutableNode* m_node = nullptr;
    engine::Sprite* m_background = nullptr;
    kzLabel* m_label = nullptr;
    bool m_shown = false;
    int m_number = 0;
};
