#pragma once

#include <cstddef>
#include <vector>

namespace engine
{

class Object;

/// Holds deferred releases until the director drains the pool once per frame, after the
/// scheduler has run and before drawing. Used only on the drawing thread.
class AutoreleasePool
{
public:
    static AutoreleasePool& shared();

    void add(Object* object);
    /// Releases every object added since the last drain. Objects autoreleased while draining
    /// are released in the same drain.
    void drain();
    std::size_t getPendingCount() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

} // namespace engine
