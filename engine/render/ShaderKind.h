#pragma once

namespace engine {

// The few programs the renderer offers; nodes pick one per submission.
enum class ShaderKind {
    PositionTextureColor,  // textured, tinted by vertex colour
    PositionColor,         // untextured, vertex colour only
    PositionTextureAlphaTest,  // textured; discards pixels at or below the alpha threshold (stencil masks)
};

}  // namespace engine
