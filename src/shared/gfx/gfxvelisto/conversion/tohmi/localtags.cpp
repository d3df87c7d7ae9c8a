#include "conversion/tohmi/localtagaspects.h"
#include "conversion/tohmi/rdfscreentohmi.h"

using namespace HmiGfx;

// A tag, a member or an element is filled first, and then added to what holds it. Members recurse no
// deeper than the stream allows them to nest.

namespace {

void SetHmiLocalTagMemberBaseProperties(const CRdfTarv20LocalTagMember& source, auto& member)
{
    Ignore(member.SetName(ToCf(source.Name).GetString()));
    Ignore(member.SetDataType(source.DataType));
}

template <class Source, class Array>
void AddElements(const Source& source, Array& array)
{
    for (const CRdfTarv20LocalSimpleTagMember& sourceElement : typename Source::MemberEnumerator(source)) {
        if (const auto element = Hmi::Get(&array, &Array::CreateElement)) {
            SetHmiLocalTagMemberBaseProperties(sourceElement, *element);
            SetHmiLocalTagAspects(sourceElement, *element);
            Ignore(array.AddElement(sourceElement.MemberId, element.Get()));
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
    Ignore(member.SetEnumerationId(ToCf(source.EnumerationId).Get()));
}

void Fill(const CRdfTarv20LocalArrayTagMember& source, IHmiLocalArrayTagMember2& member)
{
    AddElements(source, member);
}

void Fill(const CRdfTarv20LocalStructureTagMember& source, IHmiLocalStructureTagMember2& member)
{
    AddMembers(source, member);
}

template <class Kind>
void AddMember(const CRdfTarv20LocalTagMember& source, auto& parent, auto create)
{
    const auto member = Hmi::Get(&parent, create);
    if (!member)
        return;
    SetHmiLocalTagMemberBaseProperties(source, *member);
    Fill(dynamic_cast<const Kind&>(source), *member);
    Ignore(parent.AddMember(source.MemberId, member.Get()));
}

template <class Parent>
void ProcessLocalTagMember(const CRdfTarv20LocalTagMember& source, Parent& parent)
{
    switch (source.MemberType) {
    case CRdfTarv20LocalTagMemberType::SIMPLE_TAG_MEMBER:
        return AddMember<CRdfTarv20LocalSimpleTagMember>(source, parent, &Parent::CreateSimpleMember);
    case CRdfTarv20LocalTagMemberType::ENUMERATION_TAG_MEMBER:
        return AddMember<CRdfTarv20LocalEnumerationTagMember>(source, parent, &Parent::CreateEnumerationMember);
    case CRdfTarv20LocalTagMemberType::ARRAY_TAG_MEMBER:
        return AddMember<CRdfTarv20LocalArrayTagMember>(source, parent, &Parent::CreateArrayMember);
    case CRdfTarv20LocalTagMemberType::STRUCTURE_TAG_MEMBER:
        return AddMember<CRdfTarv20LocalStructureTagMember>(source, parent, &Parent::CreateStructureMember);
    }
}

template <class Source, class Structure>
void AddMembers(const Source& source, Structure& structure)
{
    for (const auto& member : typename Source::MemberEnumerator(source))
        ProcessLocalTagMember(*member, structure);
}

void SetHmiLocalTagBaseProperties(const CRdfTarv20LocalTag& source, auto& tag)
{
    Ignore(tag.SetDataType(source.DataType));
    Ignore(tag.SetName(ToCf(source.Name).GetString()));
    Ignore(tag.SetFlag(source.LocalTagFlag));
}

using LocalTag = Hmi::CSimpleHmiPtr<IHmiLocalTag>;

LocalTag ProcessLocalSimpleTag(const CRdfTarv20LocalSimpleTag& source, IHmiLocalTagStorage& storage)
{
    const auto tag = Hmi::Get(&storage, &IHmiLocalTagStorage::CreateSimpleTag);
    if (!tag)
        return nullptr;
    SetHmiLocalTagBaseProperties(source, *tag);
    SetHmiLocalTagAspects(source, *tag);
    Ignore(storage.AddLocalTag(source.LocalTagId, tag.Get()));
    return Hmi::Query<IHmiLocalTag>(tag);
}

LocalTag ProcessLocalEnumerationTag(const CRdfTarv20LocalEnumerationTag& source, IHmiLocalTagStorage& storage)
{
    const auto tag = Hmi::Get(&storage, &IHmiLocalTagStorage::CreateEnumerationTag);
    if (!tag)
        return nullptr;
    SetHmiLocalTagBaseProperties(source, *tag);
    Ignore(tag->SetDataType(source.DataType)); // again, as the contract with the host has it
    Ignore(tag->SetEnumerationId(ToCf(source.EnumerationId).Get()));
    SetHmiLocalTagAspects(source, *tag);
    Ignore(storage.AddLocalTag(source.LocalTagId, tag.Get()));
    return Hmi::Query<IHmiLocalTag>(tag);
}

LocalTag ProcessLocalArrayTag(const CRdfTarv20LocalArrayTag& source, IHmiLocalTagStorage& storage)
{
    const auto [result, tag] = Hmi::Ask(&storage, &IHmiLocalTagStorage::CreateArrayTag);
    if (Failed(result) || !tag)
        return nullptr;
    SetHmiLocalTagBaseProperties(source, *tag);
    AddElements(source, *tag);
    return Succeeded(storage.AddLocalTag(source.LocalTagId, tag.Get())) ? Hmi::Query<IHmiLocalTag>(tag) : nullptr;
}

LocalTag ProcessLocalStructureTag(const CRdfTarv20LocalStructureTag& source, IHmiLocalTagStorage& storage)
{
    const auto [result, tag] = Hmi::Ask(&storage, &IHmiLocalTagStorage::CreateStructureTag);
    if (Failed(result) || !tag)
        return nullptr;
    SetHmiLocalTagBaseProperties(source, *tag);
    AddMembers(source, *tag);
    return Succeeded(storage.AddLocalTag(source.LocalTagId, tag.Get())) ? Hmi::Query<IHmiLocalTag>(tag) : nullptr;
}

/// Null when the tag was left out.
LocalTag ProcessLocalTag(const CRdfTarv20LocalTag& source, IHmiLocalTagStorage& storage)
{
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
    const auto localTagStorage = Hmi::Query<IHmiLocalTagStorage>(&screen);
    CALLCHECK_REQUIRE(localTagStorage != nullptr, CF_R_INVALID_ARGUMENTS);
    for (const auto& tag : catalog.GetLocalTags())
        ProcessLocalTag(*tag, *localTagStorage);
    return CF_SUCCESS;
}
