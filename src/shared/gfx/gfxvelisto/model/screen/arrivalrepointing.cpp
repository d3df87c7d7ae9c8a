// What a read brought names what the blob held by the ids that the blob gave them; where the read gave one of
// them a new id (`MovedIds`), this has each name of it that `EditMovableIds` knows name the new one. Only what
// arrived in the read is re-pointed.

#include "model/screen/screencatalog.h"

#include <ranges>

namespace HmiGfx {

void CScreenCatalog::RepointArrivals()
{
    const MovedIds& moved = m_moved;
    const auto edit = [this](auto& entity) { RepointArrived(entity); };
    const auto arrived = [](auto& objects, std::size_t first) { return objects | std::views::drop(first); };
    for (const auto& list : arrived(FunctionLists.GetLists(), moved.HeldBefore(MovedIds::Kind::FunctionList)))
        list->EditArrived(edit);
    for (const auto& call : arrived(FunctionCalls.GetCalls(), moved.HeldBefore(MovedIds::Kind::FunctionCall)))
        call->EditArrived(edit);
    for (const auto& event : arrived(Events.GetRecords(), m_arrivals.events))
        event->EditArrived(edit);
    for (const auto& dynamic : arrived(Dynamics.GetRecords(), m_arrivals.dynamics))
        dynamic->EditArrived(edit);
    Items.EditSince(m_arrivals.items, edit);
    Parts.EditSince(m_arrivals.parts, edit);
    for (const auto& tag : arrived(m_localTags.LocalTags, m_arrivals.localTags))
        edit(*tag);
    for (CRdfTarv20ValueConverter& converter : arrived(m_valueConverters, m_arrivals.valueConverters))
        edit(converter);
}

} // namespace HmiGfx
