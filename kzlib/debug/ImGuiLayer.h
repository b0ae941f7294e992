#pragma once

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/imgui/ImGuiRenderer.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

struct ImGuiContext;

// The debug overlay in the scene: owns the GUI context, claims the touches that begin over a
// GUI window (so the game's nodes below never see them) and draws one GUI frame where it
// stands in the draw order, running the GUI extension's per-frame callbacks.
class ImGuiLayer : public engine::Node {
public:
    // Null when initialisation fails.
    static ImGuiLayer* create(int flags);

    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform) override;

    ImGuiContext* GetContext() const { return m_context; }
    // Whether a point (world points) lies over one of the GUI's windows as they stood in the
    // last frame.
    bool IsOverWindow(const engine::Vec2& location);

protected:
    ImGuiLayer() = default;
    ~ImGuiLayer() override;
    bool _Init(int flags);

private:
    // One GUI frame: the backend's and the library's new frame, the callbacks, the drawing.
    void _OnDraw(engine::Renderer& renderer);

    ImGuiContext* m_context = nullptr;
    engine::ImGuiRenderer m_guiRenderer;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
};
