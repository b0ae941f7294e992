#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color4B.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/render/BlendFunc.h"
#include "kzlib/ui/kzTweenType.h"
#include "kzlib/ui/kzUIPosition.h"

namespace engine {
class Action;
class MenuItem;
class Node;
class Scale9Sprite;
class Sprite;
class SpriteFrame;
}  // namespace engine

class kzUILayoutable;

// Free functions over scene nodes: creation and placement, searches, boxes over whole subtrees,
// recursive opacity, blink actions and texts that describe a tree. They hold no references.
namespace kzScenix {

// Tags that keep a node's own box out of recursive boxes: 100 (layoutable menus, whose box is
// an empty point at their origin) and 101 keep their children counted; 102 drops the subtree.
constexpr int BBOX_IGNORE_TAG = 100;
constexpr int BBOX_IGNORE_TAG_2 = 101;
constexpr int BBOX_IGNORE_SUBTREE_TAG = 102;

// Multiplies a drawing into what lies below it.
extern const engine::BlendFunc MULTIPLY_BLEND_FUNC;

enum DebugDrawMode {
    DEBUG_DRAW_NONE = 0,
    DEBUG_DRAW_BOXES = 1,
    DEBUG_DRAW_LAYOUTS = 2,
};

// --- creation and placement
engine::Node* Node(const std::string& name);
// A sprite on a new texture of noisy colour: each pixel is the colour or a variant 45 levels
// away on each of red, green and blue. Sizes are given for HD and halved otherwise.
engine::Sprite* CreateBlankSprite(const std::string& name, int w, int h, const engine::Color4B& color,
                                  engine::Node* parent);
// Null, with an error, when the animation cache has no such animation.
engine::Sprite* CreateSpriteWithAnim(const std::string& anim, bool loop, bool removeAtEnd, float delay);
// A nine-slice sprite on one horizontal band of the frame (top, centre or bottom), caps given for
// the whole frame. The frame must be unrotated in its sheet.
engine::Scale9Sprite* GenSubScale9Sprite(engine::SpriteFrame* frame, const engine::Rect& caps, kzUIPosition band);
// The band's frame and its cap insets; the frame is a new autoreleased clone.
engine::SpriteFrame* _GenSubSpriteFrame(engine::SpriteFrame* frame, const engine::Rect& caps, kzUIPosition band,
                                        engine::Rect& outCaps);
void SetIdentity(engine::Node* node);
void PlaceAtCenter(engine::Node* parent, engine::Node* child);
void PlaceRelative(engine::Node* parent, engine::Node* child, const engine::Vec2& f);
// PlaceRelative, with the relative position a live debug variable "PlaceRel" of the node
// (between -0.1 and 1.1 on both axes) that places the node again when it changes.
void PlaceRelativeDBG(engine::Node* parent, engine::Node* child, const engine::Vec2& f);
void ScaleXRelative(engine::Node* ref, engine::Node* node, float factor, bool refByBox, bool nodeByBox);
void Center2NodesSideBySide(engine::Node* a, engine::Node* b, float spacing, float anchorY);
// The item takes the size of its children's box, and the children move so the box starts at 0.
void LayoutAndSizeMenuItem(engine::MenuItem* item);
void SafeRemoveFromParent(engine::Node* node);

// --- searches and tests
// A direct child first; then each child's subtree in order.
engine::Node* GetChildByTagRecursively(int tag, engine::Node* root);
// Pre-order: the root, then each child's subtree.
engine::Node* Enumerate(engine::Node* root, const std::function<bool(engine::Node*)>& f);
engine::Node* GetNodeByNames(engine::Node* root, const std::vector<std::string>& names);
// "/scene/a/b"; unnamed nodes on the way are given a generated name, which they keep.
std::string FQN(engine::Node* node);
engine::Node* GetNodeByFQN(const std::string& path);
std::string ComputeRandomName();
// The last child in drawing order whose content box holds p (world space), or the deepest match
// below it when recursive.
engine::Node* FindChildrenContainingPoint(engine::Node* root, const engine::Vec2& p, bool namedOnly, bool recursive,
                                          bool visibleOnly, const std::function<bool(engine::Node*)>& filter = {});
// p in the node's space, against the content box grown about its centre by sx and sy.
bool IsPointInNode(const engine::Vec2& p, const engine::Node* node, float sx = 1.0f, float sy = 1.0f);
bool IsParentOfChild(const engine::Node* parent, const engine::Node* child);
int NodeDepth(const engine::Node* node);
kzUILayoutable* ConvertToLayoutable(engine::Node* node);

// --- boxes
// The node's box in world space; with a frame, the box of the frame's untrimmed picture.
engine::Rect GetWorldBoundingBox(const engine::Node* node, const engine::SpriteFrame* frame = nullptr);
engine::Rect GetWorldBoundingBoxSpriteFrame(const engine::Sprite* sprite);
// Merges the subtree's boxes into box, in world space or each in its own parent's space (which
// mixes spaces below the direct children: callers use it on one level).
void ComputeBoundingBoxRecursively(const engine::Node* node, engine::Rect& box, bool world);
engine::Rect GetCascadeWorldBoundingBox(const engine::Node* node);
engine::Rect GetCascadeLocalBoundingBox(const engine::Node* node);
engine::Rect _GetCascadeBoundingBox(const engine::Node* root, const engine::Node* node, bool local);
void EnlargeRect(engine::Rect& rect, float margin);
bool _IgnoredForBBox(const engine::Node* node);

// --- opacity and actions
void SetOpacityRecursive(engine::Node* node, std::uint8_t opacity);
engine::Action* CreateBlinkAction(kzTweenType tween, float t1, float t2, float wait1, float wait2,
                                  std::uint8_t opacity1, std::uint8_t opacity2, bool recursive);
engine::Action* CreateInstantBlinkAction(float hidden, float shown);

// --- debug texts
// The class's own name: without "class " and without the engine's namespace.
std::string ComputeNodeClassName(const engine::Node* node);
std::string GenerateNodeInfos(const engine::Node* node);
std::string GenerateNodeInfosShort(const engine::Node* node);
std::string LogRect(const engine::Rect& rect);
void LogHierarchy(engine::Node* node, DebugDrawMode mode, bool log, int maxDepth = -1, int minDepth = -1,
                  bool includeHidden = false, bool flag = false);
std::vector<engine::Node*> printAllChildrenTypes(engine::Node* node, int depth, DebugDrawMode mode, bool log,
                                                 int maxDepth, int minDepth, bool includeHidden, bool flag);

}  // namespace kzScenix
