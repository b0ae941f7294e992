/*
 * Answers the "share" command by recording its text and picture and replying to the native side
 * with a fixed target. install must run before the first share, and its responder captures this
 * object.
 */
#include "engine/host/ShareHost.h"

#include "engine/Log.h"
#include "engine/host/JavaHost.h"
#include "engine/platform/FileUtils.h"

namespace engine {

ShareHost& ShareHost::instance() {
    static ShareHost host;
    return host;
}

void ShareHost::install(JavaHost& host, const std::string& cacheDir) {
    FileUtils& files = FileUtils::getInstance();
    // A folder that cannot be made is only logged; the responder is installed all the same.
    if (!cacheDir.empty() && !files.isDirectoryExist(cacheDir) && !files.createDirectory(cacheDir)) {
        log("ShareHost: cannot make the cache folder " + cacheDir);
    }
    host.setResponder("share", [this](const JavaHost::Command& command, JavaHost& from) { answer(command.args, from); });
}

void ShareHost::answer(const std::vector<std::string>& args, JavaHost& host) {
    Shared shared;
    shared.text = args.empty() ? std::string() : args[0];
    if (args.size() > 1) {
        shared.picturePath = args[1];
        shared.pictureExisted = FileUtils::getInstance().isFileExist(shared.picturePath);
    }
    log("desktop: shared \"" + shared.text + "\"" + (shared.picturePath.empty() ? "" : " with " + shared.picturePath));
    {
        // The lock ends before the reply, so native code handling share_component can call
        // shared() without deadlocking and finds this entry in it.
        std::lock_guard lock(m_mutex);
        m_shared.push_back(shared);
    }
    host.callFromJava("share_component", TARGET);
}

std::vector<ShareHost::Shared> ShareHost::shared() const {
    std::lock_guard lock(m_mutex);
    return m_shared;
}

void ShareHost::clear() {
    std::lock_guard lock(m_mutex);
    m_shared.clear();
}

}  // namespace engine
