/*
 * Turns a timer and two usage counts into zero, one or two lines of advice for the strip. Update
 * advances the timer and a board change zeroes it, and nearly every strip method calls _Refresh
 * first, so the answer matches the timer even between updates.
 */
#include "game/play/TutorialHintShowErrors.h"

#include <vector>

#include "game/play/Hint.h"
#include "game/play/Instructions.h"
#include "game/progress/LevelStats.h"
#include "game/progress/SaveData.h"
#include "kzlib/loc/kzLoc.h"

// The statistics are borrowed and must outlive this object.
TutorialHintShowErrors::TutorialHintShowErrors(LevelStats& stats)
    : m_stats(&stats), m_instructions(std::make_unique<Instructions>()) {}

TutorialHintShowErrors::~TutorialHintShowErrors() = default;

void TutorialHintShowErrors::Update(float dt) {
    m_timer += dt;
    _Refresh();
}

void TutorialHintShowErrors::_Refresh() {
    bool hint = false;
    bool showErrors = false;
    if (m_timer > SUGGESTION_DELAY) {
        const SaveData* save = SaveData::Main;
        // Without a save the lifetime counts read as 0, and the current statistics alone decide.
        const int hintsUsed = save != nullptr ? save->gamePlayData.nbHintsUsed : 0;
        const int showErrorsUsed = save != nullptr ? save->gamePlayData.nbShowErrorsUsed : 0;
        hint = hintsUsed <= 0 && m_stats->hints == 0;
        showErrors = showErrorsUsed <= 0 && m_stats->showErrors == 0;
    }
    // The items are rebuilt only when a suggestion appears or disappears, not on every call.
    if (hint == m_suggestHint && showErrors == m_suggestShowErrors) {
        return;
    }
    m_suggestHint = hint;
    m_suggestShowErrors = showErrors;
    m_instructions->Clear();
    std::vector<InstructionsItem> items;
    if (showErrors) {
        items.push_back({Hint::LocReplace(kzLoc::GetText("tutoshowerrors"), CT_LIGHT, false), nullptr});
    }
    if (hint) {
        items.push_back({Hint::LocReplace(kzLoc::GetText("tutohint"), CT_LIGHT, false), nullptr});
    }
    if (!items.empty()) {
        m_instructions->SetItems(items);
        // New items can arrive between two Layout calls, so they are placed in the last rectangle
        // received.
        m_instructions->Layout(m_layoutRect);
    }
}

void TutorialHintShowErrors::Show(const std::string&) {
    _Refresh();
    m_instructions->Activate(0, true);
}

void TutorialHintShowErrors::Hide(const std::string&) { m_instructions->DeActivate(0, true); }

float TutorialHintShowErrors::ComputeMaxViewportHeight(float width, float maxHeight) {
    _Refresh();
    // The trial rectangle is not stored, which keeps m_layoutRect at the strip's real place.
    return m_instructions->Layout(engine::Rect(0, 0, width, maxHeight));
}

void TutorialHintShowErrors::Layout(const engine::Rect& rect) {
    _Refresh();
    m_layoutRect = rect;
    m_instructions->Layout(rect);
}

bool TutorialHintShowErrors::WantsToBeDisplayed() {
    _Refresh();
    return m_instructions->HasItems();
}
