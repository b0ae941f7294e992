#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node. It holds a reference to each action, not to the nodes:
// a node drops its actions when it is cleaned up or destroyed.
// Targets are stepped in the order they first got an action, and a target's actions in
// the order they were added. Actions added during a frame are stepped from the next one.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target at once; a paused target's actions wait for resume.
    void addAction(Action* action, Node* target, bool paused);

    // Removal stops the action (Action::stop) before it is released.
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct TargetEntry;

    TargetEntry* find(const Node* target) const;
    void removeAt(TargetEntry& entry, std::size_t index);
    void dropEntry(TargetEntry& entry);
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> m_entries;
    std::unordered_map<const Node*, TargetEntry*> m_byTarget;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace engine
