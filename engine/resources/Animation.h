#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/FrameSequence.h"
#include "engine/core/RefPtr.h"
#include "engine/resources/SpriteFrame.h"

namespace engine {

// Sprite frames shown delayPerUnit seconds each, loops times over in one Animate.
class Animation : public FrameSequence {
public:
    // Autoreleased.
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    Animation* clone() const;

    // A null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame);
    std::size_t getFrameCount() const override { return m_frames.size(); }
    float getFrameDelayUnits(std::size_t) const override { return 1.0f; }
    // Null past the end.
    SpriteFrame* getFrame(std::size_t index) const;
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }

    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const override { return m_delayPerUnit; }
    // At least 1.
    void setLoops(unsigned loops) { m_loops = loops > 0 ? loops : 1; }
    unsigned getLoops() const override { return m_loops; }

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delayPerUnit = 0.0f;
    unsigned m_loops = 1;
};

}  // namespace engine
