#pragma once

// For turning objects of the model into text through their getters.

#include "tests/support/hostdescription.h"
#include "tests/support/library.h"

#include <string>

namespace test {

std::string Show(std::integral auto number)
{
    return std::to_string(number);
}

inline std::string Show(const CCfString& text)
{
    return '"' + text.GetUtf8String() + '"';
}

inline std::string Show(const CCfSREF& sref)
{
    CCfSmartString text(L"none");
    GetSRefText(sref, text);
    return text.GetUtf8String();
}

inline std::string Show(const CCfREF& ref)
{
    return Show(ref ? CCfSREF(*ref.Get()) : CCfSREF());
}

inline std::string Show(const CCfVariant& value)
{
    return Describe(value);
}

/// What the getters give, each after a blank.
std::string Fields(const auto& object, auto... getters)
{
    return ((' ' + Show(Get(object, getters))) + ...);
}

/// The same for all that an enumeration of values gives.
template <class Interface, class Value>
std::string Values(const auto& object, CfResult (Interface::*first)(Value*) noexcept,
                   CfResult (Interface::*next)(Value*) noexcept)
{
    const auto target = Hmi::Query<Interface>(object);
    std::string text;
    typename detail::HolderFor<Value>::Type value{};
    for (auto step = first; Succeeded(std::invoke(step, *target, detail::Put(value))); step = next)
        text += ' ' + Show(value);
    return text;
}

/// The lines of all that an enumeration hands out.
template <class Interface, class Child>
std::string Children(const auto& object, CfResult (Interface::*first)(Child**) noexcept,
                     CfResult (Interface::*next)(Child**) noexcept,
                     std::type_identity_t<std::string (*)(const Ptr<Child>&)> describe)
{
    std::string text;
    for (const auto& child : All(object, first, next))
        text += describe(child);
    return text;
}

} // namespace test
