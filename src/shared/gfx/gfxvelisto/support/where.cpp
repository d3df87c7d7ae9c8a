/*
 * Turns the holders that a conversion stands in into text such as "property 101 of screen item 3".
 * Each thread's chain starts at `detail::t_innermostPlace` and runs outwards through `m_outer`;
 * `Here` and `Outermost` walk it, and `WhereOutside` moves its start outwards. `Describe` and
 * `Here` both write through `Writer`, which fills the caller's buffer and cuts what does not fit,
 * so nothing here allocates.
 */
#include "support/where.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace {

/// How many holders a long chain keeps at each end.
constexpr std::size_t kInnermostKept = 4;
constexpr std::size_t kOutermostKept = 6;
/// A longer name is cut.
constexpr std::size_t kNameLimit = 64;

// Indexed by `Place::Kind`, so the order must be that of the enumerators; the assertion below sees
// only a wrong count, not two labels swapped. The prefix "the " has a meaning too: `Writer` then
// leaves out the number or name.
constexpr std::array kLabels = {
    "the screen",
    "screen item",
    "part",
    "property",
    "dynamic of type",
    "event",
    "function list",
    "call",
    "parameter",
    "script module",
    "script",
    "local tag",
    "member",
    "value converter",
    "entry",
    "the style",
    "style item",
    "common part",
    "part",
    "faceplate property",
    "text resource",
    "font resource",
    "graphic resource",
    "language",
    "the type processing",
    "the call that it passes",
    "the mapping table",
    "the resources",
};
static_assert(kLabels.size() == static_cast<std::size_t>(Place::Kind::Resources) + 1);

/// The longest start of `text` that has at most `size` bytes and ends on a whole character.
std::string_view Cut(std::string_view text, std::size_t size) noexcept
{
    // When the first byte left out continues a character, the cut moves back to where that
    // character starts: a two-byte character cut to 1 byte leaves 0.
    size = std::min(size, text.size());
    // A byte 10xxxxxx goes on a character that began before it.
    while (size < text.size() && size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0U) == 0x80U)
        --size;
    return text.substr(0, size);
}

/// Fills a text up to its last byte, which it keeps for the nul.
class Writer {
public:
    explicit Writer(std::span<char> text) noexcept : m_text(text) {}

    void Append(std::string_view piece) noexcept
    {
        // One byte stays free for the nul, and `m_size` never passes `size() - 1`, so the
        // subtraction cannot wrap.
        const std::size_t room = m_text.empty() ? 0 : m_text.size() - 1 - m_size;
        m_size += Cut(piece, room).copy(m_text.data() + m_size, room);
    }

    void Append(std::uint32_t number) noexcept
    {
        // The largest number, 4294967295, has 10 digits, so `to_chars` cannot run out of room.
        std::array<char, 10> digits{};
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        Append(std::string_view(digits.data(), end));
    }

    void Append(const Place& place) noexcept
    {
        const std::string_view label = kLabels[static_cast<std::size_t>(place.kind)];
        Append(label);
        // What there is one of goes without its number.
        if (label.starts_with("the "))
            return;
        Append(" ");
        if (!place.isNamed)
            return Append(place.number);
        Append("\"");
        Append(Cut(place.name, kNameLimit));
        Append("\"");
    }

    std::string_view Finish() noexcept
    {
        if (!m_text.empty())
            m_text[m_size] = '\0';
        return {m_text.data(), m_size};
    }

private:
    std::span<char> m_text;
    std::size_t m_size = 0;
};

} // namespace

std::string_view Describe(std::span<const Place> places, std::span<char> text) noexcept
{
    Writer writer(text);
    for (const Place& place : places) {
        if (&place != places.data())
            writer.Append(" of ");
        writer.Append(place);
    }
    return writer.Finish();
}

const Place* Where::Outermost() noexcept
{
    const Where* outermost = detail::t_innermostPlace;
    while (outermost != nullptr && outermost->m_outer != nullptr)
        outermost = outermost->m_outer;
    return outermost != nullptr ? &outermost->m_place : nullptr;
}

WhereOutside::WhereOutside(std::span<const Place> places) noexcept : m_saved(detail::t_innermostPlace)
{
    const auto isAmong = [places](const Place& place) noexcept {
        return std::ranges::any_of(places, [&place](const Place& other) noexcept {
            return other.kind == place.kind && other.isNamed == place.isNamed &&
                   (place.isNamed ? other.name == place.name : other.number == place.number);
        });
    };
    // Stops at the first holder that is not among `places`, even when one further out is.
    while (detail::t_innermostPlace != nullptr && isAmong(detail::t_innermostPlace->m_place))
        detail::t_innermostPlace = detail::t_innermostPlace->m_outer;
}

std::string_view Where::Here(std::span<char> text) noexcept
{
    std::size_t count = 0;
    for (const Where* where = detail::t_innermostPlace; where != nullptr; where = where->m_outer)
        ++count;
    // A gap replaces at least two holders: a chain of 11 is written whole, while one of 12 keeps 0
    // to 3 and 6 to 11 and drops 4 and 5.
    const bool isCut = count > kInnermostKept + kOutermostKept + 1;

    Writer writer(text);
    std::size_t index = 0;
    for (const Where* where = detail::t_innermostPlace; where != nullptr; where = where->m_outer, ++index) {
        if (isCut && index >= kInnermostKept && index < count - kOutermostKept) {
            if (index == kInnermostKept)
                writer.Append(" of ...");
            continue;
        }
        if (index != 0)
            writer.Append(" of ");
        writer.Append(where->m_place);
    }
    return writer.Finish();
}
