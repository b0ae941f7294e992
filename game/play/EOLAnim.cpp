/*
 * Plays the end-of-level sequence by handing delayed engine actions to the board's own sprites and
 * to two extra nodes. Start sorts the shown items into planets, lights and blocks and schedules
 * everything at once. From then on Update only counts time and watches for a tap. The gathered
 * lights hang under the board, while the novas and bursts hang under a separate node beside it,
 * which goes as soon as the animation ends or is skipped. Release comes last, after the board has
 * unloaded its items.
 */
#include "game/play/EOLAnim.h"

#include <cmath>
#include <numeric>
#include <random>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/widgets/Sprite.h"
#include "game/app/Sounds.h"
#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/GridItem.h"
#include "game/play/RayNode.h"
#include "kzlib/core/kzMath.h"
#include "kzlib/ui/kzActionShake.h"
#include "kzlib/ui/kzGesture.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzTween.h"

namespace {

constexpr float SHRUNK_SCALE = 0.4f;
constexpr float OTHER_LIGHTS_FADE = 0.1f;
// Degrees turned by the whole group of lights while they gather, which bends their straight paths
// into a spiral.
constexpr float LIGHTS_TURN = -70.0f;
constexpr float PARTICLES_SCALE = 0.6f;
constexpr float NOVA2_SCALE = 1.2f;
constexpr float NOVA2_ROTATION = -40.0f;

// Types whose sprites fade out together with the tiles; planets, lights and blocks leave in ways
// of their own.
bool IsMark(CType type) { return type == CT_EMPTY || type == CT_NOT_BLOCK || type == CT_NOT_LIGHT; }

engine::ActionInterval* Delayed(float delay, engine::ActionInterval* action) {
    return engine::Sequence::create(engine::DelayTime::create(delay), action);
}

}  // namespace

std::vector<int> EOLAnim::PlanetOrder(int count) {
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    // Seeded afresh at every call: the order depends on the number of planets only.
    std::minstd_rand random;
    // A forward shuffle: place i swaps with a random place from i to the end. With 4 planets the
    // draws cover 0..3, 0..2 and 0..1, and the last place takes what is left. A count of 0 or less
    // gives an empty order.
    for (int i = 0; i + 1 < count; ++i) {
        std::uniform_int_distribution<int> draw(0, count - 1 - i);
        const int k = draw(random);
        if (k != 0) {
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(i + k)]);
        }
    }
    return order;
}

float EOLAnim::PlanetDelay(int place, int count) {
    // With 3 planets the starts are 0.09, 0.18 and 0.27 seconds: more planets pop closer together,
    // but the last one starts at 0.27 whatever their number. The count must not be zero.
    return static_cast<float>(place + 1) * PLANETS_ANIM_START_INTERVAL / static_cast<float>(count);
}

float EOLAnim::LightDelay(int index, int count) {
    // With 5 lights the starts run 0.33, 0.38, 0.43, 0.48 and 0.53 seconds. Index 0 starts exactly
    // at the delay, and no light starts as late as 0.58.
    return LIGHTS_ANIM_START_DELAY + static_cast<float>(index) * LIGHTS_ANIM_START_INTERVAL / static_cast<float>(count);
}

float EOLAnim::BlockDelay(float distance, float cornerDistance) {
    // Distances from 0 to the corner's are mapped onto 0 to 0.47 seconds, so a block at the centre
    // goes with the first nova at 1.47 and the wave would reach the corner at 1.94.
    return BLOCK_START_DELAY + kzMath::ChangeInterval(distance, 0, cornerDistance, 0, NOVA_ANIM_DURATION, true);
}

void EOLAnim::Start(FullGrid* grid) {
    _RemoveExplosion();
    // A group left from an earlier run on a board not yet rebuilt still holds that board's
    // light sprites, which the board frees when it is rebuilt: it stays until then.
    if (m_lights && m_lights->getChildrenCount() == 0) {
        m_lights->removeFromParent();
    }
    m_lights.reset();
    // Set before the board is checked: a start without a board or level still runs its clock and
    // finishes, so code waiting for the end is not held up.
    m_state = RUNNING;
    m_time = 0;
    m_grid = grid;
    if (grid == nullptr || grid->GetLevel() == nullptr) {
        return;
    }
    m_mode = grid->getParent();
    std::vector<GridItem*> items;
    grid->GetItems().GetItems(items);
    std::vector<GridItem*> planets;
    std::vector<GridItem*> lights;
    std::vector<GridItem*> blocks;
    // Items of other types join none of the three lists, but _AnimateRaysAndGrid still gets them
    // through the full list.
    for (GridItem* item : items) {
        if (Cell::IsPlanet(item->_shownType)) {
            planets.push_back(item);
        } else if (item->_shownType == CT_LIGHT) {
            lights.push_back(item);
        } else if (item->_shownType == CT_BLOCK) {
            blocks.push_back(item);
        }
    }
    _AnimatePlanets(planets);
    _AnimateRaysAndGrid(items);
    _HideAsteroidGlows(blocks);
    const Level* level = grid->GetLevel();
    // Cell coordinates of the middle: a width of 5 gives 2, the middle cell, and a width of 4
    // gives 1.5, halfway between cells 1 and 2.
    const engine::Vec2 centre = grid->GetLocalCellCenter(static_cast<float>(level->GetWidth()) * 0.5f - 0.5f,
                                                         static_cast<float>(level->GetHeight()) * 0.5f - 0.5f);
    _AnimateLights(lights, centre);
    // The novas and bursts need a parent beside the board; without one they are left out and the
    // rest still plays.
    if (m_mode) {
        m_explosion = kzScenix::Node("explo");
        // With the board's scale and position copied, places in the board's local coordinates can
        // be used unchanged for the children of this node.
        m_explosion->setScale(grid->getScale());
        m_explosion->setPosition(grid->getPosition());
        m_explosion->setTag(EXPLOSION_TAG);
        m_mode->addChild(m_explosion.get());
        _AnimateNovas(centre);
        _AnimateBlocks(blocks, centre);
    }
}

void EOLAnim::_AnimatePlanets(const std::vector<GridItem*>& planets) {
    const int count = static_cast<int>(planets.size());
    const std::vector<int> order = PlanetOrder(count);
    for (int place = 0; place < count; ++place) {
        // The order holds indices into the planets, while the delay follows the place in the
        // order.
        engine::Sprite* sprite = planets[static_cast<size_t>(order[static_cast<size_t>(place)])]->_item;
        if (sprite == nullptr) {
            continue;
        }
        sprite->setCascadeOpacityEnabled(true);
        engine::ActionInterval* shrink =
            kzTween::Tween(engine::ScaleTo::create(PLANET_SCALE_DURATION, SHRUNK_SCALE), TWEEN_BACK_IN);
        // The fade waits 0.335 seconds, so it ends together with the 0.5 second shrink.
        engine::ActionInterval* fade =
            Delayed(PLANET_SCALE_DURATION - PLANET_ALPHA_DURATION, engine::FadeOut::create(PLANET_ALPHA_DURATION));
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(PlanetDelay(place, count)),
                                                   engine::Spawn::create(shrink, fade), engine::Hide::create()));
    }
}

// Rays vanish at once, while marks and tile backgrounds start to fade after 0.1 seconds.
void EOLAnim::_AnimateRaysAndGrid(const std::vector<GridItem*>& items) {
    for (GridItem* item : items) {
        for (RayNode* ray : item->_rays) {
            if (ray != nullptr) {
                ray->SetForceHidden(true);
            }
        }
        if (item->_item != nullptr && IsMark(item->_shownType)) {
            item->_item->runAction(Delayed(NO_QQCH_START_DELAY, engine::FadeOut::create(NO_QQCH_ALPHA_DURATION)));
        }
        if (item->_bg != nullptr) {
            item->_bg->runAction(Delayed(GRID_START_DELAY, engine::FadeOut::create(GRID_ALPHA_DURATION)));
        }
    }
}

void EOLAnim::_HideAsteroidGlows(const std::vector<GridItem*>& blocks) {
    // The callback keeps plain item pointers, so the blocks must live until it has run, 0.1
    // seconds after the start.
    m_grid->runAction(Delayed(GRID_START_DELAY, engine::CallFunc::create([blocks] {
        // A block with no side reached: every glow fades out.
        Cell unlit(0, 0, CT_BLOCK);
        for (GridItem* block : blocks) {
            block->SetAsteroidGlow(unlit, false);
        }
    })));
}

void EOLAnim::_AnimateLights(const std::vector<GridItem*>& lights, const engine::Vec2& centre) {
    m_lights = kzScenix::Node("eol_lights");
    m_lights->setPosition(centre);
    m_grid->addChild(m_lights.get(), LIGHTS_Z);
    const int count = static_cast<int>(lights.size());
    for (int i = 0; i < count; ++i) {
        // Held while it changes parent: the board holds the only other reference.
        engine::RefPtr<engine::Sprite> sprite(lights[static_cast<size_t>(i)]->_item);
        if (!sprite) {
            continue;
        }
        const engine::Vec2 position = sprite->getPosition();
        sprite->removeFromParent();
        // Relative to the group, which sits at the centre, the light keeps its place on the board:
        // with the centre at (200, 300), a light at (250, 300) becomes (50, 0). Its move to (0, 0)
        // then ends at the centre.
        sprite->setPosition(position - centre);
        m_lights->addChild(sprite.get());
        // The first light to arrive shrinks and fades over 0.4 seconds; each later one just fades
        // in 0.1, so they do not pile up at the centre.
        engine::ActionInterval* vanish =
            i == 0 ? static_cast<engine::ActionInterval*>(engine::Spawn::create(
                         engine::ScaleTo::create(LIGHT_SCALE_DURATION, SHRUNK_SCALE), engine::FadeOut::create(LIGHT_SCALE_DURATION)))
                   : engine::Spawn::create(engine::ScaleTo::create(OTHER_LIGHTS_FADE, 1), engine::FadeOut::create(OTHER_LIGHTS_FADE));
        sprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(LightDelay(i, count)),
            kzTween::Tween(engine::MoveTo::create(LIGHT_MOVE_DURATION, engine::Vec2()), TWEEN_BACK_IN), vanish));
    }
    // The turn lasts 0.55 seconds, up to 0.88, which outlasts the last light's move for any number
    // of lights.
    m_lights->runAction(Delayed(LIGHTS_ANIM_START_DELAY,
                                engine::RotateBy::create(LIGHTS_ANIM_START_INTERVAL + LIGHT_MOVE_DURATION, LIGHTS_TURN)));
}

void EOLAnim::_AnimateNovas(const engine::Vec2& centre) {
    engine::Sprite* nova = kzScenix::CreateSpriteWithAnim("nova", false, true, NOVA_START_DELAY);
    engine::Sprite* nova2 = kzScenix::CreateSpriteWithAnim("nova", false, true, NOVA2_START_DELAY);
    engine::Sprite* particles = kzScenix::CreateSpriteWithAnim("nova_part", false, true, NOVA_START_DELAY);
    // All three sprites or nothing: if one is missing, the sound and the shake are dropped as
    // well.
    if (nova == nullptr || nova2 == nullptr || particles == nullptr) {
        return;
    }
    const kzGraphics* graphics = kzGraphics::Get();
    const float screenWidth = graphics != nullptr ? graphics->lastFrameSize.width : 0;
    const float safeWidth = graphics != nullptr ? graphics->lastSafeArea.size.width : 0;
    const float boardScale = m_grid->getScale() != 0 ? m_grid->getScale() : 1;
    const float novaWidth = nova->getContentSize().width > 0 ? nova->getContentSize().width : 1;
    // Dividing by the board's scale cancels the scale of the parent node. With a 1000 wide screen,
    // a 500 wide nova and a board scale of 0.5, k is 12, and the nova shows 12 * 0.5 * 500 = 3000
    // wide, three screen widths.
    const float k = screenWidth / novaWidth * NOVA_SCALE / boardScale;
    nova->setScale(k);
    particles->setScale(PARTICLES_SCALE * k);
    nova2->setScale(NOVA2_SCALE * k);
    nova2->setRotation(NOVA2_ROTATION);
    for (engine::Sprite* sprite : {nova, nova2, particles}) {
        sprite->setPosition(centre);
        m_explosion->addChild(sprite, NOVA_Z);
    }
    engine::Node* mode = m_mode;
    const float strength = SHAKE_STRENGTH * safeWidth;
    // The action belongs to the nova, so removing the explosion before 1.47 seconds also cancels
    // the sound and the shake.
    nova->runAction(Delayed(NOVA_START_DELAY, engine::CallFunc::create([mode, strength] {
        if (Sounds* sounds = Sounds::Get()) {
            sounds->Play(SOUND_EOL);
        }
        mode->runAction(kzActionShake::create(SHAKE_DURATION, engine::Vec2(strength, strength)));
    })));
}

void EOLAnim::_AnimateBlocks(const std::vector<GridItem*>& blocks, const engine::Vec2& centre) {
    // Half a cell before cell (0, 0) in both directions lies the outer corner of the board,
    // farther from the centre than any cell's centre.
    const float corner = m_grid->GetLocalCellCenter(-0.5f, -0.5f).distance(centre);
    for (GridItem* block : blocks) {
        if (block->_item == nullptr) {
            continue;
        }
        const engine::Vec2 position = block->_item->getPosition();
        const float delay = BlockDelay(position.distance(centre), corner);
        // The block disappears after the same delay that its burst is given, and does so even when
        // no burst sprite can be made.
        block->_item->runAction(Delayed(delay, engine::Hide::create()));
        if (engine::Sprite* burst = kzScenix::CreateSpriteWithAnim("aste_explo", false, true, delay)) {
            burst->setPosition(position);
            m_explosion->addChild(burst, BLOCK_EXPLOSION_Z);
        }
    }
}

void EOLAnim::Update(float dt) {
    if (m_state == IDLE) {
        return;
    }
    kzInput* input = kzInput::Get();
    if (input != nullptr && !input->GetGestures(true).empty()) {
        kzGesture* oldest = input->GetGesture(0);
        if (oldest != nullptr && oldest->justUp) {
            Skip();
            return;
        }
    }
    m_time += dt;
    // The state test keeps a skipped animation from turning into a finished one when its time runs
    // out.
    if (m_time > TOTAL_LENGTH && m_state == RUNNING) {
        m_state = FINISHED;
        _RemoveExplosion();
    }
}

// Only the explosion goes here; the actions on the board's items and the gathered lights are left
// alone until the board is unloaded and Release is called.
void EOLAnim::Skip() {
    if (m_state == IDLE) {
        return;
    }
    m_state = SKIPPED;
    _RemoveExplosion();
}

void EOLAnim::_RemoveExplosion() {
    if (m_explosion) {
        m_explosion->stopAllActions();
        m_explosion->removeFromParent();
        m_explosion.reset();
    }
}

void EOLAnim::Release() {
    // Called once the board has taken its items away, the light sprites among them.
    _RemoveExplosion();
    if (m_lights) {
        m_lights->stopAllActions();
        m_lights->removeFromParent();
        m_lights.reset();
    }
    m_mode = nullptr;
    m_grid = nullptr;
}
