#include <cstdio>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzScenix.h"

namespace kzScenix {

namespace {

constexpr size_t MAX_NODE_INFO_LENGTH = 1023;

void RemovePrefix(std::string& text, const std::string& prefix) {
    if (text.compare(0, prefix.size(), prefix) == 0) {
        text.erase(0, prefix.size());
    }
}

}  // namespace

std::string ComputeNodeClassName(const engine::Node* node) {
    std::string name = engine::demangledTypeName(typeid(*node));
    RemovePrefix(name, "class ");
    RemovePrefix(name, "engine::");
    return name;
}

std::string GenerateNodeInfos(const engine::Node* node) {
    const engine::Rect box = node->getParent() != nullptr ? GetWorldBoundingBox(node) : engine::Rect();
    char text[MAX_NODE_INFO_LENGTH + 1];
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
    std::snprintf(text, sizeof text, "from (%d,%d) to (%d,%d) (size=%d,%d)", static_cast<int>(rect.getMinX()),
                  static_cast<int>(rect.getMinY()), static_cast<int>(rect.getMaxX()), static_cast<int>(rect.getMaxY()),
                  static_cast<int>(rect.size.width), static_cast<int>(rect.size.height));
    return text;
}

void LogHierarchy(engine::Node* node, DebugDrawMode mode, bool log, int maxDepth, int minDepth, bool includeHidden,
                  bool flag) {
    printAllChildrenTypes(node, 0, mode, log, maxDepth, minDepth, includeHidden, flag);
}

// The debug draw layer is not part of this build, so the modes that draw boxes and layout guides
// only walk the tree; the text lines are written in every mode.
std::vector<engine::Node*> printAllChildrenTypes(engine::Node* node, int depth, DebugDrawMode mode, bool log,
                                                 int maxDepth, int minDepth, bool includeHidden, bool flag) {
    if (node == nullptr || !(maxDepth < 0 || depth <= maxDepth) || !(includeHidden || node->isVisible())) {
        return {};
    }
    if (log && (minDepth == -1 || depth >= minDepth)) {
        kzLog("", "%s %02d %s", std::string(static_cast<size_t>(depth), ' ').c_str(), depth,
              GenerateNodeInfos(node).c_str());
    }
    for (engine::Node* child : node->getChildren()) {
        printAllChildrenTypes(child, depth + 1, mode, log, maxDepth, minDepth, includeHidden, flag);
    }
    return {};
}

}  // namespace kzScenix
