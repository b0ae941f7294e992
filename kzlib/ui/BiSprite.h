#pragma once

#include <string>
#include <vector>

#include "engine/core/Color3B.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgressTimer;
}

// One sprite frame drawn as two stacked bars: the bottom part fills f of the picture up from
// its bottom edge, the top part the remaining 1 - f down from its top edge, so together they
// show the whole picture with the split line at f. Each part is a child a caller can tint or
// animate.
class BiSprite : public engine::Node {
public:
    // Autoreleased; null when the frame is not in the sprite-frame cache.
    static BiSprite* createWithSpriteFrameName(const std::string& frame, float fraction);
    bool initWithSpriteFrameName(const std::string& frame, float fraction);

    // fraction from 0 to 1.
    void SetPercentage(float fraction);
    void SetColor(const engine::Color3B& color);

    // The bottom part, then the top part.
    const std::vector<engine::ProgressTimer*>& GetParts() const { return m_parts; }

private:
    BiSprite() = default;

    engine::ProgressTimer* _CreatePart(const std::string& frame, const char* name, float midpointY);

    std::vector<engine::ProgressTimer*> m_parts;
};
