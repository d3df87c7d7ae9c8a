#pragma once

#include "rdf/entity/entity.h"

struct CRdfTarv20Property {
    // A screen is mostly properties, so the members stand in the order that packs them.
    CRdfFwVariant Value;
    [[no_unique_address]] CRdfTarv20OptionalName Name;
    CRdfTarv20ScreenItemPropertyID PropertyId;

    static void Fields(auto& io, auto& property)
    {
        io(property.PropertyId, property.Value);
        io.Since(3, property.Name);
    }
};

/// One graphic object, or the screen itself.
struct CRdfTarv20ScreenItem final : rdf::DataItem<CRdfTarv20ScreenItem, 0> {
    CRdfTarv20ScreenItemTypeID Type;
    std::uint32_t ElementId = 0;
    CRdfTarv20OptionalName TypeName;
    std::vector<CRdfTarv20Property> Properties;

    using PropertyEnumerator = rdf::Enumerator<&CRdfTarv20ScreenItem::Properties>;

    static void Fields(auto& io, auto& item)
    {
        io(item.Type);
        io.Since(6, item.TypeName);
        io(item.ElementId, item.Properties);
    }
};

/// An object that hangs on a property of an item, or of another part.
struct CRdfTarv20ScreenItemPart final : rdf::DataItem<CRdfTarv20ScreenItemPart, 0x120> {
    std::uint32_t ParentItem = 0;
    std::uint32_t ParentProperty = 0;
    CRdfTarv20OptionalName ParentPropertyName;
    CRdfTarv20ScreenItem Description;

    static void Fields(auto& io, auto& part)
    {
        io(part.ParentItem, part.ParentProperty);
        io.Since(6, part.ParentPropertyName);
        io(part.Description);
    }
};
