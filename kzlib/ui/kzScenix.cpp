/*
 * Helpers for the node tree: they make sprites and blink actions, place and measure nodes, and
 * search the tree by tag, name, path or point. FQN and GetNodeByFQN belong together: the first
 * writes a name on unnamed nodes along the way so that the second can walk the same path down from
 * the scene. The tag search and Enumerate return the first match going down, while the point
 * search returns the last, so later and deeper nodes win.
 */
#include "kzlib/ui/kzScenix.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/Image.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Director.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzFadeToRecursive.h"
#include "kzlib/ui/kzTween.h"
#include "kzlib/ui/kzUILayoutable.h"

namespace kzScenix {

const engine::BlendFunc MULTIPLY_BLEND_FUNC{774, 0, 32774};

namespace {

// The debug overlay's own nodes, never picked.
const std::vector<std::string> IGNORED_CHILDREN = {"ImGuiLayer", "kzDebug::_debug_draw"};

int g_unnamedCounter = 0;

constexpr int BLANK_VARIANT_STEP = 45;

// Shifts towards the middle, so the result stays within a byte: 255 gives 210, 128 gives 83, 127
// gives 172 and 0 gives 45.
std::uint8_t Variant(std::uint8_t channel) {
    return static_cast<std::uint8_t>(channel >= 128 ? channel - BLANK_VARIANT_STEP : channel + BLANK_VARIANT_STEP);
}

// The game's scene, or the director's running scene where no game runs.
engine::Node* SceneNode() {
    if (kzGame* game = kzGame::Get(); game != nullptr && game->GetScene() != nullptr) {
        return game->GetScene();
    }
    return engine::Director::getInstance()->getRunningScene();
}

}  // namespace

engine::Node* Node(const std::string& name) {
    engine::Node* node = engine::Node::create();
    node->setName(name);
    return node;
}

engine::Sprite* CreateBlankSprite(const std::string&, int w, int h, const engine::Color4B& color,
                                  engine::Node* parent) {
    if (w % 2 != 0 || h % 2 != 0) {
        kzLogError("coords should be HD, multiple of 2");
    }
    const kzGame* game = kzGame::Get();
    // Sizes are given for high definition and halved otherwise: 64x32 becomes 32x16, and a side of
    // 1 becomes 0, which is refused below.
    if (game == nullptr || !game->IsHighDefinition()) {
        w /= 2;
        h /= 2;
    }
    if (w <= 0 || h <= 0) {
        kzLogError("kzScenix: blank sprite of no size (%dx%d)", w, h);
        return nullptr;
    }
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int i = 0; i < w * h; ++i) {
        // One draw per pixel shifts red, green and blue together, giving a two-colour speckle;
        // alpha stays even.
        const bool variant = (std::rand() & 1) != 0;
        pixels.push_back(variant ? Variant(color.r) : color.r);
        pixels.push_back(variant ? Variant(color.g) : color.g);
        pixels.push_back(variant ? Variant(color.b) : color.b);
        pixels.push_back(color.a);
    }
    std::optional<engine::Image> image = engine::Image::fromRgba(w, h, std::move(pixels));
    engine::Texture2D* texture = image ? engine::Texture2D::create(*image) : nullptr;
    engine::Sprite* sprite = texture != nullptr ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (sprite != nullptr && parent != nullptr) {
        parent->addChild(sprite);
    }
    return sprite;
}

engine::Sprite* CreateSpriteWithAnim(const std::string& anim, bool loop, bool removeAtEnd, float delay) {
    engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(anim);
    if (animation == nullptr || animation->getFrames().empty()) {
        kzLogError("can't find anim %s", anim.c_str());
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(animation->getFrames().front().get());
    if (sprite == nullptr) {
        return nullptr;
    }
    engine::Animate* animate = engine::Animate::create(animation);
    // Looping comes first: delay and removeAtEnd have no effect on a looping sprite.
    if (loop) {
        sprite->runAction(engine::RepeatForever::create(animate));
        return sprite;
    }
    std::vector<engine::ActionInterval*> steps;
    // Hidden for the wait, or the first frame would stand still on screen until the animation
    // starts.
    if (delay != 0) {
        steps.push_back(engine::Hide::create());
        steps.push_back(engine::DelayTime::create(delay));
        steps.push_back(engine::Show::create());
    }
    steps.push_back(animate);
    if (removeAtEnd) {
        steps.push_back(engine::RemoveSelf::create(true));
    }
    sprite->runAction(engine::Sequence::create(steps));
    return sprite;
}

// Cuts one horizontal band out of a nine-part frame, keeping the caps across. A frame at y 100, 60
// high, with caps at y 20, 10 high, gives START y 100 and height 20, CENTER y 120 and height 10,
// END y 130 and height 30.
engine::SpriteFrame* _GenSubSpriteFrame(engine::SpriteFrame* frame, const engine::Rect& caps, kzUIPosition band,
                                        engine::Rect& outCaps) {
    engine::SpriteFrame* clone = frame->clone();
    engine::Rect r = frame->getRect();
    outCaps = caps;
    switch (band) {
        case UIPOS_START:
            r.size.height = caps.origin.y;
            // START and END have no stretching middle in height, so their cap height is 0.
            outCaps.size.height = 0;
            break;
        case UIPOS_CENTER:
            r.origin.y += caps.origin.y;
            r.size.height = caps.size.height;
            outCaps.origin.y = 0;
            break;
        case UIPOS_END:
            r.origin.y += caps.origin.y + caps.size.height;
            r.size.height -= caps.origin.y + caps.size.height;
            outCaps.origin.y = 0;
            outCaps.size.height = 0;
            break;
        default:
            kzLogError("unknown kzUIPostion in getsubspriteframe");
            break;
    }
    clone->setRect(r);
    clone->setOriginalSize(r.size);
    return clone;
}

engine::Scale9Sprite* GenSubScale9Sprite(engine::SpriteFrame* frame, const engine::Rect& caps, kzUIPosition band) {
    if (frame == nullptr) {
        kzLogError("kzScenix: no frame to cut a band from");
        return nullptr;
    }
    engine::Rect bandCaps;
    engine::SpriteFrame* bandFrame = _GenSubSpriteFrame(frame, caps, band, bandCaps);
    return engine::Scale9Sprite::createWithSpriteFrame(bandFrame, bandCaps);
}

void SetIdentity(engine::Node* node) {
    node->setPosition(engine::Vec2());
    node->setScale(1.0f);
}

void PlaceAtCenter(engine::Node* parent, engine::Node* child) {
    PlaceRelative(parent, child, engine::Vec2(0.5f, 0.5f));
}

// f is a fraction of the parent's content size: (0.5, 0.25) in a 200x100 parent is (100, 25). A
// child that already has a parent is positioned but not moved to this one.
void PlaceRelative(engine::Node* parent, engine::Node* child, const engine::Vec2& f) {
    if (child->getParent() == nullptr) {
        parent->addChild(child);
    }
    const engine::Size& size = parent->getContentSize();
    child->setPosition(f.x * size.width, f.y * size.height);
}

// Scales both axes alike, so the node keeps its proportions: ref 200 wide, node 50 wide and factor
// 0.5 give a scale of 2. Without the box flags, widths are content widths, which leave out the
// nodes' own scale.
void ScaleXRelative(engine::Node* ref, engine::Node* node, float factor, bool refByBox, bool nodeByBox) {
    const auto widthOf = [](const engine::Node* n, bool byBox) {
        if (!byBox) {
            return n->getContentSize().width;
        }
        engine::Rect box;
        ComputeBoundingBoxRecursively(n, box, true);
        return box.size.width;
    };
    const float nodeWidth = widthOf(node, nodeByBox);
    if (nodeWidth == 0) {
        kzLogError("kzScenix: can't scale a node of no width");
        return;
    }
    node->setScale(widthOf(ref, refByBox) / nodeWidth * factor);
}

// Through the anchors, a ends and b starts at its position. The shift equals half the difference
// of the scaled widths: 30 and 50 move both by -10, which centres the pair on the midpoint of
// their earlier positions and keeps their gap.
void Center2NodesSideBySide(engine::Node* a, engine::Node* b, float spacing, float anchorY) {
    a->setAnchorPoint(engine::Vec2(1, anchorY));
    b->setAnchorPoint(engine::Vec2(0, anchorY));
    const float wa = a->getContentSize().width * a->getScaleX();
    const float wb = b->getContentSize().width * b->getScaleX();
    const float shift = (wa + spacing / 2) - (wa + wb + spacing) / 2;
    a->setPositionX(a->getPositionX() + shift);
    b->setPositionX(b->getPositionX() + shift);
}

// Shifts the children so that their common box starts at the item's origin: with a box origin of
// (-20, -10) a child at (0, 0) goes to (20, 10). The box is measured before anything moves.
void LayoutAndSizeMenuItem(engine::MenuItem* item) {
    engine::Rect box;
    ComputeBoundingBoxRecursively(item, box, false);
    item->setContentSize(box.size);
    for (engine::Node* child : item->getChildren()) {
        child->setPosition(child->getPosition() - box.origin);
    }
}

// Does nothing while the parent is not running, so the node then stays attached.
void SafeRemoveFromParent(engine::Node* node) {
    if (node != nullptr && node->getParent() != nullptr && node->getParent()->isRunning()) {
        node->removeFromParent();
    }
}

// The root itself is not tested. Direct children come before deeper ones, but after that the whole
// subtree of an earlier child is searched before a later child's.
engine::Node* GetChildByTagRecursively(int tag, engine::Node* root) {
    if (root == nullptr) {
        return nullptr;
    }
    if (engine::Node* direct = root->getChildByTag(tag)) {
        return direct;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = GetChildByTagRecursively(tag, child)) {
            return found;
        }
    }
    return nullptr;
}

// Parents before children, starting with the root. An f that keeps returning false visits the
// whole tree; true stops the walk at that node.
engine::Node* Enumerate(engine::Node* root, const std::function<bool(engine::Node*)>& f) {
    if (root == nullptr) {
        return nullptr;
    }
    if (f(root)) {
        return root;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = Enumerate(child, f)) {
            return found;
        }
    }
    return nullptr;
}

engine::Node* GetNodeByNames(engine::Node* root, const std::vector<std::string>& names) {
    engine::Node* node = root;
    for (const std::string& name : names) {
        if (node == nullptr) {
            return nullptr;
        }
        node = node->getChildByName(name);
    }
    return node;
}

std::string ComputeRandomName() {
    char name[32];
    // At least three digits, more after 999; the buffer holds the longest int as well.
    std::snprintf(name, sizeof name, "<unnamed%03d>", g_unnamedCounter++);
    return name;
}

std::string FQN(engine::Node* node) {
    const engine::Node* scene = SceneNode();
    std::string path;
    for (engine::Node* n = node; n != nullptr; n = n->getParent()) {
        // The name stays on the node, so asking again gives the same path. The scene is left
        // unnamed, as GetNodeByFQN skips its part.
        if (n != scene && n->getName().empty()) {
            n->setName(ComputeRandomName());
        }
        path = "/" + n->getName() + path;
    }
    return path;
}

engine::Node* GetNodeByFQN(const std::string& path) {
    std::vector<std::string> parts;
    kzGenerics::SplitWithDelim(path, '/', parts);
    if (parts.size() < 2) {
        return nullptr;
    }
    // "/scene/menu/play" starts with an empty part and the scene's name; both go, because the walk
    // starts at the scene.
    parts.erase(parts.begin(), parts.begin() + 2);
    return GetNodeByNames(SceneNode(), parts);
}

// p is passed down unchanged, as each child converts it to its own space. The root is not a
// candidate.
engine::Node* FindChildrenContainingPoint(engine::Node* root, const engine::Vec2& p, bool namedOnly, bool recursive,
                                          bool visibleOnly, const std::function<bool(engine::Node*)>& filter) {
    engine::Node* result = nullptr;
    if (root == nullptr || (visibleOnly && !root->isVisible())) {
        return nullptr;
    }
    for (engine::Node* child : root->getChildren()) {
        if (std::find(IGNORED_CHILDREN.begin(), IGNORED_CHILDREN.end(), child->getName()) != IGNORED_CHILDREN.end()) {
            continue;
        }
        const engine::Vec2 q = child->convertToNodeSpace(p);
        const engine::Size& size = child->getContentSize();
        // The far edges are outside, so boxes that touch do not share a point.
        if (0 <= q.x && q.x < size.width && 0 <= q.y && q.y < size.height) {
            const bool acceptable = !child->getName().empty() || !namedOnly;
            if (acceptable && (!filter || filter(child))) {
                result = child;
            }
        }
        // Outside the size test, because a descendant may lie beyond its parent's box.
        if (recursive) {
            if (engine::Node* below = FindChildrenContainingPoint(child, p, namedOnly, recursive, visibleOnly, filter)) {
                result = below;
            }
        }
    }
    return result;
}

// p is in the node's own space; sx and sy grow or shrink the box around its middle. Width 100 with
// sx 1.2 accepts x from -10 to just under 110.
bool IsPointInNode(const engine::Vec2& p, const engine::Node* node, float sx, float sy) {
    const engine::Size& size = node->getContentSize();
    const float dx = (sx - 1) * size.width / 2;
    const float dy = (sy - 1) * size.height / 2;
    return -dx <= p.x && p.x < size.width + dx && -dy <= p.y && p.y < size.height + dy;
}

bool IsParentOfChild(const engine::Node* parent, const engine::Node* child) {
    for (const engine::Node* n = child != nullptr ? child->getParent() : nullptr; n != nullptr; n = n->getParent()) {
        if (n == parent) {
            return true;
        }
    }
    return false;
}

int NodeDepth(const engine::Node* node) {
    int depth = 0;
    for (const engine::Node* n = node != nullptr ? node->getParent() : nullptr; n != nullptr; n = n->getParent()) {
        ++depth;
    }
    return depth;
}

kzUILayoutable* ConvertToLayoutable(engine::Node* node) { return dynamic_cast<kzUILayoutable*>(node); }

// Overwrites the opacity each descendant had; differences between them are lost.
void SetOpacityRecursive(engine::Node* node, std::uint8_t opacity) {
    node->setOpacity(opacity);
    for (engine::Node* child : node->getChildren()) {
        SetOpacityRecursive(child, opacity);
    }
}

// Starts by fading to opacity2, so the node should stand at opacity1 beforehand. t1 0.2, wait1
// 0.5, t2 0.3 and wait2 1 repeat every 2 seconds.
engine::Action* CreateBlinkAction(kzTweenType tween, float t1, float t2, float wait1, float wait2,
                                  std::uint8_t opacity1, std::uint8_t opacity2, bool recursive) {
    const auto fade = [recursive](float duration, std::uint8_t opacity) -> engine::ActionInterval* {
        if (recursive) {
            return kzFadeToRecursive::create(duration, opacity);
        }
        return engine::FadeTo::create(duration, opacity);
    };
    engine::ActionInterval* first = kzTween::Tween(fade(t1, opacity2), tween);
    engine::ActionInterval* second = kzTween::Tween(fade(t2, opacity1), tween);
    if (first == nullptr || second == nullptr) {
        return nullptr;
    }
    return engine::RepeatForever::create(engine::Sequence::create(
        {first, engine::DelayTime::create(wait1), second, engine::DelayTime::create(wait2)}));
}

// Starts hidden: 0.3 hidden and 0.7 shown repeat every second.
engine::Action* CreateInstantBlinkAction(float hidden, float shown) {
    return engine::RepeatForever::create(engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(hidden),
                                                                   engine::Show::create(), engine::DelayTime::create(shown)}));
}

}  // namespace kzScenix
