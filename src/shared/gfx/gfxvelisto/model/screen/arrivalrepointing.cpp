// What a read brought names what the blob held by the ids that the blob gave them; where the read gave one of
// them a new id (`MovedIds`), this has it name the new one. Only what arrived in the read is re-pointed.

#include "model/resource/list.h"
#include "model/screen/screencatalog.h"

#include <ranges>

namespace HmiGfx {
namespace {

using Kind = MovedIds::Kind;

/// A text or graphic list is named by its kind's object and its element id; other fields may be anything.
bool RepointList(const MovedIds& moved, CRdfFwVantorID& reference) noexcept
{
    const std::uint32_t object = reference.Get(CRdfFwVantorID::Object);
    if (object != TextListKind::kObjectId && object != GraphicListKind::kObjectId)
        return false;
    std::uint32_t elementId = reference.Get(CRdfFwVantorID::Element);
    if (!moved.Repoint(object == TextListKind::kObjectId ? Kind::TextList : Kind::GraphicList, elementId))
        return false;
    reference.Set(CRdfFwVantorID::Element, elementId);
    return true;
}

/// A value names a list as a reference, a symbolic reference by id, or an element of an array.
bool RepointLists(const MovedIds& moved, CRdfFwVariant& value)
{
    const RdfFwDataType type = value.GetType();
    if (type == RdfFwDataType::VantorID) {
        CRdfFwVantorID reference = value.Id();
        if (!RepointList(moved, reference))
            return false;
        value = CRdfFwVariant(reference);
        return true;
    }
    if (type == RdfFwDataType::SRef) {
        CRdfFwSRef reference = value.SRef();
        if (reference.Type != CRdfFwSRefType::Id || !RepointList(moved, reference.Id))
            return false;
        value = CRdfFwVariant(std::move(reference));
        return true;
    }
    if (!IsArray(type))
        return false;
    std::vector<CRdfFwVariant> elements(value.Elements().begin(), value.Elements().end());
    bool repointed = false;
    for (CRdfFwVariant& element : elements)
        repointed = RepointLists(moved, element) || repointed;
    if (repointed)
        value = CRdfFwVariant::FromArray(ElementOf(type), std::move(elements));
    return repointed;
}

void RepointLists(const MovedIds& moved, CRdfTarv20ScreenItem& item)
{
    for (CRdfTarv20Property& property : item.Properties)
        RepointLists(moved, property.Value);
}

} // namespace

void CScreenCatalog::RepointArrivals()
{
    const MovedIds& moved = m_moved;
    const auto arrived = [&moved](const auto& objects, Kind kind) {
        return objects | std::views::drop(moved.HeldBefore(kind));
    };
    if (moved.Moved(Kind::FunctionCall)) {
        const auto call = [&moved](std::uint32_t& id) { return moved.Repoint(Kind::FunctionCall, id); };
        for (const auto& list : arrived(FunctionLists.GetLists(), Kind::FunctionList))
            list->RepointCalls(call);
        for (const auto& caller : arrived(FunctionCalls.GetCalls(), Kind::FunctionCall))
            caller->RepointNestedCalls(call);
    }
    if (moved.Moved(Kind::FunctionList)) {
        const auto list = [&moved](std::uint32_t& id) { return moved.Repoint(Kind::FunctionList, id); };
        for (const auto& event : Events.GetRecords() | std::views::drop(m_arrivals.events))
            event->RepointFunctionList(list);
    }
    if (moved.Moved(Kind::TextList) || moved.Moved(Kind::GraphicList)) {
        const auto list = [&moved](CRdfFwVantorID& reference) { RepointList(moved, reference); };
        for (const auto& dynamic : Dynamics.GetRecords() | std::views::drop(m_arrivals.dynamics))
            dynamic->RepointResourceList(list);
        Items.EditSince(m_arrivals.items, [&moved](CRdfTarv20ScreenItem& item) { RepointLists(moved, item); });
        Parts.EditSince(m_arrivals.parts,
                        [&moved](CRdfTarv20ScreenItemPart& part) { RepointLists(moved, part.Description); });
    }
}

} // namespace HmiGfx
