#pragma once

#include "cordane/cordane.h"

namespace HmiGfx {

/// Ties a simple interface property to a property of one of the faceplate's items.
struct IGfxRDFFacePlateInterfacePropertyLink : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{F5F51FF4-626C-47D9-8ECA-BA288A69863E}");

    virtual CfResult GetLinkedObject(std::uint32_t* pLinkedObject) noexcept = 0;
    virtual CfResult GetLinkedProperty(std::uint32_t* pLinkedProperty) noexcept = 0;

protected:
    ~IGfxRDFFacePlateInterfacePropertyLink() = default;
};

/// Its enumeration ends with `CF_R_NOT_EXISTING`, and stores null unless there is no link at all.
struct IGfxRDFFacePlateSimpleInterfaceProperty : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{74646E3F-A134-4889-BDAD-AD68BA2BDE90}");

    virtual CfResult SetTagTypeElement(const tagCFSREF* pTagTypeElement) noexcept = 0;
    virtual CfResult SetGroupID(std::uint32_t groupId) noexcept = 0;
    virtual CfResult SetDefaultValue(const tagCFVARIANT* pDefaultValue) noexcept = 0;
    virtual CfResult GetTagTypeElement(tagCFSREF** pTagTypeElement) noexcept = 0;
    virtual CfResult GetGroupID(std::uint32_t* pGroupID) noexcept = 0;
    /// That of the default value.
    virtual CfResult GetDataType(CfVarType* pDataType) noexcept = 0;
    virtual CfResult GetDefaultValue(tagCFVARIANT* pDefaultValue) noexcept = 0;
    virtual CfResult AddInterfacePropertyLink(std::uint32_t linkedObject, std::uint32_t linkedProperty) noexcept = 0;
    virtual CfResult GetFirstInterfacePropertyLink(IGfxRDFFacePlateInterfacePropertyLink** ppLink) noexcept = 0;
    virtual CfResult GetNextInterfacePropertyLink(IGfxRDFFacePlateInterfacePropertyLink** ppLink) noexcept = 0;

protected:
    ~IGfxRDFFacePlateSimpleInterfaceProperty() = default;
};

struct IGfxRDFFacePlateComplexInterfaceProperty : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{6D273881-D34F-4F18-B55D-166042A4FFCE}");

    virtual CfResult GetTagTypeOrigin(tagCFSREF** pTagTypeOrigin) noexcept = 0;

protected:
    ~IGfxRDFFacePlateComplexInterfaceProperty() = default;
};

/// One property of a faceplate type's interface. It is written with its simple part or, when it
/// has none, with its complex part; a new one that has neither fails the write.
struct IGfxRDFFacePlateProperty : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{932A821A-4E9E-4C7A-841C-A315C1CDAA06}");

    virtual CfResult SetPropertyID(std::uint32_t propertyId) noexcept = 0;
    virtual CfResult SetParentInterfaceProperty(std::uint32_t parentPropertyId) noexcept = 0;
    /// Replaces both parts by the simple part given, which must be one of the library's own: null or any other
    /// object is refused with `CF_R_FAILED` and a record, and both parts stay as they were.
    virtual CfResult
    SetSimpleInterfaceProperty(IGfxRDFFacePlateSimpleInterfaceProperty* pInterfaceProperty) noexcept = 0;
    /// Replaces both parts by a new complex one.
    virtual CfResult SetComplexInterfaceProperty(const tagCFSREF* pTagTypeOrigin) noexcept = 0;
    virtual CfResult SetInterfacePropertyName(CFSTR name) noexcept = 0;
    virtual CfResult GetPropertyID(std::uint32_t* pPropertyID) noexcept = 0;
    virtual CfResult GetParentInterfaceProperty(std::uint32_t* pParentPropertyID) noexcept = 0;
    virtual CfResult GetInterfacePropertyName(CFSTR* pName) noexcept = 0;
    /// 0 is complex, 1 simple: as the property was last read or written.
    virtual CfResult GetFacePlatePropertyType(std::uint32_t* pType) noexcept = 0;
    /// To the simple part; `CF_R_INVALID_POINTER` when there is none.
    virtual CfResult AddInterfacePropertyLink(std::uint32_t linkedObject, std::uint32_t linkedProperty) noexcept = 0;
    /// A missing part is made when `create` is 1, and otherwise gives `CF_R_FAILED`. Then the first
    /// stores nothing, and the second null.
    virtual CfResult
    GetSimpleInterfaceProperty(std::uint8_t create,
                               IGfxRDFFacePlateSimpleInterfaceProperty** ppInterfaceProperty) noexcept = 0;
    virtual CfResult
    GetComplexInterfaceProperty(std::uint8_t create,
                                IGfxRDFFacePlateComplexInterfaceProperty** ppInterfaceProperty) noexcept = 0;

protected:
    ~IGfxRDFFacePlateProperty() = default;
};

} // namespace HmiGfx
