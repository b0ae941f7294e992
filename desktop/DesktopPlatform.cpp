#include "desktop/DesktopPlatform.h"

#include <SDL.h>

#include "desktop/QuitSignals.h"
#include "engine/Log.h"
#include "engine/host/GameServicesHost.h"
#include "engine/host/JavaHost.h"
#include "engine/host/NotificationsHost.h"
#include "engine/host/ShareHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "engine/window/SessionPlayer.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/services/kzAchievementsData.h"

namespace {

constexpr float FRAME_TIME = 1.0f / 60;
// While minimised, how long to wait for an event before looking again.
constexpr int MINIMISED_WAIT_MS = 100;

// The game's achievements file, as the game services account describes its achievements: all
// locked, none begun.
std::vector<engine::GameServicesHost::Achievement> AchievementsOfTheGame() {
    kzAchievementsData file;
    std::string text;
    if (kzGenerics::LoadFile(kzAchievementsData::FILE_NAME, text, KZ_FILE_KZZ)) {
        file._Parse(text);
    }
    std::vector<engine::GameServicesHost::Achievement> achievements;
    for (const kzAchievement& achievement : file._achievements) {
        achievements.push_back({achievement.gp_id, achievement._steps, 0, false});
    }
    return achievements;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::string& resourceRoot, const std::string& writablePath) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(resourceRoot);
    files.setWritablePath(writablePath);
}

DesktopPlatform::~DesktopPlatform() {
    m_adNetwork.reset();
    engine::Director::getInstance()->setRenderer(nullptr);
    m_renderer.reset();
    m_window.reset();
}

bool DesktopPlatform::Launch(engine::Application& application, int width, int height, bool headless) {
    m_application = &application;
    engine::Window::Options options;
    options.title = "kzgame";
    options.width = width;
    options.height = height;
    options.headless = headless;
    m_window = engine::Window::open(options);
    engine::Size frame(static_cast<float>(width), static_cast<float>(height));
    engine::Director* director = engine::Director::getInstance();
    if (m_window) {
        frame = m_window->getDrawableSize();
        m_renderer = engine::GLRenderer::create(frame);
        if (m_renderer) {
            // Large pictures upload beside the frames instead of holding one.
            m_renderer->uploadInBackground(m_window->createUploadContext());
        }
        director->setRenderer(m_renderer.get());
        m_router = std::make_unique<engine::SdlEventRouter>(application);
        m_router->setWindowSize(m_window->getSize(), frame);
    } else {
        engine::log("desktop: no window; the frames run undrawn");
    }
    director->setOpenGLView(engine::GLView::createWithFrameSize("desktop", frame));
    if (m_renderer) {
        // The start-up's choice of the high-definition art depends on what the GPU takes.
        director->getOpenGLView()->setMaxTextureSize(m_renderer->getMaxTextureSize());
    }
    // What the app's Java side reports as soon as the library is loaded.
    engine::JavaHost& java = engine::JavaHost::instance();
    java.callFromJava("version_name", "desktop");
    const std::string cacheDir = engine::FileUtils::getInstance().getWritablePath() + "cache/";
    engine::ShareHost::instance().install(java, cacheDir);
    java.callFromJava("cachedir", cacheDir);
    // The game services and notifications answer as the phone's would; the cloud copy outlives the run.
    engine::GameServicesHost& services = engine::GameServicesHost::instance();
    services.attach(java, engine::FileUtils::getInstance().getWritablePath() + "cloud/");
    services.setAchievements(AchievementsOfTheGame());
    services.setSignedIn(!m_signedOut);
    engine::NotificationsHost::instance().attach(java);
    m_adNetwork = std::make_unique<engine::AdNetworkHost>(java);
    return application.onLaunchFinished();
}

bool DesktopPlatform::PumpEvents() {
    if (!m_router) {
        return true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (!Route(event)) {
            return false;
        }
    }
    return true;
}

bool DesktopPlatform::Feed(const std::vector<SDL_Event>& events) {
    bool going = true;
    for (const SDL_Event& event : events) {
        going = Route(event) && going;
    }
    return going;
}

bool DesktopPlatform::Route(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SIGN_IN_KEY) {
        engine::GameServicesHost::instance().signIn();
    }
    return !m_router || m_router->handle(event);
}

void DesktopPlatform::LeaveAsForTheBackground() {
    // The application's own quit has saved already, and a minimised one went to the
    // background when it was minimised.
    if (m_application == nullptr || engine::Director::getInstance()->isEnded() ||
        (m_router && m_router->isMinimized())) {
        return;
    }
    // The answers that reached the main thread since the last frame (a cloud save's "Saved")
    // first, so that the services are idle again for the save to come.
    engine::Director::getInstance()->getScheduler()->mainThreadQueue().runAll();
    m_application->onEnterBackground();
}

bool DesktopPlatform::RunFrames(Run run) {
    engine::Director* director = engine::Director::getInstance();
    std::optional<engine::SessionPlayer> player;
    if (run.script) {
        player.emplace(std::move(*run.script), m_window ? m_window->getId() : 0);
    }
    bool written = true;
    std::optional<engine::Image> lastFrame;
    while (!run.frames || m_framesRun < *run.frames) {
        if (director->isEnded() || QuitSignals::Received() || !PumpEvents()) {
            break;
        }
        // No frame runs while minimised, and the script waits for it too.
        if (m_router && m_router->isMinimized()) {
            SDL_WaitEventTimeout(nullptr, MINIMISED_WAIT_MS);
            continue;
        }
        // In a window the script follows the clock: the last frame's time stands for this one's.
        const bool fixedSteps = IsHeadless() && !run.realTime;
        const float dt = fixedSteps ? FRAME_TIME : director->getDeltaTime();
        engine::SessionPlayer::Due due = player ? player->advance(dt) : engine::SessionPlayer::Due();
        if (!Feed(due.events)) {
            break;
        }
        if (m_renderer && m_renderer->getFramebufferSize() != m_window->getDrawableSize()) {
            m_renderer->setFramebufferSize(m_window->getDrawableSize());
        }
        const unsigned drawnBefore = director->getTotalFrames();
        if (fixedSteps) {
            // A frame of a headless run sees every picture asked for before it, whatever the
            // machine's load, so a run's frames and screenshots are the same every time.
            engine::TextureCache::getInstance().waitForAsyncLoads();
        }
        if (run.timings) {
            run.timings->FrameBegan();
        }
        if (fixedSteps) {
            director->step(FRAME_TIME);
        } else {
            director->mainLoop();
        }
        const bool drawn = m_renderer && director->getTotalFrames() != drawnBefore;
        for (const std::string& path : due.screenshots) {
            written = WriteScreenshot(drawn ? m_renderer->readFramebuffer() : std::nullopt, path) && written;
        }
        if (drawn) {
            if (!run.screenshot.empty()) {
                lastFrame = m_renderer->readFramebuffer();
            }
            m_window->swapBuffers();
        }
        if (run.timings) {
            run.timings->FrameEnded();
        }
        if (due.resize && m_window) {
            m_window->resize(static_cast<int>(due.resize->width), static_cast<int>(due.resize->height));
        }
        ++m_framesRun;
        if ((player && player->isFinished() && !run.frames) || (run.finished && run.finished())) {
            break;
        }
    }
    LeaveAsForTheBackground();
    if (!run.screenshot.empty()) {
        written = WriteScreenshot(lastFrame, run.screenshot) && written;
    }
    return written;
}

bool DesktopPlatform::WriteScreenshot(const std::optional<engine::Image>& frame, const std::string& path) {
    if (!frame) {
        engine::log("desktop: no frame was drawn for " + path);
        return false;
    }
    if (!frame->saveToFile(path)) {
        engine::log("desktop: cannot write the screenshot " + path);
        return false;
    }
    engine::log("desktop: wrote " + path);
    return true;
}
