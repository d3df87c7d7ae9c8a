#include "model/screen/elementledger.h"

#include <algorithm>
#include <vector>

namespace HmiGfx {
namespace {

constexpr const char* kItem = "item";
constexpr const char* kPart = "item part";

} // namespace

bool ElementLedger::IsCarried(std::uint32_t elementId) const noexcept
{
    return m_items.Carries(elementId) || (m_writesParts && m_parts.Carries(elementId)) ||
           Renumbered().Carries(elementId, m_writesParts);
}

RenumberedIds::Leaver ElementLedger::FindLeaver(std::uint32_t elementId) const noexcept
{
    const RenumberedIds::Leavers* leavers = Renumbered().LeaversOf(elementId);
    if (leavers == nullptr)
        return {};
    const RenumberedIds::Leaver leaver = m_writesParts ? leavers->first : RenumberedIds::Leaver{leavers->firstItem};
    return leaver.element != nullptr && !IsCarried(elementId) ? leaver : RenumberedIds::Leaver();
}

bool ElementLedger::ReportsSharedIds(const Trace::Operation& operation) const
{
    if (IsUntouched())
        return false;
    struct Element {
        std::uint32_t elementId;
        std::uint32_t type;
        const char* kind;
    };
    std::vector<Element> renumbered;
    const auto collect = [&renumbered](const char* kind) {
        return [&renumbered, kind](const auto& entity, std::uint32_t /*filedId*/) {
            const CRdfTarv20ScreenItem& description = DescriptionOf(entity);
            renumbered.push_back({description.ElementId, description.Type, kind});
        };
    };
    m_items.ForEachRenumbered(collect(kItem));
    if (m_writesParts)
        m_parts.ForEachRenumbered(collect(kPart));
    std::ranges::stable_sort(renumbered, {}, &Element::elementId);

    static constexpr const char* kShared = "%1: Two elements have the element id %2: a screen %3 of type %4 and a "
                                           "screen %5 of type %6";
    bool reported = false;
    const auto report = [&](std::uint32_t elementId, const char* firstKind, std::uint32_t firstType,
                            const Element& second) {
        Trace::Write(Trace::kFailure, kShared, operation, elementId, firstKind, firstType, second.kind, second.type);
        reported = true;
    };
    for (auto element = renumbered.begin(); element != renumbered.end(); ++element) {
        // Filed ids are unique across items and parts, so what is filed under the id is another element; it
        // carries the id still unless it was renumbered too.
        const std::uint32_t elementId = element->elementId;
        if (m_items.Carries(elementId))
            report(elementId, kItem, m_items.FindEntity(elementId)->Type, *element);
        if (m_writesParts && m_parts.Carries(elementId))
            report(elementId, kPart, m_parts.FindEntity(elementId)->Description.Type, *element);
        if (const auto next = std::next(element); next != renumbered.end() && next->elementId == elementId)
            report(elementId, element->kind, element->type, *next);
    }
    return reported;
}

} // namespace HmiGfx
