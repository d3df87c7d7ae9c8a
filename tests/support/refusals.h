#pragma once

// How the objects of the model turn down what they are given.

#include "tests/support/library.h"
#include "tests/support/tracelog.h"

#include <array>
#include <cstring>

namespace test {

/// Expects of each operation that it is given: null as its pointer gives `result` and one precondition record.
template <class Object>
auto NullCheckOf(Ptr<Object> object, std::string className, CfResult result = CF_R_INVALID_ARGUMENTS)
{
    return [=]<class Interface, class... Parameters>(CfResult (Interface::*operation)(Parameters...) noexcept,
                                                     const std::string& name, const std::string& parameter) {
        TraceLog log;
        EXPECT_EQ(std::invoke(operation, *object, Parameters{}...), result) << name;
        EXPECT_THAT(log.Take(), testing::ElementsAre(PreconditionRecord("HmiGfx::" + className + "::" + name,
                                                                        "nullptr != " + parameter, result)));
    };
}

/// Expects `result` of a getter, and that it leaves its out value alone.
template <class Object, class Interface, class Out>
void ExpectNothing(CfResult result, const Ptr<Object>& object, CfResult (Interface::*getter)(Out*) noexcept,
                   std::source_location where = std::source_location::current())
{
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
    std::array<std::uint8_t, sizeof(Out)> mark{};
    mark.fill(0x5A);
    // A copy by value need not keep the padding of a variant.
    Out out;
    std::memcpy(&out, mark.data(), sizeof(out));
    EXPECT_EQ(std::invoke(getter, *object, &out), result);
    EXPECT_EQ(std::memcmp(&out, mark.data(), sizeof(out)), 0);
}

/// Calls an `Add...` with an object of another class in its in/out pointer, which must stay there.
template <class Object, class Interface, class... Parameters>
CfResult AddStranger(const Ptr<Object>& object, CfResult (Interface::*add)(Parameters...) noexcept, auto... arguments)
{
    const auto stranger = Accessor();
    auto* child = reinterpret_cast<detail::OutOf<Parameters...>>(stranger.Get());
    const CfResult result = std::invoke(add, *object, arguments..., &child);
    EXPECT_EQ(static_cast<void*>(child), stranger.Get());
    return result;
}

/// Calls an `Add...` with `child` in its in/out pointer, which must stay there.
template <class Child, class Object, class Operation>
CfResult HandIn(const Ptr<Child>& child, const Ptr<Object>& object, Operation add, auto... arguments)
{
    Child* pointer = child.Get();
    const CfResult result = std::invoke(add, *object, arguments..., &pointer);
    EXPECT_EQ(child, pointer);
    return result;
}

} // namespace test
