/*
 * Runs a GUI library inside the scene as a node: creation sets up context, backend, font and touch
 * listener, and each draw produces one GUI frame. The library works on one global current context,
 * so the layer selects its own before it draws, tests a point or shuts down.
 */
#include "kzlib/debug/ImGuiLayer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/RefFactory.h"
#include "engine/imgui/ImGuiExtension.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/debug/ImGui_ImplKZ.h"

ImGuiLayer* ImGuiLayer::create(int flags) {
    ImGuiLayer* layer = new ImGuiLayer();
    return engine::finishCreate(layer, layer->_Init(flags));
}

bool ImGuiLayer::_Init(int flags) {
    if (!Node::init()) {
        return false;
    }
    IMGUI_CHECKVERSION();
    m_context = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_context);
    ImGui::GetIO().ConfigFlags = flags;
    // The library's indices are 16-bit: a window of more vertices than they reach goes on in
    // commands with a vertex offset, which the renderer honours.
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::StyleColorsDark();
    ImGui_ImplKZ_Init();
    // The font must be in the atlas before the texture is built from it.
    ImGui::GetIO().Fonts->AddFontDefault();
    if (!m_guiRenderer.createFontTexture()) {
        return false;
    }
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // True claims the touch for the GUI; false leaves it to the listeners that follow.
        return IsOverWindow(touch->getLocation());
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_touchListener.get(), this);
    return true;
}

ImGuiLayer::~ImGuiLayer() {
    // The context is still null if the node's own initialisation failed.
    if (m_context == nullptr) {
        return;
    }
    ImGui::SetCurrentContext(m_context);
    // The library's own saving on the way out goes to its ini file name, which is unset.
    ImGui_ImplKZ_SaveIni();
    ImGui_ImplKZ_Shutdown();
    // Comes last, since the saving above reads the settings from this context.
    ImGui::DestroyContext(m_context);
}

bool ImGuiLayer::IsOverWindow(const engine::Vec2& location) {
    ImGui::SetCurrentContext(m_context);
    // The hovered window is worked out anew for this point, because the library's own answer dates
    // from its last frame. The next frame sets the mouse position again.
    ImGui::GetIO().MousePos = ImGui_ImplKZ_ToGui(location);
    ImGui::UpdateHoveredWindowAndCaptureFlags();
    return ImGui::GetCurrentContext()->HoveredWindow != nullptr;
}

void ImGuiLayer::draw(engine::Renderer& renderer, const engine::AffineTransform&) { _OnDraw(renderer); }

void ImGuiLayer::_OnDraw(engine::Renderer& renderer) {
    ImGui::SetCurrentContext(m_context);
    // The backend fills in size, time and mouse before the library's new frame reads them. The
    // callbacks must submit their windows between NewFrame and Render, and the draw data is ready
    // only after Render.
    ImGui_ImplKZ_NewFrame();
    ImGui::NewFrame();
    engine::ImGuiExtension::getInstance().runRenderLoops();
    ImGui::Render();
    m_guiRenderer.render(renderer, *ImGui::GetDrawData(), ImGui::GetIO().DisplaySize.y);
}
