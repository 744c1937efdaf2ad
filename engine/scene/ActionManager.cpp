/*
 * Steps actions frame by frame, grouped by node, in a list where a node has an entry only while it
 * has actions. Removal works in two stages: an action is stopped and flagged at once, but its
 * entry is erased later by a compacting pass, which waits while an update is walking the list.
 * Actions can therefore add or remove others as they step without shifting the indices in use. The
 * start of a frame must be marked before the update, since that separates newly started actions
 * from older ones.
 */
#include "engine/scene/ActionManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine
{

ActionManager::~ActionManager()
{
    removeAllActions();
}

ActionManager::Target* ActionManager::findTarget(Node* node)
{
    for (Target& target : m_targets)
        if (target.node == node)
            return &target;
    return nullptr;
}

const ActionManager::Target* ActionManager::findTarget(Node* node) const
{
    for (const Target& target : m_targets)
        if (target.node == node)
            return &target;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* node, bool paused)
{
    if (!action || !node)
        return;
    if (action->getOriginalTarget())
    {
        ENGINE_ASSERT(false, "action already ran once; create a new one for each run");
        return;
    }
    Target* target = findTarget(node);
    if (!target)
    {
        // Held once per node, not per action; compact() gives this reference back when the node's
        // last action is erased.
        node->retain();
        // The paused argument counts only here: a node already in the list keeps its current
        // state.
        m_targets.push_back(Target{node, {}, paused});
        target = &m_targets.back();
    }
    target->actions.push_back(Entry{Ref<Action>(action), true, false});
    action->startWithTarget(node);
}

void ActionManager::markRemoved(Entry& entry)
{
    if (entry.removed)
        return;
    // Set before stop(), so a removal of the same action from inside stop() returns early and
    // stop() runs once.
    entry.removed = true;
    entry.action->stop();
}

void ActionManager::removeAction(Action* action)
{
    for (Target& target : m_targets)
        for (Entry& entry : target.actions)
            if (entry.action.get() == action)
                markRemoved(entry);
    if (!m_updating)
        compact();
}

void ActionManager::removeActionByTag(int tag, Node* node)
{
    if (Target* target = findTarget(node))
        for (Entry& entry : target->actions)
            if (!entry.removed && entry.action->getTag() == tag)
            {
                // Only the first live match goes: with two actions tagged 7, a second call is
                // needed for the other.
                markRemoved(entry);
                break;
            }
    if (!m_updating)
        compact();
}

void ActionManager::removeAllActionsFromTarget(Node* node)
{
    if (Target* target = findTarget(node))
        for (size_t i = 0; i < target->actions.size(); ++i)
            markRemoved(target->actions[i]);
    if (!m_updating)
        compact();
}

void ActionManager::removeAllActions()
{
    for (size_t t = 0; t < m_targets.size(); ++t)
        for (size_t i = 0; i < m_targets[t].actions.size(); ++i)
            markRemoved(m_targets[t].actions[i]);
    if (!m_updating)
        compact();
}

Action* ActionManager::getActionByTag(int tag, Node* node) const
{
    if (const Target* target = findTarget(node))
        for (const Entry& entry : target->actions)
            if (!entry.removed && entry.action->getTag() == tag)
                return entry.action.get();
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(Node* node) const
{
    const Target* target = findTarget(node);
    if (!target)
        return 0;
    return static_cast<std::size_t>(
        std::count_if(target->actions.begin(), target->actions.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(Node* node)
{
    // A node without actions has no entry, so pausing it leaves nothing behind for actions added
    // later.
    if (Target* target = findTarget(node))
        target->paused = true;
}

void ActionManager::resumeTarget(Node* node)
{
    if (Target* target = findTarget(node))
        target->paused = false;
}

void ActionManager::beginFrame()
{
    for (Target& target : m_targets)
        for (Entry& entry : target.actions)
            entry.fresh = false;
}

void ActionManager::update(float dt)
{
    m_updating = true;
    // Indices, not iterators: actions may add actions or targets while they step.
    for (size_t t = 0; t < m_targets.size(); ++t)
    {
        if (m_targets[t].paused)
            continue;
        for (size_t i = 0; i < m_targets[t].actions.size(); ++i)
        {
            Entry& entry = m_targets[t].actions[i];
            if (entry.removed)
                continue;
            Ref<Action> action = entry.action; // survives a removal from inside its own step
            // With dt 0.02, an action added after beginFrame() steps by 0 in this pass and by 0.02
            // in the next frame.
            action->step(entry.fresh ? 0.0f : dt);
            Entry& again = m_targets[t].actions[i]; // the vector may have grown
            if (!again.removed && action->isDone())
                markRemoved(again);
        }
    }
    m_updating = false;
    compact();
}

void ActionManager::compact()
{
    std::vector<Node*> released;
    for (Target& target : m_targets)
    {
        auto end =
            std::remove_if(target.actions.begin(), target.actions.end(), [](const Entry& e) { return e.removed; });
        target.actions.erase(end, target.actions.end());
    }
    auto end = std::remove_if(m_targets.begin(), m_targets.end(),
                              [&](const Target& t)
                              {
                                  // Noted inside the predicate because the elements left past the
                                  // new end have unspecified contents.
                                  if (t.actions.empty())
                                      released.push_back(t.node);
                                  return t.actions.empty();
                              });
    m_targets.erase(end, m_targets.end());
    // Released last, when the list is consistent again: a node destroyed here may call back into
    // this manager.
    for (Node* node : released)
        node->release();
}

} // namespace engine
