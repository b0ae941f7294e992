/*
 * Holds the GLSL ES sources, which are combined in vertex and fragment pairs whose varyings must
 * agree. Attribute and uniform names must match those ShaderProgram binds and looks up. For a
 * target 800 units wide, a scale of 2 / 800 = 0.0025 and an offset of -1 take x = 400 to clip
 * coordinate 0.
 */
#pragma once

namespace engine::shaders {

// One vertex shader for every program: world position to clip space by the target's
// projection (scale in xy, offset in zw).
inline constexpr const char* kVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// For batches whose vertices are all white: no colour to read or pass on.
inline constexpr const char* kWhiteVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
}
)";

// Reads no v_color, so it can go with kWhiteVertex. The result equals kTextured with a vertex
// colour of all ones.
inline constexpr const char* kTexturedWhite = R"(
precision mediump float;
uniform sampler2D u_texture;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// Needs kVertex, since kWhiteVertex does not write v_color.
inline constexpr const char* kTextured = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

inline constexpr const char* kColored = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

// The test uses the tinted alpha: vertex alpha 0.5 times texel alpha 0.8 gives 0.4, which a
// threshold of 0.5 discards. A discarded pixel leaves the stencil buffer untouched as well.
inline constexpr const char* kTexturedAlphaTest = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    if (color.a <= u_alphaThreshold) {
        discard;
    }
    gl_FragColor = color;
}
)";

// With no texture, the interpolated vertex alpha alone decides.
inline constexpr const char* kColoredAlphaTest = R"(
precision mediump float;
uniform float u_alphaThreshold;
varying lowp vec4 v_color;
void main() {
    if (v_color.a <= u_alphaThreshold) {
        discard;
    }
    gl_FragColor = v_color;
}
)";

}  // namespace engine::shaders
