/*
 * Presets FadeTo's target opacity to 0 and inherits the fading itself. clone and reverse carry
 * over only the duration; reverse yields a FadeIn.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"
#include "engine/core/RefFactory.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->m_to = 0;
    return finishCreate(action, action->initWithDuration(duration));
}

FadeOut* FadeOut::clone() const { return create(m_duration); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(m_duration); }

}  // namespace engine
