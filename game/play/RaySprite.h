#pragma once

#include "engine/widgets/Sprite.h"

// A segment of a ray: a sprite whose far end can be made transparent, so a ray that leaves
// the board fades out instead of stopping at a hard edge.
class RaySprite : public engine::Sprite {
public:
    static RaySprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    void SetFadeEnd(bool fade);
    bool GetFadeEnd() const { return m_fadeEnd; }
    // Re-colours the corners after a change of the fade flag.
    void RefreshColor() { updateColor(); }

protected:
    RaySprite() = default;
    void updateColor() override;

private:
    bool m_fadeEnd = false;
};
