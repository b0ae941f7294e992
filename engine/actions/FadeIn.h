#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades to 255 from the opacity at the start.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace engine
