/*
 * Builds engine sequences and spawns from several forms of input. Variadic calls and argument
 * lists go through listUntilNull(), arrays through listOfArray(), and both give a vector in the
 * caller's order for the engine to combine. The two-action forms skip the vector and go straight
 * to the engine.
 */
#include "Classes/kit/QelSequence.h"

#include "engine/core/Log.h"

#include <vector>

namespace
{

std::vector<engine::FiniteTimeAction*> listUntilNull(engine::FiniteTimeAction* first, std::va_list args)
{
    std::vector<engine::FiniteTimeAction*> actions;
    // A null first action is already the end of the list, so `args` is not read at all.
    if (!first)
        return actions;
    actions.push_back(first);
    // The list carries no count, so only the null stops this loop; without one, va_arg reads past
    // the arguments, which is undefined. Callers should end with nullptr, since a plain 0 is
    // passed as an int.
    while (auto* next = va_arg(args, engine::FiniteTimeAction*))
        actions.push_back(next);
    return actions;
}

std::vector<engine::FiniteTimeAction*> listOfArray(engine::Array* array)
{
    std::vector<engine::FiniteTimeAction*> actions;
    if (!array)
        return actions;
    for (engine::Object* object : array->getObjects())
    {
        auto* action = dynamic_cast<engine::FiniteTimeAction*>(object);
        ENGINE_ASSERT(action, "QelSequence/QelSpawn: array entry is not a finite-time action");
        // The cast gives null for an object of another type. Where the assertion does not stop the
        // program, this test keeps that null out of the list.
        if (action)
            actions.push_back(action);
    }
    return actions;
}

} // namespace

engine::Sequence* QelSequence::applySequence(engine::FiniteTimeAction* first, ...)
{
    std::va_list args;
    va_start(args, first);
    // `args` begins after `first`, so `first` has to be passed along separately.
    engine::Sequence* sequence = applyWithVariableList(first, args);
    va_end(args);
    return sequence;
}

engine::Sequence* QelSequence::applyWithTwoActions(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second)
{
    return engine::Sequence::createWithTwoActions(first, second);
}

engine::Sequence* QelSequence::applyWithArray(engine::Array* array)
{
    return engine::Sequence::create(listOfArray(array));
}

engine::Sequence* QelSequence::applyWithVariableList(engine::FiniteTimeAction* first, std::va_list args)
{
    return engine::Sequence::create(listUntilNull(first, args));
}

engine::Spawn* QelSpawn::applySpawn(engine::FiniteTimeAction* first, ...)
{
    std::va_list args;
    va_start(args, first);
    engine::Spawn* spawn = applyWithVariableList(first, args);
    va_end(args);
    return spawn;
}

engine::Spawn* QelSpawn::applyWithTwoActions(engine::FiniteTimeAction* first, engine::FiniteTimeAction* second)
{
    return engine::Spawn::createWithTwoActions(first, second);
}

engine::Spawn* QelSpawn::applyWithArray(engine::Array* array)
{
    // A null array arrives at the engine as an empty list, just like an array with no entries.
    return engine::Spawn::create(listOfArray(array));
}

engine::Spawn* QelSpawn::applyWithVariableList(engine::FiniteTimeAction* first, std::va_list args)
{
    return engine::Spawn::create(listUntilNull(first, args));
}
