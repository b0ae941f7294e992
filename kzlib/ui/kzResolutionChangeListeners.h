#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

class kzResolutionChangeListener;

// The UI manager's resolution listeners, in the order they are told of a change: the order a
// stable sort by priority (higher first) leaves at each registration. That sort sees the newcomer
// as priority 0 (its own override is not active while its base is built) and every earlier
// listener at its own priority, so each registration moves only the previous newcomer and places
// the new one: two ordered inserts, however many listeners there are (a level grid makes one per
// level).
class kzResolutionChangeListeners {
public:
    void Add(kzResolutionChangeListener* listener);
    void Remove(kzResolutionChangeListener* listener);
    std::size_t size() const { return m_listeners.size(); }

    // Tells, in order, every listener made before the pass began that is still there when its
    // turn comes: a listener may make or destroy others while it is told.
    void TellAll();

private:
    // Higher priority first (the priority negated), then the place within the priority.
    using Place = std::pair<int, std::int64_t>;

    struct Entry {
        kzResolutionChangeListener* listener;
        Place place;
    };

    void _Move(std::uint64_t serial, const Place& place);

    std::map<Place, std::uint64_t> m_order;
    std::unordered_map<std::uint64_t, Entry> m_listeners;
    // The newcomer still placed as priority 0; none once it is gone.
    std::uint64_t m_unsorted = 0;
};
