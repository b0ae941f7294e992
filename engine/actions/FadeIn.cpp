/*
 * Presets FadeTo's target opacity to 255 and inherits the fading itself. clone and reverse carry
 * over only the duration; reverse yields a FadeOut.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"
#include "engine/core/RefFactory.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->m_to = 255;
    return finishCreate(action, action->initWithDuration(duration));
}

FadeIn* FadeIn::clone() const { return create(m_duration); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(m_duration); }

}  // namespace engine
