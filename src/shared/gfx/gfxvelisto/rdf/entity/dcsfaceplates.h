#pragma once

#include "rdf/entity/entity.h"

/// Ties an interface property to a property of one of the faceplate's items.
struct CRdfTarv20DcsFaceplateInterfacePropertyLink {
    std::uint32_t LinkedObject = 0;
    CRdfTarv20ScreenItemPropertyID LinkedProperty;

    static void Fields(auto& io, auto& link) { io(link.LinkedObject, link.LinkedProperty); }
};

struct CRdfTarv20DcsFaceplateSimpleInterfaceProperty final : rdf::Counted<RDF_WRONG_TYPE> {
    CRdfFwVariant DefaultValue;
    CRdfFwSRef TagTypeElement;
    std::int32_t GroupID = 0;
    std::vector<CRdfTarv20DcsFaceplateInterfacePropertyLink> InterfacePropertyLinks;

    using LinkEnumerator = rdf::Enumerator<&CRdfTarv20DcsFaceplateSimpleInterfaceProperty::InterfacePropertyLinks>;

    static void Fields(auto& io, auto& part)
    {
        io(part.DefaultValue, part.TagTypeElement, part.GroupID, part.InterfacePropertyLinks);
    }
};

struct CRdfTarv20DcsFaceplateComplexInterfaceProperty final : rdf::Counted<RDF_WRONG_TYPE> {
    CRdfFwSRef TagTypeOrigin;

    static void Fields(auto& io, auto& part) { io(part.TagTypeOrigin); }
};

/// An interface property of a faceplate type.
struct CRdfTarv20DcsFaceplateProperty final : rdf::DataItem<CRdfTarv20DcsFaceplateProperty, 0x123> {
    CRdfTarv20DcsFaceplatePropertyID PropertyID;
    std::int32_t ParentInterfaceProperty = 0;
    CRdfFwString InterfacePropertyName;
    /// Selects the one part that is written, and which must be there. Other types have none.
    CRdfTarv20DcsFaceplatePropertyType FacePlatePropertyType;
    Hmi::CSimpleHmiPtr<CRdfTarv20DcsFaceplateSimpleInterfaceProperty> SimpleInterfaceProperty;
    Hmi::CSimpleHmiPtr<CRdfTarv20DcsFaceplateComplexInterfaceProperty> ComplexInterfaceProperty;

    static void Fields(auto& io, auto& property)
    {
        using Type = CRdfTarv20DcsFaceplatePropertyType;
        io(property.PropertyID, property.ParentInterfaceProperty, property.InterfacePropertyName,
           property.FacePlatePropertyType);
        if (property.FacePlatePropertyType == Type::HMI_DCS_FACEPLATE_SIMPLE_INTERFACE_PROPERTY)
            io(property.SimpleInterfaceProperty);
        else if (property.FacePlatePropertyType == Type::HMI_DCS_FACEPLATE_COMPLEX_INTERFACE_PROPERTY)
            io(property.ComplexInterfaceProperty);
    }
};
