/*
 * Shows the title and turns its letters into switches. Each letter is a child whose tag is its
 * index, and its opacity is the only record of whether it is on. init starts a delayed fade for
 * each letter; a tap on the shared touch area runs _CheckInput, which finds the letter, flips it
 * and lets _CheckAch look at all of them.
 */
#include "game/menu/LumarchNode.h"

#include <cstdio>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/services/kzAchievements.h"
#include "kzlib/ui/kzGesture.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayoutableMenu.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"

LumarchNode* LumarchNode::create() {
    auto* node = new LumarchNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool LumarchNode::init() {
    if (!kzUILayoutableNode::init()) {
        return false;
    }
    setName("LumarchNode");
    if (engine::Sprite* plain = engine::Sprite::createWithSpriteFrameName("name_lu.png")) {
        addChild(plain);
    }
    kzUILayoutableMenu* menu = kzUI::CreateMenu(this, "");
    // One item covers the whole word, so its press does not say which letter was meant;
    // _CheckInput works that out from the touch position.
    if (engine::Sprite* area = engine::Sprite::createWithSpriteFrameName("name_march_off.png")) {
        kzUILayoutableMenuItemSprite* item =
            kzUILayoutableMenuItemSprite::create(area, nullptr, [this](engine::Ref*) { _CheckInput(); });
        menu->addChild(item);
    }
    for (int i = 0; i < LETTERS; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "name_march_%d.png", i);
        engine::Sprite* letter = engine::Sprite::createWithSpriteFrameName(name);
        if (letter == nullptr) {
            continue;
        }
        // 1, not 0: a letter still fading in already counts as on.
        letter->setOpacity(1);
        addChild(letter, 0, i);
        // Letter 0 starts to fade in after 1.0 second and letter 4 after 1.0 + 4 * 0.5 = 3.0, so
        // the word is fully lit at 3.4 seconds.
        letter->runAction(engine::Sequence::create(engine::DelayTime::create(FIRST_LETTER_DELAY + LETTER_STEP * i),
                                                   engine::FadeTo::create(LETTER_FADE, 255)));
    }
    return true;
}

bool LumarchNode::IsLetterOn(int i) const {
    const engine::Node* letter = getChildByTag(i);
    // A letter whose picture could not be loaded has no child and counts as off.
    return letter != nullptr && letter->getOpacity() != 0;
}

void LumarchNode::_CheckInput() {
    kzInput* input = kzInput::Get();
    if (input == nullptr) {
        return;
    }
    const std::vector<kzGesture*> gestures = input->GetGestures(true);
    // Two fingers at once are ignored, and the checks make the front and back calls below valid.
    if (gestures.size() != 1 || gestures.front()->positions.empty()) {
        return;
    }
    const engine::Vec2 p = gestures.front()->positions.back().position;
    for (int i = 0; i < LETTERS; ++i) {
        auto* letter = dynamic_cast<engine::Sprite*>(getChildByTag(i));
        if (letter == nullptr || !kzScenix::GetWorldBoundingBoxSpriteFrame(letter).containsPoint(p)) {
            continue;
        }
        letter->setOpacity(letter->getOpacity() == 0 ? 255 : 0);
        _CheckAch();
        // Leaving at the first hit means that one tap flips one letter, even where two boxes
        // overlap.
        return;
    }
}

void LumarchNode::_CheckAch() {
    for (int i = 0; i < LETTERS; ++i) {
        // A single lit letter is enough to stop. The check runs after each flip, so it sees the
        // new state.
        if (IsLetterOn(i)) {
            return;
        }
    }
    if (kzAchievements* achievements = kzAchievements::Get()) {
        achievements->UnlockById(ACHIEVEMENT);
    }
}
