#include "kzlib/ui/kzResolutionChangeListeners.h"

#include <vector>

#include "kzlib/ui/kzResolutionChangeListener.h"

void kzResolutionChangeListeners::Add(kzResolutionChangeListener* listener) {
    // The previous newcomer takes its own priority. Stable, the sort keeps it where it stood
    // among its equals: after them when it sat before them as priority 0 (priority 0 or more;
    // it was the latest made), before them otherwise.
    if (const auto previous = m_listeners.find(m_unsorted); previous != m_listeners.end()) {
        const int priority = previous->second.listener->GetRCLPriority();
        const auto serial = static_cast<std::int64_t>(m_unsorted);
        _Move(m_unsorted, {-priority, priority >= 0 ? serial : -serial});
    }
    const std::uint64_t serial = listener->GetRCLSerial();
    const Place place{0, static_cast<std::int64_t>(serial)};
    m_listeners[serial] = Entry{listener, place};
    m_order[place] = serial;
    m_unsorted = serial;
}

void kzResolutionChangeListeners::Remove(kzResolutionChangeListener* listener) {
    const auto found = m_listeners.find(listener->GetRCLSerial());
    if (found == m_listeners.end()) {
        return;
    }
    m_order.erase(found->second.place);
    m_listeners.erase(found);
}

void kzResolutionChangeListeners::_Move(std::uint64_t serial, const Place& place) {
    Entry& entry = m_listeners.at(serial);
    m_order.erase(entry.place);
    entry.place = place;
    m_order[place] = serial;
}

void kzResolutionChangeListeners::TellAll() {
    std::vector<std::uint64_t> pass;
    pass.reserve(m_order.size());
    for (const auto& [place, serial] : m_order) {
        pass.push_back(serial);
    }
    const std::uint64_t lastBeforePass = kzResolutionChangeListener::GetLastRCLSerial();
    for (std::uint64_t serial : pass) {
        // By serial, never by address: a newcomer may sit where a destroyed listener was.
        const auto found = m_listeners.find(serial);
        if (found != m_listeners.end() && serial <= lastBeforePass) {
            found->second.listener->OnResolutionChange();
        }
    }
}
