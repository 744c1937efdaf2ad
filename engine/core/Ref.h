#pragma once

#include <utility>

namespace engine
{

/// Owning handle for engine code: retains what it holds and releases it when reset or destroyed.
template <typename T> class Ref
{
public:
    Ref() = default;
    Ref(T* object) : m_object(object) // NOLINT: implicit on purpose, like a raw pointer
    {
        if (m_object)
            m_object->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~Ref() { reset(); }

    Ref& operator=(const Ref& other)
    {
        Ref copy(other);
        std::swap(m_object, copy.m_object);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }

    /// Takes over a reference the caller already owns (a new object), without retaining.
    static Ref adopt(T* object)
    {
        Ref ref;
        ref.m_object = object;
        return ref;
    }

    void reset()
    {
        if (T* old = std::exchange(m_object, nullptr))
            old->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const T* other) const { return m_object == other; }
    bool operator!=(const T* other) const { return m_object != other; }

private:
    T* m_object = nullptr;
};

} // namespace engine
