/*
 * Shows one sprite frame as two bar timers, a bottom and a top part, that share its height between
 * them. Creation builds both parts from the same frame and sets the first split; SetPercentage
 * then moves the border. It reads m_parts by position, bottom first, so it needs an init that
 * succeeded.
 */
#include "kzlib/ui/BiSprite.h"

#include "engine/core/RefFactory.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzLog.h"

BiSprite* BiSprite::createWithSpriteFrameName(const std::string& frame, float fraction) {
    auto* sprite = new BiSprite();
    return engine::finishCreate(sprite, sprite->initWithSpriteFrameName(frame, fraction));
}

bool BiSprite::initWithSpriteFrameName(const std::string& frame, float fraction) {
    if (!Node::init()) {
        return false;
    }
    setName("BiSprite");
    engine::ProgressTimer* bottom = _CreatePart(frame, "bottom", 0);
    engine::ProgressTimer* top = _CreatePart(frame, "top", 1);
    // Both parts are checked before either is added, so m_parts holds two parts or none.
    if (bottom == nullptr || top == nullptr) {
        kzLogError("BiSprite: no sprite frame %s", frame.c_str());
        return false;
    }
    for (engine::ProgressTimer* part : {bottom, top}) {
        addChild(part);
        m_parts.push_back(part);
    }
    SetPercentage(fraction);
    return true;
}

engine::ProgressTimer* BiSprite::_CreatePart(const std::string& frame, const char* name, float midpointY) {
    engine::ProgressTimer* part = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(frame));
    if (part == nullptr) {
        return nullptr;
    }
    part->setName(name);
    part->setType(engine::ProgressTimer::Type::Bar);
    // The bar changes in height only, and the midpoint fixes the edge it grows from: 0 is the
    // bottom, 1 the top.
    part->setBarChangeRate({0, 1});
    part->setMidpoint({0.5f, midpointY});
    return part;
}

void BiSprite::SetPercentage(float fraction) {
    // The two shares add up to 100: a fraction of 0.25 shows the lower 25 percent in the bottom
    // part and the upper 75 in the top one.
    m_parts[0]->setPercentage(100 * fraction);
    m_parts[1]->setPercentage(100 * (1 - fraction));
}

void BiSprite::SetColor(const engine::Color3B& color) {
    for (engine::ProgressTimer* part : m_parts) {
        part->setColor(color);
    }
}
