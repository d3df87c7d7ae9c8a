#include "conversion/tohmi/localtagaspects.h"
#include "conversion/tohmi/rdfscreentohmi.h"

using namespace HmiGfx;

// A tag, a member or an element is filled first, and then added to what holds it. Members recurse no
// deeper than the stream allows them to nest.

namespace {

template <class Member>
void SetHmiLocalTagMemberBaseProperties(const CRdfTarv20LocalTagMember& source, Member& member)
{
    Hmi::Call<&Member::SetName>(&member, ToCf(source.Name).GetString());
    Hmi::Call<&Member::SetDataType>(&member, source.DataType);
}

template <class Source, class Array>
void AddElements(const Source& source, Array& array)
{
    for (const CRdfTarv20LocalSimpleTagMember& sourceElement : typename Source::MemberEnumerator(source)) {
        const Where here(Place::Kind::Member, sourceElement.MemberId);
        if (const auto element = Hmi::Create<&Array::CreateElement>(&array)) {
            SetHmiLocalTagMemberBaseProperties(sourceElement, *element);
            SetHmiLocalTagAspects(sourceElement, *element);
            Hmi::Call<&Array::AddElement>(&array, sourceElement.MemberId, element.Get());
        }
    }
}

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

void Fill(const CRdfTarv20LocalArrayTagMember& source, IHmiLocalArrayTagMember2& member)
{
    AddElements(source, member);
}

void Fill(const CRdfTarv20LocalStructureTagMember& source, IHmiLocalStructureTagMember2& member)
{
    AddMembers(source, member);
}

template <class Kind, auto create, class Parent>
void AddMember(const CRdfTarv20LocalTagMember& source, Parent& parent)
{
    const Where here(Place::Kind::Member, source.MemberId);
    const auto member = Hmi::Create<create>(&parent);
    if (!member)
        return;
    SetHmiLocalTagMemberBaseProperties(source, *member);
    Fill(dynamic_cast<const Kind&>(source), *member);
    Hmi::Call<&Parent::AddMember>(&parent, source.MemberId, member.Get());
}

template <class Parent>
void ProcessLocalTagMember(const CRdfTarv20LocalTagMember& source, Parent& parent)
{
    switch (source.MemberType) {
    case CRdfTarv20LocalTagMemberType::SIMPLE_TAG_MEMBER:
        return AddMember<CRdfTarv20LocalSimpleTagMember, &Parent::CreateSimpleMember>(source, parent);
    case CRdfTarv20LocalTagMemberType::ENUMERATION_TAG_MEMBER:
        return AddMember<CRdfTarv20LocalEnumerationTagMember, &Parent::CreateEnumerationMember>(source, parent);
    case CRdfTarv20LocalTagMemberType::ARRAY_TAG_MEMBER:
        return AddMember<CRdfTarv20LocalArrayTagMember, &Parent::CreateArrayMember>(source, parent);
    case CRdfTarv20LocalTagMemberType::STRUCTURE_TAG_MEMBER:
        return AddMember<CRdfTarv20LocalStructureTagMember, &Parent::CreateStructureMember>(source, parent);
    }
}

template <class Source, class Structure>
void AddMembers(const Source& source, Structure& structure)
{
    for (const auto& member : typename Source::MemberEnumerator(source))
        ProcessLocalTagMember(*member, structure);
}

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
    const Where here(Place::Kind::LocalTag, source.LocalTagId);
    switch (source.TagType) {
    case CRdfTarv20LocalTagType::SIMPLE_TAG:
        return ProcessLocalSimpleTag(dynamic_cast<const CRdfTarv20LocalSimpleTag&>(source), storage);
    case CRdfTarv20LocalTagType::ENUMERATION_TAG:
        return ProcessLocalEnumerationTag(dynamic_cast<const CRdfTarv20LocalEnumerationTag&>(source), storage);
    case CRdfTarv20LocalTagType::ARRAY_TAG:
        return ProcessLocalArrayTag(dynamic_cast<const CRdfTarv20LocalArrayTag&>(source), storage);
    case CRdfTarv20LocalTagType::STRUCTURE_TAG:
        return ProcessLocalStructureTag(dynamic_cast<const CRdfTarv20LocalStructureTag&>(source), storage);
    default:
        return nullptr;
    }
}

} // namespace

CfResult CRdfScreenToHmi::ProcessLocalTags(const Catalog& catalog, Screen& screen)
{
    const auto localTagStorage = ExpectOfScreen<IHmiLocalTagStorage>(&screen);
    CALLCHECK_REQUIRE(localTagStorage != nullptr, CF_R_INVALID_ARGUMENTS);
    for (const auto& tag : catalog.GetLocalTags())
        ProcessLocalTag(*tag, *localTagStorage);
    return CF_SUCCESS;
}
