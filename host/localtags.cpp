/*
 * Builds and reads local tags and their members, with one set of templates for both. Optional
 * aspects are read through GiveAspect, which answers CF_R_NOT_EXISTING until they have been set.
 * Over the interfaces a member arises in two steps: a Create operation hands out a loose object,
 * and AddMember or AddElement then gives it an id and a place in the list. Lacks narrows each
 * object to the interfaces of its kind.
 */
#include "host/localtags.h"

namespace host {
namespace {

/// Hands `aspect` to `give`, which takes a copy so that it cannot fail half-way.
template <class Aspect>
CfResult GiveAspect(const std::optional<Aspect>& aspect, auto give)
{
    // Never set is not the same as set to an empty value: in the second case the optional is
    // filled and the call succeeds.
    if (!aspect)
        return CF_R_NOT_EXISTING;
    give(*aspect);
    return CF_SUCCESS;
}

void Adopt(Sequence<LocalTagMember>& members, std::uint32_t id, IHmiLocalTagMember* pMember)
{
    // OwnObject runs before the list grows, so if it throws, the list is unchanged. The id given
    // here replaces the one the member had. Equal ids are not looked for, and the order of the
    // calls becomes the order of the list.
    members.emplace_back(OwnObject<LocalTagMember>(pMember))->id = id;
}

} // namespace

// The constructor and the destructor are defined here because the header only declares
// LocalTagMember ahead of Variable, whose member list needs the full type.
Variable::Variable(std::uint32_t variableKind) noexcept : kind(variableKind) {}

Variable::~Variable() = default;

// Gives the new member rather than this variable, so a chained Add goes one level deeper: in
// tag.Add(...).Add(...) the second member lies inside the first.
Variable& Variable::Add(std::uint32_t memberKind, std::uint32_t memberId, std::wstring memberName,
                        std::uint32_t memberDataType)
{
    Variable& member = Append(members, memberKind);
    member.id = memberId;
    member.name = std::move(memberName);
    member.dataType = memberDataType;
    return member;
}

void Variable::Watch(std::uint32_t thresholdId, std::wstring thresholdName, std::uint8_t mode, CCfVariant value,
                     const tagCFREF& reference)
{
    // Appends without looking for the id, so watching the id 3 twice leaves two thresholds.
    Threshold& threshold = Append(thresholds);
    threshold.id = thresholdId;
    threshold.name = std::move(thresholdName);
    threshold.mode = mode;
    threshold.value = std::move(value);
    threshold.reference = reference;
}

template <class Base>
CfResult VariableObject<Base>::GetRange(tagCFVARIANT* pFirst, tagCFVARIANT* pSecond, std::uint32_t* pNumber) noexcept
{
    // Taking the range by value copies both variants before pFirst is written; from then on they
    // are only moved.
    const auto give = [&](Range copy) {
        Give(std::move(copy.first), pFirst);
        Give(std::move(copy.second), pSecond);
        Give(copy.number, pNumber);
    };
    return Run([&] { return GiveAspect(range, give); });
}

template <class Base>
CfResult VariableObject<Base>::SetRange(const tagCFVARIANT* pFirst, const tagCFVARIANT* pSecond,
                                        std::uint32_t number) noexcept
{
    // The new range is complete before the assignment starts, so if either Own throws, the old one
    // stays.
    return Run([&] { range = Range{Own(pFirst), Own(pSecond), number}; });
}

template <class Base>
CfResult VariableObject<Base>::GetInitialValue(tagCFVARIANT* pValue) noexcept
{
    const auto give = [&](CCfVariant copy) { Give(std::move(copy), pValue); };
    return Run([&] { return GiveAspect(initialValue, give); });
}

template <class Base>
CfResult VariableObject<Base>::GetSubstituteValue(tagCFVARIANT* pValue, std::uint8_t* pUsage) noexcept
{
    const auto give = [&](Substitute copy) {
        Give(std::move(copy.value), pValue);
        Give(copy.usage, pUsage);
    };
    return Run([&] { return GiveAspect(substitute, give); });
}

template <class Base>
CfResult VariableObject<Base>::SetSubstituteValue(const tagCFVARIANT* pValue, std::uint8_t usage) noexcept
{
    // Value and usage are replaced as a pair, so a new value is never read with the old usage.
    return Run([&] { substitute = Substitute{Own(pValue), usage}; });
}

template <class Base>
CfResult VariableObject<Base>::GetLinearScaling(double* pFirst, double* pSecond) noexcept
{
    const auto give = [&](Scaling copy) {
        Give(copy.first, pFirst);
        Give(copy.second, pSecond);
    };
    return Run([&] { return GiveAspect(linearScaling, give); });
}

template <class Base>
CfResult VariableObject<Base>::SetLinearScaling(double first, double second) noexcept
{
    return Run([&] { linearScaling = Scaling{first, second}; });
}

template <class Base>
CfResult VariableObject<Base>::AddLoggingEntry(std::uint32_t entryId, CFSTR text) noexcept
{
    return Run([&] { Log(entryId, Own(text)); });
}

template <class Base>
CfResult VariableObject<Base>::AddThreshold(std::uint32_t thresholdId, CFSTR text, std::uint8_t mode,
                                            const tagCFVARIANT* pValue, const tagCFREF* pReference) noexcept
{
    // The arguments are all evaluated before Watch appends, so a throw from one of the Own calls
    // leaves no threshold behind.
    return Run([&] { Watch(thresholdId, Own(text), mode, Own(pValue), Own(pReference)); });
}

template <class Base>
CfResult VariableObject<Base>::CreateSimpleMember(IHmiLocalSimpleTagMember2** ppMember) noexcept
{
    // The member joins no list here and keeps the id 0 until AddMember takes it in.
    return Run([&] { Give(Hmi::Make<LocalTagMember>(HmiLocalTagKind::Simple), ppMember); });
}

template <class Base>
CfResult VariableObject<Base>::CreateStructureMember(IHmiLocalStructureTagMember2** ppMember) noexcept
{
    return Run([&] { Give(Hmi::Make<LocalTagMember>(HmiLocalTagKind::Structure), ppMember); });
}

template <class Base>
CfResult VariableObject<Base>::CreateArrayMember(IHmiLocalArrayTagMember2** ppMember) noexcept
{
    return Run([&] { Give(Hmi::Make<LocalTagMember>(HmiLocalTagKind::Array), ppMember); });
}

template <class Base>
CfResult VariableObject<Base>::CreateEnumerationMember(IHmiLocalEnumerationTagMember2** ppMember) noexcept
{
    return Run([&] { Give(Hmi::Make<LocalTagMember>(HmiLocalTagKind::Enumeration), ppMember); });
}

template <class Base>
CfResult VariableObject<Base>::AddMember(std::uint32_t memberId, IHmiLocalTagMember* pMember) noexcept
{
    return Run([&] { Adopt(members, memberId, pMember); });
}

template <class Base>
CfResult VariableObject<Base>::CreateElement(IHmiLocalSimpleTagMember2** ppElement) noexcept
{
    // An array element starts as the same kind of object that CreateSimpleMember makes.
    return Run([&] { Give(Hmi::Make<LocalTagMember>(HmiLocalTagKind::Simple), ppElement); });
}

template <class Base>
CfResult VariableObject<Base>::AddElement(std::uint32_t elementId, IHmiLocalTagMember* pElement) noexcept
{
    // Elements and members share one list, so GetMemberCount and GetMember serve arrays and
    // structures alike.
    return Run([&] { Adopt(members, elementId, pElement); });
}

// The template bodies live in this source file, so each base in use has to be instantiated here; a
// further base without such a line would fail to link.
template class VariableObject<TagInterfaces>;
template class VariableObject<MemberInterfaces>;

CfResult LocalTagMember::GetMember(std::uint32_t index, IHmiLocalTagMember** ppMember) noexcept
{
    // The index is a position, not an id: a member added first with the id 7 is found at 0. With
    // three members, at throws for 3, which is why the access sits inside Run.
    return Run([&] { Give(members.at(index), ppMember); });
}

CfResult LocalTagMember::GetMember(std::uint32_t index, IHmiLocalSimpleTagMember** ppElement) noexcept
{
    // Reads the same list by position as the other overload; the type of the output pointer
    // selects between them.
    return Run([&] { Give(members.at(index), ppElement); });
}

bool LocalTagMember::Lacks(const CfUUID& interfaceId) const noexcept
{
    // Both generations of interfaces have to be tested. An array member hides the simple,
    // structure and enumeration interfaces of each, whereas IHmiLocalTagMember is in neither group
    // and is not hidden for any kind.
    return IsOfAnotherKind<IHmiLocalSimpleTagMember, IHmiLocalStructureTagMember, IHmiLocalEnumerationTagMember,
                           IHmiLocalArrayTagMember>(interfaceId) ||
           IsOfAnotherKind<IHmiLocalSimpleTagMember2, IHmiLocalStructureTagMember2, IHmiLocalEnumerationTagMember2,
                           IHmiLocalArrayTagMember2>(interfaceId);
}

CfResult LocalTag::GetMember(std::uint32_t index, IHmiLocalTagMember** ppMember) noexcept
{
    return Run([&] { Give(members.at(index), ppMember); });
}

bool LocalTag::Lacks(const CfUUID& interfaceId) const noexcept
{
    // The same rule for tags, with the tag interfaces; IHmiLocalTag is not tested, so it does not
    // depend on the kind.
    return IsOfAnotherKind<IHmiLocalSimpleTag, IHmiLocalStructureTag, IHmiLocalEnumerationTag, IHmiLocalArrayTag>(
               interfaceId) ||
           IsOfAnotherKind<IHmiLocalSimpleTag2, IHmiLocalStructureTag2, IHmiLocalEnumerationTag2, IHmiLocalArrayTag2>(
               interfaceId);
}

} // namespace host
