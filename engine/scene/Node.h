#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{

class Action;
class GridBase;
class Renderer;

/// A node of the scene tree. A parent retains its children; the tree's root is a Scene.
///
/// Transform: position in the parent's space; the anchor point (0..1 of the content size) is
/// the point that sits at the position and around which the node scales and rotates, unless
/// the ignore-anchor flag is set, in which case the bottom-left corner sits at the position
/// (scale and rotation still act around the anchor). Rotation is clockwise in degrees.
///
/// Drawing order (visit): children with negative z, then the node itself, then the other
/// children; among children, by z and then by order of insertion (a reorder counts as a new
/// insertion). Opacity and colour are the node's own and do not cascade to children.
class Node : public Object
{
public:
    static constexpr int InvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    // Transform and appearance. Setters are cheap; derived transforms are rebuilt when read.
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    /// The x scale (the uniform scale when x and y agree).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setRotation(float degreesClockwise);
    float getRotation() const { return m_rotation; }
    void setVertexZ(float z) { m_vertexZ = z; }
    float getVertexZ() const { return m_vertexZ; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_contentSize; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(Color3B color) { m_color = color; }
    Color3B getColor() const { return m_color; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    int getZOrder() const { return m_zOrder; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Tree.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Removes `child`; with `cleanup`, its actions and scheduled callbacks (and its subtree's) stop.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    /// Children in drawing order.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    bool isRunning() const { return m_running; }

    // Geometry.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    /// Axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // Scheduling (timers start paused while the node is not running).
    void schedule(ScheduleSelector selector);
    void schedule(ScheduleSelector selector, float interval);
    void schedule(ScheduleSelector selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(ScheduleSelector selector, float delay);
    /// Runs `callback` once after `delay`; `key` names it for unscheduling and restarting.
    void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay);
    void unschedule(ScheduleSelector selector);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    bool isScheduled(ScheduleSelector selector) const;
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// Called every frame after scheduleUpdate.
    virtual void update(float dt);
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Lifecycle.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops actions and callbacks of this node and its subtree.
    virtual void cleanup();

    // Drawing.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    /// Draws the node itself; `nodeToWorld` is its full transform.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
    /// The grid the node and its subtree are drawn through while it is active (retained; grid
    /// actions set it). Null draws the node as it is.
    void setGrid(GridBase* grid);
    GridBase* getGrid() const { return m_grid.get(); }
    /// Draws the node's subtree into the lower half of the picture its active grid keeps,
    /// showing nothing, when that picture is still to be taken (false, drawing nothing, else):
    /// the next draw adds the upper half, and later draws only deform the picture.
    bool captureHalfAhead(Renderer& renderer, const AffineTransform& parentToWorld);

    /// The picture file a node shows, for the dump (empty when none).
    virtual std::string getDescriptionFile() const { return {}; }

    /// Number of nodes alive in the process.
    static std::int64_t getLiveNodeCount();

protected:
    void insertChild(Node* child, int zOrder);
    void visitContent(Renderer& renderer, const AffineTransform& parentToWorld);

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    float m_vertexZ = 0;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    int m_tag = InvalidTag;
    int m_zOrder = 0;
    std::uint64_t m_orderOfArrival = 0;
    std::string m_name;
    void* m_userData = nullptr;

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    bool m_running = false;

    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;
    Ref<GridBase> m_grid;
};

} // namespace engine
