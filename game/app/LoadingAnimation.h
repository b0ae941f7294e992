#pragma once

#include "engine/core/RefPtr.h"
#include "kzlib/core/kzLoadingAnimation.h"
#include "kzlib/ui/kzUILayoutableNode.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

// The maker's logo shown dimmed while the first load runs, uncovered at full opacity from
// left to right as the load advances.
class LoadingAnimation : public kzLoadingAnimation {
public:
    static constexpr const char* LOGO = "tundrel.png";
    static constexpr std::uint8_t DIM_OPACITY = 80;
    // The logo's height in landscape, and its largest width in portrait, as shares of the
    // safe area.
    static constexpr float LANDSCAPE_HEIGHT = 0.08f;
    static constexpr float PORTRAIT_MAX_WIDTH = 0.3f;

    LoadingAnimation();
    ~LoadingAnimation() override;

    void FadeIn() override;
    void Update(float progress) override;
    void FadeOut() override;

    kzUILayoutableNode* GetNode() const { return m_node.get(); }
    engine::ProgressTimer* GetBar() const { return m_bar; }
    engine::Sprite* GetLogo() const { return m_logo; }

private:
    void _AddLayouts();

    engine::RefPtr<kzUILayoutableNode> m_node;
    engine::ProgressTimer* m_bar = nullptr;
    engine::Sprite* m_logo = nullptr;
};
