#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/resources/Animation.h"

namespace engine {

// Animations by name; adding a name again replaces the earlier one. Main thread only.
class AnimationCache {
public:
    static AnimationCache& getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when there is none of that name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();

private:
    std::unordered_map<std::string, RefPtr<Animation>> m_animations;
};

}  // namespace engine
