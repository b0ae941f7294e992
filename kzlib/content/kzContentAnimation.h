#pragma once

#include <string>

#include "kzlib/content/kzContent.h"

// A frame animation made of sprite frames that a sheet has already put into the sprite-frame
// cache: "name/name_0000.png" on (or three digits), every frame, every second or every fourth.
class kzContentAnimation : public kzContent {
public:
    // speed 1 plays one frame per 1/60 s; ping-pong plays forward and back without repeating
    // the ends.
    kzContentAnimation(const char* name, float speed, bool pingPong, bool keep);

    void Load() override;
    void Unload() override;

    std::string _GenSpriteFrameName(int n) const;
    // The animation cache's name: the part of the name after its last "/".
    std::string _GetAnimName() const;

private:
    bool _HasFrame(int n) const;

    float m_speed;
    bool m_pingPong;
    // Found once, kept for every later load.
    bool m_threeDigits = false;
};
