#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades to 0 from the opacity at the start.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace engine
