#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

namespace engine
{

/// Runs an action a number of times in a row; its duration is that many times the action's.
/// Each round restarts the action, so a "to" action reads its start again and a "by" action
/// adds up. A round ends and the next begins in the same update, so an instant at the start or
/// end of the action happens exactly once per round. Zero rounds do nothing.
class Repeat : public ActionInterval
{
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

private:
    /// Starts round `m_done` when it is not running yet.
    void beginRound();
    /// Finishes the running round; false when the repeat was stopped meanwhile.
    bool finishRound();

    Ref<FiniteTimeAction> m_inner;
    unsigned m_times = 0;
    unsigned m_done = 0;
    bool m_roundRunning = false;
};

/// Runs an action again and again until stopped; never done. The time left over when a round
/// ends is carried into the next round. An action of zero length runs once per frame.
class RepeatForever : public Action
{
public:
    static RepeatForever* create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action) : m_inner(action) {}

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    /// Ends the running round and starts the next; false when this action was stopped meanwhile.
    bool nextRound();

    Ref<ActionInterval> m_inner;
    double m_elapsed = 0;
    double m_roundStart = 0;
};

} // namespace engine
