#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine
{

/// An action that happens at once: its first step applies it and it is done.
class ActionInstant : public FiniteTimeAction
{
public:
    ActionInstant() : FiniteTimeAction(0) {}

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

private:
    bool m_done = false;
};

/// Makes the node visible.
class Show : public ActionInstant
{
public:
    static Show* create();
    void update(float t) override;
};

/// Makes the node invisible.
class Hide : public ActionInstant
{
public:
    static Hide* create();
    void update(float t) override;
};

} // namespace engine
