/*
 * Builds the catalog's local tags in the tag storage of the host's screen. ProcessLocalTags passes
 * each tag to ProcessLocalTag, which chooses a builder by the kind of the tag. The builders set
 * the base properties and then the content: aspects for simple and enumeration tags, elements for
 * arrays, members for structures. Members take a similar path through ProcessLocalTagMember,
 * AddMember and Fill, which leads back to AddMembers when a member is itself a structure. What
 * cannot be created is left out alone, and its siblings are still built.
 */
#include "conversion/tohmi/localtagaspects.h"
#include "conversion/tohmi/rdfscreentohmi.h"
#include "conversion/writtenkinds.h"

using namespace HmiGfx;

// A tag, a member or an element is filled first, and then added to what holds it. Members recurse no
// deeper than the stream allows them to nest.

namespace {

// Tags and members share one mapping to the host's kinds, and the switches below cast records by
// its result. These samples from both type lists stop the build if the mapping shifts.
static_assert(WrittenKinds::LocalTagKindOf(CRdfTarv20LocalTagType::ARRAY_TAG) == HmiLocalTagKind::Array &&
              WrittenKinds::LocalTagKindOf(CRdfTarv20LocalTagMemberType::ENUMERATION_TAG_MEMBER) ==
                  HmiLocalTagKind::Enumeration &&
              WrittenKinds::LocalTagKindOf(CRdfTarv20LocalTagType::MULTIPLEX_TAG) == 0);

template <class Member>
void SetHmiLocalTagMemberBaseProperties(const CRdfTarv20LocalTagMember& source, Member& member)
{
    Hmi::Call<&Member::SetName>(&member, ToCf(source.Name).GetString());
    Hmi::Call<&Member::SetDataType>(&member, source.DataType);
}

template <class Source, class Array>
void AddElements(const Source& source, Array& array)
{
    // Elements are simple members throughout, so there is no choice by kind here as there is for
    // the members of a structure.
    for (const CRdfTarv20LocalSimpleTagMember& sourceElement : typename Source::MemberEnumerator(source)) {
        // Lives for one round of the loop, so that a record of a failed host call names this
        // element.
        const Where here(Place::Kind::Member, sourceElement.MemberId);
        if (const auto element = Hmi::Create<&Array::CreateElement>(&array)) {
            SetHmiLocalTagMemberBaseProperties(sourceElement, *element);
            SetHmiLocalTagAspects(sourceElement, *element);
            Hmi::Call<&Array::AddElement>(&array, sourceElement.MemberId, element.Get());
        }
    }
}

// Declared ahead since the calls form a ring: AddMembers, ProcessLocalTagMember, AddMember, Fill,
// and AddMembers again for a structure.
template <class Source, class Structure>
void AddMembers(const Source& source, Structure& structure);

void Fill(const CRdfTarv20LocalSimpleTagMember& source, IHmiLocalSimpleTagMember2& member)
{
    SetHmiLocalTagAspects(source, member);
}

void Fill(const CRdfTarv20LocalEnumerationTagMember& source, IHmiLocalEnumerationTagMember2& member)
{
    SetHmiLocalTagAspects(source, member);
    Hmi::Call<&IHmiLocalEnumerationTagMember2::SetEnumerationId>(&member, ToCf(source.EnumerationId).Get());
}

// An array member gets elements but no aspects of its own; those are set on each element.
void Fill(const CRdfTarv20LocalArrayTagMember& source, IHmiLocalArrayTagMember2& member)
{
    AddElements(source, member);
}

void Fill(const CRdfTarv20LocalStructureTagMember& source, IHmiLocalStructureTagMember2& member)
{
    AddMembers(source, member);
}

// `create` is the parent's creator for this kind. The interface it hands out and the record class
// `Kind` together select the overload of Fill, so the two must belong to the same kind.
template <class Kind, auto create, class Parent>
void AddMember(const CRdfTarv20LocalTagMember& source, Parent& parent)
{
    const Where here(Place::Kind::Member, source.MemberId);
    const auto member = Hmi::Create<create>(&parent);
    if (!member)
        return;
    SetHmiLocalTagMemberBaseProperties(source, *member);
    // A cast to a reference throws when the object is of another class, so the class of a record
    // must agree with its type number.
    Fill(dynamic_cast<const Kind&>(source), *member);
    // Comes last, so a structure within a structure has all its members before the outer one
    // receives it.
    Hmi::Call<&Parent::AddMember>(&parent, source.MemberId, member.Get());
}

/// Whether a write takes a tag or member of the blob's `type`, which the host then has a kind for; the record of one
/// that it does not take, which the read leaves out, ends with where the read stands.
bool IsWritten(const char* what, std::uint8_t type)
{
    if (WrittenKinds::IsLocalTagKind(WrittenKinds::LocalTagKindOf(type)))
        return true;
    CRdfScreenToHmi::LeaveOutUnwritten(what, type);
    return false;
}

template <class Parent>
void ProcessLocalTagMember(const CRdfTarv20LocalTagMember& source, Parent& parent)
{
    // Must come before the switch, whose default takes whatever is left for an array: an unknown
    // type would otherwise be cast to an array member.
    if (!IsWritten("a member", source.MemberType))
        return;
    switch (WrittenKinds::LocalTagKindOf(source.MemberType)) {
    case HmiLocalTagKind::Simple:
        return AddMember<CRdfTarv20LocalSimpleTagMember, &Parent::CreateSimpleMember>(source, parent);
    case HmiLocalTagKind::Enumeration:
        return AddMember<CRdfTarv20LocalEnumerationTagMember, &Parent::CreateEnumerationMember>(source, parent);
    case HmiLocalTagKind::Structure:
        return AddMember<CRdfTarv20LocalStructureTagMember, &Parent::CreateStructureMember>(source, parent);
    default:
        return AddMember<CRdfTarv20LocalArrayTagMember, &Parent::CreateArrayMember>(source, parent);
    }
}

// Serves structure tags and structure members alike, as each source class brings its own
// MemberEnumerator.
template <class Source, class Structure>
void AddMembers(const Source& source, Structure& structure)
{
    for (const auto& member : typename Source::MemberEnumerator(source))
        ProcessLocalTagMember(*member, structure);
}

// What every kind of tag has. Unlike a member, a tag also carries a flag.
template <class Tag>
void SetHmiLocalTagBaseProperties(const CRdfTarv20LocalTag& source, Tag& tag)
{
    Hmi::Call<&Tag::SetDataType>(&tag, source.DataType);
    Hmi::Call<&Tag::SetName>(&tag, ToCf(source.Name).GetString());
    Hmi::Call<&Tag::SetFlag>(&tag, source.LocalTagFlag);
}

using LocalTag = Hmi::CSimpleHmiPtr<IHmiLocalTag>;

LocalTag ProcessLocalSimpleTag(const CRdfTarv20LocalSimpleTag& source, IHmiLocalTagStorage& storage)
{
    const auto tag = Hmi::Create<&IHmiLocalTagStorage::CreateSimpleTag>(&storage);
    if (!tag)
        return nullptr;
    SetHmiLocalTagBaseProperties(source, *tag);
    SetHmiLocalTagAspects(source, *tag);
    Hmi::Call<&IHmiLocalTagStorage::AddLocalTag>(&storage, source.LocalTagId, tag.Get());
    // The four builders hold different interfaces, and this brings them to the common one that
    // ProcessLocalTag returns.
    return Hmi::Query<IHmiLocalTag>(tag);
}

LocalTag ProcessLocalEnumerationTag(const CRdfTarv20LocalEnumerationTag& source, IHmiLocalTagStorage& storage)
{
    using Tag = IHmiLocalEnumerationTag2;
    const auto tag = Hmi::Create<&IHmiLocalTagStorage::CreateEnumerationTag>(&storage);
    if (!tag)
        return nullptr;
    SetHmiLocalTagBaseProperties(source, *tag);
    Hmi::Call<&Tag::SetDataType>(tag, source.DataType); // again, as the contract with the host has it
    Hmi::Call<&Tag::SetEnumerationId>(tag, ToCf(source.EnumerationId).Get());
    SetHmiLocalTagAspects(source, *tag);
    Hmi::Call<&IHmiLocalTagStorage::AddLocalTag>(&storage, source.LocalTagId, tag.Get());
    return Hmi::Query<IHmiLocalTag>(tag);
}

LocalTag ProcessLocalArrayTag(const CRdfTarv20LocalArrayTag& source, IHmiLocalTagStorage& storage)
{
    const auto tag = Hmi::Create<&IHmiLocalTagStorage::CreateArrayTag>(&storage);
    if (!tag)
        return nullptr;
    SetHmiLocalTagBaseProperties(source, *tag);
    AddElements(source, *tag);
    const CfResult added = Hmi::Call<&IHmiLocalTagStorage::AddLocalTag>(&storage, source.LocalTagId, tag.Get());
    // A finished array that the storage does not accept counts as left out, so the caller gets
    // null. Structures do the same.
    return Succeeded(added) ? Hmi::Query<IHmiLocalTag>(tag) : nullptr;
}

LocalTag ProcessLocalStructureTag(const CRdfTarv20LocalStructureTag& source, IHmiLocalTagStorage& storage)
{
    const auto tag = Hmi::Create<&IHmiLocalTagStorage::CreateStructureTag>(&storage);
    if (!tag)
        return nullptr;
    SetHmiLocalTagBaseProperties(source, *tag);
    AddMembers(source, *tag);
    const CfResult added = Hmi::Call<&IHmiLocalTagStorage::AddLocalTag>(&storage, source.LocalTagId, tag.Get());
    return Succeeded(added) ? Hmi::Query<IHmiLocalTag>(tag) : nullptr;
}

/// Null when the tag was left out.
LocalTag ProcessLocalTag(const CRdfTarv20LocalTag& source, IHmiLocalTagStorage& storage)
{
    // Set before the type is tested, so that the record of an unknown type names the tag as well.
    // The places of members come inside this one.
    const Where here(Place::Kind::LocalTag, source.LocalTagId);
    if (!IsWritten("a local tag", source.TagType))
        return nullptr;
    switch (WrittenKinds::LocalTagKindOf(source.TagType)) {
    case HmiLocalTagKind::Simple:
        return ProcessLocalSimpleTag(dynamic_cast<const CRdfTarv20LocalSimpleTag&>(source), storage);
    case HmiLocalTagKind::Enumeration:
        return ProcessLocalEnumerationTag(dynamic_cast<const CRdfTarv20LocalEnumerationTag&>(source), storage);
    case HmiLocalTagKind::Structure:
        return ProcessLocalStructureTag(dynamic_cast<const CRdfTarv20LocalStructureTag&>(source), storage);
    default:
        return ProcessLocalArrayTag(dynamic_cast<const CRdfTarv20LocalArrayTag&>(source), storage);
    }
}

} // namespace

CfResult CRdfScreenToHmi::ProcessLocalTags(const Catalog& catalog, Screen& screen)
{
    const auto localTagStorage = ExpectOfScreen<IHmiLocalTagStorage>(&screen);
    // Without the storage no tag has a place to go. The failure ends ProcessContent too, before
    // value converters, dynamics, events and resources.
    CALLCHECK_REQUIRE(localTagStorage != nullptr, CF_R_INVALID_ARGUMENTS);
    // The returned tag is not used, and one that was left out does not fail the step. Success
    // therefore means that the storage was there, not that every tag was made; a catalog without
    // tags succeeds as well.
    for (const auto& tag : catalog.GetLocalTags())
        ProcessLocalTag(*tag, *localTagStorage);
    return CF_SUCCESS;
}
