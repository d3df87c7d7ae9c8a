#pragma once

#include "hmi/collections.h"

namespace HmiGfx {

/// Of tags and of members.
namespace HmiLocalTagKind {
inline constexpr std::uint32_t Simple = 1;
inline constexpr std::uint32_t Structure = 2;
inline constexpr std::uint32_t Enumeration = 3;
inline constexpr std::uint32_t Array = 4;
} // namespace HmiLocalTagKind

/// The object also answers the interfaces of its kind.
struct IHmiLocalTag : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{147AF76D-DE5B-4CFE-AE19-C2105C857444}");

    virtual CfResult GetKind(std::uint32_t* pKind) noexcept = 0;
    virtual CfResult GetId(std::uint32_t* pId) noexcept = 0;
    virtual CfResult GetDataType(std::uint32_t* pDataType) noexcept = 0;
    virtual CfResult GetName(CFSTR* pName) noexcept = 0;
    /// Set unless 0.
    virtual CfResult GetFlag(std::uint8_t* pFlag) noexcept = 0;

protected:
    ~IHmiLocalTag() = default;
};

/// A member of a structure or an element of an array. The object also answers the interfaces of its kind.
struct IHmiLocalTagMember : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{51661428-1B76-4E1C-8249-83EEC1247B07}");

    virtual CfResult GetKind(std::uint32_t* pKind) noexcept = 0;
    virtual CfResult GetId(std::uint32_t* pId) noexcept = 0;
    virtual CfResult GetName(CFSTR* pName) noexcept = 0;
    virtual CfResult GetDataType(std::uint32_t* pDataType) noexcept = 0;

protected:
    ~IHmiLocalTagMember() = default;
};

struct IHmiLocalTagLoggingEntry : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{235B290B-2B55-4759-B10F-D4CFED1E767E}");

    virtual CfResult GetId(std::uint32_t* pId) noexcept = 0;
    virtual CfResult GetName(CFSTR* pName) noexcept = 0;

protected:
    ~IHmiLocalTagLoggingEntry() = default;
};

struct IHmiLocalTagThreshold : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{5FA8EB07-2F81-4D9A-918B-CA4F82412F09}");

    virtual CfResult GetId(std::uint32_t* pId) noexcept = 0;
    virtual CfResult GetName(CFSTR* pName) noexcept = 0;
    virtual CfResult GetMode(std::uint8_t* pMode) noexcept = 0;
    virtual CfResult GetValue(tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetReference(tagCFREF** ppReference) noexcept = 0;

protected:
    ~IHmiLocalTagThreshold() = default;
};

struct IHmiLocalSimpleTagMember2;
struct IHmiLocalStructureTagMember2;
struct IHmiLocalArrayTagMember2;
struct IHmiLocalEnumerationTagMember2;

/// Runs of operations that stand in several interfaces. Each follows the operations of its `Base`.
namespace slots {

template <class Base>
struct EnumerationGetter : Base {
    virtual CfResult GetEnumerationId(tagCFREF** ppEnumerationId) noexcept = 0;

protected:
    ~EnumerationGetter() = default;
};

/// The first four fail for an aspect that the object lacks.
template <class Base>
struct AspectGetters : Base {
    virtual CfResult GetRange(tagCFVARIANT* pFirst, tagCFVARIANT* pSecond, std::uint32_t* pRangeNumber) noexcept = 0;
    virtual CfResult GetInitialValue(tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult GetSubstituteValue(tagCFVARIANT* pValue, std::uint8_t* pUsage) noexcept = 0;
    virtual CfResult GetLinearScaling(double* pFirst, double* pSecond) noexcept = 0;
    /// Of `IHmiLocalTagLoggingEntry`.
    virtual CfResult GetLogging(IHmiCollection** ppEntries) noexcept = 0;
    /// Of `IHmiLocalTagThreshold`.
    virtual CfResult GetThresholds(IHmiCollection** ppThresholds) noexcept = 0;

protected:
    ~AspectGetters() = default;
};

template <class Base, class Member = IHmiLocalTagMember>
struct MemberGetters : Base {
    virtual CfResult GetMemberCount(std::uint32_t* pCount) noexcept = 0;
    virtual CfResult GetMember(std::uint32_t index, Member** ppMember) noexcept = 0;

protected:
    ~MemberGetters() = default;
};

template <class Base>
struct TypeAndNameSetters : Base {
    virtual CfResult SetDataType(std::uint8_t dataType) noexcept = 0;
    virtual CfResult SetName(CFSTR name) noexcept = 0;

protected:
    ~TypeAndNameSetters() = default;
};

template <class Base>
struct NameAndTypeSetters : Base {
    virtual CfResult SetName(CFSTR name) noexcept = 0;
    virtual CfResult SetDataType(std::uint8_t dataType) noexcept = 0;

protected:
    ~NameAndTypeSetters() = default;
};

template <class Base>
struct TagSetters : TypeAndNameSetters<Base> {
    virtual CfResult SetFlag(bool flag) noexcept = 0;

protected:
    ~TagSetters() = default;
};

template <class Base>
struct EnumerationSetter : Base {
    virtual CfResult SetEnumerationId(const tagCFREF* pEnumerationId) noexcept = 0;

protected:
    ~EnumerationSetter() = default;
};

template <class Base>
struct AspectSetters : Base {
    virtual CfResult SetRange(const tagCFVARIANT* pFirst, const tagCFVARIANT* pSecond,
                              std::uint32_t rangeNumber) noexcept = 0;
    virtual CfResult SetInitialValue(const tagCFVARIANT* pValue) noexcept = 0;
    virtual CfResult SetSubstituteValue(const tagCFVARIANT* pValue, std::uint8_t usage) noexcept = 0;
    virtual CfResult SetLinearScaling(double first, double second) noexcept = 0;
    virtual CfResult AddLoggingEntry(std::uint32_t id, CFSTR name) noexcept = 0;
    virtual CfResult AddThreshold(std::uint32_t id, CFSTR name, std::uint8_t mode, const tagCFVARIANT* pValue,
                                  const tagCFREF* pReference) noexcept = 0;

protected:
    ~AspectSetters() = default;
};

/// An element belongs to the array only once it has been added.
template <class Base>
struct ElementSetters : Base {
    virtual CfResult CreateElement(IHmiLocalSimpleTagMember2** ppElement) noexcept = 0;
    virtual CfResult AddElement(std::uint32_t id, IHmiLocalTagMember* pElement) noexcept = 0;

protected:
    ~ElementSetters() = default;
};

/// A member belongs to the structure only once it has been added.
template <class Base>
struct MemberSetters : Base {
    virtual CfResult CreateSimpleMember(IHmiLocalSimpleTagMember2** ppMember) noexcept = 0;
    virtual CfResult CreateStructureMember(IHmiLocalStructureTagMember2** ppMember) noexcept = 0;
    virtual CfResult CreateArrayMember(IHmiLocalArrayTagMember2** ppMember) noexcept = 0;
    virtual CfResult CreateEnumerationMember(IHmiLocalEnumerationTagMember2** ppMember) noexcept = 0;
    virtual CfResult AddMember(std::uint32_t id, IHmiLocalTagMember* pMember) noexcept = 0;

protected:
    ~MemberSetters() = default;
};

} // namespace slots

struct IHmiLocalSimpleTag : slots::AspectGetters<IHmiLocalTag> {
    static constexpr CfUUID IID = CfUUIDFromString("{F9B79383-5EAF-45A0-A6E7-D69E6CACA968}");

protected:
    ~IHmiLocalSimpleTag() = default;
};

struct IHmiLocalSimpleTag2 : slots::AspectSetters<slots::TagSetters<IHmiLocalSimpleTag>> {
    static constexpr CfUUID IID = CfUUIDFromString("{E1BFC217-1D0E-4AC6-B0E9-2E2EA145A15C}");

protected:
    ~IHmiLocalSimpleTag2() = default;
};

struct IHmiLocalEnumerationTag : slots::AspectGetters<slots::EnumerationGetter<IHmiLocalTag>> {
    static constexpr CfUUID IID = CfUUIDFromString("{49CBAB59-7D65-4D03-A983-91CF4C9A4A59}");

protected:
    ~IHmiLocalEnumerationTag() = default;
};

struct IHmiLocalEnumerationTag2
    : slots::AspectSetters<slots::EnumerationSetter<slots::TagSetters<IHmiLocalEnumerationTag>>> {
    static constexpr CfUUID IID = CfUUIDFromString("{CE3B8D94-0EF1-409A-A9F5-C6A8AB8ABA30}");

protected:
    ~IHmiLocalEnumerationTag2() = default;
};

struct IHmiLocalStructureTag : slots::MemberGetters<IHmiLocalTag> {
    static constexpr CfUUID IID = CfUUIDFromString("{89F4FCBC-678C-41E5-AA96-5D9C6439686C}");

protected:
    ~IHmiLocalStructureTag() = default;
};

struct IHmiLocalStructureTag2 : slots::MemberSetters<slots::TagSetters<IHmiLocalStructureTag>> {
    static constexpr CfUUID IID = CfUUIDFromString("{ECB83BC8-320E-409E-839D-695D8C70C6FC}");

protected:
    ~IHmiLocalStructureTag2() = default;
};

struct IHmiLocalArrayTag : slots::MemberGetters<IHmiLocalTag> {
    static constexpr CfUUID IID = CfUUIDFromString("{6D8DADDD-4DFB-4C32-A9D2-C4018FDE49A8}");

protected:
    ~IHmiLocalArrayTag() = default;
};

struct IHmiLocalArrayTag2 : slots::ElementSetters<slots::TagSetters<IHmiLocalArrayTag>> {
    static constexpr CfUUID IID = CfUUIDFromString("{FBB7050C-CCDE-4276-A9B5-F98351A1A10A}");

protected:
    ~IHmiLocalArrayTag2() = default;
};

struct IHmiLocalSimpleTagMember : slots::AspectGetters<IHmiLocalTagMember> {
    static constexpr CfUUID IID = CfUUIDFromString("{EFF0F0FF-45DE-4D9B-81DB-32EBFD1606D2}");

protected:
    ~IHmiLocalSimpleTagMember() = default;
};

struct IHmiLocalSimpleTagMember2 : slots::AspectSetters<slots::NameAndTypeSetters<IHmiLocalSimpleTagMember>> {
    static constexpr CfUUID IID = CfUUIDFromString("{C7FDD214-42C9-49B9-BA67-CB57CB764CC3}");

protected:
    ~IHmiLocalSimpleTagMember2() = default;
};

struct IHmiLocalEnumerationTagMember : slots::AspectGetters<slots::EnumerationGetter<IHmiLocalTagMember>> {
    static constexpr CfUUID IID = CfUUIDFromString("{5814203C-18D7-4C85-B91A-8C8DC52A0298}");

protected:
    ~IHmiLocalEnumerationTagMember() = default;
};

struct IHmiLocalEnumerationTagMember2
    : slots::AspectSetters<slots::NameAndTypeSetters<slots::EnumerationSetter<IHmiLocalEnumerationTagMember>>> {
    static constexpr CfUUID IID = CfUUIDFromString("{2CE9FC5A-DDEC-4192-BBEA-6AD2F204E28A}");

protected:
    ~IHmiLocalEnumerationTagMember2() = default;
};

struct IHmiLocalStructureTagMember : slots::MemberGetters<IHmiLocalTagMember> {
    static constexpr CfUUID IID = CfUUIDFromString("{85FF7470-F1B5-4A49-B579-7EBDC29BF5E9}");

protected:
    ~IHmiLocalStructureTagMember() = default;
};

struct IHmiLocalStructureTagMember2 : slots::MemberSetters<slots::TypeAndNameSetters<IHmiLocalStructureTagMember>> {
    static constexpr CfUUID IID = CfUUIDFromString("{9AFC256B-0B4E-4EB7-AA48-E0E367EB8EF0}");

protected:
    ~IHmiLocalStructureTagMember2() = default;
};

struct IHmiLocalArrayTagMember : slots::MemberGetters<IHmiLocalTagMember, IHmiLocalSimpleTagMember> {
    static constexpr CfUUID IID = CfUUIDFromString("{6E1BDD55-D119-4A15-9B54-A819E52318FC}");

protected:
    ~IHmiLocalArrayTagMember() = default;
};

struct IHmiLocalArrayTagMember2 : slots::ElementSetters<slots::TypeAndNameSetters<IHmiLocalArrayTagMember>> {
    static constexpr CfUUID IID = CfUUIDFromString("{AD9C22A6-D066-4E47-93B7-9B712A06C00A}");

protected:
    ~IHmiLocalArrayTagMember2() = default;
};

/// Answered by a screen.
struct IHmiLocalTagContainer : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{52635A5C-97DE-4C35-BEDE-B93117A6D2B0}");

    /// Of `IHmiLocalTag`.
    virtual CfResult GetLocalTags(std::uint32_t reserved, IHmiCollection** ppTags) noexcept = 0;

protected:
    ~IHmiLocalTagContainer() = default;
};

/// Answered by a screen. A tag belongs to it only once it has been added.
struct IHmiLocalTagStorage : ICfUnknown {
    static constexpr CfUUID IID = CfUUIDFromString("{173117B4-8B79-490B-9AA6-229703FC953B}");

    virtual CfResult CreateSimpleTag(IHmiLocalSimpleTag2** ppTag) noexcept = 0;
    virtual CfResult CreateEnumerationTag(IHmiLocalEnumerationTag2** ppTag) noexcept = 0;
    virtual CfResult CreateArrayTag(IHmiLocalArrayTag2** ppTag) noexcept = 0;
    virtual CfResult CreateStructureTag(IHmiLocalStructureTag2** ppTag) noexcept = 0;
    virtual CfResult AddLocalTag(std::uint32_t id, IHmiLocalTag* pTag) noexcept = 0;

protected:
    ~IHmiLocalTagStorage() = default;
};

} // namespace HmiGfx
