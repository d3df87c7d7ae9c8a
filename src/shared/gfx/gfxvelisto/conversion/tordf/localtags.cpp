/*
 * Turns the local tags of the host into RDF objects and hands the finished list to
 * m_screenCatalog. GetRdfLocalTag chooses the class by the kind of the tag; structures and arrays
 * go on to their members, and GetRdfLocalTagMember calls itself through SetMembers for nested
 * structures, with `depth` counting the levels. Simple and enumeration kinds end in
 * SetLocalTagAspects. A null result stands for a tag or member that is left out, and the loops
 * skip it. `here` starts at 0 and is renumbered once the id is read, so that messages name the
 * right element.
 */
#include "conversion/tordf/hmiscreentordf.h"

#include "conversion/tordf/localtagaspects.h"
#include "conversion/writtenkinds.h"
#include "support/values.h"

using namespace HmiGfx;
using Hmi::CSimpleHmiPtr;

namespace {

/// Has `here` go by the tag's id.
template <class Tag>
CSimpleHmiPtr<Tag> NewTag(const CSimpleHmiPtr<IHmiLocalTag>& hmiTag, Where& here)
{
    auto tag = Hmi::Make<Tag>();
    const std::uint32_t dataType = Hmi::Get<&IHmiLocalTag::GetDataType>(hmiTag);
    tag->LocalTagId = Hmi::Get<&IHmiLocalTag::GetId, Hmi::Required>(hmiTag);
    // Comes before Narrow, so that anything said there about the data type names this tag and not
    // 0.
    here.Renumber(tag->LocalTagId);
    Narrow(tag->DataType, dataType, "data type");
    tag->LocalTagFlag = Hmi::Get<&IHmiLocalTag::GetFlag>(hmiTag) != 0;
    tag->Name = ToRdf(Hmi::Get<&IHmiLocalTag::GetName>(hmiTag));
    return tag;
}

// What is a kind's own, for tags and members alike. One that lacks the interface of its kind, which has been refused,
// goes without.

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
        enumeration.EnumerationId = ToRdf(Hmi::Get<&Interface::GetEnumerationId>(hmiEnumeration));
        SetLocalTagAspects(*hmiEnumeration, enumeration);
    }
}

// An array holds simple elements only.

void RefuseElement()
{
    // Nothing is passed for %1, which stands for the place, so the caller must have set up a
    // `Where` for the element first.
    ValueCheck::Refuse("%1: An element of an array is not simple");
}

/// One that lacks the member interface, which has been refused, is let through.
bool IsSimpleElement(const CSimpleHmiPtr<IHmiLocalTagMember>& hmiElement)
{
    // A null element counts as simple here to avoid a second refusal. The callers drop it
    // themselves.
    if (!hmiElement || Hmi::Get<&IHmiLocalTagMember::GetKind, Hmi::Required>(hmiElement) == HmiLocalTagKind::Simple)
        return true;
    const Where here(Place::Kind::Member, Hmi::Get<&IHmiLocalTagMember::GetId>(hmiElement));
    RefuseElement();
    return false;
}

template <class Interface>
auto MembersOf(const CSimpleHmiPtr<Interface>& hmiOwner)
{
    return Hmi::Items<&Interface::GetMemberCount, &Interface::GetMember>(hmiOwner);
}

} // namespace

CfResult CHmiScreenToRdf::ProcessLocalTags(const Collection& entryList)
{
    CALLCHECK_REQUIRE(nullptr != entryList, CF_R_INVALID_ARGUMENTS);
    CRdfTarv20LocalTagsData data;
    for (const auto& element : Hmi::Items(entryList)) {
        // A tag that gives null is skipped, and the others are still written.
        if (auto tag = GetRdfLocalTag(Hmi::Demand<IHmiLocalTag>(element.item)))
            data.LocalTags.push_back(std::move(tag));
    }
    m_screenCatalog.CopyLocalTags(data);
    return CF_SUCCESS;
}

CSimpleHmiPtr<CRdfTarv20LocalTag> CHmiScreenToRdf::GetRdfLocalTag(const Ptr<IHmiLocalTag>& hmiTag)
{
    if (!hmiTag)
        return nullptr;
    // The id is not read yet, so the place is 0 until NewTag or the refusal below renumbers it.
    Where here(Kind::LocalTag, 0);
    const std::uint32_t kind = Hmi::Get<&IHmiLocalTag::GetKind, Hmi::Required>(hmiTag);
    // Unknown kinds must be turned away before the switch, because its default case takes whatever
    // is left to be an array. If IsLocalTagKind came to accept a further kind without a case here,
    // such tags would be written as arrays.
    if (!WrittenKinds::IsLocalTagKind(kind)) {
        here.Renumber(Hmi::Get<&IHmiLocalTag::GetId, Hmi::Required>(hmiTag));
        ValueCheck::Refuse("%1: A local tag of the unknown kind %2 cannot be written", kind);
        return nullptr;
    }
    switch (kind) {
    case HmiLocalTagKind::Simple: {
        auto tag = NewTag<CRdfTarv20LocalSimpleTag>(hmiTag, here);
        SetSimple(Hmi::Demand<IHmiLocalSimpleTag>(hmiTag), *tag);
        return tag;
    }
    case HmiLocalTagKind::Enumeration: {
        auto tag = NewTag<CRdfTarv20LocalEnumerationTag>(hmiTag, here);
        SetEnumeration(Hmi::Demand<IHmiLocalEnumerationTag>(hmiTag), *tag);
        return tag;
    }
    case HmiLocalTagKind::Structure: {
        auto tag = NewTag<CRdfTarv20LocalStructureTag>(hmiTag, here);
        // Direct members have depth 1. If one of them is a structure, its own members are read
        // with depth 2, and so on until MayNest says no.
        SetMembers(Hmi::Demand<IHmiLocalStructureTag>(hmiTag), tag->Members, 1);
        return tag;
    }
    default: {
        // An array, the last kind that a write takes.
        auto tag = NewTag<CRdfTarv20LocalArrayTag>(hmiTag, here);
        SetElements(Hmi::Demand<IHmiLocalArrayTag>(hmiTag), *tag);
        return tag;
    }
    }
}

CSimpleHmiPtr<CRdfTarv20LocalTagMember> CHmiScreenToRdf::GetRdfLocalTagMember(const Ptr<IHmiLocalTagMember>& hmiMember,
                                                                              unsigned depth)
{
    // A member nested too deeply is left out together with all that it holds; the structure around
    // it is kept.
    if (!hmiMember || !MayNest(depth))
        return nullptr;
    Where here(Kind::Member, 0);
    const std::uint32_t kind = Hmi::Get<&IHmiLocalTagMember::GetKind, Hmi::Required>(hmiMember);
    if (!WrittenKinds::IsLocalTagKind(kind)) {
        here.Renumber(Hmi::Get<&IHmiLocalTagMember::GetId>(hmiMember));
        ValueCheck::Refuse("%1: A member of the unknown kind %2 cannot be written", kind);
        return nullptr;
    }
    switch (kind) {
    case HmiLocalTagKind::Simple: {
        auto member = Hmi::Make<CRdfTarv20LocalSimpleTagMember>();
        // Done first for each kind, since it also renumbers `here`: what is read afterwards, such
        // as the aspects or nested members, is then reported under the id of this member.
        SetLocalTagMemberBaseProperties(hmiMember, *member, here);
        SetSimple(Hmi::Demand<IHmiLocalSimpleTagMember>(hmiMember), *member);
        return member;
    }
    case HmiLocalTagKind::Enumeration: {
        auto member = Hmi::Make<CRdfTarv20LocalEnumerationTagMember>();
        SetLocalTagMemberBaseProperties(hmiMember, *member, here);
        SetEnumeration(Hmi::Demand<IHmiLocalEnumerationTagMember>(hmiMember), *member);
        return member;
    }
    case HmiLocalTagKind::Structure: {
        auto member = Hmi::Make<CRdfTarv20LocalStructureTagMember>();
        SetLocalTagMemberBaseProperties(hmiMember, *member, here);
        SetMembers(Hmi::Demand<IHmiLocalStructureTagMember>(hmiMember), member->Members, depth + 1);
        return member;
    }
    default: {
        // An array, the last kind that a write takes.
        auto member = Hmi::Make<CRdfTarv20LocalArrayTagMember>();
        SetLocalTagMemberBaseProperties(hmiMember, *member, here);
        SetElements(Hmi::Demand<IHmiLocalArrayTagMember>(hmiMember), *member, depth + 1);
        return member;
    }
    }
}

template <class Interface>
void CHmiScreenToRdf::SetMembers(const Ptr<Interface>& hmiStructure, rdf::SharedList<CRdfTarv20LocalTagMember>& members,
                                 unsigned depth)
{
    for (const auto& [index, result, hmiMember] : MembersOf(hmiStructure)) {
        // A member that could not be fetched or converted leaves no gap in the list, so positions
        // in `members` can differ from the host's indexes.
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
        const auto hmiElementMember = Hmi::Demand<IHmiLocalTagMember>(hmiElement);
        // Elements of other kinds are refused one by one, and the simple ones around them are
        // kept.
        if (!IsSimpleElement(hmiElementMember))
            continue;
        const auto member = GetRdfLocalTagMember(hmiElementMember, 1);
        // The array holds its elements by value, so the content is moved out of the object just
        // made. An element without the member interface passes IsSimpleElement, gives a null
        // `member`, and is dropped here because a dynamic_cast of null is null.
        if (auto* element = dynamic_cast<CRdfTarv20LocalSimpleTagMember*>(member.Get()))
            array.Members.push_back(std::move(*element));
    }
}

void CHmiScreenToRdf::SetElements(const Ptr<IHmiLocalArrayTagMember>& hmiArray, CRdfTarv20LocalArrayTagMember& array,
                                  unsigned depth)
{
    for (const auto& [index, result, hmiElement] : MembersOf(hmiArray)) {
        // Elements are built in place here and not by GetRdfLocalTagMember, so the check of the
        // depth has to be made in this loop. For an array member at depth 1, `depth` is 2.
        if (Failed(result) || !hmiElement || !MayNest(depth))
            continue;
        const auto hmiElementMember = Hmi::Demand<IHmiLocalTagMember>(hmiElement);
        if (!hmiElementMember || !IsSimpleElement(hmiElementMember))
            continue;
        // Appended after all the checks, so a refused element leaves no empty entry behind.
        CRdfTarv20LocalSimpleTagMember& element = array.Members.emplace_back();
        // Read ahead of the other base properties so that `here` has the right id from the start.
        element.MemberId = Hmi::Get<&IHmiLocalTagMember::GetId>(hmiElement);
        Where here(Kind::Member, element.MemberId);
        SetLocalTagMemberBaseProperties(hmiElementMember, element, here);
        SetLocalTagAspects(*hmiElement, element);
    }
}

void CHmiScreenToRdf::SetLocalTagMemberBaseProperties(const Ptr<IHmiLocalTagMember>& ptrHmiLocalTag,
                                                      CRdfTarv20LocalTagMember& member, Where& here)
{
    CALLCHECK_REQUIRE(nullptr != ptrHmiLocalTag);
    const std::uint32_t dataType = Hmi::Get<&IHmiLocalTagMember::GetDataType>(ptrHmiLocalTag);
    member.MemberId = Hmi::Get<&IHmiLocalTagMember::GetId>(ptrHmiLocalTag);
    // Has to precede Narrow and the name, so that messages about them carry the id of the member.
    here.Renumber(member.MemberId);
    Narrow(member.DataType, dataType, "data type");
    member.Name = ToRdf(Hmi::Get<&IHmiLocalTagMember::GetName>(ptrHmiLocalTag));
}
