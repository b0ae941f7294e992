/*
 * Turns the progress of an interval into a frame of a sequence and shows it on the target. The
 * duration covers all loops. Each update finds the position within the current loop, walks the
 * frame delays to the frame covering it, and calls the display only when the index differs from
 * the last one shown.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/actions/FrameDisplay.h"
#include "engine/actions/FrameSequence.h"
#include "engine/core/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {

Animate* Animate::create(FrameSequence* animation) { return create(animation, false); }

Animate* Animate::create(FrameSequence* animation, bool reversed) {
    if (!animation) {
        log("Error: Animate without an animation");
        return nullptr;
    }
    auto* animate = new Animate();
    animate->m_animation = RefPtr<FrameSequence>(animation);
    animate->m_reversed = reversed;
    // A loop count of 0 plays once.
    const float loops = static_cast<float>(std::max(1u, animation->getLoops()));
    return finishCreate(animate, animate->initWithDuration(animation->getDuration() * loops));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_currentFrame = -1;
    // For a node of another kind this is null: update() then does nothing, but the action still
    // runs for its full duration.
    m_display = dynamic_cast<FrameDisplay*>(target);
    if (!m_display) {
        log("Error: Animate on a node that cannot show frames");
    }
}

void Animate::update(float t) {
    const std::size_t count = m_animation->getFrameCount();
    const float totalUnits = m_animation->getTotalDelayUnits();
    if (!m_display || count == 0) {
        return;
    }
    const float loops = static_cast<float>(std::max(1u, m_animation->getLoops()));
    float within = std::clamp(t, 0.0f, 1.0f) * loops;
    // The end maps to 1, not to 0, so the last frame stays instead of jumping back to the first.
    within = within >= loops ? 1.0f : within - std::floor(within);
    // The last frame whose start is not after the position.
    std::size_t frame = count - 1;
    if (totalUnits > 0.0f && within < 1.0f) {
        // Example: delays 1, 2, 1 and two loops at t = 0.625 give 1.25 loops, so within is 0.25
        // and position is 1. Frame 0 ends at 1, which is not after the position, so frame 1 is
        // chosen.
        const float position = within * totalUnits;
        float start = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const float end = start + m_animation->getFrameDelayUnits(i);
            if (position < end) {
                frame = i;
                break;
            }
            start = end;
        }
    }
    const int shown = static_cast<int>(m_reversed ? count - 1 - frame : frame);
    if (shown != m_currentFrame) {
        m_currentFrame = shown;
        m_display->displayFrame(*m_animation, static_cast<std::size_t>(shown));
    }
}

Animate* Animate::clone() const { return create(m_animation.get(), m_reversed); }

Animate* Animate::reverse() const { return create(m_animation.get(), !m_reversed); }

}  // namespace engine
