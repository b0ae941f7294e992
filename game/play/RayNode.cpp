/*
 * Animates a ray in two stages each frame. SetTarget only stores the goal; update moves the length
 * and opacity towards it, and when either has changed _SetUpSprites cuts the length into
 * texture-sized segments. _UpdateSprites then matches the child sprites to those segments and
 * gives each its part of the current animation frame. The segment and fade flag lists run in
 * parallel and must keep equal sizes.
 */
#include "game/play/RayNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RefFactory.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "game/play/RaySprite.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzRandom.h"

namespace {

// The random start of a ray's animation clock, in seconds.
constexpr float ANIM_TIME_SPREAD = 3.0f;
constexpr float EPSILON = 0.0001f;

// Without save data the full animation runs.
bool ReducedAnimations() { return SaveData::Main != nullptr && SaveData::Main->gamePlayData.graphicsOption != 0; }

}  // namespace

RayNode* RayNode::create(engine::Node* scaleSource) {
    auto* node = new RayNode();
    return engine::finishCreate(node, node->_Init(scaleSource));
}

bool RayNode::_Init(engine::Node* scaleSource) {
    if (!init()) {
        return false;
    }
    setName("RayNode");
    m_grid = scaleSource;
    // A random start keeps rays from showing the same animation frame in step.
    m_animTime = kzRandom::Global->ExtractUnit() * ANIM_TIME_SPREAD;
    setVisible(false);
    scheduleUpdate();
    return true;
}

void RayNode::SetTarget(const RayInfo& target) {
    m_targetLength = target.length;
    m_fullLength = target.endLength;
    m_reachesEdge = target.reachesEdge;
}

void RayNode::update(float dt) {
    // Speeds are divided by the board scale: at scale 2 a ray grows 15 cells per second instead of
    // 30.
    const float scale = m_grid != nullptr && m_grid->getScale() > 0 ? m_grid->getScale() : 1.0f;
    const float oldLength = m_length;
    if (m_length < m_targetLength) {
        m_length = std::min(m_targetLength, m_length + INC_SPEED * dt / scale);
    } else if (m_targetLength != 0 && m_length > m_targetLength) {
        m_length = std::max(m_targetLength, m_length - DEC_SPEED * dt / scale);
    }
    const float target = m_forceHidden || m_targetLength == 0 ? 0.0f : 1.0f;
    const float oldOpacity = m_opacity;
    if (m_opacity < target) {
        m_opacity = std::min(1.0f, m_opacity + INC_OPACITY * dt);
    } else if (m_opacity > target) {
        m_opacity = std::max(target, m_opacity - DEC_OPACITY * dt);
    }
    if (m_opacity != oldOpacity || m_length != oldLength) {
        _SetUpSprites();
    }
    if (!ReducedAnimations()) {
        m_animTime += dt;
    }
    // The sprite list is tested too, so that after the segments are cleared one more pass removes
    // the leftover sprites.
    if (!m_segments.empty() || !m_sprites.empty()) {
        _UpdateSprites();
    }
}

// Cuts the ray into pieces of at most one texture unit and splits the last one where the edge fade
// starts. Length 5 of 5 cells is 1.25 units with 0.075 fading: the pieces are 1, 0.175 and a
// fading 0.075. At length 4 of 5 the fade stretch is not reached yet, so the single piece stays
// plain.
void RayNode::ComputeSegments(float length, float fullLength, bool reachesEdge, std::vector<float>& segments,
                              std::vector<bool>& fadeFlags) {
    segments.clear();
    fadeFlags.clear();
    float left = length * UNITS_PER_CELL;
    const float fading = left - (fullLength - EDGE_FADE_CELLS) * UNITS_PER_CELL;
    const bool fade = fading > 0 && reachesEdge;
    while (left > EPSILON) {
        const float piece = std::min(left, 1.0f);
        left -= piece;
        if (fade && left <= EPSILON) {
            // When the last piece is no longer than the fading stretch, it fades as a whole;
            // splitting it would leave an empty or negative piece.
            if (piece > fading + EPSILON) {
                segments.push_back(piece - fading);
                fadeFlags.push_back(false);
                segments.push_back(fading);
            } else {
                segments.push_back(piece);
            }
            fadeFlags.push_back(true);
        } else {
            segments.push_back(piece);
            fadeFlags.push_back(false);
        }
    }
}

void RayNode::_SetUpSprites() {
    // The exact comparison with 0 works because update clamps the opacity to its target. Resetting
    // the length makes the ray grow from the light again; while it is force-hidden, this undoes
    // the growth of each frame.
    if (m_length <= 0 || m_opacity == 0) {
        m_segments.clear();
        m_fadeFlags.clear();
        m_length = 0;
        setVisible(false);
        return;
    }
    setVisible(true);
    ComputeSegments(m_length, m_fullLength, m_reachesEdge, m_segments, m_fadeFlags);
}

void RayNode::_UpdateSprites() {
    engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(ANIMATION);
    if (animation == nullptr || animation->getFrameCount() == 0 || animation->getDelayPerUnit() <= 0) {
        return;
    }
    const auto index = static_cast<size_t>(m_animTime / animation->getDelayPerUnit()) % animation->getFrameCount();
    engine::SpriteFrame* frame = animation->getFrame(index);
    if (frame == nullptr) {
        return;
    }
    while (m_sprites.size() < m_segments.size()) {
        RaySprite* sprite = RaySprite::createWithSpriteFrame(frame);
        if (sprite == nullptr) {
            // Leaving here keeps the loop below from indexing past the end of m_sprites.
            return;
        }
        sprite->setAnchorPoint(engine::Vec2(0, 0.5f));
        addChild(sprite);
        m_sprites.push_back(sprite);
    }
    while (m_sprites.size() > m_segments.size()) {
        // The vector holds plain pointers to child nodes, so the sprite is detached before its
        // entry is dropped.
        m_sprites.back()->removeFromParent();
        m_sprites.pop_back();
    }
    const engine::Rect& whole = frame->getRect();
    const auto opacity = static_cast<std::uint8_t>(m_opacity * 255);
    float sum = 0;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        RaySprite* sprite = m_sprites[i];
        if (sprite->getSpriteFrame() != frame) {
            sprite->setSpriteFrame(frame);
        }
        // Each piece continues the texture where the previous one ended. In the split example the
        // sums are 0, 1 and 1.175, so the fading piece starts 0.175 into the frame.
        const float frac = sum - std::floor(sum);
        const engine::Rect rect(whole.origin.x + frac * whole.size.width, whole.origin.y,
                                whole.size.width * m_segments[i], whole.size.height);
        if (!(sprite->getTextureRect() == rect)) {
            sprite->setTextureRect(rect);
        }
        sprite->SetFadeEnd(m_fadeFlags[i]);
        if (sprite->getOpacity() != opacity) {
            sprite->setOpacity(opacity);
        }
        sprite->setPositionX(sum * whole.size.width);
        sum += m_segments[i];
    }
}
