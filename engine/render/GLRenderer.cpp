/*
 * Turns node commands into batched OpenGL draws. A draw command is checked, given a BatchState by
 * stateFor and appended by batchFor to a batch in m_batches; drawBatch uploads and issues it
 * later, when the queue is full or something flushes. The bottom target in m_targets is the
 * window, and render textures are pushed above it, each with its own scissors and stencil levels.
 * The push and pop methods flush first, because a batch is drawn with the GL state current when it
 * goes out, not when it was gathered. endFrame unwinds pushes left open.
 */
#include "engine/render/GLRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/render/DriverAllocations.h"
#include "engine/render/GLTexture.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextureUploader.h"
#include "engine/resources/Texture2D.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"

namespace engine {
namespace {

// The layouts the programs read: position and texture coordinates in one buffer, colours in
// another.
static_assert(sizeof(VertexBatch::Point) == 16);
// drawBatch passes colours as four bytes with stride 0, which GL reads as tightly packed, so
// padding here would shift every colour after the first.
static_assert(sizeof(VertexBatch::Color) == 4);

// Clipping depth allowed in a render texture; for the window the constructor asks GL instead.
constexpr int kRenderTargetStencilBits = 8;
// One stencil bit a level, in an 8-bit stencil value.
constexpr int kMaxStencilBits = 8;

// Level 0 is value 1 and level 3 is value 8. pushStencil marks levels past the target's stencil
// bits as unusable, so the result fits an 8-bit stencil value.
GLuint stencilBit(std::size_t level) {
    return 1u << level;
}

GLint rounded(float value) {
    return static_cast<GLint>(std::lround(value));
}

}  // namespace

// Needs a current GL context. Gives null when one program fails to build; those built before it
// are released with the array. The size goes in last because setFramebufferSize needs the window
// target that the constructor adds.
std::unique_ptr<GLRenderer> GLRenderer::create(const Size& framebufferSize) {
    const DriverAllocations driver;
    // The three arrays are read by the same index, which is also how drawBatch picks a program, so
    // their order must match the program enumerators such as Textured and TexturedWhite.
    const char* names[kProgramCount] = {"textured", "colored", "textured alpha test", "colored alpha test",
                                        "textured white"};
    const char* vertices[kProgramCount] = {shaders::kVertex, shaders::kVertex, shaders::kVertex, shaders::kVertex,
                                           shaders::kWhiteVertex};
    const char* fragments[kProgramCount] = {shaders::kTextured, shaders::kColored, shaders::kTexturedAlphaTest,
                                            shaders::kColoredAlphaTest, shaders::kTexturedWhite};
    std::array<std::unique_ptr<ShaderProgram>, kProgramCount> programs;
    for (int i = 0; i < kProgramCount; ++i) {
        programs[i] = ShaderProgram::build(names[i], vertices[i], fragments[i]);
        if (!programs[i]) {
            log("GLRenderer: cannot build its programs");
            return nullptr;
        }
    }
    std::unique_ptr<GLRenderer> renderer(new GLRenderer(std::move(programs)));
    renderer->setFramebufferSize(framebufferSize);
    return renderer;
}

GLRenderer::GLRenderer(std::array<std::unique_ptr<ShaderProgram>, kProgramCount> programs)
    : m_programs(std::move(programs)), m_context(std::make_shared<int>(0)) {
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_colorBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glGenBuffers(1, &m_quadIndexBuffer);
    // Quads-only batches share this fixed index buffer and upload no indices of their own. A quad
    // takes four vertices, so the third one starts at vertex 8 and its indices are 8 plus the
    // corner numbers. The cast to 16 bits holds as long as kMaxVertices is at most 65536.
    std::vector<std::uint16_t> quadIndices;
    quadIndices.reserve(VertexBatch::kMaxVertices / 4 * 6);
    for (std::size_t quad = 0; quad < VertexBatch::kMaxVertices; quad += 4) {
        for (const std::uint16_t corner : VertexBatch::kQuadCorners) {
            quadIndices.push_back(static_cast<std::uint16_t>(quad + corner));
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * sizeof(std::uint16_t)),
                 quadIndices.data(), GL_STATIC_DRAW);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    // GL_STENCIL_BITS describes the bound framebuffer, so the window's must be bound before
    // asking. With 0 bits every pushStencil on the window yields an unusable level.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_STENCIL_BITS, &m_stencilBits);
    m_stencilBits = std::min(m_stencilBits, kMaxStencilBits);
    // Samplers read texture unit 0, which is then made the active unit, so drawBatch only has to
    // bind a texture. Programs without a texture uniform report a negative location.
    for (const auto& program : m_programs) {
        if (program->getTextureUniform() >= 0) {
            glUseProgram(program->getId());
            glUniform1i(program->getTextureUniform(), 0);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The window target, which stays at the front of m_targets for the renderer's whole life.
    m_targets.emplace_back();
}

GLRenderer::~GLRenderer() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_colorBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_quadIndexBuffer);
}

// While a render texture is being drawn into, the size is just stored; beginFrame rebuilds the
// window target with it.
void GLRenderer::setFramebufferSize(const Size& size) {
    m_framebufferSize = size;
    if (m_targets.size() == 1) {
        setUpFrameTarget();
        applyTarget();
    }
}

// Rebuilds the window target from nothing, which also drops its scissors and stencil levels.
// Without a view, or with a size in it that is not positive, the viewport is the whole framebuffer
// and one design unit is one pixel.
void GLRenderer::setUpFrameTarget() {
    Target& frame = m_targets.front();
    frame = Target();
    frame.stencilBits = m_stencilBits;
    frame.viewport = Rect(Vec2(), m_framebufferSize);
    frame.design = m_framebufferSize;
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (view == nullptr) {
        return;
    }
    const Size& frameSize = view->getFrameSize();
    const Size& design = view->getDesignResolutionSize();
    if (frameSize.width <= 0 || frameSize.height <= 0 || design.width <= 0 || design.height <= 0) {
        return;
    }
    // The view measures in its frame's pixels; the drawable may have more (a high-DPI screen).
    const float scaleX = m_framebufferSize.width / frameSize.width;
    // A 960x640 frame on a 1920x1280 framebuffer gives a scale of 2, so a viewport starting at x
    // 40 starts at pixel 80.
    const float scaleY = m_framebufferSize.height / frameSize.height;
    const Rect viewport = view->getViewPortRect();
    frame.viewport = Rect(viewport.origin.x * scaleX, viewport.origin.y * scaleY, viewport.size.width * scaleX,
                          viewport.size.height * scaleY);
    frame.design = design;
}

// Brings GL in line with the current target: framebuffer, viewport, scissor box and stencil test.
// It has to run after the current target changes and after foreign GL code; raising m_clipping
// makes the cached textured draw stale.
void GLRenderer::applyTarget() {
    ++m_clipping;
    const Target& current = target();
    glBindFramebuffer(GL_FRAMEBUFFER, current.framebuffer);
    glViewport(rounded(current.viewport.origin.x), rounded(current.viewport.origin.y),
               rounded(current.viewport.size.width), rounded(current.viewport.size.height));
    applyScissor();
    applyStencil();
}

void GLRenderer::applyScissor() {
    const Target& current = target();
    if (current.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The last box is enough, since pushScissor has already cut it to the one outside it.
    const Rect& box = current.scissors.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(rounded(box.origin.x), rounded(box.origin.y), rounded(box.size.width), rounded(box.size.height));
}

// Finds the deepest usable level still in its mask phase, or -1. Unusable levels sit above the
// usable ones, because pushStencil judges by depth alone, so the scan can stop at the first.
// applyStencil, stateFor and drawBatch all go by this answer and must agree on it.
int GLRenderer::maskLevel() const {
    const std::vector<StencilLevel>& levels = target().stencils;
    int writing = -1;
    for (std::size_t i = 0; i < levels.size() && levels[i].usable; ++i) {
        if (levels[i].writingMask) {
            writing = static_cast<int>(i);
        }
    }
    return writing;
}

// Derives the stencil test and the colour mask from the phases of the levels, so it must run after
// a change to them. Raising m_clipping retires the cached draw, whose program and acceptance
// depend on those phases.
void GLRenderer::applyStencil() {
    ++m_clipping;
    const std::vector<StencilLevel>& levels = target().stencils;
    // Levels in their content phase must all pass; the latest level still taking its mask
    // gets its bit written where they do.
    GLuint reference = 0;
    GLuint tested = 0;
    const int writing = maskLevel();
    for (std::size_t i = 0; i < levels.size() && levels[i].usable; ++i) {
        if (!levels[i].writingMask) {
            tested |= stencilBit(i);
            // An inverted level passes where its bit is clear, so that bit is compared with 0.
            if (!levels[i].inverted) {
                reference |= stencilBit(i);
            }
        }
    }
    // No usable level is left: colour writes are opened again here, as a mask phase may have
    // closed them.
    if (writing < 0 && tested == 0) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    if (writing >= 0) {
        // With level 0 in its content phase and level 1 taking its mask, tested is 1, reference 1
        // and bit 2. Fragments pass where stencil bit 0 is set, and GL_REPLACE writes 3 through a
        // write mask of 2, so just bit 1 changes. bit is not in tested, so adding it to the
        // reference leaves the comparison alone.
        const GLuint bit = stencilBit(static_cast<std::size_t>(writing));
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(bit);
        glStencilFunc(tested == 0 ? GL_ALWAYS : GL_EQUAL, static_cast<GLint>(reference | bit), tested);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        return;
    }
    // In the content phase colours are written and the stencil is frozen, so the masks survive
    // what is drawn through them. One comparison of the tested bits checks all levels at once.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(reference), tested);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Refuses draws aimed at an unusable target, whose framebuffer can be 0, which is the window. An
// unusable stencil level refuses its mask shapes, which would otherwise show up as picture, yet
// lets its content through.
bool GLRenderer::accepting() const {
    const Target& current = target();
    if (!current.usable) {
        return false;
    }
    return current.stencils.empty() || current.stencils.back().usable || !current.stencils.back().writingMask;
}

// Returns the GL side of a texture, making one when the slot is empty or its data belongs to
// another context. The texture's slot keeps the object alive once the local pointer is moved away,
// which is why a reference can be returned.
GLTexture& GLRenderer::slotFor(const Texture2D& texture) {
    auto* data = static_cast<GLTexture*>(texture.getRendererData().get());
    if (data == nullptr || !data->belongsTo(m_context)) {
        auto fresh = std::make_shared<GLTexture>(m_context, m_maxTextureSize);
        data = fresh.get();
        // The slot is the renderer's to fill, also for textures handed over as const.
        const_cast<Texture2D&>(texture).setRendererData(std::move(fresh));
    }
    return *data;
}

// Null when the sync fails; stateFor then gives no state and the draw is dropped.
GLTexture* GLRenderer::glTextureFor(const Texture2D& texture) {
    GLTexture& data = slotFor(texture);
    return data.sync(texture) ? &data : nullptr;
}

// A failed start leaves m_uploader null, and prepareTexture then syncs on the calling thread.
bool GLRenderer::uploadInBackground(std::unique_ptr<UploadContext> context) {
    m_uploader = TextureUploader::start(std::move(context));
    return m_uploader != nullptr;
}

// Tries the background first; when there is no uploader or syncInBackground declines, the texture
// is synced here at once.
void GLRenderer::prepareTexture(const Texture2D& texture) {
    if (!m_uploader || !slotFor(texture).syncInBackground(texture, *m_uploader)) {
        glTextureFor(texture);
    }
}

// Works out which batches a draw can join, or nothing when its texture cannot be synced. The last
// textured result is returned again while texture, revision, shader, blend and clipping are the
// same, which skips the sync; a changed revision forces a new one. A texture given with
// PositionColor, or with lines, is ignored.
std::optional<BatchState> GLRenderer::stateFor(BatchState::Primitive primitive, const Texture2D* texture,
                                               ShaderKind shader, const BlendFunc& blend, float lineWidth) {
    const bool textured =
        texture != nullptr && shader != ShaderKind::PositionColor && primitive == BatchState::Primitive::Triangles;
    const LastTexturedDraw& last = m_lastTexturedDraw;
    if (textured && last.texture.get() == texture && last.revision == texture->getRevision() &&
        last.shader == shader && last.blend == blend && last.clipping == m_clipping) {
        return last.state;
    }
    BatchState state;
    state.primitive = primitive;
    state.blend = blend;
    // Triangles always carry 1, and so do lines with a width of zero or less, for which
    // glLineWidth would report an error.
    state.lineWidth = primitive == BatchState::Primitive::Lines && lineWidth > 0 ? lineWidth : 1.0f;
    if (textured) {
        GLTexture* glTexture = glTextureFor(*texture);
        if (glTexture == nullptr) {
            return std::nullopt;
        }
        state.texture = glTexture->getId();
    }
    const int mask = maskLevel();
    // A mask goes through an alpha test program when its threshold is below 1; at 1 the shader's
    // usual program is kept. The threshold is not put in the state: drawBatch reads it from the
    // level.
    const bool maskWithThreshold = mask >= 0 && target().stencils[static_cast<std::size_t>(mask)].alphaThreshold < 1.0f;
    const bool alphaTest = shader == ShaderKind::PositionTextureAlphaTest || maskWithThreshold;
    if (textured) {
        state.program = alphaTest ? TexturedAlphaTest : Textured;
        m_lastTexturedDraw = {const_cast<Texture2D*>(texture), texture->getRevision(), shader, blend, m_clipping,
                              state};
    } else {
        state.program = alphaTest ? ColoredAlphaTest : Colored;
    }
    return state;
}

// Finds a batch for a draw of at most kMaxVertices vertices, drawing queued ones when it must.
// bounds is a callable so that the box is computed only if the single-batch shortcut fails.
// m_lastQuads is cleared because the coming draw may open a later batch, and then the remembered
// one could no longer be joined unchecked.
template <class Bounds>
VertexBatch& GLRenderer::batchFor(const BatchState& state, std::size_t vertices, const Bounds& bounds) {
    m_lastQuads = nullptr;
    if (VertexBatch* only = m_batches.onlyBatchFor(state, vertices)) {
        return *only;
    }
    // A full batch at the front takes nothing more: drawn now, it leaves the next one alone.
    if (m_batches.size() == 1 && m_batches.front().getState() == state) {
        flush();
    }
    const DrawBounds where = bounds();
    // place gives null when the queue is full; each such round sends the oldest batch out, which
    // keeps the order and frees a slot.
    for (;;) {
        if (VertexBatch* batch = m_batches.place(state, vertices, where)) {
            return *batch;
        }
        drawBatch(m_batches.front());
        m_batches.popFront();
    }
}

// How far a line's pixels may reach past its end points, in design units. With a 960-unit design
// in a 480-pixel viewport a pixel is 2 units, so a line of width 1 gets (1 + 1) * 2 = 4. Too wide
// a margin costs at most extra batches, while too narrow a one could change what lies on top.
float GLRenderer::lineMargin(float lineWidth) const {
    const Target& current = target();
    const float unitsPerPixel =
        current.viewport.size.width > 0 ? current.design.width / current.viewport.size.width : 1.0f;
    return (lineWidth + 1.0f) * std::max(1.0f, unitsPerPixel);
}

void GLRenderer::flush() {
    // Batches go back to the spare list as they are drawn, so the pointer into one of them must be
    // dropped.
    m_lastQuads = nullptr;
    while (!m_batches.isEmpty()) {
        drawBatch(m_batches.front());
        m_batches.popFront();
    }
}

// Sets program, blend, buffers and attributes afresh, so a batch does not depend on what the one
// before it left bound.
void GLRenderer::drawBatch(const VertexBatch& batch) {
    const DriverAllocations driver;
    const BatchState& state = batch.getState();
    // When all colours are white, the colour buffer is neither uploaded nor read. TexturedWhite
    // replaces only the plain textured program, so the alpha test ones keep their colours.
    const bool white = batch.isAllWhite() && state.program == Textured;
    const ShaderProgram& program = *m_programs[static_cast<std::size_t>(white ? TexturedWhite : state.program)];
    const Target& current = target();
    glUseProgram(program.getId());
    const float flip = current.flipped ? -1.0f : 1.0f;
    // Scale and offset from design to clip space: with a width of 960, x 0 gives -1 and x 960
    // gives 1. A flipped target negates y, which puts the top of the design in framebuffer row 0.
    glUniform4f(program.getProjectionUniform(), 2.0f / current.design.width, flip * 2.0f / current.design.height,
                -1.0f, -flip);
    if (program.getAlphaThresholdUniform() >= 0) {
        const int mask = maskLevel();
        glUniform1f(program.getAlphaThresholdUniform(),
                    mask >= 0 ? current.stencils[static_cast<std::size_t>(mask)].alphaThreshold : 0.0f);
    }
    if (state.texture != 0) {
        glBindTexture(GL_TEXTURE_2D, state.texture);
    }
    glEnable(GL_BLEND);
    glBlendFunc(state.blend.src, state.blend.dst);
    glBlendEquation(state.blend.equation);
    const bool lines = state.primitive == BatchState::Primitive::Lines;
    if (lines) {
        glLineWidth(state.lineWidth);
    }

    const std::size_t count = batch.getVertexCount();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(VertexBatch::Point)), batch.getPoints(),
                 GL_STREAM_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(VertexBatch::Point));
    glEnableVertexAttribArray(ShaderProgram::kPositionAttribute);
    glEnableVertexAttribArray(ShaderProgram::kTexCoordAttribute);
    // GL records the buffer bound at this call, so both pointers must be set before the colour
    // buffer is bound. The null here and the 8 bytes below are offsets into that buffer, not
    // addresses.
    glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    if (white) {
        glDisableVertexAttribArray(ShaderProgram::kColorAttribute);
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, m_colorBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(VertexBatch::Color)), batch.getColors(),
                     GL_STREAM_DRAW);
        glEnableVertexAttribArray(ShaderProgram::kColorAttribute);
        // The bytes are normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(ShaderProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);
    }
    if (batch.isQuadsOnly()) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndexBuffer);
    } else {
        const std::vector<std::uint16_t>& indices = batch.getIndices();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                     indices.data(), GL_STREAM_DRAW);
    }
    glDrawElements(lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(batch.getIndexCount()), GL_UNSIGNED_SHORT,
                   nullptr);
    ++m_drawCalls;
    m_vertices += static_cast<unsigned>(count);
}

// Draws what was queued before the frame, then clears the window. The window target is rebuilt
// first, so no scissor box is left to limit the clear.
void GLRenderer::beginFrame(const Color4F& clearColor) {
    flush();
    if (m_targets.size() > 1) {
        resetTargets("the start of a frame");
    }
    setUpFrameTarget();
    applyTarget();
    const DriverAllocations driver;
    // glClear obeys the colour and stencil write masks, so both are opened first; a leftover
    // stencil mask of 0 would keep old bits.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLRenderer::endFrame() {
    flush();
    const Target& frame = m_targets.front();
    // A push without its pop would carry its target or clipping onward, so it is logged and undone
    // here.
    if (m_targets.size() > 1 || !frame.scissors.empty() || !frame.stencils.empty()) {
        resetTargets("the end of a frame");
    }
    // glGetError hands out one recorded error a call, so it is asked until none is left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", error);
        log(std::string("GLRenderer: GL error ") + code + " during the frame");
    }
    // Makes the first textured draw of the next frame go through glTextureFor again.
    m_lastTexturedDraw = {};
    // The finished frame's counts are kept while the running ones start over.
    m_lastDrawCalls = m_drawCalls;
    m_lastVertices = m_vertices;
    m_drawCalls = 0;
    m_vertices = 0;
}

// Callers flush beforehand. Render textures dropped here are not read back into their pixels, as
// popRenderTarget would do.
void GLRenderer::resetTargets(const char* where) {
    log(std::string("Error: unbalanced push/pop at ") + where);
    m_targets.resize(1);
    m_targets.front().scissors.clear();
    m_targets.front().stencils.clear();
    applyTarget();
}

void GLRenderer::drawQuads(const QuadsCommand& command) {
    if (command.quads == nullptr || command.quadCount == 0) {
        return;
    }
    // A run of draws of one picture goes straight on in the batch the last one went to.
    const LastTexturedDraw& last = m_lastTexturedDraw;
    // m_lastQuads is set only while its batch is the sole one queued, so appending to it needs no
    // bounds. An equal m_clipping stands in for accepting(), and an equal revision means the
    // texture needs no sync.
    if (m_lastQuads != nullptr && command.texture != nullptr && last.texture.get() == command.texture &&
        last.shader == command.shader &&
        last.blend == command.blend && last.clipping == m_clipping && last.revision == command.texture->getRevision() &&
        m_lastQuads->roomFor(last.state) >= command.quadCount * 4) {
        m_lastQuads->addQuads(command.quads, command.quadCount, command.transform);
        return;
    }
    m_lastQuads = nullptr;
    if (!accepting()) {
        return;
    }
    const std::optional<BatchState> state =
        stateFor(BatchState::Primitive::Triangles, command.texture, command.shader, command.blend, 1.0f);
    if (!state) {
        return;
    }
    const auto bounds = [&command] {
        return VertexBatch::boundsOf(command.quads, command.quadCount, command.transform);
    };
    // If a batch held 1000 quads, 2500 would go as 1000, 1000 and 500. Each part is placed with
    // the bounds of the whole command, so it cannot slip into a batch ahead of the part before it.
    constexpr std::size_t kQuadsPerBatch = VertexBatch::kMaxVertices / 4;
    for (std::size_t done = 0; done < command.quadCount;) {
        const std::size_t count = std::min(command.quadCount - done, kQuadsPerBatch);
        VertexBatch& batch = batchFor(*state, count * 4, bounds);
        batch.addQuads(command.quads + done, count, command.transform);
        done += count;
        // Only a batch with nothing after it, nor any draw to look out for, is joined blind.
        if (m_batches.size() == 1) {
            m_lastQuads = &batch;
        }
    }
}

void GLRenderer::drawTriangles(const TrianglesCommand& command) {
    if (command.vertices == nullptr || command.indices == nullptr || command.indexCount == 0 || !accepting()) {
        return;
    }
    if (command.indexCount % 3 != 0) {
        log("GLRenderer: " + std::to_string(command.indexCount) + " triangle indices are not whole triangles; not drawn");
        return;
    }
    // Checked before a batch is picked, so a command with a bad index adds nothing; the path for
    // single triangles below reads vertices through these indices.
    for (std::size_t i = 0; i < command.indexCount; ++i) {
        if (command.indices[i] >= command.vertexCount) {
            log("GLRenderer: a triangle index past the " + std::to_string(command.vertexCount) +
                " vertices; not drawn");
            return;
        }
    }
    const std::optional<BatchState> state =
        stateFor(BatchState::Primitive::Triangles, command.texture, command.shader, command.blend, 1.0f);
    if (!state) {
        return;
    }
    const auto bounds = [&command] {
        return VertexBatch::boundsOf(command.vertices, command.vertexCount, command.transform);
    };
    if (command.vertexCount <= VertexBatch::kMaxVertices) {
        batchFor(*state, command.vertexCount, bounds)
            .addIndexed(command.vertices, command.vertexCount, command.indices, command.indexCount, command.transform);
        return;
    }
    // More vertices than one draw call can address: the triangles go one by one.
    for (std::size_t i = 0; i < command.indexCount; i += 3) {
        // Shared vertices are copied into each triangle, so the indices are no longer needed:
        // triangles 0 1 2 and 2 1 3 send six vertices.
        const Vertex triangle[3] = {command.vertices[command.indices[i]], command.vertices[command.indices[i + 1]],
                                    command.vertices[command.indices[i + 2]]};
        batchFor(*state, 3, bounds).addSequence(triangle, 3, command.transform);
    }
}

void GLRenderer::drawLines(const LinesCommand& command) {
    // An odd last vertex has no partner and is left out: 5 vertices draw two lines.
    const std::size_t count = command.vertexCount - command.vertexCount % 2;
    if (command.vertices == nullptr || count == 0 || !accepting()) {
        return;
    }
    const std::optional<BatchState> state =
        stateFor(BatchState::Primitive::Lines, nullptr, ShaderKind::PositionColor, command.blend, command.lineWidth);
    if (!state) {
        return;
    }
    const auto bounds = [this, &command, count] {
        DrawBounds touched = VertexBatch::boundsOf(command.vertices, count, command.transform);
        touched.grow(lineMargin(command.lineWidth));
        return touched;
    };
    for (std::size_t done = 0; done < count;) {
        // Pairs stay whole across chunks as long as kMaxVertices is even.
        const std::size_t chunk = std::min(count - done, VertexBatch::kMaxVertices);
        batchFor(*state, chunk, bounds).addSequence(command.vertices + done, chunk, command.transform);
        done += chunk;
    }
}

// Queued batches go out first, so that what draw paints lands on top of them. Afterwards
// applyTarget restores framebuffer, viewport and clipping, while drawBatch sets program, buffers
// and blending again by itself. An empty function still flushes.
void GLRenderer::drawCustom(const std::function<void()>& draw) {
    flush();
    if (draw) {
        draw();
    }
    // Code that uses GL itself may leave any binding behind.
    glActiveTexture(GL_TEXTURE0);
    applyTarget();
}

// Opens a level in its mask phase: shapes drawn until beginStencilContent mark the stencil, and
// popStencil ends the level. A level past the target's stencil bits is pushed all the same, so
// that pushes and pops stay paired.
void GLRenderer::pushStencil(float alphaThreshold, bool inverted) {
    flush();
    Target& current = target();
    StencilLevel level;
    level.alphaThreshold = alphaThreshold;
    level.inverted = inverted;
    level.usable = static_cast<int>(current.stencils.size()) < current.stencilBits;
    if (!level.usable) {
        log("GLRenderer: clipping nested more than " + std::to_string(current.stencilBits) +
            " levels deep; the inner levels clip nothing");
    }
    current.stencils.push_back(level);
    if (level.usable) {
        const DriverAllocations driver;
        // Marks of an earlier level at this depth may remain, so the new level's bit is cleared;
        // the write mask keeps the outer levels' bits out of it.
        glStencilMask(stencilBit(current.stencils.size() - 1));
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    applyStencil();
}

// Switches the newest level from mask to content. The flush matters: the mask shapes must be in
// the stencil before the test changes.
void GLRenderer::beginStencilContent() {
    flush();
    std::vector<StencilLevel>& levels = target().stencils;
    if (levels.empty()) {
        log("Error: stencil content without a stencil");
        return;
    }
    levels.back().writingMask = false;
    applyStencil();
}

void GLRenderer::popStencil() {
    flush();
    std::vector<StencilLevel>& levels = target().stencils;
    if (levels.empty()) {
        log("Error: unbalanced push/pop in stencil");
        return;
    }
    // The level's bit stays in the stencil buffer; the next push at this depth clears it.
    levels.pop_back();
    applyStencil();
}

Rect GLRenderer::toFramebufferPixels(const Rect& worldRect) const {
    const Target& current = target();
    const Rect& viewport = current.viewport;
    const float scaleX = viewport.size.width / current.design.width;
    const float scaleY = viewport.size.height / current.design.height;
    const float left = viewport.origin.x + worldRect.getMinX() * scaleX;
    const float right = viewport.origin.x + worldRect.getMaxX() * scaleX;
    float bottom = viewport.origin.y + worldRect.getMinY() * scaleY;
    float top = viewport.origin.y + worldRect.getMaxY() * scaleY;
    if (current.flipped) {
        // A flipped target counts rows from the top: in a design 100 high, y 10 to 30 becomes 70
        // to 90 before scaling.
        bottom = viewport.origin.y + (current.design.height - worldRect.getMaxY()) * scaleY;
        top = viewport.origin.y + (current.design.height - worldRect.getMinY()) * scaleY;
    }
    const float x = std::round(left);
    const float y = std::round(bottom);
    return Rect(x, y, std::max(0.0f, std::round(right) - x), std::max(0.0f, std::round(top) - y));
}

void GLRenderer::pushScissor(const Rect& worldRect) {
    flush();
    Rect box = toFramebufferPixels(worldRect);
    std::vector<Rect>& scissors = target().scissors;
    if (!scissors.empty()) {
        const Rect& outer = scissors.back();
        const float left = std::max(box.getMinX(), outer.getMinX());
        const float bottom = std::max(box.getMinY(), outer.getMinY());
        const float right = std::min(box.getMaxX(), outer.getMaxX());
        const float top = std::min(box.getMaxY(), outer.getMaxY());
        // Boxes that do not meet give a size of 0, which clips everything; glScissor refuses
        // negative sizes.
        box = Rect(left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom));
    }
    scissors.push_back(box);
    applyScissor();
}

void GLRenderer::popScissor() {
    flush();
    std::vector<Rect>& scissors = target().scissors;
    if (scissors.empty()) {
        log("Error: unbalanced push/pop in scissor");
        return;
    }
    // The outer box was kept as it was, so nothing has to be computed again.
    scissors.pop_back();
    applyScissor();
}

// A target that cannot be drawn into is pushed too, so that its pop finds a match; accepting()
// then refuses the draws. The texture must live until popRenderTarget, which writes the pixels
// back into it.
void GLRenderer::pushRenderTarget(Texture2D* texture, const Color4F* clearColor) {
    flush();
    Target next;
    next.texture = texture;
    next.flipped = true;
    next.stencilBits = kRenderTargetStencilBits;
    if (texture == nullptr) {
        log("GLRenderer: no texture to draw into; what is drawn there is dropped");
        next.usable = false;
    } else {
        GLTexture* glTexture = glTextureFor(*texture);
        next.framebuffer = glTexture != nullptr ? glTexture->framebuffer(*texture) : 0;
        next.usable = next.framebuffer != 0;
        next.design = texture->getContentSize();
        next.viewport = Rect(Vec2(), next.design);
    }
    m_targets.push_back(next);
    applyTarget();
    // This follows applyTarget so that the clear hits the new framebuffer, with no scissor box
    // yet. A null clearColor leaves the framebuffer's contents alone.
    if (next.usable && clearColor != nullptr) {
        // The texture holds premultiplied pixels.
        const Color4F& c = *clearColor;
        const DriverAllocations driver;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

// Copies the finished picture back into the texture's pixels. The read has to come before
// applyTarget, while the finished framebuffer is still bound, and it makes the CPU wait for the
// GPU.
void GLRenderer::popRenderTarget() {
    flush();
    if (m_targets.size() < 2) {
        log("Error: unbalanced push/pop in render target");
        return;
    }
    const Target finished = std::move(m_targets.back());
    m_targets.pop_back();
    if (finished.usable) {
        Texture2D& texture = *finished.texture;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(texture.getPixelsWide()) * texture.getPixelsHigh() * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Row 0 of the framebuffer is the picture's top row, as in the texture's pixels.
        glReadPixels(0, 0, texture.getPixelsWide(), texture.getPixelsHigh(), GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        // The GL texture already holds these pixels, so it is marked as synced to spare uploading
        // the same picture.
        if (texture.updatePixels(std::move(pixels))) {
            static_cast<GLTexture*>(texture.getRendererData().get())->markSynced(texture);
        }
    }
    applyTarget();
}

// Reads the window even while a render texture is the target, then binds the current target again.
// An empty framebuffer gives nullopt.
std::optional<Image> GLRenderer::readFramebuffer() {
    flush();
    const int width = static_cast<int>(m_framebufferSize.width);
    const int height = static_cast<int>(m_framebufferSize.height);
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, target().framebuffer);
    std::vector<std::uint8_t> pixels(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        // GL's first row is the bottom one: with a height of 3, row 0 takes source row 2.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * (height - 1 - row)), rowBytes,
                    pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * row));
    }
    // Whatever alpha blending left in the window is dropped, so the picture is opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    return Image::fromRgba(width, height, std::move(pixels));
}

}  // namespace engine
