#pragma once

#include <cstdint>

namespace engine
{

/// Base of every reference-counted engine object. A new object holds one reference owned by its
/// creator; `autorelease()` hands that reference to the autorelease pool, which drops it at the end
/// of the frame. Whoever keeps an object across frames retains it (a parent retains its children).
class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    /// Drops one reference; the object deletes itself when none are left.
    void release();
    /// Defers one release to the next drain of the autorelease pool. Returns this.
    Object* autorelease();

    std::uint32_t getReferenceCount() const { return m_references; }
    /// A number unique to this object for the run, stable for diagnostics.
    std::uint64_t getObjectId() const { return m_id; }

    /// Number of engine objects alive in the process (for leak checks in tests).
    static std::int64_t getLiveCount();

private:
    std::uint32_t m_references = 1;
    std::uint64_t m_id;
};

/// Autoreleases `object` and returns it with its own type, for factories.
template <typename T> T* autoreleased(T* object)
{
    if (object)
        object->autorelease();
    return object;
}

} // namespace engine
