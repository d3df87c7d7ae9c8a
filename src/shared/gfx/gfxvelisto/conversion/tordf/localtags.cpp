#include "conversion/tordf/hmiscreentordf.h"

#include "conversion/tordf/localtagaspects.h"
#include "support/values.h"

using namespace HmiGfx;
using Hmi::CSimpleHmiPtr;

namespace {

/// Has `here` go by the tag's id.
template <class Tag>
CSimpleHmiPtr<Tag> NewTag(const CSimpleHmiPtr<IHmiLocalTag>& hmiTag, Where& here)
{
    auto tag = Hmi::Make<Tag>();
    const std::uint32_t dataType = Hmi::Get(hmiTag, &IHmiLocalTag::GetDataType);
    tag->LocalTagId = Hmi::Get(hmiTag, &IHmiLocalTag::GetId);
    here.Renumber(tag->LocalTagId);
    Narrow(tag->DataType, dataType, "data type");
    tag->LocalTagFlag = Hmi::Get(hmiTag, &IHmiLocalTag::GetFlag) != 0;
    tag->Name = ToRdf(Hmi::Get(hmiTag, &IHmiLocalTag::GetName));
    return tag;
}

// What is a kind's own, for tags and members alike. One that lacks the interface of its kind goes without.

template <class Interface>
void SetSimple(const CSimpleHmiPtr<Interface>& hmiSimple, CRdfLocalTagAspects& simple)
{
    if (hmiSimple)
        SetLocalTagAspects(*hmiSimple, simple);
}

template <class Interface>
void SetEnumeration(const CSimpleHmiPtr<Interface>& hmiEnumeration, auto& enumeration)
{
    if (hmiEnumeration) {
        enumeration.EnumerationId = ToRdf(Hmi::Get(hmiEnumeration, &Interface::GetEnumerationId));
        SetLocalTagAspects(*hmiEnumeration, enumeration);
    }
}

// An array holds simple elements only.

void RefuseElement()
{
    ValueCheck::Refuse("%1: An element of an array is not simple");
}

/// One that lacks the member interface is taken for simple.
bool IsSimpleElement(const CSimpleHmiPtr<IHmiLocalTagMember>& hmiElement)
{
    if (!hmiElement || Hmi::Get(hmiElement, &IHmiLocalTagMember::GetKind) == HmiLocalTagKind::Simple)
        return true;
    const Where here(Place::Kind::Member, Hmi::Get(hmiElement, &IHmiLocalTagMember::GetId));
    RefuseElement();
    return false;
}

template <class Interface>
auto MembersOf(const CSimpleHmiPtr<Interface>& hmiOwner)
{
    return Hmi::Items(hmiOwner, &Interface::GetMemberCount, &Interface::GetMember);
}

} // namespace

CfResult CHmiScreenToRdf::ProcessLocalTags(const Collection& entryList)
{
    CALLCHECK_REQUIRE(nullptr != entryList, CF_R_INVALID_ARGUMENTS);
    CRdfTarv20LocalTagsData data;
    for (const auto& element : Hmi::Items(entryList)) {
        if (auto tag = GetRdfLocalTag(Hmi::Query<IHmiLocalTag>(element.item)))
            data.LocalTags.push_back(std::move(tag));
    }
    m_screenCatalog.CopyLocalTags(data);
    return CF_SUCCESS;
}

CSimpleHmiPtr<CRdfTarv20LocalTag> CHmiScreenToRdf::GetRdfLocalTag(const Ptr<IHmiLocalTag>& hmiTag)
{
    if (!hmiTag)
        return nullptr;
    Where here(Kind::LocalTag, 0);
    switch (const std::uint32_t kind = Hmi::Get(hmiTag, &IHmiLocalTag::GetKind)) {
    case HmiLocalTagKind::Simple: {
        auto tag = NewTag<CRdfTarv20LocalSimpleTag>(hmiTag, here);
        SetSimple(Hmi::Query<IHmiLocalSimpleTag>(hmiTag), *tag);
        return tag;
    }
    case HmiLocalTagKind::Enumeration: {
        auto tag = NewTag<CRdfTarv20LocalEnumerationTag>(hmiTag, here);
        SetEnumeration(Hmi::Query<IHmiLocalEnumerationTag>(hmiTag), *tag);
        return tag;
    }
    case HmiLocalTagKind::Structure: {
        auto tag = NewTag<CRdfTarv20LocalStructureTag>(hmiTag, here);
        SetMembers(Hmi::Query<IHmiLocalStructureTag>(hmiTag), tag->Members, 1);
        return tag;
    }
    case HmiLocalTagKind::Array: {
        auto tag = NewTag<CRdfTarv20LocalArrayTag>(hmiTag, here);
        SetElements(Hmi::Query<IHmiLocalArrayTag>(hmiTag), *tag);
        return tag;
    }
    default:
        here.Renumber(Hmi::Get(hmiTag, &IHmiLocalTag::GetId));
        ValueCheck::Refuse("%1: A local tag of the unknown kind %2 cannot be written", kind);
        return nullptr;
    }
}

CSimpleHmiPtr<CRdfTarv20LocalTagMember> CHmiScreenToRdf::GetRdfLocalTagMember(const Ptr<IHmiLocalTagMember>& hmiMember,
                                                                              unsigned depth)
{
    if (!hmiMember || !MayNest(depth))
        return nullptr;
    Where here(Kind::Member, 0);
    switch (const std::uint32_t kind = Hmi::Get(hmiMember, &IHmiLocalTagMember::GetKind)) {
    case HmiLocalTagKind::Simple: {
        auto member = Hmi::Make<CRdfTarv20LocalSimpleTagMember>();
        SetLocalTagMemberBaseProperties(hmiMember, *member, here);
        SetSimple(Hmi::Query<IHmiLocalSimpleTagMember>(hmiMember), *member);
        return member;
    }
    case HmiLocalTagKind::Enumeration: {
        auto member = Hmi::Make<CRdfTarv20LocalEnumerationTagMember>();
        SetLocalTagMemberBaseProperties(hmiMember, *member, here);
        SetEnumeration(Hmi::Query<IHmiLocalEnumerationTagMember>(hmiMember), *member);
        return member;
    }
    case HmiLocalTagKind::Structure: {
        auto member = Hmi::Make<CRdfTarv20LocalStructureTagMember>();
        SetLocalTagMemberBaseProperties(hmiMember, *member, here);
        SetMembers(Hmi::Query<IHmiLocalStructureTagMember>(hmiMember), member->Members, depth + 1);
        return member;
    }
    case HmiLocalTagKind::Array: {
        auto member = Hmi::Make<CRdfTarv20LocalArrayTagMember>();
        SetLocalTagMemberBaseProperties(hmiMember, *member, here);
        SetElements(Hmi::Query<IHmiLocalArrayTagMember>(hmiMember), *member, depth + 1);
        return member;
    }
    default:
        here.Renumber(Hmi::Get(hmiMember, &IHmiLocalTagMember::GetId));
        ValueCheck::Refuse("%1: A member of the unknown kind %2 cannot be written", kind);
        return nullptr;
    }
}

template <class Interface>
void CHmiScreenToRdf::SetMembers(const Ptr<Interface>& hmiStructure, rdf::SharedList<CRdfTarv20LocalTagMember>& members,
                                 unsigned depth)
{
    for (const auto& [index, result, hmiMember] : MembersOf(hmiStructure)) {
        if (auto member = Succeeded(result) ? GetRdfLocalTagMember(hmiMember, depth) : nullptr)
            members.push_back(std::move(member));
    }
}

void CHmiScreenToRdf::SetElements(const Ptr<IHmiLocalArrayTag>& hmiArray, CRdfTarv20LocalArrayTag& array)
{
    for (const auto& [index, result, hmiElement] : MembersOf(hmiArray)) {
        if (Failed(result))
            continue;
        // Asked of the host, since an enumeration member derives from the simple one.
        const auto hmiElementMember = Hmi::Query<IHmiLocalTagMember>(hmiElement);
        if (!IsSimpleElement(hmiElementMember))
            continue;
        const auto member = GetRdfLocalTagMember(hmiElementMember, 1);
        if (auto* element = dynamic_cast<CRdfTarv20LocalSimpleTagMember*>(member.Get()))
            array.Members.push_back(std::move(*element));
    }
}

void CHmiScreenToRdf::SetElements(const Ptr<IHmiLocalArrayTagMember>& hmiArray, CRdfTarv20LocalArrayTagMember& array,
                                  unsigned depth)
{
    for (const auto& [index, result, hmiElement] : MembersOf(hmiArray)) {
        if (Failed(result) || !hmiElement || !MayNest(depth) ||
            !IsSimpleElement(Hmi::Query<IHmiLocalTagMember>(hmiElement)))
            continue;
        CRdfTarv20LocalSimpleTagMember& element = array.Members.emplace_back();
        element.MemberId = Hmi::Get(hmiElement, &IHmiLocalTagMember::GetId);
        Where here(Kind::Member, element.MemberId);
        SetLocalTagMemberBaseProperties(Hmi::Query<IHmiLocalTagMember>(hmiElement), element, here);
        SetLocalTagAspects(*hmiElement, element);
    }
}

void CHmiScreenToRdf::SetLocalTagMemberBaseProperties(const Ptr<IHmiLocalTagMember>& ptrHmiLocalTag,
                                                      CRdfTarv20LocalTagMember& member, Where& here)
{
    CALLCHECK_REQUIRE(nullptr != ptrHmiLocalTag);
    const std::uint32_t dataType = Hmi::Get(ptrHmiLocalTag, &IHmiLocalTagMember::GetDataType);
    member.MemberId = Hmi::Get(ptrHmiLocalTag, &IHmiLocalTagMember::GetId);
    here.Renumber(member.MemberId);
    Narrow(member.DataType, dataType, "data type");
    member.Name = ToRdf(Hmi::Get(ptrHmiLocalTag, &IHmiLocalTagMember::GetName));
}
