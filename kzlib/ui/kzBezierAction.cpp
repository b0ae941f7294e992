#include "kzlib/ui/kzBezierAction.h"

#include <utility>

#include "engine/core/RefFactory.h"
#include "kzlib/core/kzLog.h"

kzBezierAction* kzBezierAction::create(float duration, Callback callback, const kzBezier& curve) {
    auto* action = new kzBezierAction();
    return engine::finishCreate(action, action->init(duration, std::move(callback), curve));
}

bool kzBezierAction::init(float duration, Callback callback, const kzBezier& curve) {
    if (!callback) {
        kzLogError("kzBezierAction: no callback, the action cannot run");
        return false;
    }
    m_callback = std::move(callback);
    m_curve = curve;
    return initWithDuration(duration);
}

void kzBezierAction::update(float t) {
    if (m_target != nullptr) {
        m_callback(m_target, GetValue(t));
    }
}
