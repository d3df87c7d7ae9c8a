#pragma once

#include "support/idindex.h"
#include "support/trace.h"

#include <algorithm>
#include <vector>

namespace HmiGfx {

/// Of the objects of one kind in a catalog: whether two of them may carry one id, which a host read would
/// merge. What may make a repeat notes it: a read or an add that brings an id that the kind has, or an edit
/// that gives an object another id. A screen root's write then looks at every id, and fails with a record
/// for each repeat; until a repeat is noted, its check costs one test.
class RepeatNote {
public:
    void Note(bool repeats = true) noexcept { m_mayRepeat = m_mayRepeat || repeats; }
    bool MayRepeat() const noexcept { return m_mayRepeat; }

    /// Once a repeat is noted: writes a record in `format`, whose %1 is `operation`, %2 the id and %3 on the
    /// `arguments`, for each id that two or more of `ids()` have; then fails.
    CfResult Check(const Trace::Operation& operation, const char* format, auto ids, const auto&... arguments) const
    {
        return m_mayRepeat ? FailOnRepeats(operation, format, ids(), arguments...) : CF_SUCCESS;
    }

    /// The same for any `ids`, whatever was noted.
    static CfResult FailOnRepeats(const Trace::Operation& operation, const char* format, std::vector<std::uint32_t> ids,
                                  const auto&... arguments)
    {
        std::ranges::sort(ids);
        bool hasFailed = false;
        for (auto repeated = std::ranges::adjacent_find(ids); repeated != ids.end();
             repeated = std::adjacent_find(std::upper_bound(repeated, ids.end(), *repeated), ids.end())) {
            Trace::Write(Trace::kFailure, format, operation, *repeated, arguments...);
            hasFailed = true;
        }
        return hasFailed ? CF_R_FAILED : CF_SUCCESS;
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

    /// Files what `add()` files under the id, or neither when either fails. Notes a repeat when an object arrived
    /// with the id before, and is then false.
    bool Add(std::uint32_t id, auto add)
    {
        if (Contains(id)) {
            add();
            m_repeats.Note();
            return false;
        }
        // While it is false, the id has no place.
        bool& place = m_ids.Place(id);
        add();
        place = true;
        return true;
    }

private:
    IdIndex<bool> m_ids;
    RepeatNote m_repeats;
};

/// The ids of `objects`, as `idOf(entity)` gives them.
std::vector<std::uint32_t> IdsOf(const auto& objects, auto idOf)
{
    std::vector<std::uint32_t> ids;
    ids.reserve(objects.size());
    for (const auto& object : objects)
        ids.push_back(idOf(object->GetEntity()));
    return ids;
}

} // namespace HmiGfx
