/*
 * Turns a node's displayed colour and opacity into one vertex colour.
 */
#include "engine/widgets/VertexColor.h"

#include "engine/scene/Node.h"

namespace engine {

Color4B vertexColorOf(const Node& node) {
    const Color3B& color = node.getDisplayedColor();
    const std::uint8_t opacity = node.getDisplayedOpacity();
    if (!node.isOpacityModifyRGB()) {
        return Color4B(color, opacity);
    }
    // Integer division rounds down: channel 200 at opacity 128 gives 25600 / 255 = 100.
    auto scale = [opacity](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * opacity / 255); };
    return Color4B(scale(color.r), scale(color.g), scale(color.b), opacity);
}

}  // namespace engine
