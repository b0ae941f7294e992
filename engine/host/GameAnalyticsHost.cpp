/*
 * Collects settings and events in one State, held by a process-wide instance and guarded by one
 * mutex. The setters overwrite their field while the event calls append, and state() returns a
 * copy of everything taken at one moment.
 */
#include "engine/host/GameAnalyticsHost.h"

namespace engine {

GameAnalyticsHost& GameAnalyticsHost::instance() {
    static GameAnalyticsHost host;
    return host;
}

void GameAnalyticsHost::setEnabledInfoLog(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_state.infoLog = enabled;
}

void GameAnalyticsHost::setEnabledVerboseLog(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_state.verboseLog = enabled;
}

void GameAnalyticsHost::configureAvailableCustomDimensions(int index, const std::vector<std::string>& values) {
    std::lock_guard lock(m_mutex);
    // Tested while still signed: as a size_t, -1 would become a huge index. With three dimensions,
    // 2 is the last one accepted and 3 is ignored.
    if (index >= 0 && index < kDimensions) {
        m_state.availableDimensions[static_cast<size_t>(index)] = values;
    }
}

void GameAnalyticsHost::configureBuild(const std::string& build) {
    std::lock_guard lock(m_mutex);
    m_state.build = build;
}

void GameAnalyticsHost::initialize(const std::string& gameKey, const std::string& secretKey) {
    std::lock_guard lock(m_mutex);
    m_state.initialized = true;
    m_state.gameKey = gameKey;
    m_state.secretKeyGiven = !secretKey.empty();
}

void GameAnalyticsHost::addDesignEvent(const std::string& id, std::optional<double> value) {
    std::lock_guard lock(m_mutex);
    // An event without a value stays distinct from one whose value is 0.
    m_state.designEvents.push_back({id, value});
}

void GameAnalyticsHost::addProgressionEvent(int status, const std::string& part1, const std::string& part2,
                                            const std::string& part3, int score) {
    std::lock_guard lock(m_mutex);
    m_state.progressionEvents.push_back({status, part1, part2, part3, score});
}

void GameAnalyticsHost::setCustomDimension(int index, const std::string& value) {
    std::lock_guard lock(m_mutex);
    if (index >= 0 && index < kDimensions) {
        m_state.dimensions[static_cast<size_t>(index)] = value;
    }
}

GameAnalyticsHost::State GameAnalyticsHost::state() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}

void GameAnalyticsHost::clear() {
    std::lock_guard lock(m_mutex);
    // Assigning a fresh State also resets fields added later, and turns both log flags back to
    // true, their default.
    m_state = State();
}

}  // namespace engine
