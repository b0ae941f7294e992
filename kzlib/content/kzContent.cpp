/*
 * Base behaviour of a content: Load finishes at once, and subclasses that take longer override it
 * and set the state themselves.
 */
#include "kzlib/content/kzContent.h"

#include <algorithm>

kzContent::kzContent(const char* name, bool keep, float duration)
    : m_name(name != nullptr ? name : ""), m_duration(duration), m_keep(keep) {}

void kzContent::Load() {
    m_elapsed = 0;
    m_state = LOADED;
}

void kzContent::LoadUpdate(float dt) { m_elapsed += dt; }

void kzContent::Unload() { m_state = UNLOADED; }

bool kzContent::IsLoaded() { return m_state == LOADED; }

void kzContent::FullLoad() {
    Load();
    while (!IsLoaded()) {
        LoadUpdate(0);
    }
}

int kzContent::GetNbLoadSteps() const {
    if (m_duration == 0) {
        return 1;
    }
    // Rounds down: 0.55 s makes 5 steps.
    return static_cast<int>(m_duration / STEP_TIME);
}

int kzContent::GetCurLoadStep() const {
    const int last = m_duration == 0 ? 0 : GetNbLoadSteps() - 1;
    // Loading longer than expected holds at the last step: index 4 of 5.
    return std::min(static_cast<int>(m_elapsed / STEP_TIME), last);
}
