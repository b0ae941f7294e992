#include "kzlib/ui/kzActionWithCallbacks.h"

#include "engine/core/RefFactory.h"
#include "kzlib/core/kzLog.h"

kzActionWithCallbacks* kzActionWithCallbacks::create(engine::ActionInterval* inner) {
    auto* action = new kzActionWithCallbacks();
    return engine::finishCreate(action, action->init(inner));
}

bool kzActionWithCallbacks::init(engine::ActionInterval* inner) {
    if (inner == nullptr) {
        kzLogError("kzActionWithCallbacks: no action to call back from");
        return false;
    }
    m_inner = inner;
    return initWithDuration(inner->getDuration());
}

void kzActionWithCallbacks::AddCallback(float time, std::function<void()> function) {
    m_callbacks.push_back(Callback{time, std::move(function)});
}

void kzActionWithCallbacks::startWithTarget(engine::Node* target) {
    if (target == nullptr || !m_inner) {
        return;
    }
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
    m_lastTime = 0;
}

void kzActionWithCallbacks::update(float t) {
    // By index: a callback may add another, which then waits for its time like the others.
    for (size_t i = 0; i < m_callbacks.size(); ++i) {
        const Callback callback = m_callbacks[i];
        if (callback.time >= m_lastTime && callback.time < t && callback.function) {
            callback.function();
        }
    }
    m_lastTime = t;
    if (m_inner) {
        m_inner->update(t);
    }
}

void kzActionWithCallbacks::stop() {
    if (m_inner) {
        m_inner->stop();
    }
    ActionInterval::stop();
}

kzActionWithCallbacks* kzActionWithCallbacks::clone() const {
    engine::ActionInterval* inner = m_inner ? m_inner->clone() : nullptr;
    kzActionWithCallbacks* copy = inner != nullptr ? create(inner) : nullptr;
    if (copy != nullptr) {
        copy->m_callbacks = m_callbacks;
    }
    return copy;
}
