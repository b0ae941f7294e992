/*
 * Records events and user properties in memory, in one process-wide instance behind one mutex.
 * Queries return copies, so a result stays as it was while other threads go on logging. Recording
 * does not depend on initialize, which only sets a flag.
 */
#include "engine/host/AnalyticsHost.h"

namespace engine {

AnalyticsHost& AnalyticsHost::instance() {
    static AnalyticsHost host;
    return host;
}

void AnalyticsHost::initialize() {
    std::lock_guard lock(m_mutex);
    m_initialized = true;
}

bool AnalyticsHost::isInitialized() const {
    std::lock_guard lock(m_mutex);
    return m_initialized;
}

void AnalyticsHost::logEvent(const std::string& name, std::vector<Param> params) {
    std::lock_guard lock(m_mutex);
    m_events.push_back({name, std::move(params)});
}

std::vector<AnalyticsHost::Event> AnalyticsHost::events() const {
    std::lock_guard lock(m_mutex);
    return m_events;
}

// Matches the whole name exactly and keeps the order in which the events were logged.
std::vector<AnalyticsHost::Event> AnalyticsHost::events(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    std::vector<Event> matching;
    for (const Event& event : m_events) {
        if (event.name == name) {
            matching.push_back(event);
        }
    }
    return matching;
}

void AnalyticsHost::setUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(m_mutex);
    m_userProperties[name] = value;
}

std::string AnalyticsHost::userProperty(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    // Uses find because operator[] would insert the missing name, and cannot be called on a const
    // map.
    const auto it = m_userProperties.find(name);
    return it == m_userProperties.end() ? std::string() : it->second;
}

void AnalyticsHost::clear() {
    std::lock_guard lock(m_mutex);
    m_initialized = false;
    m_events.clear();
    m_userProperties.clear();
}

}  // namespace engine
