#pragma once

#include <functional>
#include <string>

#include <imgui.h>

namespace kztest {

// A GUI context without a window or renderer: frames run and lay out, nothing is drawn.
// The font atlas is built so that text has its size.
class ImGuiTestContext {
public:
    explicit ImGuiTestContext(float width = 1280, float height = 720);
    ~ImGuiTestContext();
    ImGuiTestContext(const ImGuiTestContext&) = delete;
    ImGuiTestContext& operator=(const ImGuiTestContext&) = delete;

    void Frame(const std::function<void()>& draw);
    // The text the widgets wrote in a fixed window, through the library's own text capture.
    std::string FrameText(const std::function<void()>& draw);
    // Inside a window at the top-left corner, without title bar or padding changes.
    static void InFixedWindow(const std::function<void()>& draw);

    void MouseAt(float x, float y, bool down);

private:
    ImGuiContext* m_context;
};

}  // namespace kztest
