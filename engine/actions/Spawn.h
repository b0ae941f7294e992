#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

// Runs actions together; its duration is the longest of theirs. A shorter action is
// finished and stopped once its own time is up.
class Spawn : public ActionInterval {
public:
    // Null when an action is missing.
    static Spawn* create(const std::vector<ActionInterval*>& actions);
    template <typename... Actions>
    static Spawn* create(Actions*... actions) {
        return create(std::vector<ActionInterval*>{actions...});
    }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<ActionInterval>> m_actions;
    std::vector<bool> m_finished;
};

}  // namespace engine
