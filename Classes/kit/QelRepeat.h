#pragma once

#include "engine/actions/Repeat.h"

/// Runs an action `times` times in a row (each round restarts it).
class QelRepeat
{
public:
    QelRepeat() = delete;
    static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned int times);
};

/// Runs an action again and again until the node's actions are stopped.
class QelRepeatForever
{
public:
    QelRepeatForever() = delete;
    static engine::RepeatForever* applyRepeatForever(engine::ActionInterval* action);
};
