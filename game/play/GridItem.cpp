/*
 * Draws one board cell as a sprite, with its changes animated. TransitionTo swaps the picture and
 * records the shown type, while SetTrianglesAndGlow and SetAsteroidGlow hang child sprites on the
 * same item from the cell's light and error state. Running actions and children are found again by
 * tag, so a new zoom, fade or loop replaces the earlier one of its kind. The frame index that
 * TransitionTo stores is what the asteroid rims use when animations are reduced, so the transition
 * has to come before the glow.
 */
#include "game/play/GridItem.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Sprite.h"
#include "game/model/Cell.h"
#include "game/model/Direction.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/ui/kzAnimateSync.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzTween.h"

namespace {

const engine::Color3B WHITE(255, 255, 255);

// Marks differ from the other pictures: they fade in and out at IndicatorsOpacity, while lights,
// blocks and planets zoom in at full opacity.
bool IsMark(CType t) { return t == CT_EMPTY || t == CT_NOT_BLOCK || t == CT_NOT_LIGHT; }

// Any non-zero graphics option counts as reduced; with no save data loaded, the full animations
// play.
bool ReducedAnimations() { return SaveData::Main != nullptr && SaveData::Main->gamePlayData.graphicsOption != 0; }

// Triangles and halos point up unturned.
float SideRotation(int side) {
    // Indexed left, right, down, up, the order GlowAnimation also uses. Turns are clockwise, so
    // 270 points left, and 360 looks the same as no turn.
    static constexpr float ROTATIONS[4] = {270, 90, 180, 360};
    return ROTATIONS[side];
}

// The lit sides of planets "1" to "8", in the order their triangles are made.
const std::vector<int>& LitSides(CType planet) {
    // Entry 0 is only padding, so that the planet's digit can be the index. For example '5' gives
    // {0, 3}, the left and up sides. There is no range check here: the caller must pass '1' to
    // '8'.
    static const std::vector<int> SIDES[9] = {{}, {0}, {1}, {3}, {2}, {0, 3}, {3, 1}, {1, 2}, {2, 0}};
    return SIDES[planet - '0'];
}

// Each side has its own rim animation, so a rim sprite is not rotated the way triangles and halos
// are.
const char* GlowAnimation(int side) {
    static constexpr const char* NAMES[4] = {"asteroides_left", "asteroides_right", "asteroides_down", "asteroides_up"};
    return NAMES[side];
}

engine::Action* Tagged(engine::Action* action, int tag) {
    action->setTag(tag);
    return action;
}

}  // namespace

std::uint8_t IndicatorsOpacity() {
    const bool high = SaveData::Main != nullptr && SaveData::Main->gamePlayData.highContrast;
    return high ? GridItem::INDICATORS_OPACITY_HIGH : GridItem::INDICATORS_OPACITY;
}

// Returns the frame name without its extension; the code that looks up the frame appends ".png".
// All planets share one picture, as the triangles tell them apart. Types without a picture,
// CT_UNKNOWN and CT_NONE among them, are logged and drawn as "empty".
std::string GridItem::SpriteNameFromType(CType type, bool bar) {
    if (Cell::IsPlanet(type)) {
        return bar ? "planet" : "planet/planet_0000";
    }
    switch (type) {
        case CT_LIGHT: return bar ? "light" : "sun/sun_0000";
        case CT_BLOCK: return bar ? "block" : "asteroid/asteroid_0000";
        case CT_NOT_BLOCK: return "no_block";
        case CT_NOT_LIGHT: return "no_light";
        case CT_EMPTY: return "empty";
        default:
            kzLogError("unsupported type to render");
            return "empty";
    }
}

void GridItem::TransitionTo(CType type, bool force) {
    const CType old = _shownType;
    if (type == old && !force) {
        kzLogError("No transition, both types are %d", type);
    }
    _item->setVisible(true);
    if (type == CT_UNKNOWN) {
        // Only blocks and lights shrink away; a planet or mark is hidden at once, and a mark's
        // ghost then does the fading.
        if (old == CT_BLOCK || old == CT_LIGHT) {
            _Zoom(_item, ZOOM_TIME, true);
        } else {
            _item->setVisible(false);
        }
    } else if (type == CT_NONE) {
        // Returns before the ghost and fade steps, so a cell that becomes CT_NONE vanishes without
        // any animation.
        _item->stopAllActions();
        _item->setVisible(false);
        _shownType = CT_NONE;
        return;
    } else {
        // A hide-zoom still running from a quick earlier change would shrink the new picture away.
        _item->stopActionByTag(TAG_ZOOM);
        _item->setScale(1);
        _SetSprite(_item, SpriteNameFromType(type, false), WHITE, true);
        const char* animation = type == CT_LIGHT ? "sun" : Cell::IsPlanet(type) ? "planet" : type == CT_BLOCK ? "asteroid" : nullptr;
        if (animation != nullptr) {
            _frameIndex = _SetSpriteOrPlayAnim(_item, animation);
            // Must follow _SetSpriteOrPlayAnim, which sets the scale to 1 when it shows a still
            // frame; the other way round the zoom-in would not be seen.
            _item->setScale(0);
            _item->runAction(Tagged(kzTween::Tween(engine::ScaleTo::create(APPEAR_TIME, 1), TWEEN_BACK_OUT),
                                    TAG_ZOOM));
        }
    }
    if (IsMark(old)) {
        // The item already shows the new picture or is hidden, so the old mark fades out on a
        // separate sprite in the same place, which removes itself when done.
        if (engine::Sprite* ghost = engine::Sprite::createWithSpriteFrameName(SpriteNameFromType(old, false) + ".png")) {
            ghost->setOpacity(IndicatorsOpacity());
            ghost->setPosition(_item->getPosition());
            ghost->setAnchorPoint(_item->getAnchorPoint());
            if (_item->getParent() != nullptr) {
                _item->getParent()->addChild(ghost, Z_GHOST);
            }
            _Fade(ghost, MARK_FADE_TIME, 0, true);
        }
    } else if (old == CT_BLOCK) {
        for (int d = 0; d < 4; ++d) {
            _item->removeChildByTag(TAG_ASTEROID_GLOW + d);
        }
    }
    if (IsMark(type)) {
        // The sprite reset has just made the item opaque, so the fade-in needs an explicit start
        // from 0.
        _item->setOpacity(0);
        _item->stopActionByTag(TAG_FADE);
        _item->runAction(Tagged(engine::FadeTo::create(MARK_FADE_TIME, IndicatorsOpacity()), TAG_FADE));
        _item->setLocalZOrder(Z_MARK);
    } else {
        _item->setLocalZOrder(Z_ITEM);
        _item->setOpacity(255);
    }
    _shownType = type;
}

void GridItem::_SetSprite(engine::Sprite* sprite, const std::string& name, const engine::Color3B& color, bool reset) {
    sprite->stopActionByTag(TAG_LOOP_ANIM);
    sprite->setSpriteFrame(name + ".png");
    sprite->setColor(color);
    if (reset) {
        sprite->setScale(1);
        sprite->setRotation(0);
        sprite->setOpacity(255);
    }
}

// Returns the index of the still frame picked when animations are reduced, otherwise 0. With 30
// frames, a random number of 67 gives frame 7. If the animation is missing or empty, the sprite
// keeps the frame it had.
int GridItem::_SetSpriteOrPlayAnim(engine::Sprite* sprite, const std::string& name) {
    engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(name);
    if (animation == nullptr || animation->getFrameCount() == 0) {
        kzLogError("could not find anim %s", name.c_str());
        return 0;
    }
    if (ReducedAnimations()) {
        const int frame = static_cast<int>(kzRandom::Global->ExtractNumber() % animation->getFrameCount());
        sprite->stopActionByTag(TAG_LOOP_ANIM);
        sprite->setSpriteFrame(animation->getFrame(static_cast<size_t>(frame)));
        sprite->setColor(WHITE);
        sprite->setScale(1);
        sprite->setRotation(0);
        sprite->setOpacity(255);
        return frame;
    }
    _PlayAnim(sprite, animation, ANIM_LOOP_RANDOM);
    return 0;
}

void GridItem::_PlayAnim(engine::Sprite* sprite, engine::Animation* animation, AnimMode mode) {
    sprite->stopActionByTag(TAG_LOOP_ANIM);
    sprite->setVisible(false);
    // The callback runs later, so this reference keeps the animation alive until then.
    engine::RefPtr<engine::Animation> keep(animation);
    sprite->runAction(engine::Sequence::create(
        engine::Show::create(), engine::CallFunc::create([sprite, keep, mode]() {
            if (mode == ANIM_ONCE) {
                sprite->runAction(engine::Animate::create(keep.get()));
                return;
            }
            engine::RepeatForever* loop = engine::RepeatForever::create(engine::Animate::create(keep.get()));
            loop->setTag(TAG_LOOP_ANIM);
            sprite->runAction(loop);
            if (mode == ANIM_LOOP_RANDOM) {
                // Items of one kind do not pulse together.
                loop->step(0);
                // Advances by a random part of one pass: 0.25 of a 2 second loop starts it 0.5
                // seconds in.
                loop->step(kzRandom::Global->ExtractUnit() * loop->getInnerAction()->getDuration());
            }
        })));
}

void GridItem::_Zoom(engine::Sprite* sprite, float duration, bool hide) {
    sprite->stopActionByTag(TAG_ZOOM);
    engine::Action* action = nullptr;
    if (hide) {
        action = engine::Sequence::create(
            kzTween::Tween(engine::ScaleTo::create(duration, 0), TWEEN_QUART_IN),
            engine::CallFunc::create([sprite]() {
                // Cleaning up waits for the end of the shrink, so the loop and the child sprites
                // stay on the item while it gets smaller.
                sprite->stopAllActions();
                sprite->removeAllChildren();
                sprite->setVisible(false);
            }));
    } else {
        sprite->setScale(0);
        action = kzTween::Tween(engine::ScaleTo::create(duration, 1), TWEEN_BACK_OUT);
    }
    sprite->runAction(Tagged(action, TAG_ZOOM));
}

void GridItem::_Fade(engine::Sprite* sprite, float duration, std::uint8_t opacity, bool removeAfter) {
    sprite->stopActionByTag(TAG_FADE);
    engine::ActionInterval* fade = engine::FadeTo::create(duration, opacity);
    engine::Action* action = fade;
    if (removeAfter) {
        action = engine::Sequence::create(fade, engine::CallFunc::create([sprite]() { kzScenix::SafeRemoveFromParent(sprite); }));
    }
    // The tag covers the whole sequence, so stopping the fade also cancels the removal that would
    // have followed it.
    sprite->runAction(Tagged(action, TAG_FADE));
}

void GridItem::SetTrianglesAndGlow(const Cell& cell) {
    // Triangles are rebuilt on every call, since any of them may have changed between lit and
    // unlit. A cell that is no longer a planet loses its triangles here.
    _item->removeChildByTag(TAG_TRIANGLES);
    const CType planet = cell.current;
    if (planet >= '1' && planet <= '8') {
        engine::Node* triangles = kzScenix::Node("triangles");
        triangles->setCascadeOpacityEnabled(true);
        triangles->setTag(TAG_TRIANGLES);
        for (int side : LitSides(planet)) {
            const char* frame = cell.lightArrives[side] ? "triangle_glow.png" : "triangle.png";
            if (engine::Sprite* triangle = engine::Sprite::createWithSpriteFrameName(frame)) {
                triangle->setRotation(SideRotation(side));
                triangle->setCascadeOpacityEnabled(true);
                triangles->addChild(triangle);
            }
        }
        kzScenix::PlaceAtCenter(_item, triangles);
    }
    for (Direction d : AllDirections()) {
        // Halos, unlike triangles, are kept between calls: one is added or removed only when the
        // error state of its side changes.
        engine::Node* halo = _item->getChildByTag(TAG_HALO + d);
        const bool wanted = cell.GetError(d) == 1;
        if (wanted && halo == nullptr) {
            if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("planet_halo.png")) {
                sprite->setRotation(SideRotation(d));
                sprite->setTag(TAG_HALO + d);
                kzScenix::PlaceAtCenter(_item, sprite);
            }
        } else if (!wanted && halo != nullptr) {
            halo->removeFromParent();
        }
    }
}

// Brings the four rims in line with the light. A side that stays lit keeps its rim, one that went
// dark fades out, and a newly lit one gets a new sprite. With force, a lit side's old rim fades
// while a fresh one starts.
void GridItem::SetAsteroidGlow(const Cell& cell, bool force) {
    for (Direction d : AllDirections()) {
        const bool lit = cell.lightArrives[d];
        engine::Node* glow = _item->getChildByTag(TAG_ASTEROID_GLOW + d);
        if (glow != nullptr && (!lit || force)) {
            // Gives up the side's tag at once, so later lookups find the replacement and not the
            // rim that is fading out.
            glow->setTag(-1);
            glow->runAction(engine::Sequence::create(engine::FadeTo::create(GLOW_FADE_TIME, 0),
                                                     engine::CallFunc::create([glow]() { kzScenix::SafeRemoveFromParent(glow); })));
        } else if (glow != nullptr && lit) {
            continue;
        }
        if (!lit) {
            continue;
        }
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("asteroides_up/asteroides_up_0000.png");
        if (sprite == nullptr) {
            continue;
        }
        sprite->setTag(TAG_ASTEROID_GLOW + d);
        kzScenix::PlaceAtCenter(_item, sprite);
        engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(GlowAnimation(d));
        if (animation == nullptr || animation->getFrameCount() == 0) {
            kzLogError("could not find anim %s", GlowAnimation(d));
            continue;
        }
        if (ReducedAnimations()) {
            // The modulo keeps the block's frame index valid for a shorter rim animation: index 12
            // with 10 frames shows frame 2.
            sprite->setSpriteFrame(animation->getFrame(static_cast<size_t>(_frameIndex) % animation->getFrameCount()));
            continue;
        }
        // The rim turns with the block: it shows the frame the block's own loop shows.
        sprite->runAction(kzAnimateSync::create(_item, TAG_LOOP_ANIM, animation));
    }
}
