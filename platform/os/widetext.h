#pragma once

#include <utf8.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

/// Wide text is UTF-16 where `wchar_t` has 16 bits and UTF-32 elsewhere.
namespace os {

inline constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;

/// An output iterator that only counts, for the pass that sizes a buffer.
class CountingIterator {
public:
    using iterator_category = std::output_iterator_tag;
    using value_type = void;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = void;

    explicit CountingIterator(std::size_t& count) noexcept : m_count(&count) {}

    CountingIterator& operator*() noexcept { return *this; }
    CountingIterator& operator++() noexcept { return *this; }
    CountingIterator& operator++(int) noexcept { return *this; }
    CountingIterator& operator=(char32_t /*unit*/) noexcept
    {
        ++*m_count;
        return *this;
    }

private:
    std::size_t* m_count;
};

template <class Char>
bool IsAscii(std::basic_string_view<Char> text) noexcept
{
    char32_t bits = 0;
    for (const Char unit : text)
        bits |= static_cast<std::make_unsigned_t<Char>>(unit);
    return bits < 0x80;
}

/// Whether writing a unit through `Out` cannot throw, as through a pointer or a CountingIterator.
template <class Out, class Unit>
inline constexpr bool
    kWritesWithoutThrowing = std::is_nothrow_copy_constructible_v<Out>&& noexcept(*std::declval<Out&>()++ = Unit{});

/// Both conversions return false for a malformed text; `out` may then have received a part of it. They throw
/// only what writing to `out` throws.
template <class Out>
bool Utf8ToWide(std::string_view text, Out out) noexcept(kWritesWithoutThrowing<Out, wchar_t>)
{
    if (IsAscii(text))
        std::copy(text.begin(), text.end(), out);
    else if (!utf8::is_valid(text.begin(), text.end()))
        return false;
    else if constexpr (kWideIsUtf16)
        utf8::unchecked::utf8to16(text.begin(), text.end(), out);
    else
        utf8::unchecked::utf8to32(text.begin(), text.end(), out);
    return true;
}

template <class Out>
bool WideToUtf8(std::wstring_view text, Out out) noexcept(kWritesWithoutThrowing<Out, char>)
try {
    if (IsAscii(text))
        std::transform(text.begin(), text.end(), out, [](wchar_t unit) { return static_cast<char>(unit); });
    else if constexpr (kWideIsUtf16)
        utf8::utf16to8(text.begin(), text.end(), out);
    else
        utf8::utf32to8(text.begin(), text.end(), out);
    return true;
} catch (const utf8::exception&) {
    return false;
}

} // namespace os
