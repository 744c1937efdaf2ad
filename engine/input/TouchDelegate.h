#pragma once

#include <vector>

namespace engine
{

class Touch;

/// Receives every touch of a phase at once (layers that enabled touches use this).
class StandardTouchDelegate
{
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const std::vector<Touch*>&) {}
    virtual void touchesMoved(const std::vector<Touch*>&) {}
    virtual void touchesEnded(const std::vector<Touch*>&) {}
    virtual void touchesCancelled(const std::vector<Touch*>&) {}
};

/// Receives touches one by one and claims a touch by answering true in touchBegan; only claimed
/// touches reach its other handlers. Menus use this.
class TargetedTouchDelegate
{
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool touchBegan(Touch*) { return false; }
    virtual void touchMoved(Touch*) {}
    virtual void touchEnded(Touch*) {}
    virtual void touchCancelled(Touch*) {}
};

} // namespace engine
