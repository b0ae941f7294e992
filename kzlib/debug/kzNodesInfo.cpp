/*
 * Counts the nodes and sprites of a subtree by recursion and shows the counts in a two-column
 * table. Compute adds to the fields and never resets them, so each separate count needs a fresh
 * object.
 */
#include "kzlib/debug/kzNodesInfo.h"

#include <vector>

#include <imgui.h>

#include "engine/core/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Director.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/debug/kzImGuiScale.h"

void kzNodesInfo::Compute(engine::Node* node, bool parentVisible) {
    ++totalNodes;
    const bool sprite = dynamic_cast<engine::Sprite*>(node) != nullptr;
    // One hidden node hides its whole subtree from the visible counts, as the result is handed
    // down as parentVisible.
    const bool visible = parentVisible && node->isVisible();
    if (visible) {
        ++visibleNodes;
        // Transparent nodes are counted among the visible ones, so transparentNodes never exceeds
        // visibleNodes.
        if (node->getOpacity() <= TRANSPARENT_OPACITY) {
            ++transparentNodes;
        }
        if (sprite) {
            ++visibleSprites;
        }
    }
    if (sprite) {
        ++totalSprites;
    }
    // Held while counting, should a child's getter change the tree.
    const std::vector<engine::RefPtr<engine::Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (const engine::RefPtr<engine::Node>& child : children) {
        Compute(child.get(), visible);
    }
}

void kzNodesInfo::ImGui() const {
    const engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    // The two NextColumn calls of a row bring the cursor back to the first column for the next
    // one.
    const auto row = [](const char* name, int value) {
        ImGui::TextUnformatted(name);
        ImGui::NextColumn();
        ImGui::Text("%d", value);
        ImGui::NextColumn();
    };
    ImGui::Columns(2, nullptr, true);
    kzImGuiSetColumnWidths({180});
    row("Total Nodes", totalNodes);
    row("Visible Nodes", visibleNodes);
    row("Transparent Nodes", transparentNodes);
    row("Total Sprites", totalSprites);
    row("Visible Sprites", visibleSprites);
    // Without a renderer the row shows 0.
    row("Drawn Batches", renderer != nullptr ? static_cast<int>(renderer->getDrawnBatches()) : 0);
    row("Drawn Vertices", renderer != nullptr ? static_cast<int>(renderer->getDrawnVertices()) : 0);
    ImGui::Columns(1);
}
