/*
 * Keeps raw pointers in a vector and pairs each stored entry with one retain, so an object added
 * twice is released twice. Removal takes pointers out of the vector before releasing them, because
 * a release can run a destructor that uses this array.
 */
#include "engine/core/Array.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine
{

Array* Array::create()
{
    return autoreleased(new Array());
}

Array::~Array()
{
    removeAllObjects();
}

void Array::addObject(Object* object)
{
    if (!object)
        return;
    object->retain();
    m_objects.push_back(object);
}

void Array::insertObject(Object* object, std::size_t index)
{
    if (!object)
        return;
    object->retain();
    // An index past the end appends: with 3 objects, index 10 becomes 3.
    m_objects.insert(m_objects.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_objects.size())), object);
}

void Array::removeObject(Object* object)
{
    if (!object)
        return;
    // Entries are matched by address. For A, B, A, removing A leaves one entry and counts two, so
    // A is released twice.
    auto end = std::remove(m_objects.begin(), m_objects.end(), object);
    const std::size_t removed = static_cast<std::size_t>(m_objects.end() - end);
    m_objects.erase(end, m_objects.end());
    // Released after the list is consistent: the object's destructor may look at this array.
    for (std::size_t i = 0; i < removed; ++i)
        object->release();
}

void Array::removeObjectAtIndex(std::size_t index)
{
    if (index >= m_objects.size())
    {
        ENGINE_ASSERT(false, "array index out of range");
        return;
    }
    Object* object = m_objects[index];
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
}

void Array::removeAllObjects()
{
    // With the list swapped out, anything a destructor adds to this array is kept and does not
    // disturb the loop.
    std::vector<Object*> old;
    old.swap(m_objects);
    for (Object* object : old)
        object->release();
}

Object* Array::objectAtIndex(std::size_t index) const
{
    if (index >= m_objects.size())
    {
        ENGINE_ASSERT(false, "array index out of range");
        return nullptr;
    }
    return m_objects[index];
}

bool Array::containsObject(const Object* object) const
{
    return indexOfObject(object) < m_objects.size();
}

std::size_t Array::indexOfObject(const Object* object) const
{
    auto found = std::find(m_objects.begin(), m_objects.end(), object);
    return static_cast<std::size_t>(found - m_objects.begin());
}

} // namespace engine
