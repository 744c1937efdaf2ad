#pragma once

#include "engine/core/Array.h"

/// The game's object array: the engine's reference-counted array, with the toolkit's names. A
/// default-constructed one is empty.
class QelArray : public engine::Array
{
public:
    /// A new autoreleased array of the objects given, up to the terminating null (only a null:
    /// an empty array). The array retains them.
    static QelArray* setObjects(engine::Object* first, ...);

    QelArray() = default;

    /// Appends `object` (retained); a null is ignored.
    void setObject(engine::Object* object) { addObject(object); }
    unsigned int fetchObjectCount() const { return static_cast<unsigned int>(count()); }
    /// The object at `index`, or null with an assertion when there is none.
    engine::Object* fetchObject(unsigned int index) const { return objectAtIndex(index); }
};
