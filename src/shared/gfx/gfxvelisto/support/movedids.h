#pragma once

#include "support/repeatedids.h"
#include "support/trace.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace HmiGfx {

/// The ids that one read gave to what the blob brought of four kinds, by the ids that the blob gave them.
///
/// What arrives under an id that one of its kind has takes a free id when it is the first that the blob brings under
/// that id: the root held the id, or the read gave it to another of the blob's. A later one under the same id repeats
/// it: what the blob names by the id names the first, as in a read into a new root, and the catalog of its kind says
/// what becomes of the repeat itself. Function lists and calls drop it (`ReadFunctionList`, `ReadFunctionCall`); text
/// and graphic lists keep it under an id that no list carries (`ListCollection::AppendRead`). A graphic list that
/// joins one that the root held is the first of its id too, whether it moves to the held list's id or keeps its
/// own (`ListCollection::JoinsHeldList`). At the end of the read,
/// each name of an old id that `EditListAndCallNames` finds in what the blob brought is re-pointed to the new one; what
/// the root held is not, nor what names an id that the blob did not bring. Until the read moves something, the
/// re-pointing costs one test.
class MovedIds {
public:
    enum class Kind : std::uint8_t { FunctionList, FunctionCall, TextList, GraphicList };
    static constexpr std::size_t kKinds = 4;

    /// At the start of a read, with how many of each kind the root holds, in the order of `Kind`. Out of line, so
    /// that what holds one does not grow by its maps.
    explicit MovedIds(const std::array<std::size_t, kKinds>& held) noexcept;
    ~MovedIds();
    MovedIds(const MovedIds&) = delete;
    MovedIds& operator=(const MovedIds&) = delete;
    /// How many of the kind the root held before the read: what the read brought follows them.
    std::size_t HeldBefore(Kind kind) const noexcept { return m_held[Index(kind)]; }

    /// Whether the read has moved nothing yet.
    bool IsEmpty() const noexcept { return m_targets.empty(); }
    bool Moved(Kind kind) const noexcept { return m_counts[Index(kind)] != 0; }

    /// Of one that arrives under `id`, which one of its kind has already: whether it is the first that the blob
    /// brings under `id`. `all` are those of the kind in their order, the root's first, with the ids that
    /// `idOf` gives; a read looks at them once at most.
    bool IsFirst(Kind kind, std::uint32_t id, const auto& all, auto idOf)
    {
        if (m_moves.contains({kind, id}))
            return false;
        if (m_targets.contains({kind, id}))
            return true;
        std::optional<std::vector<std::uint32_t>>& held = m_heldIds[Index(kind)];
        if (!held) {
            held = IdsOf(all | std::views::take(static_cast<std::ptrdiff_t>(HeldBefore(kind))), idOf);
            std::ranges::sort(*held);
        }
        return std::ranges::binary_search(*held, id);
    }

    /// That what the blob names by `from` names `to` from now on. The first for each `from` counts, also when `to`
    /// is `from`: the first that the blob brings under `from` keeps it, as one that joins a held one of that id
    /// does, and a later one under `from` repeats it.
    void Note(Kind kind, std::uint32_t from, std::uint32_t to);

    /// Sets `id` to the one that the read gave to what the blob brought under it, and is true; false, leaving
    /// `id`, when the read moved nothing of the kind from it.
    bool Repoint(Kind kind, std::uint32_t& id) const noexcept;

private:
    static constexpr std::size_t Index(Kind kind) noexcept { return static_cast<std::size_t>(kind); }

    using Key = std::pair<Kind, std::uint32_t>;

    std::map<Key, std::uint32_t> m_moves;
    std::set<Key> m_targets;
    std::array<std::size_t, kKinds> m_held{};
    std::array<std::size_t, kKinds> m_counts{};
    /// Sorted, once a read asks for them.
    std::array<std::optional<std::vector<std::uint32_t>>, kKinds> m_heldIds;
};

/// The one record of a read that gives one of `kind`, which it brings under `id`, the free id `taken`, since another
/// of its kind has `id`.
[[gnu::cold]] void RecordFreeId(const Trace::Operation& operation, MovedIds::Kind kind, std::uint32_t id,
                                std::uint32_t taken);

/// Of one of `kind` that a read brings under `id`, which one of its kind has: when it is the first that the blob
/// brings under `id`, gives it `freeId()`, notes that in `moved`, writes its record, and is true. Otherwise it
/// repeats the blob's own, and is false: what then becomes of it is its catalog's to say. `all` and `idOf` are what
/// `MovedIds::IsFirst` takes.
[[gnu::cold]] bool TakeFreeId(const Trace::Operation& operation, MovedIds& moved, MovedIds::Kind kind,
                              std::uint32_t& id, const auto& all, auto idOf, const auto& freeId)
{
    if (!moved.IsFirst(kind, id, all, idOf))
        return false;
    const std::uint32_t taken = freeId();
    RecordFreeId(operation, kind, id, taken);
    moved.Note(kind, id, taken);
    id = taken;
    return true;
}

/// The first id past `highest`, or, when there is none, the first from 1 of which `taken` is false: there are fewer
/// of a kind than ids. For a kind that never gives an id back, no id from 1 below `freeFrom` is free; the search
/// starts there, and leaves it at the id that it gives. `freeFrom` starts at 1.
std::uint32_t FreeIdPast(std::uint32_t highest, std::uint32_t& freeFrom, const auto& taken)
{
    if (highest != UINT32_MAX)
        return highest + 1;
    while (taken(freeFrom))
        ++freeFrom;
    return freeFrom;
}

} // namespace HmiGfx
