#pragma once

#include "zandelbasics/persistence.h"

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

/// `names` is the list "A = 1, B = 0x2" as it stands in the source; `width` is in bytes.
std::string EnumerationText(std::string_view names, NumberStyle style, std::size_t width, std::uint32_t number);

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
