/*
 * Switches a mode that compares the board once, at the moment it is turned on, and puts the
 * verdict and a hint text into the instructions strip. SetOn does the work; Show and Hide only
 * activate the strip, and Hide also turns the mode off.
 */
#include "game/play/ShowErrors.h"

#include <vector>

#include "game/play/GMGame.h"
#include "game/play/Hint.h"
#include "game/play/Instructions.h"
#include "game/progress/LevelStats.h"
#include "game/progress/SaveRanges.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzMenuItemSprite.h"

ShowErrors::ShowErrors(Hint& hint, LevelStats& stats)
    : m_instructions(std::make_unique<Instructions>()), m_hint(&hint), m_stats(&stats) {}

ShowErrors::~ShowErrors() = default;

void ShowErrors::SetOn(bool on, bool countUse) {
    // Repeating the current state neither counts another use nor rebuilds the text.
    if (on == m_on) {
        return;
    }
    m_on = on;
    if (m_button != nullptr) {
        m_button->SetForceSelected(on);
    }
    if (!on) {
        return;
    }
    if (countUse) {
        m_stats->showErrors = SaveRanges::Increment(m_stats->showErrors);
    }
    m_hint->Show(false, HINT_BUTTON, nullptr);
    Level* level = m_hint->GetGame() != nullptr ? m_hint->GetGame()->GetLevel() : nullptr;
    // Without a game or level the board counts as having no errors.
    const bool clean = level == nullptr || Hint::GetErrorCells(level, -1).empty();
    std::vector<InstructionsItem> items{
        {kzLoc::GetText(clean ? "showerrors_ok" : "showerrors_nok"), nullptr},
        {Hint::LocReplace(kzLoc::GetText("tutohint"), CT_LIGHT, false), nullptr},
    };
    m_instructions->Clear();
    m_instructions->SetItems(items);
    // New items need a layout pass, so the last rectangle received is used again.
    m_instructions->Layout(m_layoutRect);
}

void ShowErrors::Show(const std::string&) { m_instructions->Activate(0, true); }

void ShowErrors::Hide(const std::string&) {
    SetOn(false, false);
    m_instructions->DeActivate(0, true);
}

void ShowErrors::Layout(const engine::Rect& rect) {
    m_layoutRect = rect;
    m_instructions->Layout(rect);
}
