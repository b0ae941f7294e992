#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Base of the listeners the event dispatcher calls. A listener is registered once, either
// with a fixed priority or with the scene-graph priority of a node.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Mouse };

    Type getType() const { return m_type; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isRegistered() const { return m_registered; }
    int getFixedPriority() const { return m_fixedPriority; }
    Node* getSceneGraphNode() const { return m_node; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    int m_fixedPriority = 0;
    Node* m_node = nullptr;
    std::uint64_t m_registration = 0;
};

}  // namespace engine
