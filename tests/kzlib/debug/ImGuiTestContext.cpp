/*
 * Runs ImGui frames with no platform or renderer backend: the constructor supplies the display
 * size, time step and built font atlas that NewFrame needs, and Frame puts a test's drawing
 * between NewFrame and Render. FrameText nests a fixed window and a text capture inside such a
 * frame.
 */
#include "tests/kzlib/debug/ImGuiTestContext.h"

#include <imgui_internal.h>

namespace kztest {

ImGuiTestContext::ImGuiTestContext(float width, float height) : m_context(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(m_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(width, height);
    io.DeltaTime = 1.0f / 60;
    unsigned char* pixels = nullptr;
    int atlasWidth = 0;
    int atlasHeight = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &atlasWidth, &atlasHeight);
}

ImGuiTestContext::~ImGuiTestContext() { ImGui::DestroyContext(m_context); }

void ImGuiTestContext::Frame(const std::function<void()>& draw) {
    // A test may hold two contexts at once, so the frame selects its own first.
    ImGui::SetCurrentContext(m_context);
    ImGui::NewFrame();
    draw();
    ImGui::Render();
}

std::string ImGuiTestContext::FrameText(const std::function<void()>& draw) {
    std::string text;
    // Inside a window of its own: the end of a window ends the capture.
    Frame([&]() {
        InFixedWindow([&]() {
            // Depth 0 keeps the capture from opening collapsed tree nodes by itself.
            ImGui::LogToBuffer(0);
            draw();
            // Copied here, since finishing the capture empties the buffer.
            text = ImGui::GetCurrentContext()->LogBuffer.c_str();
        });
    });
    return text;
}

void ImGuiTestContext::InFixedWindow(const std::function<void()>& draw) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("fixed", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    draw();
    ImGui::End();
}

void ImGuiTestContext::MouseAt(float x, float y, bool down) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(x, y);
    io.MouseDown[0] = down;
}

}  // namespace kztest
