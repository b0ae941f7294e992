#include "kzlib/ui/kzAnimateSync.h"

#include "engine/actions/Animate.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Speed.h"
#include "engine/core/RefFactory.h"
#include "engine/resources/Animation.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzLog.h"

namespace {

engine::Action* InnerOf(engine::Action* action) {
    if (auto* forever = dynamic_cast<engine::RepeatForever*>(action)) {
        return forever->getInnerAction();
    }
    if (auto* repeat = dynamic_cast<engine::Repeat*>(action)) {
        return repeat->getInnerAction();
    }
    if (auto* speed = dynamic_cast<engine::Speed*>(action)) {
        return speed->getInnerAction();
    }
    if (auto* ease = dynamic_cast<engine::EaseAction*>(action)) {
        return ease->getInnerAction();
    }
    return nullptr;
}

}  // namespace

kzAnimateSync* kzAnimateSync::create(engine::Sprite* master, int tag, engine::Animation* animation) {
    auto* action = new kzAnimateSync();
    return engine::finishCreate(action, action->init(master, tag, animation));
}

bool kzAnimateSync::init(engine::Sprite* master, int tag, engine::Animation* animation) {
    if (master == nullptr || animation == nullptr) {
        kzLogError("kzAnimateSync: no master sprite or animation to sync with");
        return false;
    }
    m_master = master;
    m_tag = tag;
    m_animation = animation;
    return true;
}

void kzAnimateSync::startWithTarget(engine::Node* target) {
    Action::startWithTarget(target);
    target->setVisible(false);
}

engine::Animate* kzAnimateSync::_MasterAnimate() const {
    engine::Action* action = m_master->getActionByTag(m_tag);
    while (action != nullptr) {
        if (auto* animate = dynamic_cast<engine::Animate*>(action)) {
            return animate;
        }
        action = InnerOf(action);
    }
    return nullptr;
}

void kzAnimateSync::step(float) {
    auto* target = dynamic_cast<engine::Sprite*>(m_target);
    engine::Animate* master = _MasterAnimate();
    if (target == nullptr || !m_animation || master == nullptr || master->getAnimation() == nullptr) {
        return;
    }
    const size_t frames = m_animation->getFrames().size();
    if (master->getAnimation()->getFrameCount() != frames) {
        kzLogError("invalid number of frames between anims");
    }
    const int index = master->getCurrentFrameIndex();
    if (index < 0 || static_cast<size_t>(index) >= frames) {
        return;
    }
    target->setVisible(true);
    target->setSpriteFrame(m_animation->getFrames()[static_cast<size_t>(index)].get());
}

void kzAnimateSync::stop() {
    Action::stop();
    m_animation.reset();
}
