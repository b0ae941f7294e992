#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class JavaHost;

// The desktop stand-in for the phone's share sheet: it answers the "share" command by noting
// what was shared, whether the picture's file was there when the command came, and picking
// the target "desktop".
class ShareHost {
public:
    static constexpr const char* TARGET = "desktop";

    struct Shared {
        std::string text;
        std::string picturePath;
        bool pictureExisted = false;
    };

    static ShareHost& instance();

    // Makes the cache folder the platform reports and answers the host's share commands.
    void install(JavaHost& host, const std::string& cacheDir);

    std::vector<Shared> shared() const;
    void clear();

private:
    void answer(const std::vector<std::string>& args, JavaHost& host);

    mutable std::mutex m_mutex;
    std::vector<Shared> m_shared;
};

}  // namespace engine
