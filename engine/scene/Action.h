#pragma once

#include "engine/core/Object.h"

namespace engine
{

class Node;

/// Something that changes a node over time. An action runs on one node, once.
///
/// The action manager calls `step(dt)` once per frame while the action runs; in the frame the
/// action was started, dt is 0, so the action's time is measured from the moment it was started.
class Action : public Object
{
public:
    static constexpr int InvalidTag = -1;

    /// Called when the action starts on `target` (by the action manager, or by a composite).
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is removed.
    virtual void stop();
    virtual bool isDone() const { return true; }
    /// Advances by `dt` seconds.
    virtual void step(float dt);
    /// Applies progress `t` in [0, 1] (interval actions; easing acts here).
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr; // non-owning: the action manager retains the target
    Node* m_originalTarget = nullptr;
    int m_tag = InvalidTag;
};

} // namespace engine
