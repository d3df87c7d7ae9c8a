#pragma once

#include "zandelbasics/persistence.h"

#include <array>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <string_view>

namespace rdf {

/// How the text form of an enumeration shows the number of a named value.
enum class NumberStyle : std::uint8_t {
    Plain,            ///< "SCRIPT_ACTION (1)"
    Spaced,           ///< "HMI_SCREEN ( 20001)"
    SpacedExceptZero, ///< "ACTIVATED ( 1000)", but "UNKNOWN_TYPE (0)"
    Hexadecimal,      ///< "ARRAY_OF_POINT ( 0x2C7)"
};

namespace detail {

/// Empty when no name has the number.
inline std::string_view FindName(std::string_view names, std::uint32_t number)
{
    constexpr std::string_view kEquals = " = ";
    for (std::size_t equals = 0; (equals = names.find(kEquals, equals + 1)) != std::string_view::npos;) {
        const std::string_view value = names.substr(equals + kEquals.size());
        const bool isHexadecimal = value.starts_with("0x");
        std::uint32_t named = 0;
        std::from_chars(value.data() + (isHexadecimal ? 2 : 0), value.data() + value.size(), named,
                        isHexadecimal ? 16 : 10);
        if (named == number) {
            const std::string_view before = names.substr(0, equals);
            return before.substr(before.rfind(' ') + 1);
        }
    }
    return {};
}

inline std::string Hexadecimal(std::uint32_t number, std::size_t minDigits)
{
    std::array<char, sizeof "0xFFFFFFFF"> text{};
    std::snprintf(text.data(), text.size(), "0x%.*" PRIX32, static_cast<int>(minDigits), number);
    return text.data();
}

} // namespace detail

/// `names` is the list "A = 1, B = 0x2" as it stands in the source; `width` is in bytes. Inline, as hosts
/// include the enumerations and the library exports no entity code.
inline std::string EnumerationText(std::string_view names, NumberStyle style, std::size_t width, std::uint32_t number)
{
    std::string text(detail::FindName(names, number));
    if (text.empty())
        return detail::Hexadecimal(number, 2 * width);
    const bool isTight = style == NumberStyle::Plain || (style == NumberStyle::SpacedExceptZero && number == 0);
    text += isTight ? " (" : " ( ";
    text += style == NumberStyle::Hexadecimal ? detail::Hexadecimal(number, 1) : std::to_string(number);
    return text + ')';
}

/// A number that has names for some of its values. One without a name is held, read and written all the same.
template <class Number>
class Enumeration {
public:
    constexpr Enumeration(Number number = 0) noexcept : m_number(number) {}
    constexpr operator Number() const noexcept { return m_number; }

    RdfFwError Read(RdfFwAbstractPersistence& persistence) noexcept { return persistence.Read(m_number); }
    RdfFwError Write(RdfFwAbstractPersistence& persistence) const noexcept { return persistence.Write(m_number); }

private:
    Number m_number;
};

} // namespace rdf

/// Defines an enumeration class from the one list of its names, which gives both its constants and its text form.
#define RDF_ENUMERATION(Class, Number, style, ...)                                                     \
    struct Class : rdf::Enumeration<Number> {                                                          \
        using Enumeration::Enumeration;                                                                \
        enum : Number { __VA_ARGS__ };                                                                 \
        std::string ToString() const                                                                   \
        {                                                                                              \
            return rdf::EnumerationText(#__VA_ARGS__, rdf::NumberStyle::style, sizeof(Number), *this); \
        }                                                                                              \
    }
