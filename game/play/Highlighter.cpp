/*
 * Lays animated glows over a line or a cell of the board and fades them out again. Both highlight
 * methods look up a cached animation, build a sprite from its first frame, place it on the board
 * and pass it to _FadeIn, which starts the actions and records the sprite. Glows add up over
 * several calls until Stop fades them all. Without a board or an animation the call simply adds
 * nothing.
 */
#include "game/play/Highlighter.h"

#include "engine/actions/Animate.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/widgets/Sprite.h"
#include "game/model/Cell.h"
#include "game/model/RC.h"
#include "game/play/FullGrid.h"
#include "game/play/GridItem.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzTween.h"
#include "kzlib/ui/kzUILayoutableScale9Sprite.h"

namespace {

const engine::Color3B RC_ERROR_COLOR(255, 63, 0);
const engine::Color3B RC_HELPER_COLOR(0, 255, 0);

const char* CellAnimation(HLMode mode) {
    switch (mode) {
        case HL_ERROR: return "cell_red_error";
        case HL_HELPER: return "cell_green_helper";
        default: return "cell_blue_act";
    }
}

// An animation without frames counts as missing, because the callers take its first frame unasked.
engine::Animation* FindAnimation(const char* name) {
    engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(name);
    if (animation == nullptr || animation->getFrames().empty()) {
        kzLogError("could not find anim %s", name);
        return nullptr;
    }
    return animation;
}

}  // namespace

engine::Action* Highlighter::GreenHelperPulseAction() {
    return engine::RepeatForever::create(engine::Sequence::create(
        kzTween::Tween(engine::ScaleTo::create(1.0f, 0.9f), kzTweenType::TWEEN_SINE_IN_OUT),
        kzTween::Tween(engine::ScaleTo::create(1.4f, 1.0f), kzTweenType::TWEEN_SINE_IN_OUT)));
}

void Highlighter::HighlightRC(FullGrid* grid, const RC& rc, HLMode mode) {
    // The test for an empty line also protects front, back and the size minus one below.
    engine::Animation* animation = grid != nullptr && !rc.cells.empty() ? FindAnimation("rc_glow") : nullptr;
    if (animation == nullptr) {
        return;
    }
    engine::SpriteFrame* frame = animation->getFrames().front().get();
    const engine::Size size = frame->getOriginalSize();
    // The stretchable middle is the centre third, drawn in by 2 units on each side: a 60-unit
    // frame gives an origin of 22 and a width of 16, leaving 22 units fixed at both ends. The
    // frame must be larger than 12 units for a middle to remain.
    const engine::Rect caps(size.width / 3 + 2, size.height / 3 + 2, size.width / 3 - 4, size.height / 3 - 4);
    kzUILayoutableScale9Sprite* glow = kzUILayoutableScale9Sprite::createWithSpriteFrame(frame, caps);
    if (glow == nullptr) {
        return;
    }
    // One picture is tinted for lines, and every mode but HL_ERROR turns green; cells have an
    // animation for each colour instead.
    glow->setColor(mode == HL_ERROR ? RC_ERROR_COLOR : RC_HELPER_COLOR);
    grid->addChild(glow, RC_Z_ORDER);
    const Cell* first = rc.cells.front();
    const Cell* last = rc.cells.back();
    // The midpoint may fall between two cells: x from 0 to 3 gives 1.5, hence the float division.
    glow->setPosition(grid->GetLocalCellCenter((first->x + last->x) / 2.0f, (first->y + last->y) / 2.0f));
    // The frame already spans one cell, so only the others add length: 5 cells of 40 units add
    // 160. The width serves columns too, which takes cells as square.
    const float grow = grid->GetCellSize().width * static_cast<float>(rc.cells.size() - 1);
    glow->setContentSize(rc.IsRow() ? engine::Size(size.width + grow, size.height)
                                    : engine::Size(size.width, size.height + grow));
    _FadeIn(glow, animation, true);
}

void Highlighter::HighlightCell(FullGrid* grid, const Coords& coords, HLMode mode) {
    if (coords == Coords::Invalid) {
        kzLogError("invalid coords in highlightcell");
        return;
    }
    engine::Animation* animation = grid != nullptr ? FindAnimation(CellAnimation(mode)) : nullptr;
    if (animation == nullptr) {
        return;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(animation->getFrames().front().get());
    if (sprite == nullptr) {
        return;
    }
    const GridItem* item = grid->GetItems().GetItem(coords.x, coords.y);
    sprite->setPosition(item != nullptr && item->_bg != nullptr
                            ? item->_bg->getPosition()
                            : grid->GetLocalCellCenter(static_cast<float>(coords.x), static_cast<float>(coords.y)));
    grid->addChild(sprite, CELL_Z_ORDER);
    // A helper glow plays its frames once and then lives on through its pulse; the other modes
    // loop the frames.
    _FadeIn(sprite, animation, mode != HL_HELPER);
    if (mode == HL_HELPER) {
        sprite->runAction(GreenHelperPulseAction());
    }
}

void Highlighter::_FadeIn(engine::Sprite* sprite, engine::Animation* animation, bool loop) {
    engine::Animate* animate = engine::Animate::create(animation);
    sprite->runAction(loop ? static_cast<engine::Action*>(engine::RepeatForever::create(animate)) : animate);
    // Zero first, because FadeTo starts from the current opacity.
    sprite->setOpacity(0);
    sprite->runAction(engine::FadeTo::create(FADE_DURATION, 255));
    sprite->setTag(TAG);
    m_sprites.push_back(sprite);
}

// The sprites stay on the board until their fade ends and then remove themselves. The list empties
// at once, so IsActive is already false and new glows can be added during the fade.
void Highlighter::Stop() {
    for (const engine::RefPtr<engine::Sprite>& sprite : m_sprites) {
        sprite->runAction(engine::Sequence::create(engine::FadeTo::create(FADE_DURATION, 0), engine::RemoveSelf::create()));
    }
    m_sprites.clear();
}
