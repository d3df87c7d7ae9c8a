#pragma once

#include "rdf/entity/entity.h"

struct CRdfTarv20StylePropertyBase;

/// A bare `CRdfTarv20StylePropertyBase` for a type that no kind has.
Hmi::CSimpleHmiPtr<CRdfTarv20StylePropertyBase> CreateTarv20StyleProperty(std::uint8_t type);

struct CRdfTarv20StylePropertyBase : rdf::Family<RDF_INVALID_ARGUMENT> {
    static constexpr auto Create = CreateTarv20StyleProperty;

    explicit CRdfTarv20StylePropertyBase(CRdfTarv20StylePropertyType type) noexcept : StylePropertyType(type) {}

    CRdfTarv20StylePropertyType StylePropertyType;
    CRdfTarv20ScreenItemPropertyID PropertyId;

    static void Fields(auto& io, auto& property) { io(property.StylePropertyType, property.PropertyId); }
};

struct CRdfTarv20StyleItemPart final : rdf::Counted<RDF_INVALID_ARGUMENT> {
    /// Stands for whatever kept a part from being read.
    static constexpr RdfFwError kUnreadableError = RDF_WRONG_TYPE;

    CRdfTarv20ScreenItemTypeID Type;
    rdf::SharedList<CRdfTarv20StylePropertyBase> Properties;

    using PropertyEnumerator = rdf::Enumerator<&CRdfTarv20StyleItemPart::Properties>;

    static void Fields(auto& io, auto& part) { io(part.Type, part.Properties); }
};

struct CRdfTarv20SimpleStyleProperty final : rdf::Kind<CRdfTarv20SimpleStyleProperty, CRdfTarv20StylePropertyBase,
                                                       CRdfTarv20StylePropertyType::SIMPLE_STYLE_PROPERTY> {
    CRdfFwVariant Value;

    static void OwnFields(auto& io, auto& property) { io(property.Value); }
};

struct CRdfTarv20ComplexStyleProperty final : rdf::Kind<CRdfTarv20ComplexStyleProperty, CRdfTarv20StylePropertyBase,
                                                        CRdfTarv20StylePropertyType::COMPLEX_STYLE_PROPERTY> {
    rdf::SharedList<CRdfTarv20StyleItemPart> ItemParts;

    using StyleItemPartEnumerator = rdf::Enumerator<&CRdfTarv20ComplexStyleProperty::ItemParts>;

    static void OwnFields(auto& io, auto& property) { io.Nested(property.ItemParts); }
};

/// The look of one type of item.
struct CRdfTarv20StyleItem {
    CRdfTarv20ScreenItemTypeID Type;
    CRdfFwString Name;
    CRdfFwVantorID RenderingTemplate;
    bool Flag = false;
    rdf::SharedList<CRdfTarv20StylePropertyBase> Properties;

    using PropertyEnumerator = rdf::Enumerator<&CRdfTarv20StyleItem::Properties>;

    static void Fields(auto& io, auto& item)
    {
        io(item.Type, item.Name, item.RenderingTemplate, item.Flag, item.Properties);
    }
};

/// The look of one type of part, wherever it occurs.
struct CRdfTarv20StyleCommonPart {
    CRdfTarv20ScreenItemTypeID Type;
    CRdfFwVantorID Id;
    rdf::SharedList<CRdfTarv20StylePropertyBase> Properties;

    using PropertyEnumerator = rdf::Enumerator<&CRdfTarv20StyleCommonPart::Properties>;

    static void Fields(auto& io, auto& part) { io(part.Type, part.Id, part.Properties); }
};

struct CRdfTarv20Style {
    std::uint32_t StyleId = 0;
    std::vector<CRdfTarv20StyleItem> StyleItems;
    std::vector<CRdfFwVantorID> RenderingTemplates;
    std::vector<CRdfTarv20StyleCommonPart> CommonParts;

    using StyleItemEnumerator = rdf::Enumerator<&CRdfTarv20Style::StyleItems>;
    using RenderingTemplateEnumerator = rdf::Enumerator<&CRdfTarv20Style::RenderingTemplates>;
    using CommonPartEnumerator = rdf::Enumerator<&CRdfTarv20Style::CommonParts>;

    static void Fields(auto& io, auto& style)
    {
        io(style.StyleId, style.StyleItems, style.RenderingTemplates, style.CommonParts);
    }
};

struct CRdfTarv20StylesData final : rdf::DataItem<CRdfTarv20StylesData, 0x131> {
    CRdfTarv20Style Style;

    static void Fields(auto& io, auto& data) { io(data.Style); }
};
