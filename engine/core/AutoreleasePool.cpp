/*
 * Collects objects whose release is put off and releases them in batches, once for each time they
 * were added.
 */
#include "engine/core/AutoreleasePool.h"

#include "engine/core/Object.h"

namespace engine
{

AutoreleasePool& AutoreleasePool::shared()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Object* object)
{
    m_objects.push_back(object);
}

void AutoreleasePool::drain()
{
    while (!m_objects.empty())
    {
        std::vector<Object*> batch;
        // A release may add objects, which would upset a loop over m_objects; they form the next
        // batch.
        batch.swap(m_objects);
        for (Object* object : batch)
            object->release();
    }
}

} // namespace engine
