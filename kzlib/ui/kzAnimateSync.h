#pragma once

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace engine {
class Animation;
class Animate;
class Sprite;
}  // namespace engine

// Keeps the target sprite on the frame of its own animation that matches the frame the master
// sprite's tagged animation shows. The target stays hidden while the master runs no such
// animation. Never ends by itself.
class kzAnimateSync : public engine::Action {
public:
    // Autoreleased; null without a master or an animation.
    static kzAnimateSync* create(engine::Sprite* master, int tag, engine::Animation* animation);
    bool init(engine::Sprite* master, int tag, engine::Animation* animation);

    void startWithTarget(engine::Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

protected:
    kzAnimateSync() = default;

private:
    // The master's running animation action, through the wrappers around it; null when none.
    engine::Animate* _MasterAnimate() const;

    engine::RefPtr<engine::Animation> m_animation;
    engine::RefPtr<engine::Sprite> m_master;
    int m_tag = 0;
};
