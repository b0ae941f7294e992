#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class JavaHost;

// The desktop stand-in for the phone's notification service: it keeps the scheduled
// notifications by name, records removals and answers a permission request with a
// registration token, unless told to stay silent; a permission request is told in a log line.
class NotificationsHost {
public:
    struct Notification {
        std::string delaySeconds;
        std::string text;
        std::string channel;
        std::string channelName;
    };

    static constexpr const char* TOKEN = "desktop-notification-token";

    static NotificationsHost& instance();

    // Answers the notification commands through host from now on; starts over, granting the
    // permission and keeping nothing.
    void attach(JavaHost& host);
    // Whether a permission request is answered with the token.
    void setGrantsPermission(bool grants);

    std::map<std::string, Notification> scheduled() const;
    std::vector<std::string> removed() const;

private:
    mutable std::mutex m_mutex;
    bool m_grants = true;
    std::map<std::string, Notification> m_scheduled;
    std::vector<std::string> m_removed;
};

}  // namespace engine
