/*
 * Builds an animation from sprite frames that are already in the frame cache, so their sheet has
 * to be loaded first. Load probes frame names by number to find the digit count and the spacing,
 * adds the frames, and stores the result in the animation cache under the last part of the
 * content's name. Unload takes that entry out and leaves the sprite frames alone.
 */
#include "kzlib/content/kzContentAnimation.h"

#include <cstdio>
#include <vector>

#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"

namespace {

constexpr float FRAMES_PER_SECOND = 60;

}  // namespace

kzContentAnimation::kzContentAnimation(const char* name, float speed, bool pingPong, bool keep)
    : kzContent(name, keep, 0), m_speed(speed), m_pingPong(pingPong) {}

// The name is used as folder and as prefix: "run" with n = 3 gives "run/run_0003.png", or
// "run/run_003.png" with three digits.
std::string kzContentAnimation::_GenSpriteFrameName(int n) const {
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), m_threeDigits ? "%s/%s_%03d.png" : "%s/%s_%04d.png", GetName().c_str(),
                  GetName().c_str(), n);
    return buffer;
}

std::string kzContentAnimation::_GetAnimName() const {
    std::vector<std::string> pieces;
    kzGenerics::SplitWithDelim(GetName(), '/', pieces);
    return pieces.empty() ? GetName() : pieces.back();
}

bool kzContentAnimation::_HasFrame(int n) const {
    return engine::SpriteFrameCache::getInstance().getSpriteFrameByName(_GenSpriteFrameName(n)) != nullptr;
}

void kzContentAnimation::Load() {
    kzContent::Load();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    engine::Animation* animation = engine::Animation::create();
    int n = 0;
    int step = 1;
    while (true) {
        if (engine::SpriteFrame* frame = frames.getSpriteFrameByName(_GenSpriteFrameName(n))) {
            animation->addSpriteFrame(frame);
            n += step;
        } else if (n == 0) {
            if (m_threeDigits) {
                break;
            }
            // Frame 0 is missing under four digits, so three are tried. The flag stays set for the
            // names that follow and for a later reload.
            m_threeDigits = true;
            engine::SpriteFrame* first = frames.getSpriteFrameByName(_GenSpriteFrameName(0));
            if (first == nullptr) {
                break;
            }
            animation->addSpriteFrame(first);
            n = step;
        } else if (n == 1) {
            // Sheets may store every second or every fourth frame only.
            if (_HasFrame(2)) {
                n = 2;
                step = 2;
            } else {
                // Neither frame 1 nor 2 exists, so a spacing of four is assumed. If frame 4 is
                // missing too, the next pass ends the loop with one frame.
                n = 4;
                step = 4;
                if (!_HasFrame(4) && !kzGame::_googleplay_instant.Get()) {
                    kzLogError("only one frame? invalid");
                }
            }
        } else {
            break;
        }
    }
    if (animation->getFrameCount() == 0) {
        kzLogError("no frames for this anim");
    }
    const size_t count = animation->getFrameCount();
    if (m_pingPong && count >= 3) {
        // Adds the inner frames backwards: 0 1 2 3 becomes 0 1 2 3 2 1, so a loop does not show
        // either end twice in a row. count is read beforehand because the animation grows here.
        for (size_t i = count - 2; i >= 1; --i) {
            animation->addSpriteFrame(animation->getFrame(i));
        }
    }
    // Skipped frames keep the animation's total time.
    animation->setDelayPerUnit(static_cast<float>(step) / (m_speed * FRAMES_PER_SECOND));
    engine::AnimationCache::getInstance().addAnimation(animation, _GetAnimName());
    _SetState(LOADED);
}

void kzContentAnimation::Unload() {
    _SetState(UNLOADED);
    engine::AnimationCache::getInstance().removeAnimation(_GetAnimName());
}
