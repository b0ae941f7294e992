#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Runs actions one after the other; its duration is the sum of theirs. However large a
// step, every action it passes over is finished (update(1)) and stopped before the next
// one starts, so instant actions inside run exactly once.
class Sequence : public ActionInterval {
public:
    // Null when an action is missing.
    static Sequence* create(const std::vector<ActionInterval*>& actions);
    template <typename... Actions>
    static Sequence* create(Actions*... actions) {
        return create(std::vector<ActionInterval*>{actions...});
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    const std::vector<RefPtr<ActionInterval>>& getActions() const { return m_actions; }

private:
    std::vector<RefPtr<ActionInterval>> m_actions;
    std::vector<float> m_ends;  // end time of each action within the sequence
    int m_current = -1;
};

}  // namespace engine
