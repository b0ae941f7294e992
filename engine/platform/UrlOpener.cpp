/*
 * Looks up xdg-open on PATH, spawns it with the URL as a single argument, and leaves a detached
 * thread to collect its exit status. As no shell parses the URL, spaces, quotes and semicolons in
 * it stay plain characters.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace engine {
namespace {

std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // The last folder has no colon after it: "/usr/bin:/bin" gives /usr/bin, then /bin, then
        // an empty rest that ends the loop.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty()) {
            // An empty entry would mean the current directory by convention; it is skipped.
            continue;
        }
        std::string candidate = std::string(folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

}  // namespace

bool openUrl(const std::string& url) {
    log("Platform: open URL " + url);
    if (url.empty() || url.front() == '-') {
        log("Platform: refusing to open \"" + url + "\"");
        return false;
    }
    const std::string opener = findOnPath("xdg-open");
    if (opener.empty()) {
        log("Platform: no xdg-open to open the URL with");
        return false;
    }
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    const int status = ::posix_spawn(&child, opener.c_str(), nullptr, nullptr, argv, environ);
    if (status != 0) {
        log("Platform: cannot start xdg-open");
        return false;
    }
    // Reaped off the main thread: xdg-open may wait for the browser to start.
    std::thread([child] {
        // Without a wait the finished child would stay a zombie while this process runs.
        int ignored = 0;
        ::waitpid(child, &ignored, 0);
    }).detach();
    return true;
}

}  // namespace engine
