#pragma once

#include "rdf/entity/entity.h"

struct CRdfTarv20FaceplatePropertyBase;

/// A bare `CRdfTarv20FaceplatePropertyBase` for a type that no kind has. Unlike the other families' creators it
/// is inline, because hosts include this header and the library exports no entity code.
inline Hmi::CSimpleHmiPtr<CRdfTarv20FaceplatePropertyBase> CreateFaceplateProperty(std::uint8_t type);

/// A property that the user of a faceplate can set.
struct CRdfTarv20FaceplatePropertyBase : rdf::Family<RDF_INVALID_ARGUMENT> {
    static constexpr auto Create = CreateFaceplateProperty;

    explicit CRdfTarv20FaceplatePropertyBase(CRdfTarv20FaceplatePropertyType type) noexcept : PropertyType(type) {}

    CRdfTarv20FaceplatePropertyType PropertyType;
    CRdfFwString Name;

    static void Fields(auto& io, auto& property) { io(property.PropertyType, property.Name); }
};

struct CRdfTarv20FaceplateProperty final : rdf::Kind<CRdfTarv20FaceplateProperty, CRdfTarv20FaceplatePropertyBase,
                                                     CRdfTarv20FaceplatePropertyType::ITEM_PROPERTY> {
    CRdfTypeSpecifier TypeSpecifier;
    std::uint32_t TypeDescriptorId = 0;
    CRdfFwString InfoText;
    CRdfFwVariant DefaultValue;
    CRdfFwString PropertyRange;
    bool PartMultiplicityFlag = false;

    static void OwnFields(auto& io, auto& property)
    {
        io(property.TypeSpecifier, property.TypeDescriptorId, property.InfoText, property.DefaultValue,
           property.PropertyRange, property.PartMultiplicityFlag);
    }
};

struct CRdfTarv20FaceplateTagProperty final : rdf::Kind<CRdfTarv20FaceplateTagProperty, CRdfTarv20FaceplatePropertyBase,
                                                        CRdfTarv20FaceplatePropertyType::TAG_PROPERTY> {
    CRdfVantorDataTypeEnum DataType;
    CRdfTarv20FaceplateTagPropertyType TagPropertyType;
    CRdfFwVantorID TagReference;
    std::uint32_t TagNumber = 0;

    static void OwnFields(auto& io, auto& property)
    {
        io(property.DataType, property.TagPropertyType, property.TagReference, property.TagNumber);
    }
};

inline Hmi::CSimpleHmiPtr<CRdfTarv20FaceplatePropertyBase> CreateFaceplateProperty(std::uint8_t type)
{
    return rdf::CreateKind<CRdfTarv20FaceplatePropertyBase, CRdfTarv20FaceplateProperty,
                           CRdfTarv20FaceplateTagProperty>(type);
}

struct CRdfTarv20FaceplateInterfaceData final : rdf::DataItem<CRdfTarv20FaceplateInterfaceData, 0x141> {
    rdf::SharedList<CRdfTarv20FaceplatePropertyBase> Properties;

    using PropertyEnumerator = rdf::Enumerator<&CRdfTarv20FaceplateInterfaceData::Properties>;

    static void Fields(auto& io, auto& data) { io(data.Properties); }
};

struct CRdfTarv20FaceplateCustomInterfaceType final : rdf::DataItem<CRdfTarv20FaceplateCustomInterfaceType, 0x142> {
    CRdfFwString Name;
    rdf::SharedList<CRdfTarv20FaceplatePropertyBase> Properties;

    static void Fields(auto& io, auto& type) { io(type.Name, type.Properties); }
};
