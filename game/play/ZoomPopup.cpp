/*
 * Builds a popup whose extra node holds two looping demonstrations, a sliding swipe picture on the
 * left and two alternating pinch pictures on the right. Positions and distances are fractions of
 * the swipe picture's size, so the scene scales with the artwork.
 */
#include "game/play/ZoomPopup.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzTween.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

constexpr float BLINK = 0.4f;

engine::ActionInterval* BackAndForth(const engine::Vec2& by, float each) {
    // The second move undoes the first, so the picture ends each round where it began and does not
    // drift when repeated forever.
    return engine::Sequence::create(kzTween::Tween(engine::MoveBy::create(each, by), kzTweenType::TWEEN_SINE_IN_OUT),
                                    kzTween::Tween(engine::MoveBy::create(each, -by), kzTweenType::TWEEN_SINE_IN_OUT));
}

// Shown for one blink and hidden for the next, or the other way round.
engine::Action* Blink(bool shownFirst) {
    // Each half lasts 0.4 s. Started together with opposite arguments, one picture shows from 0 to
    // 0.4 s and the other from 0.4 to 0.8 s, so they never overlap.
    engine::ActionInterval* shown = engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(BLINK));
    engine::ActionInterval* hidden = engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(BLINK));
    return engine::RepeatForever::create(shownFirst ? engine::Sequence::create(shown, hidden)
                                                    : engine::Sequence::create(hidden, shown));
}

}  // namespace

kzUIPopup* ZoomPopup::Popup(bool withOk) {
    engine::Node* content = kzScenix::Node(NAME);
    // Without the swipe picture there is no size to measure by, so the pinch pictures are left out
    // too and the popup keeps only its text.
    if (engine::Sprite* swipe = engine::Sprite::createWithSpriteFrameName("swipe.png")) {
        const engine::Size size = swipe->getContentSize();
        swipe->setPosition(-0.9f * size.width, 0.3f * size.height);
        content->addChild(swipe);
        // The vertical and horizontal moves have different durations, 0.49 s and 0.7 s each way,
        // so the path is a curve rather than a straight line.
        swipe->runAction(engine::RepeatForever::create(engine::Spawn::create(
            BackAndForth(engine::Vec2(0, -0.15f * size.height), 0.49f),
            BackAndForth(engine::Vec2(-0.45f * size.width, 0), 0.7f))));
        const char* const frames[] = {"pinch1.png", "pinch2.png"};
        for (int i = 0; i < 2; ++i) {
            engine::Sprite* pinch = engine::Sprite::createWithSpriteFrameName(frames[i]);
            if (pinch != nullptr) {
                pinch->setPosition(0.9f * size.width, 0.3f * size.height);
                content->addChild(pinch);
                pinch->runAction(Blink(i == 0));
            }
        }
    }
    kzUIPopup* popup = kzUIPopup::Create(NAME);
    popup->params.text = kzLoc::GetText("zoom");
    popup->params.buttons = withOk ? kzUIPopupButtons::Ok : kzUIPopupButtons::None;
    popup->params.additionalNode = content;
    popup->params.additionalNodeLines = 2.5f;
    return popup;
}
