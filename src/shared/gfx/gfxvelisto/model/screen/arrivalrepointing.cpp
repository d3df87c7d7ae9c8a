// What a read brought names what the blob held by the ids that the blob gave them; where the read gave one of
// them a new id (`MovedIds`), this has each name of it that `EditListAndCallNames` knows name the new one. Only what
// arrived in the read is re-pointed.

#include "model/screen/listandcallnames.h"
#include "model/screen/screencatalog.h"

#include <ranges>

namespace HmiGfx {

void CScreenCatalog::RepointArrivals()
{
    const MovedIds& moved = m_read->moved;
    const auto repoint = [&moved](MovedIds::Kind kind, std::uint32_t& id) { return moved.Repoint(kind, id); };
    const auto edit = [&repoint](auto& entity) { EditListAndCallNames(entity, repoint); };
    const auto arrived = [](auto& objects, std::size_t first) { return objects | std::views::drop(first); };
    for (const auto& list : arrived(FunctionLists.GetLists(), moved.HeldBefore(MovedIds::Kind::FunctionList)))
        list->EditArrived(edit);
    for (const auto& call : arrived(FunctionCalls.GetCalls(), moved.HeldBefore(MovedIds::Kind::FunctionCall)))
        call->EditArrived(edit);
    for (const auto& event : arrived(Events.GetRecords(), m_read->began.events))
        event->EditArrived(edit);
    for (const auto& dynamic : arrived(Dynamics.GetRecords(), m_read->began.dynamics))
        dynamic->EditArrived(edit);
    Items.EditSince(m_read->began.items, edit);
    Parts.EditSince(m_read->began.parts, edit);
    for (const auto& tag : arrived(m_localTags.LocalTags, m_read->began.localTags))
        edit(*tag);
    for (CRdfTarv20ValueConverter& converter : arrived(m_valueConverters, m_read->began.valueConverters))
        edit(converter);
    for (CRdfTarv20DcsFaceplateProperty& property : m_read->properties)
        edit(property);
}

} // namespace HmiGfx
