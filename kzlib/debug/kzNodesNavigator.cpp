/*
 * Draws the scene as a tree with visibility and opacity controls on each row, and under it an
 * editor for the selected node. Show does it in one pass: it tightens the style, draws the
 * options, walks the scene from its root, outlines the hovered or else the selected node, then
 * draws the editor and puts the style back. The walk records the hovered row and changes the
 * selection, so the outline and the editor after it already see this frame's input. Edits go
 * straight to the live nodes.
 */
#include "kzlib/debug/kzNodesNavigator.h"

#include <cstdio>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/debug/kzImGuiScale.h"
#include "kzlib/debug/kzNodesInfo.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUILayoutable.h"
#include "kzlib/ui/kzUILayoutableMenu.h"

int kzNodesNavigator::SELECT_KEY = -1;

namespace {

// Rows kept free for the editor under the tree, but no more than this share of what the tree
// and the editor have together: at a large font the rows would leave the tree nothing.
constexpr float EDITOR_ROWS = 16;
constexpr float EDITOR_SHARE = 0.45f;
constexpr float OPACITY_WIDTH = 25;
constexpr const char* SHOW_ADVANCED = "Show Advanced Infos In Tree";
constexpr const char* FULL_DRAW_MODE = "Full DebugDrawMode";
constexpr const char* RECURSIVE_DRAW = "Recursive Draw";
// The widest the text after a row's controls usually gets.
constexpr const char* WIDE_SCALE_AND_TAG = "Scale:10.0, Tag:102";

// Adds up what the library lays out for a checkbox: a square box of frame height, the inner
// spacing and the label. It depends on the style in force, so Show measures after setting its own.
float CheckboxWidth(const char* label) {
    return ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize(label).x;
}

float Room() { return ImGui::GetWindowContentRegionMax().x - ImGui::GetWindowContentRegionMin().x; }

// A column's content begins and ends an item spacing from its borders.
float ColumnFor(float content) { return content + 2 * ImGui::GetStyle().ItemSpacing.x; }

// The second column of the tree holds a row's visibility, opacity, scale and tag.
float RowControlsWidth() {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float opacity = kzImGuiScaled(OPACITY_WIDTH) + style.ItemInnerSpacing.x + ImGui::CalcTextSize("Op").x;
    return ColumnFor(CheckboxWidth("V") + style.ItemSpacing.x + opacity + style.ItemSpacing.x +
                     ImGui::CalcTextSize(WIDE_SCALE_AND_TAG).x);
}

// Edits x and y as two floats in a row, so they must stay adjacent in engine::Vec2. With minimum
// and maximum both 0 the drag has no limits.
bool DragVec2(const char* label, engine::Vec2& value, float step, float minimum = 0, float maximum = 0,
              const char* format = "%.3f") {
    return ImGui::DragFloat2(label, &value.x, step, minimum, maximum, format);
}

bool DragSize(const char* label, engine::Size& value, float step, float minimum = 0, float maximum = 0) {
    return ImGui::DragFloat2(label, &value.width, step, minimum, maximum);
}

}  // namespace

// A negative SELECT_KEY means no key is set; testing that first keeps it from reaching IsKeyDown.
bool kzNodesNavigator::_SelectKeyHeld() { return SELECT_KEY >= 0 && ImGui::IsKeyDown(SELECT_KEY); }

// Scrolls only when the selection really changes; calling it again with the same node leaves the
// tree where the user scrolled it.
void kzNodesNavigator::SetSelectedNode(engine::Node* node) {
    if (node != m_selected.get()) {
        m_selected = node;
        m_scrollToSelection = true;
    }
}

// Selects the row, or clears the selection when the selected row is clicked again. It asks for no
// scrolling, since a clicked row is already in view.
void kzNodesNavigator::_ClickRow(engine::Node* node) {
    if (node == m_selected.get()) {
        m_selected.reset();
    } else {
        m_selected = node;
    }
}

std::string kzNodesNavigator::_RowLabel(const engine::Node* node) {
    const std::string name = node->getName().empty() ? "<noname>" : node->getName();
    return name + " (" + kzScenix::ComputeNodeClassName(node) + ")";
}

bool kzNodesNavigator::_Ready() {
    return kzDebug::Get() != nullptr && kzLoc::Get() != nullptr && kzLoc::Get()->IsLoaded();
}

void kzNodesNavigator::Show() {
    // The reference size and the labels need the texts and their fonts.
    if (!_Ready()) {
        return;
    }
    kzDebug::ClearDebugShapes();
    engine::Scene* scene = kzGame::Get() != nullptr ? kzGame::Get()->GetScene() : nullptr;
    // The whole style is saved because the changes below are global to the GUI. The early return
    // above comes before them; a return added further down would have to restore it.
    const ImGuiStyle savedStyle = ImGui::GetStyle();
    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = ImVec2(1, 1);
    style.ItemSpacing.y = 1;
    style.IndentSpacing = 10;

    // Picking waits for a select key; without one the hint is all there is.
    ImGui::TextWrapped("%s", _SelectKeyHeld() ? "Move the cursor on the game window to select it in the tree"
                                              : "Press Left Shift to find the element below the cursor");
    ImGui::SameLine();
    ImGui::Checkbox("Only search for layoutables with layout", &onlyLayoutables);

    // Two columns where the options and the reference size fit side by side; one under the
    // other on a narrow window (the columns would cut them).
    char refSize[64];
    std::snprintf(refSize, sizeof(refSize), "kzUI::Get->GetRefSize() = %.2f", static_cast<double>(kzUI::GetRefSize()));
    const float options = ColumnFor(std::max(CheckboxWidth(SHOW_ADVANCED), CheckboxWidth(FULL_DRAW_MODE)));
    const float secondColumn = ColumnFor(std::max(ImGui::CalcTextSize(refSize).x, CheckboxWidth(RECURSIVE_DRAW)));
    // When the columns are not opened, the NextColumn calls below do nothing and the four items
    // stack in one column.
    if (options + secondColumn <= Room()) {
        ImGui::Columns(2, nullptr, false);
        ImGui::SetColumnWidth(0, options);
    }
    ImGui::Checkbox(SHOW_ADVANCED, &advancedInfosInTree);
    ImGui::NextColumn();
    ImGui::TextUnformatted(refSize);
    ImGui::NextColumn();
    // The box stands for mode 2 and clearing it gives 1; a drawMode of another value stays as it
    // is until the box is clicked.
    bool fullDrawMode = drawMode == 2;
    if (ImGui::Checkbox(FULL_DRAW_MODE, &fullDrawMode)) {
        drawMode = fullDrawMode ? 2 : 1;
    }
    ImGui::NextColumn();
    ImGui::Checkbox(RECURSIVE_DRAW, &recursiveDraw);
    ImGui::Columns(1);
    ImGui::Separator();

    const float room = ImGui::GetContentRegionAvail().y;
    // With rows of 16 pixels the editor asks for 16 * 16 + 1 = 257. A room of 600 grants it, as
    // the share is 270; a room of 400 caps it at 180 and leaves the tree 220.
    const float editorHeight =
        std::min(EDITOR_ROWS * ImGui::GetFrameHeightWithSpacing() + style.ItemSpacing.y, room * EDITOR_SHARE);
    ImGui::BeginChild("Tree", ImVec2(0, room - editorHeight), false);
    ImGui::Columns(2, "tree", true);
    // The figures of a row's controls keep their room; the names take what is left, at least
    // the room of the tree's arrows.
    ImGui::SetColumnWidth(0, std::max(Room() - RowControlsWidth(), 2 * ImGui::GetFrameHeight()));
    // Cleared before the walk, or a row hovered in an earlier frame would still be outlined.
    m_hovered = nullptr;
    if (scene != nullptr) {
        _Show(scene);
    }
    ImGui::Columns(1);
    ImGui::EndChild();
    // Hovering takes precedence over the selection. This has to follow the tree, where m_hovered
    // is set.
    _DrawOutline(m_hovered != nullptr ? m_hovered : m_selected.get());
    ImGui::Separator();

    ImGui::BeginChild("SelectedNode", ImVec2(0, 0), false);
    if (m_selected) {
        _ShowEditor(m_selected.get());
    } else {
        ImGui::TextUnformatted("No node selected");
    }
    ImGui::EndChild();
    style = savedStyle;
}

void kzNodesNavigator::_Show(engine::Node* node) {
    // The rows' checkboxes and drags share the labels V and Op, so the node's address keeps their
    // IDs apart.
    ImGui::PushID(node);
    // A row on the path to the selected node is forced open on every draw, key or no key. While
    // the select key is held, rows off that path are forced shut, and with nothing selected all
    // rows are. Otherwise a row keeps the state the user gave it. SetNextItemOpen acts on the next
    // item, so this must stand before TreeNodeEx.
    if (m_selected && (kzScenix::IsParentOfChild(node, m_selected.get()) || _SelectKeyHeld())) {
        ImGui::SetNextItemOpen(kzScenix::IsParentOfChild(node, m_selected.get()));
    } else if (!m_selected && _SelectKeyHeld()) {
        ImGui::SetNextItemOpen(false);
    }
    ImGuiTreeNodeFlags flags =
        ImGuiTreeNodeFlags_SpanAvailWidth | ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick;
    // The library treats a leaf as open, so a childless row can also show its advanced infos and
    // needs the TreePop below.
    if (node->getChildren().empty()) {
        flags |= ImGuiTreeNodeFlags_Leaf;
    }
    if (node == m_selected.get()) {
        flags |= ImGuiTreeNodeFlags_Selected;
    }
    const bool open = ImGui::TreeNodeEx(node, flags, "%s", _RowLabel(node).c_str());
    // Asks about the last item drawn, so nothing may be drawn between TreeNodeEx and these two
    // tests.
    if (ImGui::IsItemHovered()) {
        m_hovered = node;
    }
    if (ImGui::IsItemClicked()) {
        _ClickRow(node);
    }
    // The flag is cleared only when the selected row is really drawn, so a request survives until
    // the row's ancestors are open. With the key held the view follows the selection on every
    // draw; 0.5 centres the row.
    if (node == m_selected.get() && (_SelectKeyHeld() || m_scrollToSelection)) {
        m_scrollToSelection = false;
        ImGui::SetScrollHereY(0.5f);
    }
    if (node == m_hovered) {
        ImGui::BeginTooltip();
        _ImGuiAdvancedInfos(node, true);
        ImGui::EndTooltip();
    }
    ImGui::NextColumn();
    bool visible = node->isVisible();
    if (ImGui::Checkbox("V", &visible)) {
        node->setVisible(visible);
    }
    ImGui::SameLine();
    int opacity = node->getOpacity();
    ImGui::SetNextItemWidth(kzImGuiScaled(OPACITY_WIDTH));
    if (ImGui::DragInt("Op", &opacity, 1.0f, 0, 255, "%d")) {
        // A value typed into the drag can pass its limits; without the clamp 300 would wrap to 44
        // in eight bits.
        node->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
    }
    ImGui::SameLine();
    ImGui::Text("Scale:%.1f, Tag:%d", static_cast<double>(node->getScaleX()), node->getTag());
    if (advancedInfosInTree && open) {
        _ImGuiAdvancedInfos(node, false);
    }
    // Back to the first column, where each child's row has to begin.
    ImGui::NextColumn();
    if (open) {
        // Held: a child's editor may change the tree.
        const std::vector<engine::RefPtr<engine::Node>> children(node->getChildren().begin(),
                                                                 node->getChildren().end());
        for (const engine::RefPtr<engine::Node>& child : children) {
            _Show(child.get());
        }
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void kzNodesNavigator::_DrawOutline(engine::Node* node) const {
    if (node == nullptr) {
        return;
    }
    const int maxDepth = recursiveDraw ? -1 : 0;
    kzScenix::LogHierarchy(node, static_cast<kzScenix::DebugDrawMode>(drawMode), false, maxDepth, -1, true);
}

void kzNodesNavigator::_ImGuiAdvancedInfos(engine::Node* node, bool withStats) {
    const double x = node->getPosition().x;
    const double y = node->getPosition().y;
    ImGui::Text("Name: \"%s\"", node->getName().c_str());
    ImGui::Text("Pos(%.1f,%.1f,%d,%d)", x, y, node->getLocalZOrder(), kzScenix::NodeDepth(node));
    if (node->getScaleX() != node->getScaleY()) {
        ImGui::Text("Scale(%.2f,%.2f)", static_cast<double>(node->getScaleX()), static_cast<double>(node->getScaleY()));
    } else {
        ImGui::Text("Scale(%.2f)", static_cast<double>(node->getScaleX()));
    }
    ImGui::Text("Col(%x,%x,%x)", node->getColor().r, node->getColor().g, node->getColor().b);
    ImGui::Text("Piv(%.1f,%.1f), cs(%.1f, %.1f)", static_cast<double>(node->getAnchorPoint().x),
                static_cast<double>(node->getAnchorPoint().y), static_cast<double>(node->getContentSize().width),
                static_cast<double>(node->getContentSize().height));
    // World bounds are asked for only below a parent; a node without one shows a default
    // rectangle.
    const engine::Rect world = node->getParent() != nullptr ? kzScenix::GetWorldBoundingBox(node) : engine::Rect();
    ImGui::Text("BBworld(%.1f,%.1f)->(%.1f, %.1f)size(%.1f,%.1f)", static_cast<double>(world.getMinX()),
                static_cast<double>(world.getMinY()), static_cast<double>(world.getMaxX()),
                static_cast<double>(world.getMaxY()), static_cast<double>(world.size.width),
                static_cast<double>(world.size.height));
    const engine::Rect cascade = kzScenix::GetCascadeLocalBoundingBox(node);
    ImGui::Text("GetCascadeLocalBoundingBox o(%.1f,%.1f) s(%.1f,%.1f)", static_cast<double>(cascade.origin.x),
                static_cast<double>(cascade.origin.y), static_cast<double>(cascade.size.width),
                static_cast<double>(cascade.size.height));
    ImGui::Text("CascadeOp:%d,CascadeCol:%d", node->isCascadeOpacityEnabled() ? 1 : 0,
                node->isCascadeColorEnabled() ? 1 : 0);
    if (withStats) {
        ImGui::Separator();
        kzNodesInfo info;
        // Passing the node's own visibility as the parent's leaves its ancestors out: under a
        // hidden parent a visible node still counts as visible here. A hidden node gives 0 visible
        // nodes.
        info.Compute(node, node->isVisible());
        info.ImGui();
    }
}

// The node's fields edit a copy read in this call, and the setter runs only when the widget
// reports a change, so an untouched field writes nothing back.
void kzNodesNavigator::_ShowEditor(engine::Node* node) {
    ImGui::Text("Name: %s", node->getName().c_str());
    engine::Vec2 position = node->getPosition();
    if (DragVec2("Position", position, 1.0f)) {
        node->setPosition(position);
    }
    // While both scales agree, one field sets the two together, so they cannot be split apart
    // here. Once unequal scales are dragged to the same value, the single field takes over at the
    // next draw.
    if (node->getScaleX() != node->getScaleY()) {
        float scaleX = node->getScaleX();
        float scaleY = node->getScaleY();
        if (ImGui::DragFloat("ScaleX", &scaleX, 0.005f, 0, 0, "%.3f")) {
            node->setScaleX(scaleX);
        }
        if (ImGui::DragFloat("ScaleY", &scaleY, 0.005f, 0, 0, "%.3f")) {
            node->setScaleY(scaleY);
        }
    } else {
        float scale = node->getScaleX();
        if (ImGui::DragFloat("Scale", &scale, 0.005f)) {
            node->setScale(scale);
        }
    }
    float rotation = node->getRotation();
    if (ImGui::DragFloat("Rotation", &rotation, 1.0f)) {
        node->setRotation(rotation);
    }
    engine::Vec2 anchor = node->getAnchorPoint();
    if (DragVec2("AnchorPoint", anchor, 0.05f)) {
        node->setAnchorPoint(anchor);
    }
    engine::Size size = node->getContentSize();
    if (DragSize("ContentSize", size, 1.0f)) {
        node->setContentSize(size);
    }
    const engine::Color3B colour = node->getColor();
    float rgb[3] = {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f};
    if (ImGui::ColorEdit3("Color", rgb, ImGuiColorEditFlags_NoInputs)) {
        // Adding 0.5 rounds to the nearest step: 128 / 255 * 255 may come out just under 128, and
        // plain truncation would then darken the channel by one.
        const auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
        node->setColor(engine::Color3B(channel(rgb[0]), channel(rgb[1]), channel(rgb[2])));
    }
    if (auto* label = dynamic_cast<kzLabel*>(node)) {
        std::string text = label->getString();
        if (ImGui::InputText("Text", &text)) {
            label->setString(text);
        }
        float width = label->getMaxLineWidth();
        if (ImGui::DragFloat("MaxLineWidth", &width, 1.0f, 0, 1000)) {
            label->setMaxLineWidth(width);
        }
    }
    if (kzUILayoutable* layoutable = kzScenix::ConvertToLayoutable(node)) {
        ImGui::Separator();
        if (kzUILayout* layout = layoutable->_GetCurrentLayout()) {
            ImGui::Text("Layout Name: %s\nPosType: %d", layout->Name.c_str(), layout->PosType);
            bool changed = DragVec2("Pos", layout->Pos, 0.005f, 0, 1);
            // The widget call stands left of the ||: with changed first, a true value would skip
            // the call and the field would vanish for that frame.
            changed = DragVec2("Pivot", layout->Piv, 0.005f, 0, 1) || changed;
            changed = DragSize("IdealSize", layout->IdealSize, 0.005f, 0, 1) || changed;
            changed = DragSize("MaxSize", layout->MaxSize, 0.005f, 0, 1) || changed;
            int alpha = layout->Alpha;
            if (ImGui::DragInt("Alpha", &alpha, 0.005f, 0, 255)) {
                layout->Alpha = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
                changed = true;
            }
            // The fields wrote into the layout directly, so one ReLayout after them all applies
            // the edits together.
            if (changed) {
                layoutable->ReLayout(false);
            }
        } else {
            ImGui::TextUnformatted("No Layout");
        }
        if (const auto* menu = dynamic_cast<kzUILayoutableMenu*>(node)) {
            ImGui::Text("Button Layer: %d", menu->layer);
            ImGui::Text("IsActive: %d", menu->isEnabled() ? 1 : 0);
        }
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        ImGui::Separator();
        ImGui::Text("SpriteFrameName: %s",
                    engine::SpriteFrameCache::getInstance().getSpriteFrameName(sprite->getSpriteFrame()).c_str());
    }
    if (dynamic_cast<engine::Scale9Sprite*>(node) != nullptr) {
        // The size is read again so that an edit made in the ContentSize field above shows here in
        // the same draw. The part of the label after ## is not displayed but counts for the ID,
        // which keeps the two fields apart.
        engine::Size boxSize = node->getContentSize();
        if (DragSize("ContentSize##box", boxSize, 1.0f)) {
            node->setContentSize(boxSize);
        }
    }
    if (ImGui::Button("Break into Visual Studio")) {
        kzLogError("%s", "");
    }
}
