/*
 * Keeps one process-wide map from names to animations, created on first use, whose entries hold
 * references to their animations.
 */
#include "engine/resources/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache instance;
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A null animation leaves an existing entry of that name in place.
    if (animation) {
        m_animations[name] = animation;
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    const auto found = m_animations.find(name);
    // The pointer is borrowed: a caller who needs it after the entry is removed or replaced must
    // hold its own reference.
    return found == m_animations.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    m_animations.erase(name);
}

void AnimationCache::removeAllAnimations() {
    m_animations.clear();
}

}  // namespace engine
