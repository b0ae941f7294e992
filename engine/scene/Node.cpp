/*
 * Implements the scene tree: ownership and draw order of children, inherited opacity and colour,
 * transforms, life cycle, and the link to actions and scheduled callbacks. A parent holds one
 * reference to each child and keeps m_children sorted by z order and then arrival, which insertion
 * and visit both rely on. Entering a running tree resumes a node's actions and callbacks and
 * exiting pauses them, while cleanup removes them for good. Callbacks may change the tree while it
 * is being walked, so several methods work on retained copies or look a child up again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/RefFactory.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

// One counter serves all parents, so no two arrivals are equal and siblings with the same z order
// have a definite sequence.
std::uint64_t nextOrderOfArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actionManager() { return *Director::getInstance()->getActionManager(); }

bool drawsBefore(const Node* a, const Node* b, std::uint64_t arrivalA, std::uint64_t arrivalB) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    }
    return arrivalA < arrivalB;
}

}  // namespace

Node::Node() = default;

// The action manager, scheduler and dispatcher know this node by address, so their entries must go
// before the memory does. Children may outlive the node through other references; their parent
// pointer is cleared so that it does not dangle.
Node::~Node() {
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

Node* Node::create() {
    auto* node = new Node();
    return finishCreate(node, node->init());
}

bool Node::init() { return true; }

// --- hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0, child ? child->m_tag : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->m_tag : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    // Checked before the name is set, so a refused child keeps its old name and a null one is
    // never dereferenced.
    if (!canAdopt(child)) {
        return;
    }
    child->setName(name);
    addChild(child, localZOrder, child->m_tag);
}

bool Node::canAdopt(const Node* child) const {
    if (!child) {
        log("Error: addChild of a null node");
        return false;
    }
    if (child->m_parent) {
        log("Error: addChild of a node that already has a parent");
        return false;
    }
    // Climbs from this node to the root. The parent check above does not catch a root being added
    // below itself, since a root has no parent; without this walk the tree would become a cycle
    // and upward loops such as getScene would not end.
    for (const Node* node = this; node; node = node->m_parent) {
        if (node == child) {
            log("Error: addChild of a node to itself or to one of its descendants");
            return false;
        }
    }
    return true;
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!canAdopt(child)) {
        return;
    }
    // This is the parent's own reference, given back in detachChild or in the destructor.
    child->retain();
    child->m_localZOrder = localZOrder;
    child->m_tag = tag;
    // z order and arrival must be set before insertChild, which sorts by them.
    child->m_orderOfArrival = nextOrderOfArrival();
    insertChild(child);
    child->m_parent = this;
    // The child may have been shown with its own values alone until now, so the parent's displayed
    // ones are pushed down its subtree.
    if (m_cascadeOpacity) {
        child->updateDisplayedOpacity(m_displayedOpacity);
    }
    if (m_cascadeColor) {
        child->updateDisplayedColor(m_displayedColor);
    }
    // Comes last because onEnter can run arbitrary code, which should find the child fully
    // attached. If this node is not running, the child enters later with it.
    if (m_running) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child) {
    // upper_bound finds the first child that draws after the new one. With z orders 0, 0 and 5, a
    // new child with z order 0 lands at index 2, behind its equals.
    auto position = std::upper_bound(m_children.begin(), m_children.end(), child, [](const Node* a, const Node* b) {
        return drawsBefore(a, b, a->m_orderOfArrival, b->m_orderOfArrival);
    });
    m_children.insert(position, child);
}

void Node::reorderChild(Node* child) {
    auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) {
        return;
    }
    m_children.erase(found);
    // A fresh arrival number puts the child on top of siblings with the same z order, as if it had
    // just been added.
    child->m_orderOfArrival = nextOrderOfArrival();
    insertChild(child);
}

void Node::setLocalZOrder(int localZOrder) {
    // Setting the same value again leaves the node's place among its equals alone.
    if (localZOrder == m_localZOrder) {
        return;
    }
    m_localZOrder = localZOrder;
    if (m_parent) {
        m_parent->reorderChild(this);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) {
        return;
    }
    // onExit and cleanup may drop other references to the child, so this one keeps it valid to the
    // end of the method.
    RefPtr<Node> keep(child);
    if (child->m_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The callbacks above may have removed it already.
    auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) {
        return;
    }
    m_children.erase(found);
    // Passes false because cleanup already ran above.
    detachChild(child, false);
}

void Node::detachChild(Node* child, bool cleanup) {
    if (cleanup) {
        child->cleanup();
    }
    child->m_parent = nullptr;
    // With no parent left to inherit from, full opacity and white bring the child back to its own
    // values.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    // Must stay last, since it may delete the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // Emptying m_children first means that code run by onExit or cleanup cannot disturb the loops
    // below. Children it adds to this node go into the new list and stay.
    children.swap(m_children);
    for (Node* child : children) {
        if (child->m_running) {
            child->onExit();
        }
    }
    // Detaching waits until all running children have exited, so during onExit their siblings are
    // still attached.
    for (Node* child : children) {
        detachChild(child, cleanup);
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

// Looks at direct children only and returns the first match in draw order when several share the
// tag.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* child : m_children) {
        if (child->m_name == name) {
            return child;
        }
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->m_parent) {
        node = node->m_parent;
    }
    // The topmost ancestor need not be a scene; for a detached subtree the cast gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// Returns a copy that survives changes to m_children. Each call must be paired with releaseAll on
// that same copy, or the children leak.
std::vector<Node*> Node::retainedChildren() const {
    for (Node* child : m_children) {
        child->retain();
    }
    return m_children;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        node->release();
    }
}

// --- geometry

void Node::setPosition(const Vec2& position) {
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

// The anchor is a fraction of the content size: (0.5, 0.5) in a 20x10 node is the point (10, 5).
Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

// --- opacity and colour

void Node::setOpacity(std::uint8_t opacity) {
    m_realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    const bool inherit = m_parent && m_parent->m_cascadeOpacity;
    // 255 is the neutral value that leaves the node's own opacity unchanged.
    updateDisplayedOpacity(inherit ? m_parent->m_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // Scales the node's own opacity by the parent's and rounds down: 128 under a parent at 128
    // shows as 64. m_realOpacity stays untouched, so the result can be recomputed whenever the
    // parent changes.
    m_displayedOpacity = static_cast<std::uint8_t>(m_realOpacity * parentOpacity / 255.0);
    updateColor();
    // The walk ends at a node that does not cascade; its children do not depend on its opacity.
    if (m_cascadeOpacity) {
        for (Node* child : m_children) {
            child->updateDisplayedOpacity(m_displayedOpacity);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacity == enabled) {
        return;
    }
    m_cascadeOpacity = enabled;
    for (Node* child : m_children) {
        // Switching off sends 255, which frees the children from this node's opacity at once
        // rather than at their next change.
        child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
    }
}

void Node::setColor(const Color3B& color) {
    m_realColor = color;
    updateCascadeColor();
}

void Node::updateCascadeColor() {
    const bool inherit = m_parent && m_parent->m_cascadeColor;
    updateDisplayedColor(inherit ? m_parent->m_displayedColor : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Works per channel like opacity, with white as the neutral parent: 200 under 128 gives 100.
    auto multiply = [](std::uint8_t own, std::uint8_t parent) {
        return static_cast<std::uint8_t>(own * parent / 255.0);
    };
    m_displayedColor = Color3B(multiply(m_realColor.r, parentColor.r), multiply(m_realColor.g, parentColor.g),
                               multiply(m_realColor.b, parentColor.b));
    updateColor();
    if (m_cascadeColor) {
        for (Node* child : m_children) {
            child->updateDisplayedColor(m_displayedColor);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColor == enabled) {
        return;
    }
    m_cascadeColor = enabled;
    for (Node* child : m_children) {
        // White takes this node's tint off the children when cascading ends.
        child->updateDisplayedColor(enabled ? m_displayedColor : Color3B::WHITE);
    }
}

// --- transforms

const AffineTransform& Node::updateNodeToParentTransform() const {
    float cosine = 1.0f;
    float sine = 0.0f;
    // An unrotated node keeps the exact values 1 and 0 and skips the trigonometry.
    if (m_rotation != 0.0f) {
        const float radians = degreesToRadians(m_rotation);
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    // translate(position) * rotate(clockwise) * scale * translate(-anchor in points)
    AffineTransform& t = m_transform;
    t.a = cosine * m_scaleX;
    t.b = -sine * m_scaleX;
    t.c = sine * m_scaleY;
    t.d = cosine * m_scaleY;
    const Vec2 anchor = getAnchorPointInPoints();
    // Moves the origin so that the anchor point lands on m_position. A 20x10 node at (100, 50)
    // with anchor (0.5, 0.5) and scale 2 has its anchor at (10, 5), so tx = 100 - 20 = 80 and ty =
    // 50 - 10 = 40.
    t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
    m_transformDirty = false;
    return m_transform;
}

// The ancestor's own transform is left out, so the result is in the ancestor's space. If ancestor
// is null or not above this node, the loop runs through the root and includes the root's
// transform.
AffineTransform Node::getNodeToAncestorTransform(const Node* ancestor) const {
    AffineTransform result = getNodeToParentTransform();
    for (const Node* node = m_parent; node && node != ancestor; node = node->m_parent) {
        // The parent goes on the left because the right-hand transform applies first.
        result = node->getNodeToParentTransform() * result;
    }
    return result;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const { return getNodeToAncestorTransform(nullptr); }

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Plain node space starts at the corner of the content rect; subtracting the anchor makes the
    // anchor the origin. In a 20x10 node anchored at its centre, (10, 5) becomes (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.getLocation()); }

Rect Node::getBoundingBox() const {
    // The result is in the parent's space and covers this node's content size only, not children
    // reaching beyond it.
    return getNodeToParentTransform().apply(Rect(Vec2(), m_contentSize));
}

// --- life cycle

void Node::onEnter() {
    // Set before the children enter, so that a child added by one of their callbacks is entered by
    // addChild, and actions started on this node meanwhile are not paused.
    m_running = true;
    resume();
    const std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        // An earlier callback may have removed this child, or removed and added it again, in which
        // case it has already entered.
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
    releaseAll(children);
}

void Node::onExit() {
    const std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
    releaseAll(children);
    // Children exit first, while this node still counts as running; its own actions and callbacks
    // are paused after them.
    pause();
    m_running = false;
}

// Drops what onExit merely paused, for the whole subtree. A child removed without cleanup keeps
// its actions and callbacks, and they resume when it enters again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : m_children) {
        child->cleanup();
    }
}

// --- drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!m_visible) {
        return;
    }
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    std::size_t i = 0;
    // Relies on the sorted list: children with negative z order come first and are drawn behind
    // this node. With z orders -1, 0 and 3, the first is visited, then this node draws, then the
    // other two. An invisible node has already returned above, hiding its whole subtree.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        m_children[i]->visit(renderer, transform);
    }
    draw(renderer, transform);
    // Carries on with the same index, so no child is visited twice.
    for (; i < m_children.size(); ++i) {
        m_children[i]->visit(renderer, transform);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Error: runAction of a null action");
        return nullptr;
    }
    // On a node that is not running the action is added paused and starts with the resume in
    // onEnter.
    actionManager().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager().removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actionManager().getNumberOfRunningActionsInTarget(this); }

// --- scheduling

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdate(this, priority, !m_running, [this](float dt) {
        // update may remove the last reference to this node, so one is held for the length of the
        // call. Capturing a RefPtr in the lambda instead would keep the node alive for as long as
        // it is scheduled, and the destructor that unschedules it would not run.
        RefPtr<Node> keep(this);
        update(dt);
    });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    if (!callback) {
        log("Error: schedule of an empty callback");
        return;
    }
    scheduler().schedule(
        [this, callback = std::move(callback)](float dt) {
            // As for update, the node is held only while the callback runs.
            RefPtr<Node> keep(this);
            callback(dt);
        },
        this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // With interval and repeat both 0, the delay alone decides when the callback runs.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::pause() {
    // The scheduler and the action manager keep separate paused states, so pause and resume have
    // to address both.
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

}  // namespace engine
