#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
class EventTouch;
class Node;

// Calls the registered listeners of an event in priority order:
//   1. fixed priorities below 0, lowest first;
//   2. scene-graph listeners, the node drawn last (top-most) first; a node's own listeners
//      in the order they were added; only nodes running in the director's scene take part;
//   3. fixed priorities above 0, lowest first.
// Equal fixed priorities keep registration order. Touch listeners of both kinds share one
// order, so a swallowing listener hides a touch only from those after it.
// The dispatcher holds a reference to each listener. Changes made by a listener while an
// event is dispatched apply from the next event on (removal at once).
class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is the scene graph's and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void dispatchTouchEvent(EventTouch& event);
    // Keyboard and mouse events.
    void dispatchEvent(Event& event);

private:
    bool registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    // Retained; the caller releases them.
    std::vector<EventListener*> orderedListeners(bool touch, EventListener::Type type) const;

    std::vector<EventListener*> m_listeners;
    std::unordered_map<const Node*, unsigned> m_nodeListenerCounts;
    std::uint64_t m_nextRegistration = 0;
    bool m_enabled = true;
};

}  // namespace engine
