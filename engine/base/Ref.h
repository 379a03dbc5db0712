#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that a `Ref` can share. Main thread only.
///
/// The count starts at one, for whoever made the object. An object that is a member of another, or lives on the
/// stack, therefore outlives any `Ref` that is taken to it for a while.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

private:
    template <class>
    friend class Ref;
    void retain() const { ++m_count; }
    void release() const;

    mutable int m_count = 1;
};

/// A counted handle. It is made from a plain pointer and turns into one, except that a temporary handle does not:
/// `Sprite* s = Sprite::create(...)` would dangle, so it does not compile.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object)
    {
        if (m_object)
            static_cast<const Counted*>(m_object)->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref()
    {
        if (m_object)
            static_cast<const Counted*>(m_object)->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over the count that a new object is born with.
    static Ref adopt(T* object)
    {
        Ref ref;
        ref.m_object = object;
        return ref;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    operator T*() const& { return m_object; }
    operator T*() const&& = delete;
    bool operator==(std::nullptr_t) const { return !m_object; }

private:
    T* m_object = nullptr;
};

/// Constructs a counted object.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// The two steps behind every `create`: constructs a T and runs its `init`. Null when that fails.
template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    Ref<T> object = makeRef<T>();
    if (!object->init(std::forward<Args>(args)...))
        return nullptr;
    return object;
}

} // namespace engine
