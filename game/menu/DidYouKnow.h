#pragma once

#include <string>
#include <vector>

#include "game/menu/DYKLocId.h"
#include "kzlib/content/kzContent.h"

// The did-you-know tips of the end-of-level screen, read once from the tips file at start-up.
class DidYouKnow : public kzContent {
public:
    static constexpr const char* FILE_NAME = "didyouknow/didyouknow.json.kzz";

    DidYouKnow();

    void Load() override;
    // Parses the tips file's text; false, with no tips, when it is no tips file.
    bool _Parse(const std::string& text);

    // A tip sentence ready to show; empty when there is no tip to show.
    std::string GetRandomText();
    // The tip to show, recorded in the save's recent tips.
    unsigned _GetRandomDYKId();

    std::vector<DYKLocId>& GetTips() { return m_tips; }

private:
    std::vector<DYKLocId> m_tips;
};
