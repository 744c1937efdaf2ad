#pragma once

#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Array.h"

#include <cstdarg>

/// Actions one after another. The variadic forms take the actions up to a terminating null.
class QelSequence
{
public:
    QelSequence() = delete;
    static engine::Sequence* applySequence(engine::FiniteTimeAction* first, ...);
    static engine::Sequence* applyWithTwoActions(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second);
    /// The actions of `array` in order; entries that are not actions are skipped with an assertion.
    static engine::Sequence* applyWithArray(engine::Array* array);
    /// `first`, then the actions read from `args` up to a null.
    static engine::Sequence* applyWithVariableList(engine::FiniteTimeAction* first, std::va_list args);
};

/// Actions together, all starting at once. The variadic forms take the actions up to a null.
class QelSpawn
{
public:
    QelSpawn() = delete;
    static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, ...);
    static engine::Spawn* applyWithTwoActions(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second);
    static engine::Spawn* applyWithArray(engine::Array* array);
    static engine::Spawn* applyWithVariableList(engine::FiniteTimeAction* first, std::va_list args);
};
