#pragma once

namespace engine {

// The program's one application object, driven by the platform glue (the desktop program or
// the phone's activity) through its life-cycle call-ins, all on the main thread.
class Application {
public:
    virtual ~Application() = default;

    // Once, when the platform is ready; false aborts the start.
    virtual bool onLaunchFinished() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    virtual void onScreenSizeChanged(int width, int height) = 0;
};

}  // namespace engine
