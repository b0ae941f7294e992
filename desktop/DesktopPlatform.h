#pragma once

#include <string>

#include "engine/host/Application.h"

// The platform glue of the desktop program: prepares the engine, reports the Java side's launch
// facts, launches the application and runs its frames.
class DesktopPlatform {
public:
    // The command line as the application gets it: the arguments joined by blanks.
    static std::string CommandLine(int argc, char** argv);

    DesktopPlatform(const std::string& resourceRoot, const std::string& writablePath);

    // Opens the view at the window size before launch.
    bool Launch(engine::Application& application, float width, float height);
    void RunFrames(int count, float dt);
};
