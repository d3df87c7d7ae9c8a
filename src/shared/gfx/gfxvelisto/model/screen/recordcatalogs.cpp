/*
 * Fills the lists of event and dynamic records in two ways. A finished entity is wrapped in a
 * record and added, which is how the screen catalog files what a read brings. Otherwise AddRecord
 * makes an entity from two ids and hands its record out through the caller's pointer.
 */
#include "model/screen/recordcatalogs.h"

#include "support/trace.h"

namespace HmiGfx {
namespace {

// Shared by both catalogs, which differ here only in their types. Entity is named by the caller,
// while the compiler deduces the other two from the arguments.
template <class Entity, class Record, class Interface>
CfResult AddRecord(ObjectList<Record>& records, std::uint32_t elementId, std::uint32_t propertyId, Interface** ppRecord)
{
    // Only the two ids are set; what else the entity holds keeps its default until the caller
    // changes it through the record.
    const auto create = [elementId, propertyId] {
        Entity entity;
        entity.ScreenElementId = elementId;
        entity.PropertyId = propertyId;
        return Hmi::Make<Record>(std::move(entity));
    };
    return AddChild(ppRecord, create, records);
}

} // namespace

void CTarv20ScreenEventsCatalog::AddScreenItemEvent(CRdfTarv20ScreenEventRecord entity)
{
    m_records.Add(Hmi::Make<CTarv20ScreenEventRecord>(std::move(entity)));
}

CfResult CTarv20ScreenEventsCatalog::AddScreenItemEvent(std::uint32_t elementId, std::uint32_t propertyId,
                                                        IGfxRdfTarv20ScreenEventRecord** ppSscreenEvent)
{
    // Checked before AddRecord, so that a null pointer leaves the list as it was.
    REQUIRE(nullptr != ppSscreenEvent, CF_R_INVALID_ARGUMENTS);
    const CfResult result = AddRecord<CRdfTarv20ScreenEventRecord>(m_records, elementId, propertyId, ppSscreenEvent);
    return Trace::Report(Trace::Operation::Named("HmiGfx::CTarv20ScreenEventsCatalog::AddScreenEventToList"),
                         "%1: failed because pScreenItem is nullptr", result);
}

void CTarv20ScreenDynamicsCatalog::AddScreenItemDynamic(CRdfTarv20ScreenDynamicRecord entity)
{
    m_records.Add(Hmi::Make<CTarv20ScreenDynamicRecord>(std::move(entity)));
}

CfResult CTarv20ScreenDynamicsCatalog::AddScreenItemDynamic(std::uint32_t elementId, std::uint32_t propertyId,
                                                            IGfxRdfTarv20ScreenDynamicRecord** ppScreenDynamic)
{
    REQUIRE(nullptr != ppScreenDynamic, CF_R_INVALID_ARGUMENTS);
    const CfResult result = AddRecord<CRdfTarv20ScreenDynamicRecord>(m_records, elementId, propertyId, ppScreenDynamic);
    return Trace::Report(Trace::Operation::Named("HmiGfx::CTarv20ScreenDynamicsCatalog::AddScreenDynamicRecordToList"),
                         "%1: failed because pScreenDynamic is nullptr", result);
}

} // namespace HmiGfx
