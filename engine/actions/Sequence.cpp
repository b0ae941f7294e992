/*
 * Turns overall progress into a time, finds the action that covers it in m_ends, and brings
 * m_current there one action at a time. Starting only resets m_current to -1; the first action
 * starts in the first update. At most one inner action is running, the one at m_current.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/RefFactory.h"

namespace engine {

Sequence* Sequence::create(const std::vector<ActionInterval*>& actions) {
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("Error: Sequence with a missing action");
        return nullptr;
    }
    auto* sequence = new Sequence();
    float end = 0.0f;
    for (ActionInterval* action : actions) {
        sequence->m_actions.emplace_back(action);
        end += action->getDuration();
        sequence->m_ends.push_back(end);
    }
    return finishCreate(sequence, sequence->initWithDuration(end));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = -1;
}

void Sequence::update(float t) {
    if (m_actions.empty() || !m_target) {
        return;
    }
    const float now = t * m_duration;
    const int last = static_cast<int>(m_actions.size()) - 1;
    // Finds the first end later than now, so an action ending exactly now counts as passed.
    // Durations 1, 0, 2 give ends 1, 1, 3; at now = 1 the index is 2 and the instant action is run
    // on the way.
    int index = static_cast<int>(std::upper_bound(m_ends.begin(), m_ends.end(), now) - m_ends.begin());
    // At the full duration no end is later, so the index is held at the last action.
    index = std::min(index, last);
    if (index < m_current) {
        // Only an easing that swings back gets here: restart the earlier action.
        m_actions[m_current]->stop();
        m_current = index;
        m_actions[m_current]->startWithTarget(m_target);
    }
    while (m_current < index) {
        if (m_current >= 0) {
            m_actions[m_current]->update(1.0f);
            if (!m_target) {
                return;  // stopped from inside (the node was cleaned up)
            }
            m_actions[m_current]->stop();
        }
        ++m_current;
        m_actions[m_current]->startWithTarget(m_target);
    }
    ActionInterval& current = *m_actions[m_current];
    const float start = m_current > 0 ? m_ends[m_current - 1] : 0.0f;
    const float local = current.getDuration() > 0.0f ? (now - start) / current.getDuration() : 1.0f;
    // Only the last action may receive progress above 1, so easing overshoot shows at the end but
    // not at the joins.
    current.update(m_current == last ? local : std::min(local, 1.0f));
}

void Sequence::stop() {
    // Nothing is running before the first update, when m_current is -1.
    if (m_current >= 0 && m_current < static_cast<int>(m_actions.size())) {
        m_actions[m_current]->stop();
    }
    m_current = -1;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    const auto copies = eachOf(m_actions, &ActionInterval::clone);
    return copies ? create(*copies) : nullptr;
}

Sequence* Sequence::reverse() const {
    auto reversed = eachOf(m_actions, &ActionInterval::reverse);
    if (!reversed) {
        return nullptr;
    }
    // Each action is reversed on its own, then their order is.
    std::reverse(reversed->begin(), reversed->end());
    return create(*reversed);
}

}  // namespace engine
