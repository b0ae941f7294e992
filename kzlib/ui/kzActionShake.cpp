#include "kzlib/ui/kzActionShake.h"

#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"
#include "kzlib/core/kzMath.h"
#include "kzlib/core/kzRandom.h"

namespace {

// Uniform in 0..1 from the global generator.
float RandomUnit() {
    return static_cast<float>(kzRandom::Global->ExtractNumber() & 0xFFFF) / 65535.0f;
}

}  // namespace

kzActionShake* kzActionShake::create(float duration, const engine::Vec2& amplitude) {
    auto* action = new kzActionShake();
    return engine::finishCreate(action, action->init(duration, amplitude));
}

bool kzActionShake::init(float duration, const engine::Vec2& amplitude) {
    m_amplitude = amplitude;
    return initWithDuration(duration);
}

void kzActionShake::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
}

void kzActionShake::update(float t) {
    if (m_target == nullptr) {
        return;
    }
    const float factor = kzMath::ChangeInterval(t, 0, 1, 1, END_FACTOR, false);
    const engine::Vec2 a = m_amplitude * factor;
    const float rx = RandomUnit();
    const float ry = RandomUnit();
    m_target->setPosition(m_startPosition + engine::Vec2(-a.x + 2 * a.x * rx, -a.y + 2 * a.y * ry));
}

void kzActionShake::stop() {
    if (m_target != nullptr) {
        m_target->setPosition(m_startPosition);
    }
    ActionInterval::stop();
}

kzActionShake* kzActionShake::clone() const { return create(m_duration, m_amplitude); }
