/*
 * Shows a scene tree for debugging, as log lines and as shapes drawn over the screen. LogHierarchy
 * starts printAllChildrenTypes at depth 0, which clears the old shapes, then logs and draws each
 * node it accepts before going down to its children. The text comes from GenerateNodeInfos and the
 * shapes from DrawNodeShapes, both of which take the world box from GetWorldBoundingBox.
 * PlaceRelativeDBG stands apart: it places a node and lets a debug variable place it again later.
 */
#include <cstdio>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/debug/kzDebugVar.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutable.h"

namespace kzScenix {

namespace {

constexpr size_t MAX_NODE_INFO_LENGTH = 1023;
const engine::Vec2 PLACE_REL_MINIMUM(-0.1f, -0.1f);
const engine::Vec2 PLACE_REL_MAXIMUM(1.1f, 1.1f);
constexpr float BOX_FILL_ALPHA = 0.1f;
constexpr float LAYOUT_POSITION_RADIUS = 10;
constexpr unsigned LAYOUT_POSITION_SEGMENTS = 10;
constexpr float ANCHOR_RADIUS = 7;
// Three segments make the anchor's mark a triangle, which sets it apart from the ten-sided mark of
// the layout position.
constexpr unsigned ANCHOR_SEGMENTS = 3;
const engine::Color4F WHITE(1, 1, 1, 1);
const engine::Color4F GREY(0.5f, 0.5f, 0.5f, 1);
const engine::Color4F RED(1, 0, 0, 1);

// One colour a depth, so that nested boxes tell apart.
engine::Color4F DepthColour(int depth) {
    static const engine::Color4F COLOURS[] = {RED, engine::Color4F(0, 1, 0, 1), engine::Color4F(0, 0, 1, 1),
                                              engine::Color4F(1, 1, 0, 1), engine::Color4F(1, 0, 1, 1)};
    // The colours repeat after five levels, so depth 5 is red again like depth 0. The depth must
    // not be negative, because the remainder would then index before the table.
    return COLOURS[depth % 5];
}

engine::Color4F Faint(engine::Color4F colour) {
    colour.a = BOX_FILL_ALPHA;
    return colour;
}

// Two lines across the screen at the edges of a span of the safe area around a position.
void DrawSpan(float position, float pivot, float span, bool vertical, const engine::Color4F& colour,
              const kzGraphics& graphics) {
    // The pivot says which share of the span lies before the position: position 400, pivot 0.5 and
    // span 200 give lines at 300 and 500.
    const float from = position - pivot * span;
    for (const float at : {from, from + span}) {
        if (vertical) {
            kzDebug::DrawLine(engine::Vec2(at, 0), engine::Vec2(at, graphics.fullResolution.height), colour);
        } else {
            kzDebug::DrawLine(engine::Vec2(0, at), engine::Vec2(graphics.fullResolution.width, at), colour);
        }
    }
}

// The safe area, where the layout puts the node, and the spans its ideal and largest sizes give.
void DrawLayoutGuides(const kzUILayout& layout) {
    // The guides need the screen's measures, so nothing is drawn until the graphics object exists.
    const kzGraphics* graphics = kzGraphics::Get();
    if (graphics == nullptr) {
        return;
    }
    const engine::Vec2& origin = graphics->origin;
    const engine::Size& safe = graphics->resolution;
    kzDebug::DrawRect(engine::Rect(origin.x, origin.y, safe.width, safe.height), WHITE, engine::Color4F());
    // Pos is a fraction of the safe area, counted from its origin: with origin 40, width 1000 and
    // Pos.x 0.5 the mark stands at x 540.
    const engine::Vec2 position(origin.x + layout.Pos.x * safe.width, origin.y + layout.Pos.y * safe.height);
    kzDebug::DrawCircle(position, GREY, LAYOUT_POSITION_RADIUS, LAYOUT_POSITION_SEGMENTS);
    // Sizes are fractions of the safe area as well. Each axis is tested on its own, and a size of
    // zero or less draws no lines. Ideal sizes are grey, largest sizes red.
    if (layout.IdealSize.width > 0) {
        DrawSpan(position.x, layout.Piv.x, layout.IdealSize.width * safe.width, true, GREY, *graphics);
    }
    if (layout.IdealSize.height > 0) {
        DrawSpan(position.y, layout.Piv.y, layout.IdealSize.height * safe.height, false, GREY, *graphics);
    }
    if (layout.MaxSize.width > 0) {
        DrawSpan(position.x, layout.Piv.x, layout.MaxSize.width * safe.width, true, RED, *graphics);
    }
    if (layout.MaxSize.height > 0) {
        DrawSpan(position.y, layout.Piv.y, layout.MaxSize.height * safe.height, false, RED, *graphics);
    }
}

// Mode 1: the node's world box; mode 2 also its layout guides, its position and its anchor.
void DrawNodeShapes(engine::Node* node, int depth, DebugDrawMode mode) {
    const engine::Color4F colour = DepthColour(depth);
    // The box is converted through the parent, so a node without one gets an empty box and no
    // outline.
    const engine::Rect box = node->getParent() != nullptr ? GetWorldBoundingBox(node) : engine::Rect();
    if (box.size.width > 0 || box.size.height > 0) {
        kzDebug::DrawRect(box, colour, Faint(colour));
    }
    if (mode != DEBUG_DRAW_LAYOUTS) {
        return;
    }
    if (const kzUILayoutable* layoutable = ConvertToLayoutable(node)) {
        // A layoutable node may have no current layout; it then still gets its position and anchor
        // marks below.
        if (const kzUILayout* layout = layoutable->_GetCurrentLayout()) {
            DrawLayoutGuides(*layout);
        }
    }
    const engine::Node* parent = node->getParent();
    // The two points start in different spaces: the position belongs to the parent's space and is
    // converted by the parent, while the anchor lies in the node's own space and is converted by
    // the node.
    const engine::Vec2 position =
        parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    const engine::Vec2 anchor = node->convertToWorldSpace(node->getAnchorPointInPoints());
    kzDebug::DrawPoint(position, colour);
    kzDebug::DrawCircle(anchor, Faint(colour), ANCHOR_RADIUS, ANCHOR_SEGMENTS);
}

void RemovePrefix(std::string& text, const std::string& prefix) {
    // The comparison stops at the end of a shorter text, so a text shorter than the prefix is left
    // as it is.
    if (text.compare(0, prefix.size(), prefix) == 0) {
        text.erase(0, prefix.size());
    }
}

}  // namespace

void PlaceRelativeDBG(engine::Node* parent, engine::Node* child, const engine::Vec2& f) {
    PlaceRelative(parent, child, f);
    // The node the table finds again by its path is in the scene: its parent is the one to
    // place it in (the one given may be gone by then).
    kzDebugVar<engine::Vec2> var(child, "PlaceRel", f, [](engine::Node* node, engine::Vec2 value) {
        if (engine::Node* owner = node->getParent()) {
            PlaceRelative(owner, node, value);
        }
    });
    var.Get()->minimum = PLACE_REL_MINIMUM;
    var.Get()->maximum = PLACE_REL_MAXIMUM;
}

std::string ComputeNodeClassName(const engine::Node* node) {
    // Asking typeid about the object, not the pointer, names the derived class. The node must not
    // be null.
    std::string name = engine::demangledTypeName(typeid(*node));
    // The order matters, since only a leading prefix is removed: "class engine::Sprite" becomes
    // "engine::Sprite" and then "Sprite".
    RemovePrefix(name, "class ");
    RemovePrefix(name, "engine::");
    return name;
}

std::string GenerateNodeInfos(const engine::Node* node) {
    const engine::Rect box = node->getParent() != nullptr ? GetWorldBoundingBox(node) : engine::Rect();
    char text[MAX_NODE_INFO_LENGTH + 1];
    // Text beyond 1023 characters is cut and still terminated. The letter V or H is followed by
    // the opacity in hex, so a visible node at 128 reads "V80". The last two numbers of pos are
    // the local z order and the depth in the tree, and scale shows the x axis only.
    std::snprintf(text, sizeof text,
                  "%s:%s:%c%02x pos(%.1f,%.1f,%d,%d), piv(%.1f, %.1f), cs(%.1f,%.1f), scale(%.1f) "
                  "(bbwrld:(%.1f,%.1f)->(%.1f,%.1f)size(%.1f,%.1f) tag(%d)",
                  node->getName().c_str(), ComputeNodeClassName(node).c_str(), node->isVisible() ? 'V' : 'H',
                  node->getOpacity(), node->getPositionX(), node->getPositionY(), node->getLocalZOrder(),
                  NodeDepth(node), node->getAnchorPoint().x, node->getAnchorPoint().y, node->getContentSize().width,
                  node->getContentSize().height, node->getScaleX(), box.getMinX(), box.getMinY(), box.getMaxX(),
                  box.getMaxY(), box.size.width, box.size.height, node->getTag());
    return text;
}

std::string GenerateNodeInfosShort(const engine::Node* node) {
    char text[MAX_NODE_INFO_LENGTH + 1];
    std::snprintf(text, sizeof text, "%s:%s:%c %.1f,%.1f", node->getName().c_str(), ComputeNodeClassName(node).c_str(),
                  node->isVisible() ? 'V' : 'H', node->getPositionX(), node->getPositionY());
    return text;
}

std::string LogRect(const engine::Rect& rect) {
    char text[128];
    // The casts drop the fraction of each number separately, so the printed size can differ from
    // the printed corners: 0.6 to 10.4 reads as 0 to 10 with size 9.
    std::snprintf(text, sizeof text, "from (%d,%d) to (%d,%d) (size=%d,%d)", static_cast<int>(rect.getMinX()),
                  static_cast<int>(rect.getMinY()), static_cast<int>(rect.getMaxX()), static_cast<int>(rect.getMaxY()),
                  static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
    return text;
}

void LogHierarchy(engine::Node* node, DebugDrawMode mode, bool log, int maxDepth, int minDepth, bool includeHidden,
                  bool flag) {
    printAllChildrenTypes(node, 0, mode, log, maxDepth, minDepth, includeHidden, flag);
}

// The shapes go to the debug manager's shape layer, which exists while the overlay is shown.
std::vector<engine::Node*> printAllChildrenTypes(engine::Node* node, int depth, DebugDrawMode mode, bool log,
                                                 int maxDepth, int minDepth, bool includeHidden, bool flag) {
    // A negative maxDepth sets no limit. A hidden node is refused together with its whole subtree
    // unless includeHidden is set.
    if (node == nullptr || !(maxDepth < 0 || depth <= maxDepth) || !(includeHidden || node->isVisible())) {
        return {};
    }
    // minDepth only silences the upper levels and the walk still passes through them: minDepth 1
    // with maxDepth 2 reports levels 1 and 2.
    const bool fromMinDepth = minDepth == -1 || depth >= minDepth;
    if (log && fromMinDepth) {
        kzLog("", "%s %02d %s", std::string(static_cast<size_t>(depth), ' ').c_str(), depth,
              GenerateNodeInfos(node).c_str());
    }
    // Only the starting call clears, and it does so before drawing; clearing at deeper levels
    // would wipe the shapes of the parents just drawn. This also happens when the mode draws
    // nothing.
    if (depth == 0) {
        kzDebug::ClearDebugShapes();
    }
    if (mode != DEBUG_DRAW_NONE && kzDebug::Get() != nullptr && fromMinDepth) {
        DrawNodeShapes(node, depth, mode);
    }
    for (engine::Node* child : node->getChildren()) {
        printAllChildrenTypes(child, depth + 1, mode, log, maxDepth, minDepth, includeHidden, flag);
    }
    // The list is empty on every path; the results of the walk are its log lines and shapes.
    return {};
}

}  // namespace kzScenix
