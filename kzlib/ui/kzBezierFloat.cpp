#include "kzlib/ui/kzBezierFloat.h"

#include <utility>

#include "engine/core/RefFactory.h"
#include "kzlib/core/kzMath.h"

kzBezierFloat* kzBezierFloat::create(float duration, float from, float to, const kzBezier& curve,
                                     std::function<void(float)> callback) {
    auto* action = new kzBezierFloat();
    action->m_from = from;
    action->m_to = to;
    Callback feed;
    if (callback) {
        feed = [action, callback = std::move(callback)](engine::Node*, float v) {
            callback(kzMath::ChangeInterval(v, 0, 1, action->m_from, action->m_to, true));
        };
    }
    return engine::finishCreate(action, action->init(duration, std::move(feed), curve));
}
