/*
 * Times the making of a headless window and a renderer in a forked child, which sends its figures
 * back through a pipe as raw bytes. A negative time stands for failure on both sides of the pipe
 * and becomes nullopt for the caller. The parent reads first and then reaps the child.
 */
#include "bench/support/GLSetUp.h"

#include <GLES2/gl2.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/GLRenderer.h"
#include "engine/window/Window.h"

namespace benchsupport {
namespace {

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    }
    return 0;
}

// In the child: the figures, or a negative time when nothing could be made.
GLSetUp setUp(int width, int height) {
    const auto start = std::chrono::steady_clock::now();
    engine::Window::Options options;
    options.width = width;
    options.height = height;
    options.headless = true;
    GLSetUp figures{-1, 0};
    const std::unique_ptr<engine::Window> window = engine::Window::open(options);
    const std::unique_ptr<engine::GLRenderer> renderer =
        window ? engine::GLRenderer::create(window->getDrawableSize()) : nullptr;
    if (renderer) {
        // Waits until the GL commands issued so far are done, so that their time counts too.
        glFinish();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        figures.milliseconds = std::chrono::duration<double, std::milli>(elapsed).count();
        figures.residentMiB = residentMiB();
    }
    return figures;
}

}  // namespace

std::optional<GLSetUp> GLSetUp::measure(int width, int height) {
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const GLSetUp figures = setUp(width, height);
        const ssize_t written = write(channel[1], &figures, sizeof figures);
        // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
        // which could otherwise be printed twice.
        _exit(written == sizeof figures ? 0 : 1);
    }
    // With this end still open here, the read below would wait forever if the child died without
    // writing.
    close(channel[1]);
    GLSetUp figures{-1, 0};
    if (child < 0 || read(channel[0], &figures, sizeof figures) != sizeof figures) {
        figures.milliseconds = -1;
    }
    close(channel[0]);
    // After a failed fork child is -1, and waitpid would take that as any child of this process.
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    if (figures.milliseconds < 0) {
        return std::nullopt;
    }
    return figures;
}

}  // namespace benchsupport
