// 5,000 sprites from one sheet, each turning a little every frame, drawn offscreen at 1280x720
// through our renderer and, in the same run, through SDL's own 2D renderer (its GLES2 back
// end). Both report frames per second and draw calls per frame: ours from its own counter,
// both also as the graphics driver saw them (Mesa's gallium trace of one frame, taken in a
// child process before anything else touches the driver).
// Then our renderer against the floor, at 5,000 and 20,000 sprites: a bare GLES2 loop drawing
// the same quads (one program, one texture, an index buffer built once, the vertices rebuilt
// each frame), in the same context, one frame of each in turn. The figure is the main thread's
// CPU time a frame, ours as a ratio to the floor's (medians of the frames).

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/Figures.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/resources/Image.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "engine/widgets/Sprite.h"
#include "engine/window/Window.h"

namespace {

// The count of the frames-per-second runs and of the traced frames; the comparison with the floor
// passes its own counts.
constexpr int kSprites = 5000;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The sheet: 8 x 8 frames of 64 pixels.
constexpr int kSheetSide = 512;
constexpr int kFrameSide = 64;
// 512 / 64 = 8 frames a row, so frames are numbered 0 to 63, row by row from the sheet's first
// row.
constexpr int kFramesPerRow = kSheetSide / kFrameSide;
constexpr float kSpriteSide = 48;
// Degrees, added once a frame in all three scenes, so that none of them can reuse the positions of
// the frame before.
constexpr float kTurnPerFrame = 1.5f;

// Straight-alpha RGBA: on each frame a disc of its own colour, transparent around it.
std::vector<std::uint8_t> sheetPixels() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSheetSide) * kSheetSide * 4);
    for (int y = 0; y < kSheetSide; ++y) {
        for (int x = 0; x < kSheetSide; ++x) {
            // Whole divisions pick the cell: pixel (70, 130) is in row 2, column 1, which is frame
            // 2 * 8 + 1 = 17.
            const int frame = (y / kFrameSide) * kFramesPerRow + x / kFrameSide;
            // The half moves the measure to the pixel's centre: the offsets run from -31.5 to
            // 31.5, so the disc sits evenly in its frame.
            const float dx = static_cast<float>(x % kFrameSide) - kFrameSide / 2.0f + 0.5f;
            const float dy = static_cast<float>(y % kFrameSide) - kFrameSide / 2.0f + 0.5f;
            // The radius is 30 of the 32 available. The clear margin keeps linear filtering at a
            // frame's edge from picking up a neighbour's disc.
            const bool inside = dx * dx + dy * dy < (kFrameSide / 2.0f - 2) * (kFrameSide / 2.0f - 2);
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kSheetSide + x) * 4];
            // The last frame, 63, gives 64 + 189 = 253 here and 255 - 189 = 66 below, so no
            // channel wraps around its byte.
            p[0] = static_cast<std::uint8_t>(64 + frame * 3);
            p[1] = static_cast<std::uint8_t>(255 - frame * 3);
            p[2] = static_cast<std::uint8_t>(128 + (x % kFrameSide));
            p[3] = inside ? 255 : 0;
        }
    }
    return pixels;
}

// One sprite as all the scenes share it: its centre in pixels with y up from the bottom, its angle
// in degrees clockwise, and its frame on the sheet.
struct Placement {
    float x;
    float y;
    float angle;
    int frame;
};

// The fixed seed gives the same list on each call, so the scenes draw the same quads and their
// costs can be compared. A longer list begins with the shorter one.
std::vector<Placement> placements(int count = kSprites) {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(0, kWidth);
    std::uniform_real_distribution<float> y(0, kHeight);
    std::uniform_real_distribution<float> angle(0, 360);
    // Both ends are included, hence the -1: frames 0 to 63.
    std::uniform_int_distribution<int> frame(0, kFramesPerRow * kFramesPerRow - 1);
    std::vector<Placement> all;
    for (int i = 0; i < count; ++i) {
        // Braces evaluate their values from left to right, which fixes the order of the draws from
        // the generator. Plain function arguments would leave that order to the compiler.
        all.push_back(Placement{x(random), y(random), angle(random), frame(random)});
    }
    return all;
}

// The frame's rectangle in sheet pixels, counted from the first row: frame 17 gives x = 17 % 8 *
// 64 = 64 and y = 17 / 8 * 64 = 128.
engine::Rect frameRect(int frame) {
    return engine::Rect(static_cast<float>(frame % kFramesPerRow * kFrameSide),
                        static_cast<float>(frame / kFramesPerRow * kFrameSide), kFrameSide, kFrameSide);
}

// Our renderer, driven by the director as the game drives it.
class OurScene {
public:
    // Without an offscreen window the constructor stops early and leaves the renderer null, which
    // isReady() reports. Callers must ask before they use frame(), drawCalls() or window().
    explicit OurScene(int sprites = kSprites) {
        engine::Window::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.headless = true;
        m_window = engine::Window::open(options);
        if (!m_window) {
            return;
        }
        m_renderer = engine::GLRenderer::create(m_window->getDrawableSize());
        engine::Director* director = engine::Director::getInstance();
        // The director is shared by the whole process and the scenes come one after another, so
        // each starts by clearing what it holds.
        director->reset();
        director->setOpenGLView(engine::GLView::createWithFrameSize("bench", engine::Size(kWidth, kHeight)));
        director->setRenderer(m_renderer.get());
        engine::Scene* scene = engine::Scene::create();
        engine::Texture2D* sheet =
            engine::Texture2D::create(*engine::Image::fromRgba(kSheetSide, kSheetSide, sheetPixels()));
        // Each sprite gets its own frame object, but all of them point into the one sheet texture,
        // so nothing about textures forces a break between two sprites.
        for (const Placement& p : placements(sprites)) {
            engine::Sprite* sprite =
                engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(sheet, frameRect(p.frame)));
            sprite->setPosition(engine::Vec2(p.x, p.y));
            sprite->setRotation(p.angle);
            // 48 / 64 = 0.75: the 64-pixel frame is drawn 48 pixels wide, the size the other two
            // scenes use.
            sprite->setScale(kSpriteSide / kFrameSide);
            scene->addChild(sprite);
            m_sprites.push_back(sprite);
        }
        director->runWithScene(scene);
    }
    // The order matters: the director was given a bare pointer to the renderer, so it lets go
    // first. The renderer follows while the window's GL context still exists, and the window goes
    // last.
    ~OurScene() {
        engine::Director::getInstance()->reset();
        m_renderer.reset();
        m_window.reset();
    }

    bool isReady() const { return m_renderer != nullptr; }
    unsigned drawCalls() const { return m_renderer->getDrawnBatches(); }

    // Out of line, so that a profiler tells the loops apart.
    [[gnu::noinline]] void frame() {
        for (engine::Sprite* sprite : m_sprites) {
            sprite->setRotation(sprite->getRotation() + kTurnPerFrame);
        }
        // A fixed step, whatever the real time taken, so that each frame asks for the same work.
        engine::Director::getInstance()->step(1.0f / 60);
        m_window->swapBuffers();
        // Waits for the drawing to end, so that one frame's work doesn't spill into the next one's
        // time. The other scenes end their frames the same way.
        glFinish();
    }

    // Lent to the floor, which draws in the same context. The reference is good only while this
    // object lives.
    engine::Window& window() { return *m_window; }

private:
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GLRenderer> m_renderer;
    // Bare pointers for turning the sprites each frame; this class never frees them.
    std::vector<engine::Sprite*> m_sprites;
};

// The floor: what any GLES2 program must do to draw these quads each frame.
class FloorScene {
public:
    // The window's context must be current, since the constructor makes GL objects at once. The
    // same count gives the same placements as our scene.
    FloorScene(engine::Window& window, int sprites) : m_window(window), m_placements(placements(sprites)) {
        // If the program doesn't build, the GL names below stay 0, which the glDelete calls of the
        // destructor ignore.
        m_program = engine::ShaderProgram::build("floor", kVertexShader, kFragmentShader);
        if (!m_program) {
            return;
        }
        std::vector<std::uint8_t> pixels = sheetPixels();
        // Multiplies the colours by their alpha, as the GL_ONE blending in frame() expects. The
        // 127 rounds to the nearest value: 200 at alpha 255 stays 200, and at alpha 0 it becomes
        // 0.
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            for (std::size_t c = 0; c < 3; ++c) {
                pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * pixels[i + 3] + 127) / 255);
            }
        }
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSheetSide, kSheetSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<std::uint16_t> indices;
        for (int quad = 0; quad < kQuadsPerDraw; ++quad) {
            // The last quad starts at 16,383 * 4 = 65,532, so its corners end at 65,535, the
            // largest value 16 bits hold.
            const auto first = static_cast<std::uint16_t>(quad * 4);
            // Two triangles that share the diagonal from corner 1 to corner 2. The numbers follow
            // the order in which writeVertices() lays the corners out: bottom left, bottom right,
            // top left, top right.
            for (const int corner : {0, 1, 2, 1, 3, 2}) {
                indices.push_back(static_cast<std::uint16_t>(first + corner));
            }
        }
        glGenBuffers(1, &m_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m_vertexBuffer);
        // Sized once, so a frame allocates nothing here. writeVertices() writes through a bare
        // pointer and relies on there being exactly four vertices for each placement.
        m_vertices.resize(m_placements.size() * 4);
    }
    ~FloorScene() {
        glDeleteBuffers(1, &m_vertexBuffer);
        glDeleteBuffers(1, &m_indexBuffer);
        glDeleteTextures(1, &m_texture);
    }

    bool isReady() const { return m_program != nullptr; }

    // Sets all the state it relies on at every frame, because our renderer draws in the same
    // context between two frames of the floor.
    [[gnu::noinline]] void frame() {
        writeVertices();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(m_program->getId());
        // Scale, then shift, from pixels to clip space with y up: (640, 720) becomes (640 * 2 /
        // 1280 - 1, 720 * 2 / 720 - 1) = (0, 1), the middle of the top edge.
        glUniform4f(m_program->getProjectionUniform(), 2.0f / kWidth, 2.0f / kHeight, -1, -1);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        // Replaces the whole store rather than writing into the old one, so the driver can hand
        // out fresh memory instead of waiting for the last draw. At 20,000 sprites this is 80,000
        // vertices of 16 bytes, 1,280,000 bytes.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(FloorVertex)),
                     m_vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        // The floor's vertices carry no colour, so an array that our renderer may have left
        // enabled must not take part in these draws.
        glDisableVertexAttribArray(engine::ShaderProgram::kColorAttribute);
        glEnableVertexAttribArray(engine::ShaderProgram::kPositionAttribute);
        glEnableVertexAttribArray(engine::ShaderProgram::kTexCoordAttribute);
        const int quads = static_cast<int>(m_placements.size());
        // 5,000 quads take one draw; 20,000 take two, of 16,384 and 3,616. GLES2 has no base
        // vertex, so the attribute pointers move on instead, by 16,384 * 4 * 16 = 1,048,576 bytes
        // for the second draw, and the same indices serve again from 0.
        for (int first = 0; first < quads; first += kQuadsPerDraw) {
            const auto offset = static_cast<std::size_t>(first) * 4 * sizeof(FloorVertex);
            glVertexAttribPointer(engine::ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex),
                                  reinterpret_cast<const void*>(offset));
            glVertexAttribPointer(engine::ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex),
                                  reinterpret_cast<const void*>(offset + 2 * sizeof(float)));
            // Six indices a quad, so 5,000 quads give 30,000. The null pointer means offset 0 in
            // the bound index buffer.
            glDrawElements(GL_TRIANGLES, std::min(kQuadsPerDraw, quads - first) * 6, GL_UNSIGNED_SHORT, nullptr);
        }
        m_window.swapBuffers();
        glFinish();
    }

private:
    // Four packed floats, 16 bytes: the position at byte 0 and the texture coordinates at byte 8.
    // The pointers set in frame() depend on this order.
    struct FloorVertex {
        float x, y, u, v;
    };

    // What 16-bit indices address: 65,536 vertices.
    static constexpr int kQuadsPerDraw = 16384;
    // In u_projection, xy is the scale and zw the shift, in the order frame() passes them.
    static constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
}
)";
    // The texel is written as sampled, because its colour is already multiplied by its alpha.
    static constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying mediump vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

    // The sprites turn as ours do: corners about the centre, rotated clockwise, then placed.
    void writeVertices() {
        const float half = kSpriteSide / 2;
        FloorVertex* out = m_vertices.data();
        for (Placement& p : m_placements) {
            p.angle += kTurnPerFrame;
            // The formula below turns counter-clockwise with y up, hence the minus sign. At 90
            // degrees c is 0 and s is -1, so a point to the right of the centre lands below it.
            const float radians = -p.angle * 3.14159265f / 180;
            const float c = std::cos(radians);
            const float s = std::sin(radians);
            const engine::Rect rect = frameRect(p.frame);
            const float u0 = rect.origin.x / kSheetSide;
            const float u1 = (rect.origin.x + kFrameSide) / kSheetSide;
            // The sheet's first row is at v = 0, so a quad's lower corners take the larger v.
            // Frame 17 spans u from 0.125 to 0.25, with v 0.375 at the bottom and 0.25 at the top.
            const float v0 = (rect.origin.y + kFrameSide) / kSheetSide;
            const float v1 = rect.origin.y / kSheetSide;
            const float corners[4][4] = {
                {-half, -half, u0, v0}, {half, -half, u1, v0}, {-half, half, u0, v1}, {half, half, u1, v1}};
            for (const auto& corner : corners) {
                *out++ = FloorVertex{p.x + corner[0] * c - corner[1] * s, p.y + corner[0] * s + corner[1] * c,
                                     corner[2], corner[3]};
            }
        }
    }

    // Not owned: the window must outlive this object, and its context is needed by the destructor
    // too.
    engine::Window& m_window;
    std::vector<Placement> m_placements;
    std::unique_ptr<engine::ShaderProgram> m_program;
    GLuint m_texture = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    std::vector<FloorVertex> m_vertices;
};

// The CPU time of the calling thread alone. Time spent asleep, or worked by other threads of the
// driver, isn't counted. Only differences between two readings mean anything.
double threadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Takes any class with a frame() method. Both scenes timed with it include their swap and
// glFinish(), so the ratio compares like with like.
template <class Scene>
double frameCpuMicroseconds(Scene& scene) {
    const double start = threadCpuMicroseconds();
    scene.frame();
    return threadCpuMicroseconds() - start;
}

// SDL's 2D renderer on its GLES2 back end, with its batching on and linear filtering.
class SdlScene {
public:
    SdlScene() : m_placements(placements()) {
        // The override priority wins over a video driver named in the environment, which an
        // ordinary hint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // Linear filtering, as ours samples.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Each early return leaves m_texture null, and isReady() then reports failure.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        m_window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (m_renderer == nullptr) {
            return;
        }
        // A packed 32-bit format: on a little-endian machine its bytes lie in memory as R, G, B,
        // A, the order in which sheetPixels() writes them.
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSheetSide,
                                      kSheetSide);
        const std::vector<std::uint8_t> pixels = sheetPixels();
        // The last argument is the length of a row in bytes: 512 * 4 = 2,048.
        SDL_UpdateTexture(m_texture, nullptr, pixels.data(), kSheetSide * 4);
        // This mode multiplies by alpha while blending, so the straight-alpha pixels go in
        // unchanged, unlike the floor's.
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    }
    // In the reverse order of creation: the texture belongs to the renderer, and the renderer
    // draws into the window.
    ~SdlScene() {
        if (m_texture != nullptr) {
            SDL_DestroyTexture(m_texture);
        }
        if (m_renderer != nullptr) {
            SDL_DestroyRenderer(m_renderer);
        }
        if (m_window != nullptr) {
            SDL_DestroyWindow(m_window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The texture is made last, so having it means that the window and the renderer were made too.
    bool isReady() const { return m_texture != nullptr; }

    void frame() {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        const int side = static_cast<int>(kSpriteSide);
        for (Placement& p : m_placements) {
            p.angle += kTurnPerFrame;
            const engine::Rect rect = frameRect(p.frame);
            const SDL_Rect source{static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y), kFrameSide,
                                  kFrameSide};
            // SDL counts y down from the top; the picture is the same either way.
            const SDL_Rect target{static_cast<int>(p.x) - side / 2, kHeight - static_cast<int>(p.y) - side / 2, side,
                                  side};
            // SDL turns clockwise in degrees, as Placement does, so the angle needs no change of
            // sign. The null centre means the middle of the target.
            SDL_RenderCopyEx(m_renderer, m_texture, &source, &target, p.angle, nullptr, SDL_FLIP_NONE);
        }
        // With batching on, the copies above are queued; presenting sends what is left of them
        // before the swap.
        SDL_RenderPresent(m_renderer);
        glFinish();
    }

private:
    std::vector<Placement> m_placements;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
};

// Draw calls the driver received in one frame of a scene, from Mesa's gallium trace written
// by a child process; -1 when the driver writes no trace (not Mesa's gallium drivers).
template <typename Scene>
long tracedDrawCalls() {
    // An array rather than a pointer to a literal, because mkstemp() writes the chosen name over
    // the X's.
    char path[] = "/tmp/bench_render_trace_XXXXXX";
    const int file = mkstemp(path);
    if (file < 0) {
        return -1;
    }
    // Only the name is needed: the driver opens the path itself.
    close(file);
    // The child gets its own copy of the process, so neither the variable set below nor the driver
    // it loads affects the benchmarks that the parent runs later.
    const pid_t child = fork();
    if (child == 0) {
        setenv("GALLIUM_TRACE", path, 1);
        {
            // The inner block destroys the scene before _exit(), which runs no destructors.
            // _exit() also skips the exit handlers and buffered output that the child inherited
            // from its parent.
            Scene scene;
            if (scene.isReady()) {
                // One frame only: the draws are counted over the whole trace, so a second frame
                // would double the figure.
                scene.frame();
            }
        }
        _exit(0);
    }
    int status = 0;
    // The trace is complete only once the child has ended.
    waitpid(child, &status, 0);
    std::ifstream trace(path);
    std::stringstream text;
    text << trace.rdbuf();
    std::remove(path);
    const std::string all = text.str();
    // mkstemp() left an empty file, so it is still empty when no trace was written. A trace
    // without draws gives 0 instead, which keeps the two cases apart.
    if (all.empty()) {
        return -1;
    }
    long draws = 0;
    for (std::size_t at = all.find("method='draw_vbo'"); at != std::string::npos;
         at = all.find("method='draw_vbo'", at + 1)) {
        ++draws;
    }
    return draws;
}

// Filled by main() before the benchmarks run, and reported by them as driver_draws; -1 means that
// there was no trace.
long g_ourTracedDraws = -1;
long g_sdlTracedDraws = -1;

void BM_OurRenderer(benchmark::State& state) {
    OurScene scene;
    if (!scene.isReady()) {
        state.SkipWithError("no OpenGL ES 2 context on SDL's offscreen driver");
        return;
    }
    // A first frame outside the timing takes the costs that come only once, such as the first
    // uploads.
    scene.frame();
    for (auto _ : state) {
        scene.frame();
    }
    // A rate is the value divided by the elapsed time, which is wall-clock time here because of
    // UseRealTime(): 600 frames in 3 seconds report 200.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = scene.drawCalls();
    state.counters["driver_draws"] = static_cast<double>(g_ourTracedDraws);
    state.counters["sprites"] = kSprites;
}

void BM_SdlRenderer(benchmark::State& state) {
    SdlScene scene;
    if (!scene.isReady()) {
        state.SkipWithError((std::string("no SDL renderer: ") + SDL_GetError()).c_str());
        return;
    }
    scene.frame();
    for (auto _ : state) {
        scene.frame();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["driver_draws"] = static_cast<double>(g_sdlTracedDraws);
    state.counters["sprites"] = kSprites;
}

// Our main-thread CPU a frame should be at most this many times the floor's.
constexpr double kGoalFloorRatio = 1.1;

// Each iteration is a frame of the floor, then one of ours.
void BM_OurRendererAgainstFloor(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    OurScene ours(sprites);
    if (!ours.isReady()) {
        state.SkipWithError("no OpenGL ES 2 context on SDL's offscreen driver");
        return;
    }
    // Declared after our scene, and so destroyed before it, while the context that its GL objects
    // live in still exists.
    FloorScene floor(ours.window(), sprites);
    if (!floor.isReady()) {
        state.SkipWithError("the floor's program does not build");
        return;
    }
    floor.frame();
    ours.frame();
    std::vector<double> floorCpu;
    std::vector<double> ourCpu;
    // Taking turns lets a change in the machine's load or clock speed fall on both sides alike,
    // where two separate loops could favour one.
    for (auto _ : state) {
        floorCpu.push_back(frameCpuMicroseconds(floor));
        ourCpu.push_back(frameCpuMicroseconds(ours));
    }
    const double floorMedian = benchsupport::Figures::of(floorCpu).median;
    const double ourMedian = benchsupport::Figures::of(ourCpu).median;
    state.counters["floor_cpu_us"] = floorMedian;
    state.counters["our_cpu_us"] = ourMedian;
    state.counters["x_floor"] = floorMedian > 0 ? ourMedian / floorMedian : 0;
    // At most 1 when the goal is met: 1.21 times the floor gives 1.21 / 1.1 = 1.1, a tenth over.
    state.counters["x_goal"] = state.counters["x_floor"] / kGoalFloorRatio;
    state.counters["draw_calls"] = ours.drawCalls();
}

// Each run lasts at least 3 seconds of real time, so the frame count depends on the machine's
// speed.
BENCHMARK(BM_OurRenderer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_OurRendererAgainstFloor)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_SdlRenderer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

// Written out, rather than left to the library's own main, because the traces must be taken before
// any benchmark runs. They are taken whichever benchmarks the command line selects.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Before this process loads the driver itself: the trace is chosen when it loads.
    g_ourTracedDraws = tracedDrawCalls<OurScene>();
    // A second child, so each trace holds the draws of one renderer only.
    g_sdlTracedDraws = tracedDrawCalls<SdlScene>();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
