#pragma once

// Where a conversion of host objects stands, so that the record of a failure can name the fault's holder.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

/// One holder that a conversion passes through, known by a number, or by a name.
struct Place {
    enum class Kind : std::uint8_t {
        Screen,            ///< the screen, as an element; its number is not written
        Item,              ///< a screen item, by its element id
        Part,              ///< an item part, by its element id
        Property,          ///< by its id, or by its name
        Dynamic,           ///< by its type
        Event,             ///< by its type id
        FunctionList,      ///< by its id
        Call,              ///< by its index in its list
        Parameter,         ///< by its index in its call; a call that it passes goes by it
        ScriptModule,      ///< by its id
        Script,            ///< by its id
        LocalTag,          ///< by its id
        Member,            ///< of a local tag, by its id
        ValueConverter,    ///< by its id
        MappingEntry,      ///< by its index in its converter's table
        Style,             ///< the style itself; its number is not written
        StyleItem,         ///< by its name, or by its index in its style when that is empty or malformed
        CommonPart,        ///< of a style, by its index
        StylePart,         ///< of a style property, by its index
        FaceplateProperty, ///< by its index in its type
        TextResource,      ///< by its resource id
        FontResource,      ///< by its resource id
        GraphicResource,   ///< by its resource id
        Language,          ///< of a resource, by its language id
        TypeProcessing,    ///< what a host's type processor does for an element; its number is not written
        PassedCall,        ///< the call that a parameter passes; its number is not written
        MappingTable,      ///< of a value converter; its number is not written
        Resources,         ///< the screen's resource library; its number is not written
    };

    Kind kind;
    bool isNamed = false;
    std::uint32_t number = 0;
    std::string_view name{};
};

/// Writes `places`, the innermost first, into `text`: "property 101 of screen item 3". Cuts what does not fit,
/// and ends it with a nul. Gives what it wrote.
std::string_view Describe(std::span<const Place> places, std::span<char> text) noexcept;

class Where;

namespace detail {

/// The innermost holder on this thread. Where the platform lets a loaded library have one, it is found in the
/// initial-exec model, without a call, since a conversion makes a frame for each property.
#if defined(__ELF__)
[[gnu::tls_model("initial-exec")]]
#endif
inline constinit thread_local const Where* t_innermostPlace = nullptr;

} // namespace detail

/// The holder that the conversion on this thread is in, while this lives; so it lives on the stack, inside the
/// `Where` of what holds it. The failure records written meanwhile end with it and the holders that it is in, as
/// "(in property 101 of screen item 3)". Making one allocates nothing: it links into its thread's chain.
class Where {
public:
    Where(Place::Kind kind, std::uint32_t number) noexcept
        : m_outer(std::exchange(detail::t_innermostPlace, this)), m_place{.kind = kind, .number = number}
    {
    }
    /// A named `place`'s name must outlive it.
    explicit Where(const Place& place) noexcept : m_outer(std::exchange(detail::t_innermostPlace, this)), m_place(place)
    {
    }
    /// `name` must outlive it.
    Where(Place::Kind kind, std::string_view name) noexcept
        : m_outer(std::exchange(detail::t_innermostPlace, this)), m_place{.kind = kind, .isNamed = true, .name = name}
    {
    }
    ~Where() { detail::t_innermostPlace = m_outer; }
    Where(const Where&) = delete;
    Where& operator=(const Where&) = delete;

    /// From now on it goes by `name`, which must outlive it.
    void Rename(std::string_view name) noexcept
    {
        m_place.isNamed = true;
        m_place.name = name;
    }

    /// From now on it goes by `number`.
    void Renumber(std::uint32_t number) noexcept
    {
        m_place.isNamed = false;
        m_place.number = number;
    }

    /// Writes where the conversion on this thread stands, as `Describe` does; empty outside any holder. A long
    /// chain, as of parts nested in parts, keeps only its innermost and outermost holders.
    static std::string_view Here(std::span<char> text) noexcept;
    /// The holder that all others on this thread are in; null outside any.
    static const Place* Outermost() noexcept;

private:
    const Where* m_outer;
    Place m_place;
};

/// While this lives, the thread stands in no holder: the records written meanwhile name only the holders entered
/// since. Each read and write of the accessor and of a root starts with one, since a host object may call the
/// library again from inside a conversion. It restores the outer chain when it ends, and allocates nothing.
class WhereChain {
public:
    WhereChain() noexcept : m_outer(std::exchange(detail::t_innermostPlace, nullptr)) {}
    ~WhereChain() { detail::t_innermostPlace = m_outer; }
    WhereChain(const WhereChain&) = delete;
    WhereChain& operator=(const WhereChain&) = delete;

private:
    const Where* m_outer;
};
