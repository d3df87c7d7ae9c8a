/*
 * Files the catalog's function lists and calls by id, puts a price on each, and refuses copies
 * that the remaining allowance cannot pay for. The constructor prices the calls before the lists,
 * because the price of a list includes that of the calls it names. After that the prices stay
 * fixed and the two allowances only shrink: one overload of Admit charges whole lists, the other
 * charges nested calls. GetOutermostCalls works on the same index but charges nothing.
 */
#include "conversion/tohmi/functionlistindex.h"

#include "support/trace.h"
#include "support/values.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace {

// An allowance is the first of these, and the second for each unit that the catalog holds. A file
// written from a host's screen needs each unit once.
constexpr std::uint64_t kBaseAllowance = 100'000;
constexpr std::uint64_t kAllowancePerUnit = 16;
// Rounded down: a text of 31 bytes adds nothing, one of 64 bytes adds 2.
constexpr std::size_t kTextBytesPerUnit = 32;

constexpr const char* kSpent = "the screen repeats its calls too often";

std::uint64_t CostOf(std::string_view text) noexcept
{
    return text.size() / kTextBytesPerUnit;
}

// One for the value itself, then its texts, then its elements by recursion. An array of three
// plain numbers with short names costs 1 + 3 = 4.
std::uint64_t CostOf(const CRdfFwVariant& value) noexcept
{
    std::uint64_t cost = 1 + CostOf(value.View()) + CostOf(value.SRef().Name.View());
    for (const CRdfFwVariant& element : value.Elements())
        cost += CostOf(element);
    return cost;
}

std::uint64_t CostOf(const HmiGfx::CBrenwickFunctionCall& call)
{
    std::uint64_t cost = 1 + CostOf(call.GetEntity().ReturnValueTag.Name.View());
    for (const auto* parameter : call.GetParameters().Entities())
        cost += CostOf(parameter->Value);
    return cost;
}

/// Without that of the calls.
std::uint64_t CostOf(const CRdfVantorFunctionList& list) noexcept
{
    // Counts every id, also a repeated one or one that no call has.
    return CostOf(list.Name.View()) + list.FunctionCallIds.size();
}

template <class Entry>
const Entry* Find(const std::map<std::uint32_t, Entry>& entries, std::uint32_t id) noexcept
{
    const auto found = entries.find(id);
    return found != entries.end() ? &found->second : nullptr;
}

} // namespace

FunctionListIndex::FunctionListIndex(const HmiGfx::CScreenCatalog& catalog)
{
    std::uint64_t units = catalog.Events.GetRecords().size();
    for (const auto& call : catalog.FunctionCalls.GetCalls()) {
        // Added to the units even when the id is taken already, since the record still is part of
        // what the catalog holds.
        const std::uint64_t cost = CostOf(*call);
        units += cost;
        m_mapFunctionCalls.try_emplace(call->GetEntity().Id, Call{*call, cost});
    }
    for (const CRdfVantorFunctionList* list : catalog.FunctionLists.GetLists().Entities()) {
        std::uint64_t cost = CostOf(*list);
        units += cost;
        // These costs go to the list but not to the units, which hold each call once already. A
        // list that names a call of cost 5 twice pays 10 for it.
        for (const std::uint32_t id : CRdfVantorFunctionList::FunctionCallsEnumerator(*list)) {
            if (const Call* call = FindCall(id))
                cost += call->cost;
        }
        m_mapFunctionLists.try_emplace(list->Id, List{*list, cost});
    }
    // A catalog of 10 units gives 100,000 + 16 * 10 = 100,160, to lists and nested calls
    // separately, so neither can use up the share of the other.
    m_listAllowance = m_nestingAllowance = kBaseAllowance + kAllowancePerUnit * units;
}

const FunctionListIndex::List* FunctionListIndex::FindList(std::uint32_t id) const noexcept
{
    return Find(m_mapFunctionLists, id);
}

const FunctionListIndex::Call* FunctionListIndex::FindCall(std::uint32_t id) const noexcept
{
    return Find(m_mapFunctionCalls, id);
}

bool FunctionListIndex::Admit(const List& list) noexcept
{
    // A cost equal to the rest still passes. A refused list takes nothing, so a cheaper one after
    // it may still be admitted.
    if (list.cost > m_listAllowance) {
        Trace::Write(Trace::kFailure, "Function list %1 is left empty: %2", list.source.Id, kSpent);
        return false;
    }
    m_listAllowance -= list.cost;
    return true;
}

bool FunctionListIndex::Admit(const Call& nested, const Path& path) noexcept
{
    if (const char* obstacle = FindObstacle(nested, path)) {
        Trace::Write(Trace::kFailure, "Function call %1 is not nested in call %2: %3", nested.source.GetEntity().Id,
                     path.call.GetEntity().Id, obstacle);
        return false;
    }
    // Cannot wrap below zero, as FindObstacle has just compared the two.
    m_nestingAllowance -= nested.cost;
    return true;
}

const char* FunctionListIndex::FindObstacle(const Call& nested, const Path& path) const noexcept
{
    // Counts the nested call itself, so a path of one call gives a depth of 2.
    unsigned depth = 1;
    for (const Path* step = &path; step != nullptr; step = step->outer, ++depth) {
        // Compares addresses, not ids, so a path must refer to the catalog's own call objects and
        // not to copies.
        if (&step->call == &nested.source)
            return "it would contain itself";
    }
    if (depth > kRdfMaxNesting)
        return "it lies too deep";
    return nested.cost > m_nestingAllowance ? kSpent : nullptr;
}

std::vector<const FunctionListIndex::Call*> FunctionListIndex::GetOutermostCalls(const List& list) const
{
    std::vector<const Call*> calls;
    std::set<std::uint32_t> nestedInLaterCalls;
    // Backwards, a call comes up before those nested in it. With the ids 3, 5 and call 5 taking 3
    // as a parameter, 5 is kept and files 3, which is then passed over.
    for (const std::uint32_t id : list.source.FunctionCallIds | std::views::reverse) {
        const Call* call = FindCall(id);
        if (call == nullptr)
            continue;
        if (!nestedInLaterCalls.contains(id))
            calls.push_back(call);
        // Done for a call that was passed over too, so that those nested deeper are also
        // recognised.
        for (const auto* parameter : call->source.GetParameters().Entities()) {
            if (const std::optional<std::uint32_t> nestedId = HmiGfx::NestedCallId(*parameter))
                nestedInLaterCalls.insert(*nestedId);
        }
    }
    std::ranges::reverse(calls);
    return calls;
}
