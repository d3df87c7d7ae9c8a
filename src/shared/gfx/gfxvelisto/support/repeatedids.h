#pragma once

#include "support/idindex.h"
#include "support/trace.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

namespace HmiGfx {

/// The ids of `objects`, as `id` gives them: a member of each object, or a function of it.
std::vector<std::uint32_t> IdsOf(const auto& objects, auto id)
{
    std::vector<std::uint32_t> ids;
    if constexpr (std::ranges::sized_range<decltype(objects)>)
        ids.reserve(std::ranges::size(objects));
    for (const auto& object : objects)
        ids.push_back(std::invoke(id, object));
    return ids;
}

/// Of `sorted`, sorted by `id`: calls `repeated(first, second)` with the first two of each run that `id` gives one
/// id, and is whether there was one.
bool ForEachRepeat(const auto& sorted, auto id, auto repeated)
{
    bool hasRepeat = false;
    const auto end = std::ranges::end(sorted);
    for (auto first = std::ranges::begin(sorted); first != end;) {
        auto next = std::next(first);
        if (next != end && std::invoke(id, *next) == std::invoke(id, *first)) {
            repeated(*first, *next);
            hasRepeat = true;
            next = std::ranges::upper_bound(next, end, std::invoke(id, *first), {}, id);
        }
        first = next;
    }
    return hasRepeat;
}

/// Of the objects of one kind in a catalog: whether two of them may carry one id, which a host read would
/// merge. What may make a repeat notes it: a read or an add that brings an id that the kind has, or an edit
/// that gives an object another id. A screen root's write then looks at every id, and fails with a record
/// for each repeat; until a repeat is noted, its check costs one test.
class RepeatNote {
public:
    /// That two of the kind may now carry one id.
    void Note() noexcept { m_mayRepeat = true; }
    bool MayRepeat() const noexcept { return m_mayRepeat; }

    /// Once a repeat is noted: writes a record in `format`, whose %1 is `operation`, %2 the id and %3 on the
    /// `arguments`, for each id that two or more of `objects` have, as `id` gives it; then fails.
    CfResult Check(const Trace::Operation& operation, const char* format, const auto& objects, auto id,
                   const auto&... arguments) const
    {
        if (!m_mayRepeat)
            return CF_SUCCESS;
        std::vector<std::uint32_t> ids = IdsOf(objects, id);
        std::ranges::sort(ids);
        const auto record = [&](std::uint32_t repeated, std::uint32_t /*again*/) {
            Trace::Write(Trace::kFailure, format, operation, repeated, arguments...);
        };
        return ForEachRepeat(ids, std::identity(), record) ? CF_R_FAILED : CF_SUCCESS;
    }

private:
    bool m_mayRepeat = false;
};

/// The ids that the objects of one kind have arrived with, for a kind that has no index of its own, with the
/// note of a repeat among them. Ids that arrive in ascending order cost a test and a place in a row each.
class ArrivedIds {
public:
    bool Contains(std::uint32_t id) const noexcept { return m_ids.Find(id) != nullptr; }
    const RepeatNote& Repeats() const noexcept { return m_repeats; }

    /// Files what `add()` files under the id, or neither when either fails; notes a repeat when an object arrived
    /// with the id before.
    void Add(std::uint32_t id, auto add)
    {
        if (Contains(id)) {
            add();
            m_repeats.Note();
            return;
        }
        // While it is false, the id has no place.
        bool& place = m_ids.Place(id);
        add();
        place = true;
    }

private:
    IdIndex<bool> m_ids;
    RepeatNote m_repeats;
};

} // namespace HmiGfx
