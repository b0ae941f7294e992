#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "tests/game/app/GlyphInk.h"
#include "tests/game/app/LabelTextCheck.h"

namespace engine {
class Label;
class MenuItem;
class Node;
}  // namespace engine

// Looks at a screen as a player sees it, from the laid-out world boxes of what is drawn: every
// button, label and picture inside the safe area (a scrolling list's items may leave it only
// along the list's axis, past the list's area), no two buttons over each other, no label over
// a button it is not part of, every label inside its button or box, none too small to read and
// its lines well broken (LabelTextCheck), no titled box empty, and titled boxes side by side in
// one row with their titles on one line. The overlaps and the pictures past the edges that are
// drawn on purpose are allowed by name, each with its reason.
class ScreenLayoutCheck {
public:
    enum Kind { BUTTON, LABEL, PICTURE };

    // One thing drawn, as the check measured it.
    struct Item {
        Kind kind = PICTURE;
        engine::Node* node = nullptr;
        // World box of what it draws, cut to its list's area when it scrolls in one.
        engine::Rect box;
        // Part of it lies past its list's area or the window.
        bool cut = false;
        // The button or box a label must fit in; empty when it has none.
        engine::Rect frame;
        // Labels: the height of a capital letter on screen, in pixels.
        float capHeight = 0;
        // What it is and where, for the messages.
        std::string description;
        // The names of its named ancestors and its own, from the root, joined by "/".
        std::string path;
    };

    // Two items that may overlap: each name is found in an item's path.
    struct AllowedOverlap {
        std::string first;
        std::string second;
        std::string reason;
    };

    // One thing wrong: what (the items and the rule, the same while things move) and the
    // message (with the boxes).
    struct Fault {
        std::string what;
        std::string message;
    };

    // Pictures that fill or leave the screen on purpose (the sky, the tint under a popup).
    struct AllowedOutside {
        std::string name;
        std::string reason;
    };

    // minCapHeight: the smallest readable capital letter, in pixels of this screen. What lies
    // wholly outside the window is not seen, and not looked at.
    ScreenLayoutCheck(const engine::Rect& window, const engine::Rect& safeArea, float minCapHeight);

    void Allow(const AllowedOverlap& overlap) { m_allowedOverlaps.push_back(overlap); }
    void Allow(const AllowedOutside& outside) { m_allowedOutside.push_back(outside); }
    // A list that scrolls node inside area (world space): its items may leave the safe area
    // along the list, where they are outside area too.
    void AddList(engine::Node* node, const engine::Rect& area);

    // The faults of what root shows, naming the items. Labels that lie in no
    // button or box must fit in outerFrame when it is given (a popup's box).
    std::vector<Fault> Check(engine::Node* root, const engine::Rect& outerFrame = engine::Rect());
    const std::vector<Item>& GetItems() const { return m_items; }

    // Layouts place things to fractions of a pixel: edges may pass by this much.
    static constexpr float TOLERANCE = 1.0f;
    // Boxes that are meant to meet may share this much.
    static constexpr float OVERLAP_TOLERANCE = 2.0f;

private:
    struct List {
        engine::Node* node;
        engine::Rect area;
    };
    struct Context {
        const List* list = nullptr;
        engine::Node* box = nullptr;
        engine::Node* button = nullptr;
    };

    void _Collect(engine::Node* node, Context context);
    void _AddButton(engine::MenuItem* item, const Context& context);
    void _AddLabel(engine::Label* label, const Context& context);
    void _AddPicture(engine::Node* node, const Context& context);
    bool _Place(Item& item, const engine::Rect& box, const Context& context);

    void _CheckInsideSafeArea(std::vector<Fault>& faults) const;
    void _CheckOverlaps(std::vector<Fault>& faults) const;
    void _CheckLabels(std::vector<Fault>& faults);
    void _CheckBoxes(std::vector<Fault>& faults) const;
    void _CheckBoxShows(const Item& box, std::vector<Fault>& faults) const;
    bool _OverlapAllowed(const Item& a, const Item& b) const;
    bool _OutsideAllowed(const Item& item) const;

    engine::Rect m_window;
    engine::Rect m_safeArea;
    float m_minCapHeight;
    std::vector<List> m_lists;
    std::vector<AllowedOverlap> m_allowedOverlaps;
    std::vector<AllowedOutside> m_allowedOutside;
    std::vector<Item> m_items;
    // Boxes with a title: each must show something besides it.
    std::vector<engine::Node*> m_titledBoxes;
    GlyphInk m_ink;
    LabelTextCheck m_text{m_ink};
};
