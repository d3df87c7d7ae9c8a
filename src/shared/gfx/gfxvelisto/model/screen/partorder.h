#pragma once

#include "model/screen/elementcatalogs.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace HmiGfx {

/// The order in which the parts of a screen can be built, each after the part that it hangs on, and the parts
/// that no order can place because the chain of their parent items comes back to a part that it has passed:
/// a part on itself, or a loop of parts.
///
/// A part hangs on the part that carries its parent item's id now. A part whose parent item is no part's id,
/// being an item's or nobody's, starts a chain; so does a part that hangs on a part of a loop, whose parent
/// nothing can build. Parts are named by their position in the order of their arrival, which the order keeps
/// wherever their parents allow it: a part that came before its parent waits for it, and then follows it with
/// what waited for the part itself. Parts in the order of their parents therefore keep their own order.
///
/// A part that starts a chain stands at depth 1, and each part at one more than the part that it hangs on. A host
/// takes no chain deeper than `kRdfMaxNesting`.
class PartOrder {
public:
    /// No part.
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    /// Of `parts`, a range of pointers to parts, in their order of arrival.
    template <std::ranges::input_range Parts>
    explicit PartOrder(const Parts& parts)
    {
        std::vector<Link> links;
        for (const auto& part : parts)
            links.push_back({ElementIdOf(*part), part->ParentItem});
        Arrange(links);
    }

    /// Every part but those of loops, each after the part that it hangs on.
    const std::vector<std::size_t>& Order() const noexcept { return m_order; }
    /// The parts of loops, in their order of arrival.
    const std::vector<std::size_t>& Loops() const noexcept { return m_loops; }
    /// The parts that stand one deeper than a host takes, the first of each chain below them, in their order of
    /// arrival.
    const std::vector<std::size_t>& TooDeep() const noexcept { return m_tooDeep; }
    /// The part that the part hangs on, or `kNone`.
    std::size_t ParentOf(std::size_t part) const noexcept { return m_parent[part]; }

private:
    struct Link {
        std::uint32_t elementId;
        std::uint32_t parentItem;
    };

    void Arrange(const std::vector<Link>& links);

    std::vector<std::size_t> m_parent;
    std::vector<std::size_t> m_order;
    std::vector<std::size_t> m_loops;
    std::vector<std::size_t> m_tooDeep;
};

} // namespace HmiGfx
