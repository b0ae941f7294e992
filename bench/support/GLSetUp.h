#pragma once

#include <optional>

namespace benchsupport {

// An offscreen window with its context and our renderer, made in a child process that has never
// loaded the driver: how long that takes, and the child's resident memory then.
struct GLSetUp {
    double milliseconds = 0;
    double residentMiB = 0;

    // Nullopt when no GLES2 context can be made. Call it before this process loads the driver.
    static std::optional<GLSetUp> measure(int width, int height);
};

}  // namespace benchsupport
