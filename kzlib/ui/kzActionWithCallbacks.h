#pragma once

#include <functional>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

// Runs an inner action and calls functions when its progress first passes given fractions:
// each once a run, in the update where the progress goes past it (a time of 1 or more never
// comes). A new run (inside a repeat) calls them again.
class kzActionWithCallbacks : public engine::ActionInterval {
public:
    struct Callback {
        float time;
        std::function<void()> function;
    };

    // Autoreleased; null without an inner action.
    static kzActionWithCallbacks* create(engine::ActionInterval* inner);
    bool init(engine::ActionInterval* inner);

    // time: a fraction of the progress, 0..1.
    void AddCallback(float time, std::function<void()> function);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;
    kzActionWithCallbacks* clone() const override;

protected:
    kzActionWithCallbacks() = default;

private:
    std::vector<Callback> m_callbacks;
    engine::RefPtr<engine::ActionInterval> m_inner;
    float m_lastTime = 0;
};
