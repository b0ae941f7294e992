#pragma once

#include <string>
#include <vector>

#include "game/model/SolveStep.h"

// Solver steps as short text, so a test can state them in one line:
// "l@2,0[c0,0 R0]" is a not-a-light mark on (2,0) resting on the cell (0,0) and the row 0.
namespace steptext {

inline std::string Describe(const SolveStep& step) {
    std::string text = std::string(1, static_cast<char>(step.type)) + "@" + std::to_string(step.coords.x) + "," +
                       std::to_string(step.coords.y) + "[";
    for (size_t i = 0; i < step.helpers.size(); ++i) {
        const HelperItem& helper = step.helpers[i];
        text += i > 0 ? " " : "";
        if (helper.kind == HelperItem::CELL) {
            text += "c" + std::to_string(helper.coords.x) + "," + std::to_string(helper.coords.y);
        } else {
            text += std::string(1, helper.rcKind) + std::to_string(helper.rcIndex);
        }
    }
    return text + "]";
}

inline std::string Describe(const std::vector<SolveStep>& steps) {
    std::string text;
    for (const SolveStep& step : steps) {
        text += (text.empty() ? "" : " ") + Describe(step);
    }
    return text;
}

}  // namespace steptext
