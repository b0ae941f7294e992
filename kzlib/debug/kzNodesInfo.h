#pragma once

namespace engine {
class Node;
}

// Node statistics of a subtree, for the performance window and the navigator's tooltips.
struct kzNodesInfo {
    int totalNodes = 0;
    int totalSprites = 0;
    int visibleNodes = 0;
    int transparentNodes = 0;
    int visibleSprites = 0;

    // A node counts as transparent at this opacity or less.
    static constexpr int TRANSPARENT_OPACITY = 4;

    // Adds the node and its subtree; a node is visible when it and all its ancestors are.
    void Compute(engine::Node* node, bool parentVisible);
    // The counts as a table, with the renderer's batches and vertices of the last frame.
    void ImGui() const;
};
