/*
 * Runs the actions of many targets frame by frame. Each target has an entry with its actions in
 * order, and a map finds the entry for as long as it is live. An action's step may itself add or
 * remove actions, so during update() a removal empties a slot or marks an entry dead, and
 * compact() erases these once stepping is over. Outside update() the same calls erase at once,
 * which can destroy the entry they worked on.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::TargetEntry {
    Node* target = nullptr;
    // Removed actions leave a null slot while the manager is stepping.
    std::vector<Action*> actions;
    // How many of the actions were there when the frame's stepping began.
    std::size_t stepCount = 0;
    // Counts the non-null slots; the entry is dropped when it reaches 0, although emptied slots
    // may still be in the list.
    std::size_t liveCount = 0;
    bool paused = false;
    bool dead = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    auto found = m_byTarget.find(target);
    return found == m_byTarget.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("Error: action or target missing");
        return;
    }
    TargetEntry* entry = find(target);
    // The paused argument counts only when the entry is created here; a target that already has
    // one keeps its current state.
    if (!entry) {
        auto created = std::make_unique<TargetEntry>();
        created->target = target;
        created->paused = paused;
        entry = created.get();
        m_byTarget[target] = entry;
        m_entries.push_back(std::move(created));
    }
    // This reference belongs to the list and is given back when the action is removed.
    action->retain();
    entry->actions.push_back(action);
    ++entry->liveCount;
    action->startWithTarget(target);
}

// Unlinks the action before stopping it, so whatever stop() calls finds the manager already up to
// date. Outside update(), dropping the last action destroys the entry, so neither this method
// after that point nor its callers may touch the entry again.
void ActionManager::removeAt(TargetEntry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    if (m_updating) {
        // Erasing here would shift later actions under the loop in update() and make it skip one.
        entry.actions[index] = nullptr;
        m_needsCompaction = true;
    } else {
        entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    --entry.liveCount;
    if (entry.liveCount == 0) {
        dropEntry(entry);
    }
    action->stop();
    action->release();
}

void ActionManager::dropEntry(TargetEntry& entry) {
    if (entry.dead) {
        return;
    }
    entry.dead = true;
    m_needsCompaction = true;
    // With the map entry gone, an action added to this node later in the same frame gets a new
    // entry at the end of the list.
    m_byTarget.erase(entry.target);
    if (!m_updating) {
        compact();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    // The original target is used because stop() clears the current one.
    TargetEntry* entry = find(action->getOriginalTarget());
    if (!entry) {
        return;
    }
    auto found = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (found != entry->actions.end()) {
        removeAt(*entry, static_cast<std::size_t>(found - entry->actions.begin()));
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) {
        return;
    }
    // Collected first, with references held, because each removal can change the list or destroy
    // the entry. Each action is then looked up afresh, and one that is already gone is passed
    // over.
    std::vector<RefPtr<Action>> tagged;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) {
            tagged.emplace_back(action);
        }
    }
    for (const auto& action : tagged) {
        removeAction(action.get());
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) {
        return;
    }
    // Detach first: an action's stop() may add or remove actions on the same node.
    std::vector<Action*> actions;
    actions.swap(entry->actions);
    entry->liveCount = 0;
    dropEntry(*entry);
    for (Action* action : actions) {
        if (action) {
            action->stop();
            action->release();
        }
    }
}

void ActionManager::removeAllActions() {
    // Starts again from the map's beginning each time, since a stop() may add or remove entries
    // and invalidate an iterator.
    while (!m_byTarget.empty()) {
        removeAllActionsFromTarget(m_byTarget.begin()->first);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) {
        return nullptr;
    }
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* entry = find(target);
    return entry ? entry->liveCount : 0;
}

void ActionManager::pauseTarget(const Node* target) {
    if (TargetEntry* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (TargetEntry* entry = find(target)) {
        entry->paused = false;
    }
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Both limits are fixed before the first step, so additions wait a frame. If a target has two
    // actions and the first adds a third, stepCount stays 2 and the third is stepped from the next
    // update.
    const std::size_t entryCount = m_entries.size();
    for (auto& entry : m_entries) {
        entry->stepCount = entry->actions.size();
    }
    for (std::size_t e = 0; e < entryCount; ++e) {
        // The reference stays valid if a step adds a target and m_entries reallocates, because
        // only the owning pointers move. Dead entries are not freed before compact().
        TargetEntry& entry = *m_entries[e];
        if (entry.dead || entry.paused) {
            continue;
        }
        // The target may lose its last owner inside one of its actions (remove self).
        RefPtr<Node> keepTarget(entry.target);
        for (std::size_t i = 0; i < entry.stepCount && !entry.dead && !entry.paused; ++i) {
            Action* action = entry.actions[i];
            if (!action) {
                continue;
            }
            // The step may remove its own action, and this reference keeps the object alive until
            // the checks below are done.
            RefPtr<Action> keepAction(action);
            action->step(dt);
            // The step may have emptied this slot or detached the whole list, so the action is
            // removed here only if it is still in its place.
            if (i < entry.actions.size() && entry.actions[i] == action && action->isDone()) {
                removeAt(entry, i);
            }
        }
    }
    m_updating = false;
    compact();
}

void ActionManager::compact() {
    if (!m_needsCompaction) {
        return;
    }
    m_needsCompaction = false;
    for (auto& entry : m_entries) {
        std::erase(entry->actions, nullptr);
    }
    std::erase_if(m_entries, [](const auto& entry) { return entry->dead; });
}

}  // namespace engine
