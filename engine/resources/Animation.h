#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/resources/SpriteFrame.h"

namespace engine {

// A sequence of sprite frames shown delayPerUnit seconds each, loops times over (0 means
// forever for the action that plays it).
class Animation : public Ref {
public:
    // Autoreleased.
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    Animation* clone() const;

    // A null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame);
    std::size_t getFrameCount() const { return m_frames.size(); }
    // Null past the end.
    SpriteFrame* getFrame(std::size_t index) const;
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }

    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned loops) { m_loops = loops; }
    unsigned getLoops() const { return m_loops; }
    // One pass through the frames.
    float getDuration() const { return m_delayPerUnit * static_cast<float>(m_frames.size()); }

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delayPerUnit = 0.0f;
    unsigned m_loops = 1;
};

}  // namespace engine
