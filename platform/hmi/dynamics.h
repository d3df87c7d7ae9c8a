#pragma once

#include "hmi/collections.h"
#include "hmi/scripts.h"
#include "hmi/triggers.h"
#include "hmi/valueconverters.h"

namespace HmiGfx {

namespace HmiDynamicType {
inline constexpr std::uint32_t Tag = 1;
inline constexpr std::uint32_t Script = 2;
inline constexpr std::uint32_t ResourceList = 3;
inline constexpr std::uint32_t PropertyLink = 4;
inline constexpr std::uint32_t BindingSource = 5;
inline constexpr std::uint32_t Flashing = 6;
} // namespace HmiDynamicType

namespace HmiTagDirection {
inline constexpr std::uint32_t ToProperty = 0;
inline constexpr std::uint32_t Both = 1;
inline constexpr std::uint32_t ToTag = 2;
} // namespace HmiTagDirection

/// What drives a property at run time. The object also answers the interfaces of its type.
struct IHmiDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{54B30066-95F8-4F93-B16D-B5ACA96CB3E3}");

    /// The type itself, not a result code.
    virtual std::uint32_t GetDynamicType() noexcept = 0;
    virtual CfResult SetValueConverterId(const tagCFREF* pConverterId) noexcept = 0;
    virtual CfResult SetValueConverter(IHmiValueConverter* pConverter) noexcept = 0;

protected:
    ~IHmiDynamic() = default;
};

struct IHmiTagDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{476C3261-2792-4297-9910-5C58D7246F63}");

    virtual CfResult GetTag(tagCFSREF** ppTag) noexcept = 0;
    virtual CfResult GetIsDirect(bool* pIsDirect) noexcept = 0;
    virtual CfResult GetAffectsCurrentQuality(bool* pAffectsCurrentQuality) noexcept = 0;
    virtual CfResult GetDirection(std::uint32_t* pDirection) noexcept = 0;

protected:
    ~IHmiTagDynamic() = default;
};

struct IHmiTagDynamic2 : IHmiTagDynamic {
    static constexpr CfUUID IID = CfUUIDFromString("{833DE498-A757-44EE-A59A-45E99FDAAB6C}");

    virtual CfResult SetTag(const tagCFSREF* pTag) noexcept = 0;
    virtual CfResult SetDirect(bool isDirect) noexcept = 0;
    virtual CfResult SetAffectsCurrentQuality(bool affectsCurrentQuality) noexcept = 0;
    virtual CfResult SetDirection(std::uint32_t direction) noexcept = 0;

protected:
    ~IHmiTagDynamic2() = default;
};

struct IHmiScriptDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{F138FB5B-5330-4E8F-81A3-E88FDFD67547}");

    virtual CfResult GetScript(IHmiScript** ppScript) noexcept = 0;
    /// Of `IHmiTrigger`.
    virtual CfResult GetTriggers(IHmiCollection** ppTriggers) noexcept = 0;

protected:
    ~IHmiScriptDynamic() = default;
};

struct IHmiScriptDynamic2 : IHmiScriptDynamic {
    static constexpr CfUUID IID = CfUUIDFromString("{061202CE-F481-436E-A8AE-EB079F540209}");

    virtual CfResult SetScript(IHmiScript* pScript) noexcept = 0;
    virtual CfResult CreateTrigger(std::uint8_t triggerType, std::uint32_t triggerId,
                                   IHmiTrigger** ppTrigger) noexcept = 0;

protected:
    ~IHmiScriptDynamic2() = default;
};

struct IHmiFlashingDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{429C721F-F38D-4E91-AD54-3B035D51049B}");

    virtual CfResult GetFlashingRate(std::uint32_t* pRate) noexcept = 0;
    virtual CfResult GetFlashingCondition(std::uint32_t* pCondition) noexcept = 0;
    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetAlternateValue(tagCFVARIANT* pValue) noexcept = 0;

protected:
    ~IHmiFlashingDynamic() = default;
};

struct IHmiFlashingDynamic2 : IHmiFlashingDynamic {
    static constexpr CfUUID IID = CfUUIDFromString("{505A19B1-1DBF-47C3-B88E-5834BFE5F042}");

    virtual CfResult SetFlashingRate(std::uint32_t rate) noexcept = 0;
    virtual CfResult SetFlashingCondition(std::uint32_t condition) noexcept = 0;
    virtual CfResult SetValue(const tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult SetAlternateValue(const tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult SetFlashingConditionFlag(std::uint32_t flag) noexcept = 0;

protected:
    ~IHmiFlashingDynamic2() = default;
};

struct IHmiPropertyLinkDynamic : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{52EEA22E-22EE-41AD-B2BF-97B0748CA7D6}");

    virtual CfResult GetSourceScreenElementId(std::uint32_t* pElementId) noexcept = 0;
    virtual CfResult GetSourcePropertyId(std::uint32_t* pPropertyId) noexcept = 0;
    /// Empty when the source property goes by its id.
    virtual CfResult GetSourcePropertyName(CFSTR* pName) noexcept = 0;

protected:
    ~IHmiPropertyLinkDynamic() = default;
};

struct IHmiPropertyLinkDynamic2 : IHmiPropertyLinkDynamic {
    static constexpr CfUUID IID = CfUUIDFromString("{A42DB8D0-1B19-4CD3-BB73-AA28130C544F}");

    virtual CfResult SetSourceElementId(std::uint32_t elementId) noexcept = 0;
    virtual CfResult SetSourcePropertyId(std::uint32_t propertyId) noexcept = 0;
    virtual CfResult SetSourcePropertyName(CFSTR name) noexcept = 0;

protected:
    ~IHmiPropertyLinkDynamic2() = default;
};

struct IHmiResourceListDynamic2 : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{21A8AD2B-1EFA-49D0-965E-A8F9469317BF}");

    virtual CfResult SetResourceList(const tagCFSREF* pResourceList) noexcept = 0;
    virtual CfResult SetTag(const tagCFSREF* pTag) noexcept = 0;

protected:
    ~IHmiResourceListDynamic2() = default;
};

} // namespace HmiGfx
