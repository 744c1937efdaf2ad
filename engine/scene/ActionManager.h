#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Action.h"

#include <cstddef>
#include <vector>

namespace engine
{

class Node;

/// Runs the actions of all nodes, once per frame, in the order the targets got their first action
/// and, per target, in the order the actions were added. A target is retained while it has actions.
class ActionManager
{
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts `action` on `target` at once. A paused target keeps its actions still until resumed.
    /// An action that has already run is refused with an assertion.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    /// Marks the start of a frame: actions started from now on get dt 0 in their first step.
    void beginFrame();
    void update(float dt);

private:
    struct Entry
    {
        Ref<Action> action;
        bool fresh = true;
        bool removed = false;
    };
    struct Target
    {
        Node* node = nullptr;
        std::vector<Entry> actions;
        bool paused = false;
    };

    Target* findTarget(Node* node);
    const Target* findTarget(Node* node) const;
    void markRemoved(Entry& entry);
    void compact();

    std::vector<Target> m_targets;
    bool m_updating = false;
};

} // namespace engine
