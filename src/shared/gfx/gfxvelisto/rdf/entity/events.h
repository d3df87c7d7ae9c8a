#pragma once

#include "rdf/entity/entity.h"

/// Names the script or function list that handles an event of an item, or of one of its properties.
struct CRdfTarv20ScreenEventRecord final : rdf::DataItem<CRdfTarv20ScreenEventRecord, 0x114> {
    std::uint32_t ScreenElementId = 0;
    CRdfTarv20ScreenItemPropertyID PropertyId;
    CRdfTarv20OptionalName Name; ///< of the property
    CRdfTarv20ScreenEventId ScreenEventId;
    CRdfFwString ScreenEventName;
    CRdfTarv20ScreenEventType ScreenEventType;
    CRdfFwVantorID ScreenEventHandler;

    static void Fields(auto& io, auto& record)
    {
        io(record.ScreenElementId, record.PropertyId);
        io.Since(3, record.Name);
        io(record.ScreenEventId, record.ScreenEventName, record.ScreenEventType, record.ScreenEventHandler);
    }
};
