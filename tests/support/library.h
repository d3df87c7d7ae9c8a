#pragma once

// The library as a host holds it.

#include "gfxvelisto/holders.h"
#include "gfxvelisto/object.h"
#include "gfxvelisto/rdfbase.h"
#include "gfxvelisto/velisto.h"
#include "tests/support/bytes.h"

#include <gmock/gmock.h>

#include <functional>
#include <source_location>

#define EXPECT_OK(...) EXPECT_EQ((__VA_ARGS__), CF_SUCCESS)
#define ASSERT_OK(...) ASSERT_EQ((__VA_ARGS__), CF_SUCCESS)

namespace test {

template <class T>
using Ptr = Hmi::CSimpleHmiPtr<T>;

Ptr<HmiGfx::IGfxVelisto> Accessor();

/// Ends the test, by an exception, unless `result` is success.
void Require(CfResult result, std::source_location where = std::source_location::current());

namespace detail {

template <class Out>
struct HolderFor {
    using Type = Out;
};
template <class Interface>
struct HolderFor<Interface*> {
    using Type = Ptr<Interface>;
};
template <>
struct HolderFor<CFSTR> {
    using Type = CCfString;
};
template <>
struct HolderFor<tagCFREF*> {
    using Type = CCfREF;
};
template <>
struct HolderFor<tagCFSREF*> {
    using Type = CCfSREF;
};
template <>
struct HolderFor<CfBlob> {
    using Type = CCfBlob;
};
template <>
struct HolderFor<tagCFVARIANT> {
    using Type = CCfVariant;
};

template <class... Parameters>
using OutOf = std::remove_pointer_t<std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>>;

/// The out pointer into a holder or a number.
auto* Put(auto& out)
{
    if constexpr (requires { out.Put(); })
        return out.Put();
    else
        return &out;
}

} // namespace detail

/// Calls an operation whose last parameter is an out pointer, requires success, and returns what it
/// stored: `Get(job, &IGfxRDFVantorJob::AddTrigger, type, id)`. The object is asked for the operation's interface.
template <class Object, class Interface, class... Parameters>
auto Get(const Ptr<Object>& object, CfResult (Interface::*operation)(Parameters...) noexcept, auto... arguments)
{
    Ptr<Interface> target;
    if constexpr (std::is_base_of_v<Interface, Object>)
        target = object;
    else
        Require(Hmi::Query(object, target));

    typename detail::HolderFor<detail::OutOf<Parameters...>>::Type out{};
    Require(std::invoke(operation, *target, arguments..., detail::Put(out)));
    return out;
}

/// All that an enumeration hands out, however it ends.
template <class Object, class Interface, class Child>
std::vector<Ptr<Child>> All(const Ptr<Object>& object, CfResult (Interface::*first)(Child**) noexcept,
                            CfResult (Interface::*next)(Child**) noexcept)
{
    std::vector<Ptr<Child>> children;
    Ptr<Child> child;
    for (auto step = first; Succeeded(std::invoke(step, *object, child.Put())) && child; step = next)
        children.push_back(child);
    return children;
}

/// The references on an object apart from the caller's one.
template <class Object>
std::uint32_t OtherReferences(const Ptr<Object>& object)
{
    object->AddRef();
    return object->Release() - 1;
}

/// What the root writes.
inline Bytes Write(const Ptr<HmiGfx::IGfxRdfBase>& root)
{
    return Bytes(Get(root, &HmiGfx::IGfxRdfBase::WriteToRDF));
}

/// A new root from the accessor's operation `create`, which has read `bytes`.
template <class Root>
Ptr<Root> Read(CfResult (HmiGfx::IGfxVelisto::*create)(Root**) noexcept, const Bytes& bytes)
{
    Ptr<Root> root = Get(Accessor(), create);
    Require(root->ReadFromRDF(bytes.ToBlob().Get()));
    return root;
}

} // namespace test
