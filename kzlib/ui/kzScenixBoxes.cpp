/*
 * Works out boxes around single nodes and whole subtrees. A single box starts as the node's
 * bounding box in its parent's space and reaches world space through that parent. The two
 * recursive walks differ: ComputeBoundingBoxRecursively grows a box owned by the caller and counts
 * hidden nodes too, while _GetCascadeBoundingBox returns a new box, skips hidden children and
 * measures content sizes. No state is kept between calls.
 */
#include "engine/resources/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/ui/kzScenix.h"

namespace kzScenix {

namespace {

// One side is enough, so a flat line counts and so does a negative side; only 0 by 0 is refused.
bool HasArea(const engine::Rect& r) { return r.size.width != 0 || r.size.height != 0; }

bool HasPositiveArea(const engine::Rect& r) { return r.size.width > 0 && r.size.height > 0; }

// The rectangle between the parent's world conversions of r's two corners.
engine::Rect ToWorldThroughParent(const engine::Node* node, const engine::Rect& r) {
    const engine::Node* parent = node->getParent();
    if (parent == nullptr) {
        return r;
    }
    const engine::Vec2 min = parent->convertToWorldSpace(engine::Vec2(r.getMinX(), r.getMinY()));
    const engine::Vec2 max = parent->convertToWorldSpace(engine::Vec2(r.getMaxX(), r.getMaxY()));
    return engine::Rect(min, engine::Size(max.x - min.x, max.y - min.y));
}

// Without haveA the result is b alone, so an empty starting box does not pull the union towards
// (0,0).
engine::Rect Merge(const engine::Rect& a, const engine::Rect& b, bool haveA) { return haveA ? a.unionWithRect(b) : b; }

}  // namespace

bool _IgnoredForBBox(const engine::Node* node) {
    const int tag = node->getTag();
    return tag == BBOX_IGNORE_TAG || tag == BBOX_IGNORE_TAG_2 || tag == BBOX_IGNORE_SUBTREE_TAG;
}

engine::Rect GetWorldBoundingBox(const engine::Node* node, const engine::SpriteFrame* frame) {
    engine::Rect r = node->getBoundingBox();
    if (frame != nullptr) {
        const engine::Size& untrimmed = frame->getOriginalSize();
        r.origin = frame->getOffset() - engine::Vec2(untrimmed.width / 2, untrimmed.height / 2);
        r.size = untrimmed;
    }
    return ToWorldThroughParent(node, r);
}

engine::Rect GetWorldBoundingBoxSpriteFrame(const engine::Sprite* sprite) {
    engine::Rect r = sprite->getBoundingBox();
    if (const engine::SpriteFrame* frame = sprite->getSpriteFrame()) {
        const engine::Size& untrimmed = frame->getOriginalSize();
        // Keeps the box's centre, shifts it by the frame's offset and lays the untrimmed size
        // around it: a 40x20 box at (100,100) with offset (2,0) and untrimmed size 60x30 starts at
        // (92,95).
        r.origin = r.origin + engine::Vec2(r.size.width / 2, r.size.height / 2) + frame->getOffset() -
                   engine::Vec2(untrimmed.width / 2, untrimmed.height / 2);
        r.size = untrimmed;
    }
    return ToWorldThroughParent(sprite, r);
}

void ComputeBoundingBoxRecursively(const engine::Node* node, engine::Rect& box, bool world) {
    if (node->getTag() == BBOX_IGNORE_SUBTREE_TAG) {
        return;
    }
    const engine::Rect own = world ? GetWorldBoundingBox(node) : node->getBoundingBox();
    const int tag = node->getTag();
    if (tag != BBOX_IGNORE_TAG && tag != BBOX_IGNORE_TAG_2 && HasArea(own)) {
        // A box that arrives with a size stays part of the result, so pass an empty one to measure
        // this subtree alone.
        box = Merge(box, own, HasArea(box));
    }
    for (const engine::Node* child : node->getChildren()) {
        ComputeBoundingBoxRecursively(child, box, world);
    }
}

engine::Rect _GetCascadeBoundingBox(const engine::Node* root, const engine::Node* node, bool local) {
    // Any of the three tags drops the node together with its children here, even when the node is
    // the root of the walk.
    if (_IgnoredForBBox(node)) {
        return engine::Rect();
    }
    engine::Rect children;
    bool haveChildren = false;
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) {
            continue;
        }
        const engine::Rect box = _GetCascadeBoundingBox(root, child, local);
        if (HasPositiveArea(box)) {
            children = Merge(children, box, haveChildren);
            haveChildren = true;
        }
    }
    const engine::Size& size = node->getContentSize();
    // A plain container without a size on both sides adds nothing of its own and passes on its
    // children's box.
    if (!(size.width > 0 && size.height > 0)) {
        return children;
    }
    engine::Rect own(0, 0, size.width, size.height);
    if (node != root) {
        own = local ? node->getNodeToAncestorTransform(root).apply(own) : node->getNodeToWorldTransform().apply(own);
    }
    return Merge(children, own, haveChildren);
}

engine::Rect GetCascadeWorldBoundingBox(const engine::Node* node) { return _GetCascadeBoundingBox(node, node, false); }

engine::Rect GetCascadeLocalBoundingBox(const engine::Node* node) { return _GetCascadeBoundingBox(node, node, true); }

void EnlargeRect(engine::Rect& rect, float margin) {
    // The origin moves by one margin and each side grows by two, which keeps the centre: margin 5
    // turns 10x10 at (0,0) into 20x20 at (-5,-5).
    rect.origin = rect.origin - engine::Vec2(margin, margin);
    rect.size = engine::Size(rect.size.width + 2 * margin, rect.size.height + 2 * margin);
}

}  // namespace kzScenix
