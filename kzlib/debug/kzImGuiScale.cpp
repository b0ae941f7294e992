#include "kzlib/debug/kzImGuiScale.h"

#include <algorithm>

#include <imgui.h>

namespace {

// The size of the GUI library's default font, for which the sizes are given.
constexpr float BASE_FONT_SIZE = 13;
// What the last column keeps at least, of the window's width.
constexpr float LAST_COLUMN_SHARE = 0.25f;

}  // namespace

float kzImGuiScaled(float pixels) { return pixels * ImGui::GetFontSize() / BASE_FONT_SIZE; }

void kzImGuiSetColumnWidths(std::initializer_list<float> pixels) {
    float total = 0;
    for (float width : pixels) {
        total += kzImGuiScaled(width);
    }
    const float room = ImGui::GetWindowContentRegionMax().x - ImGui::GetWindowContentRegionMin().x;
    const float fit = total > 0 ? std::min(1.0f, room * (1 - LAST_COLUMN_SHARE) / total) : 1.0f;
    int column = 0;
    for (float width : pixels) {
        ImGui::SetColumnWidth(column++, kzImGuiScaled(width) * fit);
    }
}
