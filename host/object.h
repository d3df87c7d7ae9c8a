#pragma once

#include "host/containers.h"
#include "host/fault.h"
#include "host/values.h"

namespace host {

/// How many host objects exist, on all threads together.
std::size_t LiveObjects() noexcept;

/// What every host object has besides its interfaces: the ways to write an interface operation.
///
/// Each lets no exception out, and gives way to a `Fault` that names the operation that calls it.
class Operations {
public:
    Operations(const Operations&) = delete;
    Operations& operator=(const Operations&) = delete;

protected:
    explicit Operations(const char* className) noexcept;
    ~Operations();

    const char* ClassName() const noexcept { return m_className; }

    /// `body` returns the result, or nothing when only an exception makes it fail.
    template <class Body>
    CfResult Run(Body body, const char* operation = __builtin_FUNCTION()) const noexcept
    try {
        CfResult after = CF_SUCCESS;
        if (const std::optional<CfResult> result = Fault::Strike(m_className, operation, {}, &after))
            return *result;
        CfResult result = CF_SUCCESS;
        if constexpr (std::is_void_v<decltype(body())>)
            body();
        else
            result = body();
        return after != CF_SUCCESS ? after : result;
    }
    CATCH_RETURN

    CfResult Get(const auto& field, auto* pOut, const char* operation = __builtin_FUNCTION()) const noexcept
    {
        return Run([&] { Give(field, pOut); }, operation);
    }

    CfResult Put(auto& field, auto in, const char* operation = __builtin_FUNCTION()) const noexcept
    {
        return Run([&] { field = Own(in); }, operation);
    }

    /// Hands out the objects that a container holds now.
    CfResult GetAll(const auto& objects, IHmiCollection** ppCollection,
                    const char* operation = __builtin_FUNCTION()) const noexcept;

private:
    const char* m_className;
};

/// The base of every host object.
template <class... Interfaces>
class Object : public CCfObject<Interfaces...>, protected Operations {
public:
    CfResult QueryInterface(const CfUUID* pInterfaceId, void** ppInterface) noexcept final
    {
        const bool asksForOne = pInterfaceId != nullptr && ppInterface != nullptr;
        if (asksForOne && IsOneOf<Interfaces...>(*pInterfaceId) &&
            (Lacks(*pInterfaceId) || Fault::Strike(ClassName(), "QueryInterface", *pInterfaceId))) {
            *ppInterface = nullptr;
            return CF_R_NO_INTERFACE;
        }
        return CCfObject<Interfaces...>::QueryInterface(pInterfaceId, ppInterface);
    }

protected:
    explicit Object(const char* className) noexcept : Operations(className) {}

    /// A class that serves several kinds of object lacks the interfaces of the other kinds.
    virtual bool Lacks(const CfUUID& /*interfaceId*/) const noexcept { return false; }

    template <class... Listed>
    static bool IsOneOf(const CfUUID& interfaceId) noexcept
    {
        return ((interfaceId == Listed::IID) || ...);
    }
};

/// A row of objects or of values that never changes.
template <class Interface, class Element, class Out>
class Collection final : public Object<Interface> {
public:
    Collection(const char* name, std::vector<Element> elements) noexcept
        : Object<Interface>(name), m_elements(std::move(elements))
    {
    }

    CfResult GetCount(std::uint32_t* pCount) noexcept override { return this->Get(m_elements.size(), pCount); }

    CfResult GetItem(std::uint32_t index, Out* pItem) noexcept override
    {
        return this->Run([&] { HandOut(m_elements.at(index), pItem); });
    }

private:
    static void HandOut(const CCfVariant& value, tagCFVARIANT* pValue) { Give(value, pValue); }
    static void HandOut(const Ptr<ICfUnknown>& object, ICfUnknown** ppObject) { Hmi::HandOut(object, ppObject); }

    const std::vector<Element> m_elements;
};

using ObjectCollection = Collection<IHmiCollection, Ptr<ICfUnknown>, ICfUnknown*>;
using VariantCollection = Collection<IHmiVariantCollection, CCfVariant, tagCFVARIANT>;

CfResult Operations::GetAll(const auto& objects, IHmiCollection** ppCollection, const char* operation) const noexcept
{
    const auto collect = [&] {
        Sequence<ICfUnknown> items;
        items.reserve(objects.size());
        for (const auto& entry : objects) {
            if constexpr (requires { entry.second; })
                Give(entry.second, items.emplace_back().Put());
            else
                Give(entry, items.emplace_back().Put());
        }
        const char* name = operation + std::string_view("Get").size();
        Give(Hmi::Make<ObjectCollection>(name, std::move(items)), ppCollection);
    };
    return Run(collect, operation);
}

} // namespace host
