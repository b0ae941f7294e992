#pragma once

namespace engine {

class Node;

// An input event on its way through the listeners.
class Event {
public:
    enum class Type { Touch, Keyboard, Mouse };

    virtual ~Event() = default;
    Type getType() const { return m_type; }
    // No listener after the current one receives the event.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    // The node of the scene-graph listener being called; null for fixed-priority listeners.
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* target) { m_currentTarget = target; }

protected:
    explicit Event(Type type) : m_type(type) {}

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

}  // namespace engine
