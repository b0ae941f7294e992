#pragma once

#include <string>

#include "tools/common/Pen.h"

namespace toolkit {

// The line pictograms of buttons and text icons ("menu", "undo", "hint", "trophy", ...), drawn
// in one ink with a dark outline so they read over any background.
class Pictogram {
public:
    // Draws the named pictogram in a square of side size centred on (cx, cy); false when unknown.
    static bool draw(const Pen& pen, const std::string& name, double cx, double cy, double size, const Colour& ink);
};

}  // namespace toolkit
