#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color3B.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class Touch;

// An element of the scene graph. Position is where the anchor point sits in the parent's
// space; the anchor is a fraction of the content size; rotation is in degrees, clockwise;
// origin bottom-left, y up. Children are kept sorted by local z-order, equal z-orders by
// arrival (the latest addChild or z-order change last). A node holds a reference to each
// child; removing one with clean-up also stops its actions and timers.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();

    // --- hierarchy
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);

    // Direct children only; the first in child order when several match.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // Sets the parent pointer only; the parent's child list is left as it is.
    void setParent(Node* parent) { m_parent = parent; }
    // The scene this node belongs to, or null.
    Scene* getScene() const;

    // --- geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    // setScale sets both axes; getScale reads the x axis.
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return m_localZOrder; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    // --- opacity and colour. The displayed value is the node's own value multiplied by
    // the parent's displayed value when the parent cascades, else the node's own value.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return m_realOpacity; }
    std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_realColor; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // Whether drawing multiplies the colour by the opacity (premultiplied textures).
    virtual void setOpacityModifyRGB(bool modify) { m_opacityModifyRGB = modify; }
    virtual bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- transforms and conversions
    const AffineTransform& getNodeToParentTransform() const {
        return m_transformDirty ? updateNodeToParentTransform() : m_transform;
    }
    // Up to (not including) the ancestor's own transform; to the world when the ancestor
    // is not above this node.
    AffineTransform getNodeToAncestorTransform(const Node* ancestor) const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- life cycle. onEnter and onExit run synchronously when the node joins or leaves
    // a running scene: onEnter marks the node running and resumes its actions and timers,
    // then enters the children (in child order); onExit exits the children first, then
    // pauses the node and marks it not running.
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    // Stops this node's actions and timers and those of its whole subtree.
    virtual void cleanup();

    // --- drawing: visit() draws children below z 0, then the node, then the others.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

    // --- actions. An action run on a node that is not running waits until it enters.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling. Callbacks wait while the node is not running.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's actions and timers (not its children's).
    void pause();
    void resume();

protected:
    Node();
    ~Node() override;

    // Called when the displayed colour or opacity changed (widgets refresh their vertices).
    virtual void updateColor() {}

private:
    // Logs why not when the child cannot be added: null, parented, or this node or above it.
    bool canAdopt(const Node* child) const;
    void insertChild(Node* child);
    void reorderChild(Node* child);
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(const std::vector<Node*>& nodes);
    void detachChild(Node* child, bool cleanup);
    void updateCascadeOpacity();
    void updateCascadeColor();
    void markTransformDirty() { m_transformDirty = true; }
    const AffineTransform& updateNodeToParentTransform() const;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    int m_localZOrder = 0;
    std::uint64_t m_orderOfArrival = 0;
    int m_tag = INVALID_TAG;
    std::string m_name;
    bool m_visible = true;
    bool m_running = false;
    std::uint8_t m_realOpacity = 255;
    std::uint8_t m_displayedOpacity = 255;
    Color3B m_realColor;
    Color3B m_displayedColor;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_opacityModifyRGB = false;
    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;
};

}  // namespace engine
