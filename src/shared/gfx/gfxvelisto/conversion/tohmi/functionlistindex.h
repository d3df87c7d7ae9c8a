#pragma once

#include "model/screen/screencatalog.h"

#include <map>
#include <optional>
#include <vector>

/// The function lists and calls of a catalog by their ids, and a bound on what is made from them.
///
/// The host gets its own copy of a list for every event that names it, and of a call for every list
/// and parameter that does, so a small file could ask for any amount of work. Lists and nested calls
/// therefore each draw on an allowance that is in proportion to what the catalog holds.
class FunctionListIndex {
public:
    template <class Source>
    struct Entry {
        const Source& source;
        /// Of one copy, in units of about one host object; nested calls pay for themselves.
        std::uint64_t cost;
    };
    using List = Entry<CRdfVantorFunctionList>;
    using Call = Entry<HmiGfx::CBrenwickFunctionCall>;

    /// A call that is being converted, behind those that it is nested in.
    struct Path {
        const HmiGfx::CBrenwickFunctionCall& call;
        const Path* outer = nullptr;
    };

    /// The catalog must outlive it. Of two lists or two calls with one id, the first counts.
    explicit FunctionListIndex(const HmiGfx::CScreenCatalog& catalog);

    // Null for an id that the catalog does not know.
    const List* FindList(std::uint32_t id) const noexcept;
    const Call* FindCall(std::uint32_t id) const noexcept;

    // Each pays for one copy, or traces why there will be none.
    bool Admit(const List& list) noexcept;
    bool Admit(const Call& nested, const Path& path) noexcept;

    /// A list also holds the ids of its nested calls, each before that of the call it is nested in.
    /// These are the others, in their order.
    std::vector<const Call*> GetOutermostCalls(const List& list) const;

private:
    /// Why `nested` cannot be made below `path`; null when it can.
    const char* FindObstacle(const Call& nested, const Path& path) const noexcept;

    std::map<std::uint32_t, List> m_mapFunctionLists;
    std::map<std::uint32_t, Call> m_mapFunctionCalls;
    std::uint64_t m_listAllowance = 0;
    std::uint64_t m_nestingAllowance = 0;
};
