#pragma once

#include "hmi/dynamics.h"
#include "hmi/events.h"
#include "hmi/resources.h"
#include "hmi/types.h"

namespace HmiGfx {

/// Answers `IGfxSomProcessor`.
inline constexpr CfUUID CLSID_GfxSomProcessor = CfUUIDFromString("{62A4ECDE-0448-42C0-A938-5C4F9059FE9C}");

struct IHmiProperty : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{E39C46E6-BCBF-4B3A-B23A-3B0474E4F375}");

    virtual CfResult GetPropertyId(std::uint32_t* pPropertyId) noexcept = 0;
    virtual CfResult GetEventByName(CFSTR name, IHmiEvent** ppEvent) noexcept = 0;
    virtual CfResult GetEvent(std::uint32_t eventId, IHmiEvent** ppEvent) noexcept = 0;
    /// Of `IHmiEvent`.
    virtual CfResult GetEvents(IHmiCollection** ppEvents) noexcept = 0;
    /// Of `IHmiDynamic`.
    virtual CfResult GetPropertyDynamics(IHmiCollection** ppDynamics) noexcept = 0;
    /// An `IHmiScreenItemPartCollection` when the property holds several parts, else its
    /// `IHmiScreenItemPart`, or null when it has none.
    virtual CfResult GetPart(ICfUnknown** ppPart) noexcept = 0;
    virtual CfResult GetTypeSpecifier(std::uint32_t* pTypeSpecifier) noexcept = 0;
    virtual CfResult GetMultiplicity(bool* pHasMultipleParts) noexcept = 0;

protected:
    ~IHmiProperty() = default;
};

struct IHmiProperty2 : IHmiProperty {
    static constexpr CfUUID IID = CfUUIDFromString("{A825A2E9-94B3-4803-8934-92E3EED0D610}");

    virtual CfResult GetPropertyInfo(IHmiPropertyInfo** ppPropertyInfo) noexcept = 0;
    virtual CfResult SetValue(const tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;
    /// True when there is no value to store.
    virtual CfResult IsValueOmitted(bool* pIsOmitted) noexcept = 0;
    virtual CfResult CreateDynamic(std::uint32_t dynamicType, IHmiDynamic** ppDynamic) noexcept = 0;
    /// Makes the part of a property that holds a single one. The host knows its type.
    virtual CfResult CreatePart(std::uint32_t elementId, ICfUnknown** ppPart) noexcept = 0;

protected:
    ~IHmiProperty2() = default;
};

/// Answered by a screen, an item and a part.
struct IHmiScreenObject : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{9C93F7CA-209C-4AC6-9F35-38E55EBC5409}");

    virtual CfResult GetTypeId(std::uint32_t* pTypeId) noexcept = 0;
    virtual CfResult GetPropertyByName(CFSTR name, IHmiProperty** ppProperty) noexcept = 0;
    /// No property has the id 0.
    virtual CfResult GetProperty(std::uint32_t propertyId, IHmiProperty** ppProperty) noexcept = 0;
    virtual CfResult GetPropertyValue(std::uint32_t propertyId, tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetEventByName(CFSTR name, IHmiEvent** ppEvent) noexcept = 0;
    virtual CfResult GetEvent(std::uint32_t eventId, IHmiEvent** ppEvent) noexcept = 0;
    virtual CfResult SetPropertyValue(std::uint32_t propertyId, const tagCFVARIANT* pValue,
                                      std::uint32_t reserved) noexcept = 0;
    virtual CfResult SetPropertyValueByName(CFSTR name, const tagCFVARIANT* pValue,
                                            std::uint32_t reserved) noexcept = 0;

protected:
    ~IHmiScreenObject() = default;
};

struct IHmiScreenItem : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{211C4706-5CD1-4BA2-9793-F8691658A29F}");

    virtual CfResult GetElementId(std::uint32_t* pElementId) noexcept = 0;
    virtual CfResult GetTypeId(std::uint32_t* pTypeId) noexcept = 0;
    /// Of `IHmiProperty`.
    virtual CfResult GetProperties(IHmiCollection** ppProperties) noexcept = 0;
    /// Of `IHmiEvent`.
    virtual CfResult GetEvents(IHmiCollection** ppEvents) noexcept = 0;

protected:
    ~IHmiScreenItem() = default;
};

struct IHmiScreenItemPart : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{1411A4AC-8AD8-44EB-9A3D-EAE4D9B58558}");

    virtual CfResult GetElementId(std::uint32_t* pElementId) noexcept = 0;
    /// 0 for a type that goes by its name.
    virtual CfResult GetTypeId(std::uint32_t* pTypeId) noexcept = 0;
    virtual CfResult GetTypeName(CFSTR* pTypeName) noexcept = 0;
    /// Of `IHmiProperty`.
    virtual CfResult GetProperties(IHmiCollection** ppProperties) noexcept = 0;
    /// Of `IHmiEvent`.
    virtual CfResult GetEvents(IHmiCollection** ppEvents) noexcept = 0;

protected:
    ~IHmiScreenItemPart() = default;
};

/// Of `IHmiScreenItemPart`.
struct IHmiScreenItemPartCollection : IHmiCollection {
    static constexpr CfUUID IID = CfUUIDFromString("{BD547E94-27ED-4A64-AF53-C457DA754F53}");

    virtual CfResult CreatePart(std::uint32_t typeId, std::uint32_t reserved, std::uint32_t elementId,
                                IHmiScreenItemPart** ppPart) noexcept = 0;
    virtual CfResult CreatePartByTypeName(CFSTR typeName, std::uint32_t reserved, std::uint32_t elementId,
                                          IHmiScreenItemPart** ppPart) noexcept = 0;

protected:
    ~IHmiScreenItemPartCollection() = default;
};

struct IHmiScreen : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{A7BB0371-A13A-488C-A699-956B43E51FCE}");

    /// Of `IHmiProperty`.
    virtual CfResult GetProperties(IHmiCollection** ppProperties) noexcept = 0;
    /// Of `IHmiEvent`.
    virtual CfResult GetEvents(IHmiCollection** ppEvents) noexcept = 0;
    /// Of `IHmiScreenItem`.
    virtual CfResult GetScreenItems(IHmiCollection** ppItems) noexcept = 0;
    /// Of `IHmiScriptModule`.
    virtual CfResult GetScriptModules(IHmiCollection** ppModules) noexcept = 0;

protected:
    ~IHmiScreen() = default;
};

struct IHmiScreen2 : IHmiScreen {
    static constexpr CfUUID IID = CfUUIDFromString("{4792F6E0-5800-4884-A6F1-45DD80C19DBB}");

    /// The module of a script: the object field of `pScriptId` is the module's id.
    virtual CfResult GetScriptModule(const tagCFREF* pScriptId, IHmiScriptModule** ppModule) noexcept = 0;
    virtual CfResult CreateScreenItem(std::uint32_t typeId, std::uint32_t elementId, std::uint32_t reserved,
                                      IHmiScreenItem** ppItem) noexcept = 0;
    /// Takes objects of `CLSID_HmiScriptModule`, in place of the modules it has.
    virtual CfResult SetScriptModules(ICfArrayIUnknown* pModules) noexcept = 0;
    virtual CfResult GetResourceLibrary(IHmiResourceLibrary** ppLibrary, bool* pReserved) noexcept = 0;

protected:
    ~IHmiScreen2() = default;
};

/// What the host does around the creation of an object of one type. `pContainedType` may be null.
struct IHmiTypeProcessor : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{A1E3C877-A100-41BB-9434-E8E75CDC0764}");

    /// Before the object is made.
    virtual CfResult ProcessType(IHmiConfigReader* pConfigReader, const tagCFSREF* pContainedType,
                                 IHmiTypeRepository* pTypeRepository) noexcept = 0;
    /// Once all items and parts of the screen exist.
    virtual CfResult PostProcessType(IHmiConfigReader* pConfigReader, const tagCFSREF* pContainedType,
                                     IHmiTypeRepository* pTypeRepository, IHmiScreenObject* pObject) noexcept = 0;

protected:
    ~IHmiTypeProcessor() = default;
};

struct IGfxSomProcessor : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{E2843DB9-FBCD-42EC-814E-33B159A9CE4D}");

    /// Null for a type that has none.
    virtual CfResult GetTypeProcessor(std::uint32_t typeId, IHmiTypeProcessor** ppProcessor) noexcept = 0;

protected:
    ~IGfxSomProcessor() = default;
};

} // namespace HmiGfx
