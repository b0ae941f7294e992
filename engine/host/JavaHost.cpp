/*
 * Carries named commands with string arguments both ways between the native side and a simulated
 * Java side. Outgoing calls go through record, which stores the command and then runs the
 * responder set for its name; incoming calls go through toNative to the installed entry. One mutex
 * guards the log, the responders and the entry. Callbacks are copied under it and run after it is
 * released, so they may call back into this class.
 */
#include "engine/host/JavaHost.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

JavaHost& JavaHost::instance() {
    static JavaHost host;
    return host;
}

void JavaHost::setNativeEntry(NativeEntry entry) {
    std::lock_guard lock(m_mutex);
    m_nativeEntry = std::move(entry);
}

void JavaHost::callFromCpp(const std::string& name, const std::string& text) { record({name, {text}, true}); }

void JavaHost::callFromCpp(const std::string& name, const std::vector<std::string>& args) {
    record({name, args, false});
}

std::string JavaHost::formatFromCpp(float value, int digits) const {
    char text[64];
    // Clamping to 0..9 digits keeps the text within the buffer: the largest float has 39 digits
    // before the point, so with sign, point and 9 decimals it takes 50 characters. A request for
    // -1 digits prints as 0 digits.
    std::snprintf(text, sizeof(text), "%.*f", std::clamp(digits, 0, 9), static_cast<double>(value));
    return text;
}

void JavaHost::callFromJava(const std::string& name, const std::string& arg) { toNative(name, {arg}); }

void JavaHost::callFromJava4(const std::string& name, const std::string& a1, const std::string& a2,
                             const std::string& a3, const std::string& a4) {
    toNative(name, {a1, a2, a3, a4});
}

void JavaHost::setResponder(const std::string& name, Responder responder) {
    std::lock_guard lock(m_mutex);
    if (responder) {
        m_responders[name] = std::move(responder);
    } else {
        m_responders.erase(name);
    }
}

std::vector<JavaHost::Command> JavaHost::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::vector<JavaHost::Command> JavaHost::received(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    std::vector<Command> matching;
    for (const Command& command : m_received) {
        if (command.name == name) {
            matching.push_back(command);
        }
    }
    return matching;
}

void JavaHost::clearReceived() {
    std::lock_guard lock(m_mutex);
    m_received.clear();
}

void JavaHost::reset() {
    std::lock_guard lock(m_mutex);
    m_received.clear();
    m_responders.clear();
}

void JavaHost::record(Command command) {
    Responder responder;
    {
        std::lock_guard lock(m_mutex);
        // Stored before the responder runs, so a responder that reads received() already finds its
        // own command there.
        m_received.push_back(command);
        const auto found = m_responders.find(command.name);
        if (found != m_responders.end()) {
            // A copy, so the responder can replace or remove itself through setResponder while it
            // is running.
            responder = found->second;
        }
    }
    // Outside the lock: a responder usually calls back into the native side.
    if (responder) {
        responder(command, *this);
    }
}

void JavaHost::toNative(const std::string& name, const std::vector<std::string>& args) {
    NativeEntry entry;
    {
        std::lock_guard lock(m_mutex);
        entry = m_nativeEntry;
    }
    if (entry) {
        entry(name, args);
    }
}

}  // namespace engine
