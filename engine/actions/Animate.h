#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

class FrameDisplay;
class FrameSequence;

// Plays the frames of a frame sequence on a node that is a FrameDisplay, each for its
// delay units times the delay per unit, all its loops in one run. Frame k shows from the
// sum of the earlier frames' delays on; the last frame stays at the end.
class Animate : public ActionInterval {
public:
    static Animate* create(FrameSequence* animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animate* clone() const override;
    // The frames backwards.
    Animate* reverse() const override;

    FrameSequence* getAnimation() const { return m_animation.get(); }
    // Index in the animation's frame list of the frame shown last; -1 before the first.
    int getCurrentFrameIndex() const { return m_currentFrame; }
    bool isReversed() const { return m_reversed; }

private:
    static Animate* create(FrameSequence* animation, bool reversed);

    RefPtr<FrameSequence> m_animation;
    FrameDisplay* m_display = nullptr;
    bool m_reversed = false;
    int m_currentFrame = -1;
};

}  // namespace engine
