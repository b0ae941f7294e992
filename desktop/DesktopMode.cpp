/*
 * On first entering, builds a scene fitted to the director's visible area, then registers the
 * listeners that drive it. Touch and key take separate paths: a finished touch replaces the
 * planet's current move, while a released back key queues the game's quit on the scheduler.
 * m_planet is what the building hands to the input code, and both cope with it being null.
 */
#include "desktop/DesktopMode.h"

#include <algorithm>

#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scheduler/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Scale9Sprite.h"
#include "kzlib/core/kzGame.h"

namespace {

// Marks the planet's move, so that a new tap can stop it alone and leave the endless turning,
// which has no such tag, running.
constexpr int MOVE_TAG = 1;
constexpr float TURN_SECONDS = 6;
constexpr float MOVE_SECONDS = 0.4f;
constexpr float PULSE_SECONDS = 1.2f;
constexpr float PANEL_HEIGHT = 90;
constexpr float PANEL_MAX_WIDTH = 520;

}  // namespace

void DesktopMode::onEnter() {
    kzGameMode::onEnter();
    // Entering again (with its scene) keeps what it built.
    if (getChildrenCount() == 0) {
        _BuildScene();
        _ListenToInput();
    }
}

void DesktopMode::_BuildScene() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size size = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Vec2 centre = origin + engine::Vec2(size.width / 2, size.height / 2);

    if (engine::Sprite* background = engine::Sprite::create("bg.png")) {
        const engine::Size picture = background->getContentSize();
        // The larger ratio covers the whole area and lets the excess fall outside: a 500x500
        // picture in a 1000x500 area gets max(2, 1) = 2 and becomes 1000x1000.
        background->setScale(std::max(size.width / picture.width, size.height / picture.height));
        background->setPosition(centre);
        addChild(background, -1);
    }

    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("2_0.plist");
    m_planet = engine::Sprite::createWithSpriteFrameName("planet_menu_0000.png");
    if (m_planet != nullptr) {
        m_planet->setPosition(centre);
        m_planet->runAction(engine::RepeatForever::create(engine::RotateBy::create(TURN_SECONDS, 360)));
        addChild(m_planet);
    }

    const engine::Vec2 panelCentre(centre.x, origin.y + PANEL_HEIGHT);
    if (engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrameName("popup_bg.png")) {
        // Four fifths of the width up to the cap: 600 gives 480, while 1000 would give 800 and is
        // held at 520.
        panel->setContentSize(engine::Size(std::min(size.width * 0.8f, PANEL_MAX_WIDTH), PANEL_HEIGHT));
        panel->setPosition(panelCentre);
        addChild(panel);
    }
    if (engine::Label* label = engine::Label::createWithBMFont("fonts/eu.fnt", "Tap to move the planet",
                                                               engine::TextHAlignment::Center)) {
        label->setPosition(panelCentre);
        // One pulse lasts 2.4 s, down to opacity 120 and back up to 255, so the text never fades
        // out fully.
        label->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeTo::create(PULSE_SECONDS, 120), engine::FadeTo::create(PULSE_SECONDS, 255))));
        addChild(label);
    }
}

void DesktopMode::_ListenToInput() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::EventListenerTouchOneByOne* touches = engine::EventListenerTouchOneByOne::create();
    // Claiming the touch is what brings its end to onTouchEnded.
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (m_planet == nullptr) {
            return;
        }
        m_planet->stopActionByTag(MOVE_TAG);
        // The touch arrives in world coordinates, but the planet's position is relative to this
        // mode. The tag goes on the easing action because that is the one the planet runs.
        engine::Action* move = engine::EaseAction::create(
            engine::MoveTo::create(MOVE_SECONDS, convertToNodeSpace(touch->getLocation())), engine::EaseKind::QuadOut);
        move->setTag(MOVE_TAG);
        m_planet->runAction(move);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);

    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back) {
            // Not inside the dispatch: quitting removes this mode and its listeners.
            engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([] {
                // Looked up when the queued function runs, as the game may be gone by then.
                if (kzGame* game = kzGame::Get()) {
                    game->Quit();
                }
            });
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void DesktopMode::Update(float dt) {
    kzGameMode::Update(dt);
    ++m_frames;
}
