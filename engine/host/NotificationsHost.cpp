/*
 * Turns the notification commands sent to a JavaHost into state that can be read back. attach
 * resets that state first and then installs the responders; they capture this object, so it must
 * outlive them. The mutex covers the state, and readers get copies.
 */
#include "engine/host/NotificationsHost.h"

#include "engine/Log.h"
#include "engine/host/JavaHost.h"

namespace engine {

NotificationsHost& NotificationsHost::instance() {
    static NotificationsHost host;
    return host;
}

void NotificationsHost::attach(JavaHost& host) {
    {
        std::lock_guard lock(m_mutex);
        m_scheduled.clear();
        m_removed.clear();
        m_grants = true;
    }
    host.setResponder("notificationset", [this](const JavaHost::Command& command, JavaHost&) {
        std::vector<std::string> args = command.args;
        // Makes exactly five strings, so the indexing below stays in range: a command of only "a"
        // and "60" gives name a, delay 60 and an empty text, channel and channel name.
        args.resize(5);
        std::lock_guard lock(m_mutex);
        // Scheduling a name again replaces the earlier one, as the phone's service does.
        m_scheduled[args[0]] = {args[1], args[2], args[3], args[4]};
    });
    host.setResponder("notificationcancel", [this](const JavaHost::Command& command, JavaHost&) {
        std::lock_guard lock(m_mutex);
        m_scheduled.erase(command.args.empty() ? std::string() : command.args[0]);
    });
    host.setResponder("notificationremove", [this](const JavaHost::Command& command, JavaHost&) {
        std::lock_guard lock(m_mutex);
        m_removed.push_back(command.args.empty() ? std::string() : command.args[0]);
    });
    host.setResponder("notificationaskpermissions", [this](const JavaHost::Command&, JavaHost& java) {
        bool grants = false;
        {
            // The flag is copied and the lock released before the reply, because native code may
            // answer with another notification command, whose responder takes this same
            // non-recursive mutex.
            std::lock_guard lock(m_mutex);
            grants = m_grants;
        }
        // The token is the device's: it is never written out.
        log(std::string("desktop: the notification permission is asked and ") +
            (grants ? "granted" : "left unanswered"));
        if (grants) {
            java.callFromJava4("notificationregister", TOKEN, "", "", "");
        }
    });
}

void NotificationsHost::setGrantsPermission(bool grants) {
    std::lock_guard lock(m_mutex);
    m_grants = grants;
}

std::map<std::string, NotificationsHost::Notification> NotificationsHost::scheduled() const {
    std::lock_guard lock(m_mutex);
    return m_scheduled;
}

std::vector<std::string> NotificationsHost::removed() const {
    std::lock_guard lock(m_mutex);
    return m_removed;
}

}  // namespace engine
