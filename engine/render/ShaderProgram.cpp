/*
 * Turns a vertex and a fragment source into a linked GL program and owns its id. build compiles
 * both stages, fixes the attribute locations, links, and only then constructs the object, which
 * looks up its uniforms once and deletes the program when destroyed. A failure at any stage is
 * logged with the driver's message, the GL objects made so far are deleted, and the caller gets
 * null.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// Shaders and programs have separate query calls in GL, so isProgram must match the kind of
// object.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length includes the terminating zero, so 1 means an empty message and 0 means
    // none.
    if (length <= 1) {
        return "no message";
    }
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

// Returns 0 on failure, which GL never hands out as a shader name. The source must be
// zero-terminated, as no length is passed.
GLuint compile(const std::string& name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        log("ShaderProgram " + name + ": the " + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& name, const char* vertexSource,
                                                    const char* fragmentSource) {
    const GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
    // The fragment stage is tried only after the vertex stage compiled, so one test below covers
    // both failures. Deleting shader 0 is ignored by GL.
    const GLuint fragment = vertex != 0 ? compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (fragment == 0) {
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect at link time, so they must be bound before glLinkProgram. Binding a
    // name the shader does not declare, such as a_color with kWhiteVertex, is allowed.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);
    // The program keeps what it needs; the shaders go when it does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        log("ShaderProgram " + name + ": does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

// Uniform locations exist only once a program has linked, so id must be a linked program.
ShaderProgram::ShaderProgram(GLuint id)
    : m_id(id),
      m_projection(glGetUniformLocation(id, "u_projection")),
      m_texture(glGetUniformLocation(id, "u_texture")),
      m_alphaThreshold(glGetUniformLocation(id, "u_alphaThreshold")) {}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(m_id);
}

}  // namespace engine
