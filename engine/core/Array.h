#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <vector>

namespace engine
{

/// A reference-counted list of objects; it retains what it holds and releases it when removed
/// or when the array goes. Nulls are not stored.
class Array : public Object
{
public:
    static Array* create();
    Array() = default;
    ~Array() override;

    void addObject(Object* object);
    void insertObject(Object* object, std::size_t index);
    /// Removes every occurrence of `object`.
    void removeObject(Object* object);
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects();

    std::size_t count() const { return m_objects.size(); }
    /// The object at `index`, or null (with an assertion) when out of range.
    Object* objectAtIndex(std::size_t index) const;
    Object* lastObject() const { return m_objects.empty() ? nullptr : m_objects.back(); }
    bool containsObject(const Object* object) const;
    /// The first index of `object`, or count() when absent.
    std::size_t indexOfObject(const Object* object) const;
    const std::vector<Object*>& getObjects() const { return m_objects; }

private:
    std::vector<Object*> m_objects;
};

} // namespace engine
