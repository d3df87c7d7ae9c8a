/*
 * Holds the event records and the dynamic records of a screen in two classes of the same shape,
 * each around one list. GetRecords hands out the list itself, so a caller can change it past the
 * catalog, as the screen catalog does when it drops records that a read brought. Neither class
 * checks that the ids of a record name an element.
 */
#pragma once

#include "model/screen/dynamicrecord.h"
#include "model/screen/eventrecord.h"

namespace HmiGfx {

class CTarv20ScreenEventsCatalog {
public:
    ObjectList<CTarv20ScreenEventRecord>& GetRecords() noexcept { return m_records; }
    const ObjectList<CTarv20ScreenEventRecord>& GetRecords() const noexcept { return m_records; }

    void AddScreenItemEvent(CRdfTarv20ScreenEventRecord entity);
    CfResult AddScreenItemEvent(std::uint32_t elementId, std::uint32_t propertyId,
                                IGfxRdfTarv20ScreenEventRecord** ppSscreenEvent);

private:
    ObjectList<CTarv20ScreenEventRecord> m_records;
};

class CTarv20ScreenDynamicsCatalog {
public:
    ObjectList<CTarv20ScreenDynamicRecord>& GetRecords() noexcept { return m_records; }
    const ObjectList<CTarv20ScreenDynamicRecord>& GetRecords() const noexcept { return m_records; }

    void AddScreenItemDynamic(CRdfTarv20ScreenDynamicRecord entity);
    CfResult AddScreenItemDynamic(std::uint32_t elementId, std::uint32_t propertyId,
                                  IGfxRdfTarv20ScreenDynamicRecord** ppScreenDynamic);

private:
    ObjectList<CTarv20ScreenDynamicRecord> m_records;
};

} // namespace HmiGfx
