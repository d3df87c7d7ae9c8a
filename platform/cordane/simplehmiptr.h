#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Hmi {

/// Holds one reference on an object that counts its own: an interface or a counted entity.
template <class T>
class CSimpleHmiPtr {
public:
    using element_type = T;

    constexpr CSimpleHmiPtr() noexcept = default;
    constexpr CSimpleHmiPtr(std::nullptr_t) noexcept {}
    /// Takes a reference of its own.
    CSimpleHmiPtr(T* object) noexcept : m_object(object)
    {
        if (m_object != nullptr)
            m_object->AddRef();
    }
    CSimpleHmiPtr(const CSimpleHmiPtr& other) noexcept : CSimpleHmiPtr(other.m_object) {}
    CSimpleHmiPtr(CSimpleHmiPtr&& other) noexcept : m_object(other.Detach()) {}
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    CSimpleHmiPtr(CSimpleHmiPtr<U> other) noexcept : m_object(other.Detach())
    {
    }
    ~CSimpleHmiPtr() { Reset(); }

    CSimpleHmiPtr& operator=(CSimpleHmiPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* Get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    void Reset() noexcept
    {
        if (T* object = Detach())
            object->Release();
    }

    /// Passes the reference to the caller.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(m_object, nullptr); }

    /// Empties the holder and lends its slot as an out pointer.
    T** Put() noexcept
    {
        Reset();
        return &m_object;
    }

    friend bool operator==(const CSimpleHmiPtr& ptr, const T* object) noexcept { return ptr.m_object == object; }
    friend bool operator==(const CSimpleHmiPtr& ptr, std::nullptr_t) noexcept { return ptr.m_object == nullptr; }
    // Spelt out, because the static analyser cannot follow a test that the compiler rewrites from `==`.
    friend bool operator!=(const CSimpleHmiPtr& ptr, std::nullptr_t) noexcept { return ptr.m_object != nullptr; }
    friend bool operator!=(std::nullptr_t, const CSimpleHmiPtr& ptr) noexcept { return ptr.m_object != nullptr; }
    friend bool operator==(const CSimpleHmiPtr&, const CSimpleHmiPtr&) noexcept = default;

private:
    T* m_object = nullptr;
};

/// A new object, held by its first reference.
template <class T, class... Args>
CSimpleHmiPtr<T> Make(Args&&... args)
{
    return CSimpleHmiPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace Hmi
