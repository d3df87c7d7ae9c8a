#pragma once

// The pieces from which the objects of the model are described.

#include "tests/support/hostdescription.h"
#include "tests/support/library.h"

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

} // namespace test
