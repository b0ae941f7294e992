#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

// The debug window "kzNodesNavigator": the application's scene as a tree, one row a node,
// with its visibility and opacity at hand, details in a tooltip, and an editor for the
// selected node.
class kzNodesNavigator {
public:
    // The GUI key to hold for picking the node under the cursor; -1 is no key, so no picking.
    static int SELECT_KEY;

    // Nothing before the debug manager exists and the texts are loaded.
    void Show();
    // Selects from outside (the live-variable table): the tree scrolls to it once.
    void SetSelectedNode(engine::Node* node);
    engine::Node* GetSelectedNode() const { return m_selected.get(); }
    // A click on a row: selects its node, or drops the selection when it is that node.
    void _ClickRow(engine::Node* node);

    // The node's details; with statistics also the node counts of its subtree.
    static void _ImGuiAdvancedInfos(engine::Node* node, bool withStats);
    // The row's label: "name (class)", "<noname>" for a node without a name.
    static std::string _RowLabel(const engine::Node* node);

    bool advancedInfosInTree = false;
    int drawMode = 2;
    bool recursiveDraw = true;
    bool onlyLayoutables = false;

    // The editor of a node's transform, colour, text, layout and sprite data.
    void _ShowEditor(engine::Node* node);

private:
    void _Show(engine::Node* node);
    static bool _SelectKeyHeld();
    static bool _Ready();
    // The hovered node's outline, or the selection's: in the navigator's draw mode, with the
    // subtree when drawing recursively.
    void _DrawOutline(engine::Node* node) const;

    engine::RefPtr<engine::Node> m_selected;
    engine::Node* m_hovered = nullptr;
    bool m_scrollToSelection = false;
};
