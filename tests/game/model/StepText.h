#pragma once

#include <string>
#include <vector>

#include "game/model/SolveStep.h"

// Solver steps as short text, so a test can state them in one line:
// "l@2,0[c0,0 R0]" is a not-a-light mark on (2,0) resting on the cell (0,0) and the row 0.
namespace steptext {

inline std::string Describe(const SolveStep& step) {
    std::string text(1, static_cast<char>(step.type));
    text += '@';
    text += std::to_string(step.coords.x);
    text += ',';
    text += std::to_string(step.coords.y);
    text += '[';
    for (size_t i = 0; i < step.helpers.size(); ++i) {
        const HelperItem& helper = step.helpers[i];
        if (i > 0) {
            text += ' ';
        }
        if (helper.kind == HelperItem::CELL) {
            text += 'c';
            text += std::to_string(helper.coords.x);
            text += ',';
            text += std::to_string(helper.coords.y);
        } else {
            text += helper.rcKind;
            text += std::to_string(helper.rcIndex);
        }
    }
    text += ']';
    return text;
}

inline std::string Describe(const std::vector<SolveStep>& steps) {
    std::string text;
    for (const SolveStep& step : steps) {
        if (!text.empty()) {
            text += ' ';
        }
        text += Describe(step);
    }
    return text;
}

}  // namespace steptext
