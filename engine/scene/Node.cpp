/*
 * Keeps a tree of nodes and turns each node's position, scale, rotation and anchor into
 * transforms, which a visit passes down as it draws. A parent holds one reference to each child
 * and keeps its children sorted by z-order, so drawing needs no sorting. Enter and exit calls walk
 * the tree and set the running flag, which decides whether new timers and actions start paused.
 * Timers and actions live in the director's scheduler and action manager, and the methods here
 * mostly forward to them with this node as target.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/render/GridBase.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine
{

namespace
{
std::atomic<std::int64_t> g_liveNodes{0};
std::uint64_t g_nextArrival = 1;

Scheduler& scheduler()
{
    return Director::getInstance().getScheduler();
}

ActionManager& actions()
{
    return Director::getInstance().getActionManager();
}
} // namespace

Node* Node::create()
{
    // The new node is owned by the autorelease pool, which the director drains each frame, so a
    // caller must add it to a parent or retain it before then.
    return autoreleased(new Node());
}

Node::Node()
{
    ++g_liveNodes;
}

Node::~Node()
{
    for (Node* child : m_children)
    {
        // A child that someone else still retains outlives this node, so its parent pointer is
        // cleared before the release. No exit or cleanup call is made here.
        child->m_parent = nullptr;
        child->release();
    }
    --g_liveNodes;
}

std::int64_t Node::getLiveNodeCount()
{
    return g_liveNodes.load();
}

void Node::setPosition(Vec2 position)
{
    // An unchanged value keeps the cached transform valid. The other setters do the same.
    if (position == m_position)
        return;
    m_position = position;
    m_transformDirty = true;
}

void Node::setAnchorPoint(Vec2 anchor)
{
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    m_transformDirty = true;
}

Vec2 Node::getAnchorPointInPoints() const
{
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == m_ignoreAnchor)
        return;
    m_ignoreAnchor = ignore;
    m_transformDirty = true;
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    if (scaleX == m_scaleX && scaleY == m_scaleY)
        return;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_transformDirty = true;
}

void Node::setScaleX(float scaleX)
{
    setScale(scaleX, m_scaleY);
}

void Node::setScaleY(float scaleY)
{
    setScale(m_scaleX, scaleY);
}

void Node::setRotation(float degreesClockwise)
{
    if (degreesClockwise == m_rotation)
        return;
    m_rotation = degreesClockwise;
    m_transformDirty = true;
}

void Node::setContentSize(Size size)
{
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    // The anchor is a fraction of the size, so a new size moves the anchor point and with it the
    // transform.
    m_transformDirty = true;
}

void Node::addChild(Node* child)
{
    // A null child gets a harmless default here and is turned away by the three-argument overload.
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder)
{
    addChild(child, zOrder, child ? child->m_tag : InvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child || child == this)
        return;
    if (child->m_parent)
    {
        ENGINE_ASSERT(false, "child already added; it can't be added again");
        return;
    }
    child->retain();
    // Tag, parent and place in the list are set before the child enters, so its onEnter can
    // already use them.
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, zOrder);
    // Under a parent that is not running the child just waits: the parent's own onEnter will enter
    // it.
    if (m_running)
    {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder)
{
    child->m_zOrder = zOrder;
    child->m_orderOfArrival = g_nextArrival++;
    // upper_bound puts the child after those of equal z-order, so later arrivals draw on top. With
    // z-orders -1, 0, 0, 2, a new 0 goes in at index 3, just before the 2.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), zOrder,
                               [](int z, const Node* n) { return z < n->m_zOrder; });
    m_children.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanupChild)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    // The child leaves the list first, so a removeFromParent from its own exit callbacks finds
    // nothing and returns. Its parent pointer stays set until those callbacks are over.
    m_children.erase(it);
    if (m_running)
    {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its actions and timers, paused by onExit if it was running,
    // and they resume when it enters again.
    if (cleanupChild)
        child->cleanup();
    child->m_parent = nullptr;
    // This comes last because it may destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanupChild)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanupChild);
}

void Node::removeAllChildren(bool cleanupChild)
{
    // The list is read afresh each round, since exit callbacks may change it.
    while (!m_children.empty())
        removeChild(m_children.back(), cleanupChild);
}

void Node::removeFromParent(bool cleanupChild)
{
    // The parent's reference may be the last one, so this node may be gone once the call returns.
    if (m_parent)
        m_parent->removeChild(this, cleanupChild);
}

void Node::reorderChild(Node* child, int zOrder)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    m_children.erase(it);
    // The child gets a new arrival number and goes last among its equals, even when its z-order is
    // unchanged. It neither exits nor enters, and its reference count stays as it was.
    insertChild(child, zOrder);
}

Node* Node::getChildByTag(int tag) const
{
    // Tags need not be unique: the first match in drawing order is returned.
    for (Node* child : m_children)
        if (child->m_tag == tag)
            return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const
{
    return m_children;
}

AffineTransform Node::nodeToParentTransform() const
{
    if (!m_transformDirty)
        return m_transform;
    Vec2 anchor = getAnchorPointInPoints();
    // Adding the anchor here cancels its subtraction below, so at scale 1 without rotation the
    // bottom-left corner sits exactly at the position.
    Vec2 position = m_ignoreAnchor ? m_position + anchor : m_position;
    float radians = -m_rotation * 3.14159265358979f / 180.0f; // clockwise on screen
    float c = m_rotation == 0 ? 1.0f : std::cos(radians);
    float s = m_rotation == 0 ? 0.0f : std::sin(radians);
    AffineTransform t;
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    // The translation makes the anchor point land on the position. For size 100 x 50, anchor (0.5,
    // 0.5), scale 2 and position (200, 100), the anchor is (50, 25), so tx = 200 - 100 = 100 and
    // ty = 100 - 50 = 50.
    t.tx = position.x - t.a * anchor.x - t.c * anchor.y;
    t.ty = position.y - t.b * anchor.x - t.d * anchor.y;
    m_transform = t;
    m_transformDirty = false;
    return t;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform t = nodeToParentTransform();
    // Only the step to the parent is cached, so moving an ancestor needs no invalidation of its
    // descendants. The price is a walk to the root on each call.
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = t.then(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const
{
    return nodeToWorldTransform().inverse();
}

Rect Node::boundingBox() const
{
    // The box is in the parent's coordinates and covers this node's content size, not its
    // children.
    return nodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const
{
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const
{
    return nodeToWorldTransform().apply(nodePoint);
}

Action* Node::runAction(Action* action)
{
    // On a node that is not running the action is added paused; onEnter resumes it.
    actions().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions()
{
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return actions().getActionByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::numberOfRunningActions() const
{
    return actions().getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::schedule(ScheduleSelector selector)
{
    schedule(selector, 0);
}

void Node::schedule(ScheduleSelector selector, float interval)
{
    scheduler().schedule(selector, this, interval, !m_running);
}

void Node::schedule(ScheduleSelector selector, float interval, unsigned repeat, float delay)
{
    scheduler().schedule(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(ScheduleSelector selector, float delay)
{
    // Interval 0 and repeat 0 leave a single call, made after the delay.
    scheduler().schedule(selector, this, 0, 0, delay, !m_running);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay)
{
    scheduler().schedule(key, this, std::move(callback), 0, 0, delay, !m_running);
}

void Node::unschedule(ScheduleSelector selector)
{
    scheduler().unschedule(selector, this);
}

void Node::unschedule(const std::string& key)
{
    scheduler().unschedule(key, this);
}

void Node::unscheduleAllSelectors()
{
    scheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(ScheduleSelector selector) const
{
    return scheduler().isScheduled(selector, const_cast<Node*>(this));
}

void Node::scheduleUpdate(int priority)
{
    scheduler().scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate()
{
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::pauseSchedulerAndActions()
{
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

void Node::onEnter()
{
    std::vector<Node*> children = m_children; // a child's onEnter may add siblings
    for (Node* child : children)
        child->onEnter();
    resumeSchedulerAndActions();
    m_running = true;
}

void Node::onEnterTransitionDidFinish()
{
    std::vector<Node*> children = m_children;
    for (Node* child : children)
        child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    std::vector<Node*> children = m_children;
    for (Node* child : children)
        child->onExitTransitionDidStart();
}

void Node::onExit()
{
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added from one of their callbacks is not
    // entered into a node that is leaving.
    m_running = false;
    std::vector<Node*> children = m_children;
    for (Node* child : children)
        child->onExit();
}

void Node::cleanup()
{
    // The action manager retains a target while it has actions, so a node dropped without this
    // could stay alive through them.
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Node*> children = m_children;
    for (Node* child : children)
        child->cleanup();
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    if (!m_visible)
        return;
    if (!m_grid || !m_grid->isActive())
    {
        visitContent(renderer, parentToWorld);
        return;
    }
    Ref<GridBase> grid = m_grid; // the grid that captured must draw, whatever the subtree does
    if (grid->beforeDraw(renderer))
        visitContent(renderer, parentToWorld);
    // Runs even when beforeDraw returned false and the subtree was not visited.
    grid->afterDraw(renderer);
}

bool Node::captureHalfAhead(Renderer& renderer, const AffineTransform& parentToWorld)
{
    if (!m_visible || !m_grid || !m_grid->isActive())
        return false;
    Ref<GridBase> grid = m_grid;
    // endCapture is paired with a successful beginLowerHalf only; on false nothing was visited.
    if (!grid->beginLowerHalf(renderer))
        return false;
    visitContent(renderer, parentToWorld);
    grid->endCapture(renderer);
    return true;
}

void Node::visitContent(Renderer& renderer, const AffineTransform& parentToWorld)
{
    AffineTransform world = nodeToParentTransform().then(parentToWorld);
    size_t i = 0;
    // Both loops share one index and rely on the sorted list. For z-orders -2, -1, 0, 3 the first
    // two children draw behind this node and the other two in front.
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i)
        m_children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::setGrid(GridBase* grid)
{
    // Null takes the grid away, and visit draws the subtree directly again.
    m_grid = grid;
}

} // namespace engine
