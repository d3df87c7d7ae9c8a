#pragma once

#include "cordane/cordane.h"
#include "cordane/refcount.h"
#include "cordane/simplehmiptr.h"
#include "gfxvelisto/boundary.h"

#include <type_traits>

namespace CfInternal {

/// The first of the `Listed` interfaces that is `Interface` or extends it.
template <class Interface, class... Listed>
struct Provider;

template <class Interface, class First, class... Rest>
struct Provider<Interface, First, Rest...>
    : std::conditional_t<std::is_base_of_v<Interface, First>, std::type_identity<First>, Provider<Interface, Rest...>> {
};

/// Stands in for a base that another base brings along.
template <class Interface>
struct Provided {
};

template <class Interface, class... Listed>
using BaseFor = std::conditional_t<std::is_same_v<typename Provider<Interface, Listed...>::type, Interface>, Interface,
                                   Provided<Interface>>;

} // namespace CfInternal

/// The base of every interface object: counting, and `QueryInterface` for `ICfUnknown` and exactly
/// the `Interfaces` listed. List an interface before those it extends:
///
///     class CVantorJob final : public CCfObject<IGfxRDFVantorJob2, IGfxRDFVantorJob>
///
/// The count starts at 0; make objects with `Hmi::Make`.
template <class... Interfaces>
class CCfObject : public CfInternal::BaseFor<Interfaces, Interfaces...>... {
public:
    CCfObject(const CCfObject&) = delete;
    CCfObject& operator=(const CCfObject&) = delete;

    std::uint32_t AddRef() noexcept final { return m_refCount.Increment(); }

    std::uint32_t Release() noexcept final
    {
        const std::uint32_t count = m_refCount.Decrement();
        if (count == 0)
            delete this;
        return count;
    }

    CfResult QueryInterface(const CfUUID* pInterfaceId, void** ppInterface) noexcept override
    {
        if (ppInterface == nullptr)
            return CF_R_INVALID_POINTER;
        *ppInterface = nullptr;
        if (pInterfaceId == nullptr)
            return CF_R_INVALID_ARGUMENTS;
        if (!(Answer<Interfaces>(*pInterfaceId, ppInterface) || ... || Answer<ICfUnknown>(*pInterfaceId, ppInterface)))
            return CF_R_NO_INTERFACE;
        AddRef();
        return CF_SUCCESS;
    }

    /// This object as one of its interfaces, even one that it inherits more than once.
    template <class Interface>
    Interface* As() noexcept
    {
        return static_cast<typename CfInternal::Provider<Interface, Interfaces...>::type*>(this);
    }

protected:
    CCfObject() = default;
    virtual ~CCfObject() = default;

private:
    template <class Interface>
    bool Answer(const CfUUID& interfaceId, void** ppInterface) noexcept
    {
        if (interfaceId != Interface::IID)
            return false;
        *ppInterface = As<Interface>();
        return true;
    }

    CCfAtomicRefCount m_refCount;
};

namespace Hmi {

/// Asks `object` for `Interface`, into `answer`. `CF_R_INVALID_POINTER` when there is no object.
template <class Interface, class Pointer>
CfResult Query(const Pointer& object, CSimpleHmiPtr<Interface>& answer) noexcept
{
    void* answered = nullptr;
    const CfResult result =
        object != nullptr ? object->QueryInterface(&Interface::IID, &answered) : CF_R_INVALID_POINTER;
    *answer.Put() = static_cast<Interface*>(answered);
    return result;
}

/// The object's `Interface`; null when it lacks it, or when there is no object.
template <class Interface, class Pointer>
CSimpleHmiPtr<Interface> Query(const Pointer& object)
{
    CSimpleHmiPtr<Interface> answer;
    return Succeeded(Query(object, answer)) ? answer : nullptr;
}

/// Makes an object of a registered class with `CfCreateInstance`.
template <class Interface>
CfResult CreateInstance(const CfUUID& classId, CSimpleHmiPtr<Interface>& instance) noexcept
{
    void* created = nullptr;
    const CfResult result = CfCreateInstance(&classId, nullptr, &Interface::IID, nullptr, &created);
    *instance.Put() = static_cast<Interface*>(created);
    return result;
}

/// Stores `object`, with one reference for the receiver, over whatever `*ppObject` held.
template <class Object, class Interface>
CfResult HandOut(CSimpleHmiPtr<Object> object, Interface** ppObject) noexcept
{
    *ppObject = object.Detach();
    return CF_SUCCESS;
}

} // namespace Hmi
