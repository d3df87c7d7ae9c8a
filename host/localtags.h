/*
 * Models local tags and their members with one data class, Variable, and one interface layer over
 * it, VariableObject. An object carries the fields of all four kinds, and its kind decides which
 * interfaces it answers. LocalTag and LocalTagMember differ mainly in the set of interfaces they
 * pass as the base. A member is a Variable too, so structures can nest. Interface operations and
 * plain methods share the same fields, so each side sees what the other stored.
 */
#pragma once

#include "host/object.h"

#include <optional>

namespace host {

// Interface callers can only read an entry; its values come from the constructor or from the
// public fields.
class LoggingEntry final : public Object<IHmiLocalTagLoggingEntry> {
public:
    LoggingEntry(std::uint32_t entryId, std::wstring entryName) noexcept
        : Object("LoggingEntry"), id(entryId), name(std::move(entryName))
    {
    }

    std::uint32_t id;
    std::wstring name;

    CfResult GetId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetName(CFSTR* pName) noexcept override { return Get(name, pName); }
};

// Starts out empty and is filled by Variable::Watch. The overrides are all getters, so later
// changes go through the public fields.
class Threshold final : public Object<IHmiLocalTagThreshold> {
public:
    Threshold() noexcept : Object("Threshold") {}

    std::uint32_t id = 0;
    std::wstring name;
    std::uint8_t mode = 0;
    CCfVariant value;
    // The braces give it a defined empty state, which is also what Watch stores when no reference
    // is passed.
    tagCFREF reference{};

    CfResult GetId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetName(CFSTR* pName) noexcept override { return Get(name, pName); }
    CfResult GetMode(std::uint8_t* pMode) noexcept override { return Get(mode, pMode); }
    CfResult GetValue(tagCFVARIANT* pValue) noexcept override { return Get(value, pValue); }
    CfResult GetReference(tagCFREF** ppReference) noexcept override { return Get(reference, ppReference); }
};

// Declared ahead because the two types need each other: Variable holds a sequence of members, and
// a member derives from Variable.
class LocalTagMember;

/// The plain side of a local tag or of a member. Its kind tells which of its fields count.
class Variable {
public:
    // The values are kept in the order given and are not sorted: 10 and 0 come back as 10 and 0.
    struct Range {
        CCfVariant first;
        CCfVariant second;
        std::uint32_t number = 0;
    };

    // One struct inside one optional, so that value and usage are either both present or both
    // absent.
    struct Substitute {
        CCfVariant value;
        std::uint8_t usage = 0;
    };

    struct Scaling {
        double first = 0;
        double second = 0;
    };

    /// Appends a member to a structure, or an element to an array.
    Variable& Add(std::uint32_t memberKind, std::uint32_t memberId, std::wstring memberName,
                  std::uint32_t memberDataType = 0);
    // Keeps the order of the calls; logging the same id twice leaves two entries.
    void Log(std::uint32_t entryId, std::wstring entryName) { Append(logging, entryId, std::move(entryName)); }
    void Watch(std::uint32_t thresholdId, std::wstring thresholdName, std::uint8_t mode, CCfVariant value,
               const tagCFREF& reference = {});

    // Chosen at construction and read by Lacks through IsOfAnotherKind. Changing it later would
    // change which interfaces the object answers, even for callers that already hold one.
    std::uint32_t kind;
    // Stays 0 until Add, AddMember or AddElement assigns it, or the field is written directly.
    // VariableObject overrides a getter for it but no setter.
    std::uint32_t id = 0;
    std::wstring name;
    // Wider than what SetDataType accepts: the plain side can store 300, while the interface
    // operation takes one byte and ends at 255.
    std::uint32_t dataType = 0;

    tagCFREF enumerationId{};
    // Holds the members of a structure and the elements of an array in the order they were added.
    // GetMember counts positions in it, and ids play no part.
    Sequence<LocalTagMember> members;

    // The aspects of the simple kind and of an enumeration.
    std::optional<CCfVariant> initialValue;
    std::optional<Range> range;
    std::optional<Substitute> substitute;
    // Being optional keeps an unset scaling apart from one set to 0 and 0: the first is reported
    // as not existing, the second is returned.
    std::optional<Scaling> linearScaling;
    Sequence<LoggingEntry> logging;
    Sequence<Threshold> thresholds;

protected:
    explicit Variable(std::uint32_t variableKind) noexcept;
    // Protected and not virtual: a Variable exists only as the base of another object and cannot
    // be deleted through a pointer to Variable from outside.
    ~Variable();
};

/// The operations that tags and members have in common.
template <class Base>
class VariableObject : public Base, public Variable {
public:
    CfResult GetKind(std::uint32_t* pKind) noexcept override { return Get(kind, pKind); }
    CfResult GetId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetName(CFSTR* pName) noexcept override { return Get(name, pName); }
    CfResult SetName(CFSTR text) noexcept override { return Put(name, text); }
    CfResult GetDataType(std::uint32_t* pType) noexcept override { return Get(dataType, pType); }
    CfResult SetDataType(std::uint8_t type) noexcept override { return Put(dataType, type); }
    CfResult GetEnumerationId(tagCFREF** ppId) noexcept override { return Get(enumerationId, ppId); }
    CfResult SetEnumerationId(const tagCFREF* pId) noexcept override { return Put(enumerationId, pId); }

    CfResult GetRange(tagCFVARIANT* pFirst, tagCFVARIANT* pSecond, std::uint32_t* pNumber) noexcept override;
    CfResult SetRange(const tagCFVARIANT* pFirst, const tagCFVARIANT* pSecond, std::uint32_t number) noexcept override;
    CfResult GetInitialValue(tagCFVARIANT* pValue) noexcept override;
    // A single value needs no struct around it, so this one goes straight through Put, unlike the
    // range and the substitute.
    CfResult SetInitialValue(const tagCFVARIANT* pValue) noexcept override { return Put(initialValue, pValue); }
    CfResult GetSubstituteValue(tagCFVARIANT* pValue, std::uint8_t* pUsage) noexcept override;
    CfResult SetSubstituteValue(const tagCFVARIANT* pValue, std::uint8_t usage) noexcept override;
    CfResult GetLinearScaling(double* pFirst, double* pSecond) noexcept override;
    CfResult SetLinearScaling(double first, double second) noexcept override;
    CfResult GetLogging(IHmiCollection** ppEntries) noexcept override { return GetAll(logging, ppEntries); }
    CfResult AddLoggingEntry(std::uint32_t entryId, CFSTR text) noexcept override;
    CfResult GetThresholds(IHmiCollection** ppThresholds) noexcept override { return GetAll(thresholds, ppThresholds); }
    CfResult AddThreshold(std::uint32_t thresholdId, CFSTR text, std::uint8_t mode, const tagCFVARIANT* pValue,
                          const tagCFREF* pReference) noexcept override;

    // Counts direct members only. A structure with two members, one of which has five of its own,
    // gives 2.
    CfResult GetMemberCount(std::uint32_t* pCount) noexcept override { return Get(members.size(), pCount); }
    CfResult CreateSimpleMember(IHmiLocalSimpleTagMember2** ppMember) noexcept override;
    CfResult CreateStructureMember(IHmiLocalStructureTagMember2** ppMember) noexcept override;
    CfResult CreateArrayMember(IHmiLocalArrayTagMember2** ppMember) noexcept override;
    CfResult CreateEnumerationMember(IHmiLocalEnumerationTagMember2** ppMember) noexcept override;
    CfResult AddMember(std::uint32_t memberId, IHmiLocalTagMember* pMember) noexcept override;
    CfResult CreateElement(IHmiLocalSimpleTagMember2** ppElement) noexcept override;
    CfResult AddElement(std::uint32_t elementId, IHmiLocalTagMember* pElement) noexcept override;

protected:
    using Base::Get;
    using Base::GetAll;
    using Base::Put;
    using Base::Run;

    // The class name is the one by which a Fault can single out these objects, as in
    // "LocalTag::GetRange".
    VariableObject(const char* className, std::uint32_t variableKind) noexcept : Base(className), Variable(variableKind)
    {
    }

    /// Whether `interfaceId` is that of another kind, given the interfaces that read the four kinds.
    template <class Simple, class Structure, class Enumeration, class Array>
    bool IsOfAnotherKind(const CfUUID& interfaceId) const noexcept
    {
        // For an array, Structure::IID makes the second line true and is hidden, while Array::IID
        // makes no line true and stays. An id outside the four also gives false, so callers must
        // name every interface that depends on the kind.
        return (interfaceId == Simple::IID && kind != HmiLocalTagKind::Simple) ||
               (interfaceId == Structure::IID && kind != HmiLocalTagKind::Structure) ||
               (interfaceId == Enumeration::IID && kind != HmiLocalTagKind::Enumeration) ||
               (interfaceId == Array::IID && kind != HmiLocalTagKind::Array);
    }
};

using TagInterfaces =
    Object<IHmiLocalSimpleTag2, IHmiLocalSimpleTag, IHmiLocalStructureTag2, IHmiLocalStructureTag,
           IHmiLocalEnumerationTag2, IHmiLocalEnumerationTag, IHmiLocalArrayTag2, IHmiLocalArrayTag, IHmiLocalTag>;
using MemberInterfaces =
    Object<IHmiLocalSimpleTagMember2, IHmiLocalSimpleTagMember, IHmiLocalStructureTagMember2,
           IHmiLocalStructureTagMember, IHmiLocalEnumerationTagMember2, IHmiLocalEnumerationTagMember,
           IHmiLocalArrayTagMember2, IHmiLocalArrayTagMember, IHmiLocalTagMember>;

class LocalTagMember final : public VariableObject<MemberInterfaces> {
public:
    explicit LocalTagMember(std::uint32_t memberKind) noexcept : VariableObject("LocalTagMember", memberKind) {}

    CfResult GetMember(std::uint32_t index, IHmiLocalTagMember** ppMember) noexcept override;
    // Two overrides are needed because the base interfaces declare GetMember with two output
    // types; LocalTag has only the first.
    CfResult GetMember(std::uint32_t index, IHmiLocalSimpleTagMember** ppElement) noexcept override;

private:
    bool Lacks(const CfUUID& interfaceId) const noexcept override;
};

class LocalTag final : public VariableObject<TagInterfaces> {
public:
    explicit LocalTag(std::uint32_t tagKind) noexcept : VariableObject("LocalTag", tagKind) {}

    /// A host may keep any byte, and 0 only means that the flag is clear.
    std::uint8_t flag = 0;

    CfResult GetFlag(std::uint8_t* pFlag) noexcept override { return Get(flag, pFlag); }
    // Stores 0 or 1, as the bool converts. Another byte, such as 5, can only come from the plain
    // side, and GetFlag returns it unchanged.
    CfResult SetFlag(bool isSet) noexcept override { return Put(flag, isSet); }
    CfResult GetMember(std::uint32_t index, IHmiLocalTagMember** ppMember) noexcept override;

private:
    // Each class has its own override, because the interfaces to test differ between tags and
    // members.
    bool Lacks(const CfUUID& interfaceId) const noexcept override;
};

} // namespace host
