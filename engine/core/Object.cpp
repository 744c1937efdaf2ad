#include "engine/core/Object.h"

#include "engine/core/AutoreleasePool.h"

#include <atomic>

namespace engine
{

namespace
{
std::atomic<std::int64_t> g_liveObjects{0};
std::atomic<std::uint64_t> g_nextId{1};
} // namespace

Object::Object() : m_id(g_nextId++)
{
    ++g_liveObjects;
}

Object::~Object()
{
    --g_liveObjects;
}

void Object::retain()
{
    ++m_references;
}

void Object::release()
{
    if (m_references == 0)
        return; // already being destroyed; a second release would be a double free
    if (--m_references == 0)
        delete this;
}

Object* Object::autorelease()
{
    AutoreleasePool::shared().add(this);
    return this;
}

std::int64_t Object::getLiveCount()
{
    return g_liveObjects.load();
}

} // namespace engine
