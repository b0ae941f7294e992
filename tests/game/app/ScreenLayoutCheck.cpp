/*
 * Turns a node tree into measured world boxes and then tests those boxes against layout rules.
 * Check first walks the visible nodes, which fills m_items and m_titledBoxes, and then runs the
 * rule passes, which read these two and append faults. During the walk a Context handed down by
 * value tells each node which list, box and button it lies in. Lists must be registered before
 * Check, because the walk cuts boxes to them, and so must the allowances, because the rule passes
 * look them up by item path. Items hold plain node pointers, so they are of use only while the
 * tree lives.
 */
#include "tests/game/app/ScreenLayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/Vertex.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/UI.h"

namespace {

// A zero or negative side counts as empty. An empty rect also stands for "no frame" and "nothing
// drawn" in the methods below.
bool IsEmpty(const engine::Rect& r) { return r.size.width <= 0 || r.size.height <= 0; }

// The common part of two boxes; empty when they do not meet.
engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX());
    const float y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::min(a.getMaxY(), b.getMaxY());
    // The comparisons are strict, so boxes that only touch have no common part: x ranges 0..10 and
    // 10..20 give x0 = 10 and x1 = 10, and the result is empty.
    return x1 > x0 && y1 > y0 ? engine::Rect(x0, y0, x1 - x0, y1 - y0) : engine::Rect();
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer, float tolerance) {
    // Each edge may pass by the tolerance: with an outer right edge at 100 and a tolerance of 1,
    // an inner edge at 100.8 is inside and one at 101.5 is not.
    return inner.getMinX() >= outer.getMinX() - tolerance && inner.getMaxX() <= outer.getMaxX() + tolerance &&
           inner.getMinY() >= outer.getMinY() - tolerance && inner.getMaxY() <= outer.getMaxY() + tolerance;
}

// More than the tolerance of overlap on both axes.
bool Overlap(const engine::Rect& a, const engine::Rect& b, float tolerance) {
    const engine::Rect common = Intersection(a, b);
    // Both axes must exceed the tolerance: a shared strip 30 wide and 2 high is no overlap at a
    // tolerance of 2.
    return common.size.width > tolerance && common.size.height > tolerance;
}

// An empty a is replaced instead of united, so a union can start from a default rect without
// drawing the origin into the result.
engine::Rect Merge(const engine::Rect& a, const engine::Rect& b) { return IsEmpty(a) ? b : a.unionWithRect(b); }

engine::Rect QuadBox(const engine::Quad& q) {
    // Taking the extremes of all four corners keeps the size from going negative when a quad is
    // flipped, with its left corners at the right.
    const float x0 = std::min({q.bl.position.x, q.br.position.x, q.tl.position.x, q.tr.position.x});
    const float x1 = std::max({q.bl.position.x, q.br.position.x, q.tl.position.x, q.tr.position.x});
    const float y0 = std::min({q.bl.position.y, q.br.position.y, q.tl.position.y, q.tr.position.y});
    const float y1 = std::max({q.bl.position.y, q.br.position.y, q.tl.position.y, q.tr.position.y});
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

engine::Rect WorldBox(const engine::Node* node, const engine::Rect& local) {
    return node->getNodeToWorldTransform().apply(local);
}

// This is the layout size, not the drawn pixels. Buttons and label frames are measured this way,
// while labels and pictures are measured by what they draw.
engine::Rect ContentBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return WorldBox(node, engine::Rect(0, 0, size.width, size.height));
}

// A node counts as its own descendant; callers that mean only what lies below must exclude the
// node themselves.
bool IsDescendant(const engine::Node* node, const engine::Node* ancestor) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (n == ancestor) {
            return true;
        }
    }
    return false;
}

std::string FrameName(const engine::Sprite* sprite) {
    return sprite->getSpriteFrame() != nullptr
               ? engine::SpriteFrameCache::getInstance().getSpriteFrameName(sprite->getSpriteFrame())
               : "";
}

// The first text of a label below node, to name a button by what it says.
std::string TextBelow(const engine::Node* node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        return label->getString();
    }
    // Depth first in child order. A label with an empty string does not end the search, so a later
    // sibling can still give the name.
    for (const engine::Node* child : node->getChildren()) {
        const std::string text = TextBelow(child);
        if (!text.empty()) {
            return text;
        }
    }
    return "";
}

std::string Shortened(const std::string& text) {
    std::string flat = text;
    // Line breaks become spaces so that a message stays on one line.
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    return flat.size() > 40 ? flat.substr(0, 40) + "..." : flat;
}

// The names of the nearest named ancestors, nearest first.
std::string Where(const engine::Node* node) {
    std::string where;
    int named = 0;
    // Starts at the parent and stops after two names; unnamed nodes do not count. A node under
    // "menu" under "popup" gives: in "menu" < "popup".
    for (const engine::Node* n = node->getParent(); n != nullptr && named < 2; n = n->getParent()) {
        if (!n->getName().empty()) {
            where += (named == 0 ? " in \"" : " < \"") + n->getName() + "\"";
            ++named;
        }
    }
    return where;
}

// Built from the node upwards by prepending, so it reads from the root down. An unnamed sprite
// with frame "star" below an unnamed node below "sky" gives "/sky/star". The allowances are
// searched for in this string.
std::string Path(const engine::Node* node) {
    std::string path;
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        std::string name = n->getName();
        const auto* sprite = dynamic_cast<const engine::Sprite*>(n);
        // Only the item itself borrows its frame's name; an unnamed sprite among the ancestors is
        // left out of the path.
        if (n == node && name.empty() && sprite != nullptr) {
            name = FrameName(sprite);
        }
        if (!name.empty()) {
            path = "/" + name + path;
        }
    }
    return path;
}

// Holds no coordinates: the text becomes part of Fault::what, which has to stay the same while an
// item moves.
std::string Describe(const engine::Node* node, ScreenLayoutCheck::Kind kind) {
    std::ostringstream out;
    switch (kind) {
        case ScreenLayoutCheck::BUTTON: {
            std::string name = node->getName();
            const std::string text = TextBelow(node);
            // The tag is the last resort, when neither a name nor a text tells the button apart.
            if (name.empty() && text.empty()) {
                name = "tag " + std::to_string(node->getTag());
            }
            out << "button \"" << name << "\"";
            if (!text.empty()) {
                out << " saying \"" << Shortened(text) << "\"";
            }
            break;
        }
        case ScreenLayoutCheck::LABEL:
            // The cast relies on kind: only _AddLabel sets LABEL, and it always stores a label as
            // the node.
            out << "label \"" << Shortened(static_cast<const engine::Label*>(node)->getString()) << "\"";
            break;
        case ScreenLayoutCheck::PICTURE: {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            const std::string frame = sprite != nullptr ? FrameName(sprite) : "";
            out << "picture \"" << (frame.empty() ? node->getName() : frame) << "\"";
            break;
        }
    }
    out << Where(node);
    return out.str();
}

std::string Box(const engine::Rect& r) {
    std::ostringstream out;
    // Rounds to whole pixels, so a printed edge can differ from the compared one by up to half a
    // pixel: 10.6 is shown as 11.
    out.precision(0);
    out << std::fixed << "[" << r.getMinX() << ".." << r.getMaxX() << " x " << r.getMinY() << ".." << r.getMaxY()
        << "]";
    return out.str();
}

float WorldScaleY(const engine::Node* node) {
    // The length of the transformed up vector includes the scales of all ancestors and stays right
    // under rotation: turned by 90 degrees, (0, 1) becomes a sideways vector of the same length.
    const engine::Vec2 up = node->getNodeToWorldTransform().applyToVector(engine::Vec2(0, 1));
    return std::hypot(up.x, up.y);
}

// The result is in the node's own space; the caller still has to bring it into world space. An
// empty result means there is nothing to look at.
engine::Rect PictureBox(const engine::Node* node) {
    if (const auto* nine = dynamic_cast<const engine::Scale9Sprite*>(node)) {
        engine::Rect box;
        for (const engine::Quad& quad : nine->getSliceQuads()) {
            box = Merge(box, QuadBox(quad));
        }
        return box;
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        return sprite->getTexture() != nullptr ? QuadBox(sprite->getQuad()) : engine::Rect();
    }
    // For a ProgressTimer this is the full content size, whatever its percentage.
    const engine::Size& size = node->getContentSize();
    return engine::Rect(0, 0, size.width, size.height);
}

}  // namespace

ScreenLayoutCheck::ScreenLayoutCheck(const engine::Rect& window, const engine::Rect& safeArea, float minCapHeight)
    : m_window(window), m_safeArea(safeArea), m_minCapHeight(minCapHeight) {}

// Lists stay registered from one Check to the next. The walk keeps pointers into m_lists, so none
// may be added while it runs.
void ScreenLayoutCheck::AddList(engine::Node* node, const engine::Rect& area) { m_lists.push_back({node, area}); }

std::vector<ScreenLayoutCheck::Fault> ScreenLayoutCheck::Check(engine::Node* root, const engine::Rect& outerFrame) {
    // Each run starts afresh; GetItems therefore shows the items of the last Check only.
    m_items.clear();
    m_titledBoxes.clear();
    _Collect(root, Context());
    for (Item& item : m_items) {
        // Labels with neither button nor box get the outer frame. When that is empty too, their
        // frame stays empty and _CheckLabels skips the fit test.
        if (item.kind == LABEL && IsEmpty(item.frame)) {
            item.frame = outerFrame;
        }
    }
    std::vector<Fault> faults;
    _CheckInsideSafeArea(faults);
    _CheckOverlaps(faults);
    _CheckLabels(faults);
    _CheckBoxes(faults);
    return faults;
}

// The context is a copy, so what a node sets reaches its subtree but not its siblings.
void ScreenLayoutCheck::_Collect(engine::Node* node, Context context) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!node->isVisible()) {
        return;
    }
    // Done before the node is added, so the list's own node is cut to the area as well. A list
    // inside another replaces the outer one.
    for (const List& list : m_lists) {
        if (list.node == node) {
            context.list = &list;
        }
    }
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
        _AddButton(item, context);
        // Set even when _AddButton turned the item down: labels below are still framed by it, and
        // pictures below are still passed over as parts of the button.
        if (dynamic_cast<engine::MenuItemSprite*>(node) != nullptr) {
            context.button = node;
        }
    } else if (auto* label = dynamic_cast<engine::Label*>(node)) {
        _AddLabel(label, context);
    } else if (context.button == nullptr) {
        _AddPicture(node, context);
    }
    // Set after the node itself was added, so it applies to the children only; an inner box
    // replaces the outer one as their frame.
    if (dynamic_cast<engine::Scale9Sprite*>(node) != nullptr) {
        context.box = node;
        if (node->getChildByTag(UI::BOX_HEADER_TAG) != nullptr) {
            m_titledBoxes.push_back(node);
        }
    }
    for (engine::Node* child : node->getChildren()) {
        _Collect(child, context);
    }
}

void ScreenLayoutCheck::_AddButton(engine::MenuItem* item, const Context& context) {
    auto* sprite = dynamic_cast<engine::MenuItemSprite*>(item);
    auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
    // An item that draws nothing (the tap-outside closer of a popup) is no button a player sees,
    // and a menu that does not answer (under a popup's layer) has none to press.
    if (sprite == nullptr || sprite->getNormalImage() == nullptr || !sprite->getNormalImage()->isVisible() ||
        menu == nullptr || !menu->isEnabled()) {
        return;
    }
    Item button;
    button.kind = BUTTON;
    button.node = item;
    if (_Place(button, ContentBox(item), context)) {
        m_items.push_back(button);
    }
}

void ScreenLayoutCheck::_AddLabel(engine::Label* label, const Context& context) {
    const engine::Rect ink = m_ink.LabelInk(*label);
    // A label that is fully transparent or leaves no ink is not seen, so no rule applies to it.
    if (label->getDisplayedOpacity() == 0 || IsEmpty(ink)) {
        return;
    }
    Item item;
    item.kind = LABEL;
    item.node = label;
    // Brings the capital's height to screen size: 20 in the label's own space under a total scale
    // of 0.5 becomes 10.
    item.capHeight = m_ink.CapHeight(*label) * WorldScaleY(label);
    // The button wins over the box: a label on a button inside a box must fit the button.
    if (context.button != nullptr) {
        item.frame = ContentBox(context.button);
    } else if (context.box != nullptr) {
        item.frame = ContentBox(context.box);
    }
    if (_Place(item, WorldBox(label, ink), context)) {
        m_items.push_back(item);
    }
}

void ScreenLayoutCheck::_AddPicture(engine::Node* node, const Context& context) {
    const bool drawn = dynamic_cast<engine::Sprite*>(node) != nullptr ||
                       dynamic_cast<engine::ProgressTimer*>(node) != nullptr;
    // Other nodes are no pictures themselves, but _Collect still goes on to their children.
    if (!drawn || node->getDisplayedOpacity() == 0) {
        return;
    }
    const engine::Rect local = PictureBox(node);
    if (IsEmpty(local)) {
        return;
    }
    Item item;
    item.kind = PICTURE;
    item.node = node;
    if (_Place(item, WorldBox(node, local), context)) {
        m_items.push_back(item);
    }
}

// Keeps the part of box a list shows; false when the window or its list shows none of it.
bool ScreenLayoutCheck::_Place(Item& item, const engine::Rect& box, const Context& context) {
    if (IsEmpty(Intersection(box, m_window))) {
        return false;
    }
    item.box = box;
    // Judged on the whole box, before the list cuts it below.
    item.cut = !Inside(box, m_window, TOLERANCE);
    if (context.list != nullptr) {
        const engine::Rect shown = Intersection(box, context.list->area);
        if (IsEmpty(shown)) {
            return false;
        }
        // Only the height is cut, as lists scroll vertically; the full width stays, so an item
        // sticking out sideways is still found. With an area of y 100..400, a box at y 80..140
        // becomes 100..140 and, showing 40 of its 60, is marked as cut.
        item.box = engine::Rect(box.getMinX(), shown.getMinY(), box.size.width, shown.size.height);
        item.cut = item.cut || shown.size.height < box.size.height - TOLERANCE;
    }
    item.description = Describe(item.node, item.kind);
    item.path = Path(item.node);
    return true;
}

void ScreenLayoutCheck::_CheckInsideSafeArea(std::vector<Fault>& faults) const {
    for (const Item& item : m_items) {
        // Tests the box as cut by _Place, so the part of an item scrolled past its list's top or
        // bottom does not count.
        if (!Inside(item.box, m_safeArea, TOLERANCE) && !_OutsideAllowed(item)) {
            const std::string what = item.description + " leaves the safe area";
            faults.push_back({what, what + " " + Box(m_safeArea) + ": " + Box(item.box)});
        }
    }
}

void ScreenLayoutCheck::_CheckOverlaps(std::vector<Fault>& faults) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& a = m_items[i];
        if (a.kind == PICTURE) {
            continue;
        }
        for (std::size_t j = 0; j < m_items.size(); ++j) {
            const Item& b = m_items[j];
            // The second item must be a button. Two buttons are compared once, with j after i, but
            // a label is compared with the buttons on both sides of it: for button 0, label 1,
            // button 2 the pairs are 0-2, 1-0 and 1-2.
            if (b.kind != BUTTON || j == i || (a.kind == BUTTON && j < i)) {
                continue;
            }
            // A label lies over its own button by design.
            if (a.kind == LABEL && IsDescendant(a.node, b.node)) {
                continue;
            }
            if (Overlap(a.box, b.box, OVERLAP_TOLERANCE) && !_OverlapAllowed(a, b)) {
                faults.push_back({a.description + " overlaps " + b.description,
                                  a.description + " " + Box(a.box) + " overlaps " + b.description + " " + Box(b.box)});
            }
        }
    }
}

void ScreenLayoutCheck::_CheckLabels(std::vector<Fault>& faults) {
    for (const Item& label : m_items) {
        if (label.kind != LABEL) {
            continue;
        }
        if (!IsEmpty(label.frame) && !Inside(label.box, label.frame, TOLERANCE)) {
            faults.push_back({label.description + " runs past its frame",
                              label.description + " " + Box(label.box) + " runs past its frame " + Box(label.frame)});
        }
        if (label.capHeight < m_minCapHeight) {
            std::ostringstream out;
            out.precision(1);
            out << std::fixed << label.description << " is too small to read: capitals " << label.capHeight
                << " px, at least " << m_minCapHeight;
            faults.push_back({label.description + " is too small to read", out.str()});
        }
        // These faults carry no boxes, so the message is the same as what.
        for (const std::string& fault : m_text.Check(*static_cast<const engine::Label*>(label.node))) {
            const std::string what = label.description + ": " + fault;
            faults.push_back({what, what});
        }
    }
}

void ScreenLayoutCheck::_CheckBoxes(std::vector<Fault>& faults) const {
    // A box partly scrolled away may show its frame without its content.
    std::vector<const Item*> shown;
    for (engine::Node* box : m_titledBoxes) {
        // A titled box without an item, for example one wholly outside the window, is passed over.
        // The pointers kept in shown stay valid because m_items does not change while the rules
        // run.
        const auto item = std::find_if(m_items.begin(), m_items.end(),
                                       [&](const Item& i) { return i.node == box && !i.cut; });
        if (item != m_items.end()) {
            shown.push_back(&*item);
        }
    }
    for (const Item* box : shown) {
        _CheckBoxShows(*box, faults);
    }
    // Boxes of one parent standing side by side are one row: their titles are on one line.
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Item& a = *shown[i];
            const Item& b = *shown[j];
            // Same parent and overlapping heights make a row: y 0..100 and 90..190 do, while
            // 0..100 and 100..200 are stacked.
            const bool row = a.node->getParent() == b.node->getParent() && a.box.getMinY() < b.box.getMaxY() &&
                             b.box.getMinY() < a.box.getMaxY();
            // The header child exists, since _Collect takes only boxes that have one into
            // m_titledBoxes.
            const float titleA = ContentBox(a.node->getChildByTag(UI::BOX_HEADER_TAG)).getMidY();
            const float titleB = ContentBox(b.node->getChildByTag(UI::BOX_HEADER_TAG)).getMidY();
            if (row && std::abs(titleA - titleB) > TOLERANCE) {
                const std::string what = a.description + " and " + b.description + " stand side by side";
                faults.push_back({what, what + " with their titles at different heights: " + Box(a.box) + " " +
                                            Box(b.box)});
            }
        }
    }
}

void ScreenLayoutCheck::_CheckBoxShows(const Item& box, std::vector<Fault>& faults) const {
    const engine::Node* title = box.node->getChildByTag(UI::BOX_HEADER_TAG);
    const bool shows = std::any_of(m_items.begin(), m_items.end(), [&](const Item& item) {
        // IsDescendant counts the node itself, hence the separate test for the box, while the
        // title is ruled out together with its subtree. Only collected items count, so a box whose
        // other children are all hidden shows nothing.
        return item.node != box.node && IsDescendant(item.node, box.node) && !IsDescendant(item.node, title);
    });
    if (!shows) {
        const std::string what = box.description + " titled \"" + TextBelow(title) + "\" shows nothing else";
        faults.push_back({what, what});
    }
}

// Tried both ways round, because the order of a and b depends on kind and walk order, not on how
// the allowance names them.
bool ScreenLayoutCheck::_OverlapAllowed(const Item& a, const Item& b) const {
    const auto matches = [](const Item& item, const std::string& name) {
        return item.path.find(name) != std::string::npos;
    };
    return std::any_of(m_allowedOverlaps.begin(), m_allowedOverlaps.end(), [&](const AllowedOverlap& allowed) {
        return (matches(a, allowed.first) && matches(b, allowed.second)) ||
               (matches(a, allowed.second) && matches(b, allowed.first));
    });
}

bool ScreenLayoutCheck::_OutsideAllowed(const Item& item) const {
    return std::any_of(m_allowedOutside.begin(), m_allowedOutside.end(), [&](const AllowedOutside& allowed) {
        // Matches anywhere in the path, so naming a node allows everything below it as well.
        return item.path.find(allowed.name) != std::string::npos;
    });
}
