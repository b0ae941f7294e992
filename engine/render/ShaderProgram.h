#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <string>

namespace engine {

// A linked GLSL ES program whose vertex attributes sit at fixed locations, so every program
// reads the same vertex layout. Needs a current context; deleting it needs the same one.
class ShaderProgram {
public:
    static constexpr GLuint kPositionAttribute = 0;
    static constexpr GLuint kColorAttribute = 1;
    static constexpr GLuint kTexCoordAttribute = 2;

    // Null (after a log line with the compiler's message) when it does not compile or link.
    static std::unique_ptr<ShaderProgram> build(const std::string& name, const char* vertexSource,
                                                const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLuint getId() const { return m_id; }
    // -1 for a uniform the program does not use.
    GLint getProjectionUniform() const { return m_projection; }
    GLint getTextureUniform() const { return m_texture; }
    GLint getAlphaThresholdUniform() const { return m_alphaThreshold; }

private:
    explicit ShaderProgram(GLuint id);

    GLuint m_id;
    GLint m_projection;
    GLint m_texture;
    GLint m_alphaThreshold;
};

}  // namespace engine
