#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/assetgen/ArtEntry.h"
#include "tools/common/Pen.h"

namespace assetgen {

// What a painter is asked to draw: one picture of an entry, in standard-definition units on a
// canvas of width x height (the pen is already scaled to the output's pixels).
struct PaintJob {
    const ArtEntry& entry;
    double width;
    double height;
    int index = 0;         // frame of an animation
    double t = 0;          // index / count: the loop's phase
    bool pressed = false;  // the "_down" picture of a button
};

// Returns false (after logging why) when the entry's parameters make no sense to it.
using Painter = std::function<bool(const toolkit::Pen& pen, const PaintJob& job)>;

// The painters by name, as the art catalogue refers to them.
class PainterRegistry {
public:
    void add(const std::string& name, Painter painter);
    const Painter* find(const std::string& name) const;

    // Every painter of the game's art.
    static const PainterRegistry& standard();

private:
    std::map<std::string, Painter> m_painters;
};

void addBoardPainters(PainterRegistry& registry);
void addInterfacePainters(PainterRegistry& registry);
void addMenuPainters(PainterRegistry& registry);
void addPicturePainters(PainterRegistry& registry);

}  // namespace assetgen
