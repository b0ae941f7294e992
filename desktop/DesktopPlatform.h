#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_events.h>
#include <SDL_keycode.h>

#include "desktop/FrameTimings.h"
#include "engine/host/AdNetworkHost.h"
#include "engine/host/Application.h"
#include "engine/render/GLRenderer.h"
#include "engine/window/SdlEventRouter.h"
#include "engine/window/SessionScript.h"
#include "engine/window/Window.h"

// The platform glue of the desktop program: prepares the engine, opens the window (or the
// offscreen one) with its renderer, reports the Java side's launch facts, launches the
// application and runs its frames, feeding it the window's events and a script's.
class DesktopPlatform {
public:
    // How long to run: frames (no limit when absent), or until the script has played.
    struct Run {
        std::optional<int> frames;
        std::optional<engine::SessionScript> script;
        // Where to write the last frame; empty for nowhere.
        std::string screenshot;
        // Headless frames that follow the clock as a window's do, without waiting for pictures.
        bool realTime = false;
        // Records the frames' times.
        FrameTimings* timings = nullptr;
        // Ends the run once it holds, asked after each frame.
        std::function<bool()> finished;
    };

    DesktopPlatform(const std::string& resourceRoot, const std::string& writablePath);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // The key that signs the player in to the game services.
    static constexpr SDL_Keycode SIGN_IN_KEY = SDLK_F2;

    // Before launch: the game services find the player signed out.
    void StartSignedOut() { m_signedOut = true; }
    // Opens the view at the window's drawable size before launch. Without a GL context the
    // frames still run, drawn by no one.
    bool Launch(engine::Application& application, int width, int height, bool headless);
    bool IsHeadless() const { return m_window == nullptr || m_window->isHeadless(); }

    // Frames of 1/60 s headless, of the clock's time in a window or in real time; they also stop
    // when the window closes, at SIGTERM or SIGINT, or when the application ends. A run that
    // ends without the application's own quit leaves it as for the background (it saves, and
    // hands the save to the cloud), as a phone's system does with an app it stops. False when a
    // screenshot could not be written.
    bool RunFrames(Run run);
    int GetFramesRun() const { return m_framesRun; }

private:
    // False for a request to quit.
    bool PumpEvents();
    // False when one of the events asks to quit.
    bool Feed(const std::vector<SDL_Event>& events);
    // The program's own keys, then the application's events; false for a request to quit.
    bool Route(const SDL_Event& event);
    void LeaveAsForTheBackground();
    // False (after a log line) without a frame or when the file cannot be written.
    static bool WriteScreenshot(const std::optional<engine::Image>& frame, const std::string& path);

    engine::Application* m_application = nullptr;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::GLRenderer> m_renderer;
    std::unique_ptr<engine::SdlEventRouter> m_router;
    // Plays the ad network for the app's ads from launch on.
    std::unique_ptr<engine::AdNetworkHost> m_adNetwork;
    int m_framesRun = 0;
    bool m_signedOut = false;
};
