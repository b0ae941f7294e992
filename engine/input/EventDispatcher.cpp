/*
 * Keeps the registered listeners in one list and delivers input events to them. For each event
 * orderedListeners builds a sorted, retained snapshot, and the dispatch loop walks that snapshot
 * rather than m_listeners, so callbacks may add or remove listeners freely. Before each call the
 * loop checks again that the listener is still registered and enabled, and after the loop it
 * releases the snapshot. Touch events have their own path, because single-touch listeners claim
 * touches and can swallow them.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <tuple>

#include "engine/Log.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventMouse.h"
#include "engine/input/EventTouch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Director.h"

namespace engine {
namespace {

bool isTouchType(EventListener::Type type) {
    return type == EventListener::Type::TouchOneByOne || type == EventListener::Type::TouchAllAtOnce;
}

// Numbers the nodes that have listeners in the order the scene draws them.
void numberInDrawOrder(const Node* node, const std::unordered_map<const Node*, unsigned>& wanted,
                       std::unordered_map<const Node*, int>& order, int& counter) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Children with negative z are drawn before their parent, so they are numbered first. The loop
    // stops at the first child with z of 0 or more, so it relies on the children being sorted by
    // z. With children A at -1 and B at 0, the order is A 0, parent 1, B 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], wanted, order, counter);
    }
    if (wanted.count(node)) {
        order[node] = counter;
    }
    // Advances for nodes without listeners too; the gaps do no harm, as the numbers are only
    // compared.
    ++counter;
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], wanted, order, counter);
    }
}

}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

bool EventDispatcher::registerListener(EventListener* listener) {
    if (!listener) {
        log("Error: null event listener");
        return false;
    }
    // The flag lives on the listener itself, so one that is registered with another dispatcher is
    // refused as well.
    if (listener->m_registered) {
        log("Error: event listener registered twice");
        return false;
    }
    listener->retain();
    listener->m_registered = true;
    // Ever-increasing numbers make the sort keys unique, so std::sort, which is not stable, still
    // keeps registration order among equals.
    listener->m_registration = ++m_nextRegistration;
    m_listeners.push_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("Error: scene-graph listener without a node");
        return;
    }
    if (!registerListener(listener)) {
        return;
    }
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    // The count is keyed by the node's bare address, so the node's listeners must be removed
    // before it is destroyed. The map also tells orderedListeners which nodes need a draw number.
    ++m_nodeListenerCounts[node];
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        log("Error: fixed priority 0 is reserved for scene-graph listeners");
        return;
    }
    if (!registerListener(listener)) {
        return;
    }
    listener->m_node = nullptr;
    listener->m_fixedPriority = fixedPriority;
}

// Undoes registerListener for a listener that the caller has already taken out of m_listeners. The
// release comes last because it may destroy the listener.
void EventDispatcher::unregister(EventListener* listener) {
    if (listener->m_node) {
        auto found = m_nodeListenerCounts.find(listener->m_node);
        if (found != m_nodeListenerCounts.end() && --found->second == 0) {
            m_nodeListenerCounts.erase(found);
        }
    }
    listener->m_registered = false;
    listener->m_node = nullptr;
    if (listener->m_type == EventListener::Type::TouchOneByOne) {
        // Claims name touches by address, and outside the list the listener no longer hears its
        // touches end: were it added again, a kept claim would take a later touch made at an
        // ended one's address.
        static_cast<EventListenerTouchOneByOne*>(listener)->m_claimed.clear();
    }
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Searching by address alone means a null or unknown pointer is ignored without being read.
    auto found = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (found == m_listeners.end()) {
        return;
    }
    m_listeners.erase(found);
    unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    if (!m_nodeListenerCounts.count(node)) {
        return;
    }
    // Releasing a listener can destroy it along with whatever its callbacks captured, so it waits
    // until erase_if is done with the list.
    std::vector<EventListener*> removed;
    std::erase_if(m_listeners, [&](EventListener* listener) {
        if (listener->m_node != node) {
            return false;
        }
        removed.push_back(listener);
        return true;
    });
    for (EventListener* listener : removed) {
        unregister(listener);
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> removed;
    std::erase_if(m_listeners, [&](EventListener* listener) {
        if (listener->m_type != type) {
            return false;
        }
        removed.push_back(listener);
        return true;
    });
    for (EventListener* listener : removed) {
        unregister(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> removed;
    // Emptying the member first means code run by the releases below sees a dispatcher with no
    // listeners.
    removed.swap(m_listeners);
    for (EventListener* listener : removed) {
        unregister(listener);
    }
}

std::vector<EventListener*> EventDispatcher::orderedListeners(bool touch, EventListener::Type type) const {
    std::vector<EventListener*> selected;
    bool anySceneGraph = false;
    for (EventListener* listener : m_listeners) {
        // For touch events both touch kinds are selected together and the type argument is
        // ignored.
        const bool matches = touch ? isTouchType(listener->m_type) : listener->m_type == type;
        if (!matches || !listener->m_enabled) {
            continue;
        }
        if (listener->m_node) {
            if (!listener->m_node->isRunning()) {
                continue;
            }
            anySceneGraph = true;
        }
        selected.push_back(listener);
    }
    std::unordered_map<const Node*, int> drawOrder;
    if (anySceneGraph) {
        if (const Scene* scene = Director::getInstance()->getRunningScene()) {
            int counter = 0;
            numberInDrawOrder(scene, m_nodeListenerCounts, drawOrder, counter);
        }
        // Drops listeners whose node is running but not reachable from the current scene, and all
        // node listeners when there is no scene. It also guarantees that drawOrder.at below finds
        // its node.
        std::erase_if(selected, [&](EventListener* l) { return l->m_node && !drawOrder.count(l->m_node); });
    }
    // Sorts by group, then priority, then registration. Fixed -5 gives (0, -5), a node numbered 7
    // gives (1, -7), a node numbered 3 gives (1, -3) and fixed 2 gives (2, 2), so they run in that
    // order.
    auto key = [&](const EventListener* l) {
        if (l->m_node) {
            return std::make_tuple(1, -drawOrder.at(l->m_node), l->m_registration);
        }
        return std::make_tuple(l->m_fixedPriority < 0 ? 0 : 2, l->m_fixedPriority, l->m_registration);
    };
    std::sort(selected.begin(), selected.end(),
              [&](const EventListener* a, const EventListener* b) { return key(a) < key(b); });
    for (EventListener* listener : selected) {
        // Keeps a listener alive when a callback removes it during the dispatch.
        listener->retain();
    }
    return selected;
}

void EventDispatcher::dispatchTouchEvent(EventTouch& event) {
    // Tested once per event, so disabling the dispatcher inside a callback does not cut the
    // current event short.
    if (!m_enabled) {
        return;
    }
    const std::vector<EventListener*> listeners = orderedListeners(true, EventListener::Type::TouchOneByOne);
    // The touches still on offer; a swallowed touch leaves this list and later listeners do not
    // see it.
    std::vector<Touch*> remaining = event.getTouches();
    const EventTouch::EventCode code = event.getEventCode();
    for (EventListener* listener : listeners) {
        if (remaining.empty() || event.isStopped()) {
            // Leaves the loop rather than the method, so the claims are still cleaned up and the
            // snapshot released below.
            break;
        }
        if (!listener->m_registered || !listener->m_enabled) {
            continue;
        }
        event.setCurrentTarget(listener->m_node);
        if (listener->m_type == EventListener::Type::TouchAllAtOnce) {
            auto* all = static_cast<EventListenerTouchAllAtOnce*>(listener);
            const auto& callback = code == EventTouch::EventCode::Began   ? all->onTouchesBegan
                                   : code == EventTouch::EventCode::Moved ? all->onTouchesMoved
                                   : code == EventTouch::EventCode::Ended ? all->onTouchesEnded
                                                                          : all->onTouchesCancelled;
            if (callback) {
                // Receives all remaining touches in one call and cannot swallow any of them.
                callback(remaining, &event);
            }
            continue;
        }
        auto* one = static_cast<EventListenerTouchOneByOne*>(listener);
        std::vector<Touch*> kept;
        for (Touch* touch : remaining) {
            // The listener may stop the event or be removed while handling an earlier touch; the
            // rest then stay on offer without reaching it.
            if (event.isStopped() || !one->m_registered) {
                kept.push_back(touch);
                continue;
            }
            bool claimed = false;
            if (code == EventTouch::EventCode::Began) {
                // A listener without onTouchBegan never claims a touch, so its other touch
                // callbacks are never called.
                claimed = one->onTouchBegan && one->onTouchBegan(touch, &event);
                if (claimed) {
                    one->m_claimed.push_back(touch);
                }
            } else if (one->hasClaimed(touch)) {
                claimed = true;
                if (code == EventTouch::EventCode::Moved) {
                    if (one->onTouchMoved) {
                        one->onTouchMoved(touch, &event);
                    }
                } else {
                    // The claim is dropped first, so it is already gone when the end callback
                    // runs.
                    std::erase(one->m_claimed, touch);
                    const auto& callback =
                        code == EventTouch::EventCode::Ended ? one->onTouchEnded : one->onTouchCancelled;
                    if (callback) {
                        callback(touch, &event);
                    }
                }
            }
            // Only a claim together with swallowing takes the touch away. If a swallowing listener
            // claims A out of A and B, the next one is offered just B; without swallowing it gets
            // both.
            if (!(claimed && one->m_swallowTouches)) {
                kept.push_back(touch);
            }
        }
        remaining.swap(kept);
    }
    if (code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled) {
        // Listeners that were not running at the end must not keep claims on gone touches.
        for (EventListener* listener : m_listeners) {
            if (listener->m_type == EventListener::Type::TouchOneByOne) {
                auto& claims = static_cast<EventListenerTouchOneByOne*>(listener)->m_claimed;
                // Goes through the event's full list, because swallowed touches are missing from
                // remaining.
                for (const Touch* touch : event.getTouches()) {
                    std::erase(claims, touch);
                }
            }
        }
    }
    for (EventListener* listener : listeners) {
        listener->release();
    }
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Touch events are ignored here; they have to go through dispatchTouchEvent.
    if (!m_enabled || event.getType() == Event::Type::Touch) {
        return;
    }
    const EventListener::Type type =
        event.getType() == Event::Type::Keyboard ? EventListener::Type::Keyboard : EventListener::Type::Mouse;
    const std::vector<EventListener*> listeners = orderedListeners(false, type);
    for (EventListener* listener : listeners) {
        if (event.isStopped()) {
            break;
        }
        if (!listener->m_registered || !listener->m_enabled) {
            continue;
        }
        event.setCurrentTarget(listener->m_node);
        if (type == EventListener::Type::Keyboard) {
            auto& keyEvent = static_cast<EventKeyboard&>(event);
            auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
            const auto& callback = keyEvent.isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
            if (callback) {
                callback(keyEvent.getKeyCode(), &event);
            }
            continue;
        }
        auto& mouseEvent = static_cast<EventMouse&>(event);
        auto* mouse = static_cast<EventListenerMouse*>(listener);
        const auto kind = mouseEvent.getMouseEventType();
        // Whatever is not Down, Up or Move is treated as a scroll.
        const auto& callback = kind == EventMouse::MouseEventType::Down ? mouse->onMouseDown
                               : kind == EventMouse::MouseEventType::Up ? mouse->onMouseUp
                               : kind == EventMouse::MouseEventType::Move ? mouse->onMouseMove
                                                                          : mouse->onMouseScroll;
        if (callback) {
            callback(&mouseEvent);
        }
    }
    for (EventListener* listener : listeners) {
        listener->release();
    }
}

}  // namespace engine
