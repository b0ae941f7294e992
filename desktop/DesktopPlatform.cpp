#include "desktop/DesktopPlatform.h"

#include "engine/host/JavaHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"

std::string DesktopPlatform::CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (!line.empty()) {
            line += ' ';
        }
        line += argv[i];
    }
    return line;
}

DesktopPlatform::DesktopPlatform(const std::string& resourceRoot, const std::string& writablePath) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(resourceRoot);
    files.setWritablePath(writablePath);
}

bool DesktopPlatform::Launch(engine::Application& application, float width, float height) {
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithFrameSize("desktop", engine::Size(width, height)));
    // What the app's Java side reports as soon as the library is loaded.
    engine::JavaHost& java = engine::JavaHost::instance();
    java.callFromJava("version_name", "desktop");
    java.callFromJava("cachedir", engine::FileUtils::getInstance().getWritablePath() + "cache/");
    return application.onLaunchFinished();
}

void DesktopPlatform::RunFrames(int count, float dt) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < count && !director->isEnded(); ++i) {
        director->step(dt);
    }
}
