#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace HmiGfx {

/// Entries by id. Ids mostly arrive in ascending order, and those need no node of a tree each.
template <class Entry>
class IdIndex {
public:
    /// Null when there is none. Inlined wherever it stands, since a read looks up each element and its parent.
    [[gnu::always_inline]] const Entry* Find(std::uint32_t id) const noexcept
    {
        if (IsBeyondAll(id))
            return nullptr;
        // Ids that arrived one by one stand at their distance from the first, and need no search.
        if (const std::size_t distance = id - m_ascending.front().first;
            id >= m_ascending.front().first && distance < m_ascending.size()) {
            const Keyed& guess = m_ascending[distance];
            if (guess.first == id && guess.second)
                return &guess.second;
        }
        return Search(id);
    }

    Entry* Find(std::uint32_t id) noexcept { return const_cast<Entry*>(std::as_const(*this).Find(id)); }

    /// A place for an id that has no entry, good until the next call. While it is empty, the id still has none.
    Entry& Place(std::uint32_t id)
    {
        return IsBeyondAll(id) ? m_ascending.emplace_back(id, Entry()).second : m_others[id];
    }

private:
    using Keyed = std::pair<std::uint32_t, Entry>;

    bool IsBeyondAll(std::uint32_t id) const noexcept { return m_ascending.empty() || id > m_ascending.back().first; }

    /// Out of line, so that the common look-up above stays small enough to be inlined.
    [[gnu::noinline]] const Entry* Search(std::uint32_t id) const noexcept
    {
        const Keyed& next = *std::ranges::lower_bound(m_ascending, id, {}, &Keyed::first);
        if (next.first == id && next.second)
            return &next.second;
        const auto other = m_others.find(id);
        return other != m_others.end() && other->second ? &other->second : nullptr;
    }

    std::vector<Keyed> m_ascending;
    std::map<std::uint32_t, Entry> m_others;
};

} // namespace HmiGfx
