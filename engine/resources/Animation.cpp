/*
 * Builds frame animations from sprite frames and copies them. Both other ways of making one go
 * through the plain create, so each result is autoreleased and a caller who keeps it must retain
 * it.
 */
#include "engine/resources/Animation.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        // Null entries are skipped, so the animation can hold fewer frames than the list.
        animation->addSpriteFrame(frame);
    }
    animation->m_delayPerUnit = delayPerUnit;
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    // Copies the references: both animations share the same SpriteFrame objects, but their lists
    // can then change separately.
    copy->m_frames = m_frames;
    copy->m_delayPerUnit = m_delayPerUnit;
    copy->m_loops = m_loops;
    return copy;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        m_frames.emplace_back(frame);
    }
}

SpriteFrame* Animation::getFrame(std::size_t index) const {
    return index < m_frames.size() ? m_frames[index].get() : nullptr;
}

}  // namespace engine
