#include "rdf/entity/enumeration.h"

#include <array>
#include <charconv>
#include <cinttypes>
#include <cstdio>

namespace rdf {
namespace {

/// Empty when no name has the number.
std::string_view FindName(std::string_view names, std::uint32_t number)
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

std::string Hexadecimal(std::uint32_t number, std::size_t minDigits)
{
    std::array<char, sizeof "0xFFFFFFFF"> text{};
    std::snprintf(text.data(), text.size(), "0x%.*" PRIX32, static_cast<int>(minDigits), number);
    return text.data();
}

} // namespace

std::string EnumerationText(std::string_view names, NumberStyle style, std::size_t width, std::uint32_t number)
{
    std::string text(FindName(names, number));
    if (text.empty())
        return Hexadecimal(number, 2 * width);
    const bool isTight = style == NumberStyle::Plain || (style == NumberStyle::SpacedExceptZero && number == 0);
    text += isTight ? " (" : " ( ";
    text += style == NumberStyle::Hexadecimal ? Hexadecimal(number, 1) : std::to_string(number);
    return text + ')';
}

} // namespace rdf
