#pragma once

#include "rdf/entity/localtagmembers.h"

struct CRdfTarv20LocalTag;

/// A bare `CRdfTarv20LocalTag` for a type that no kind has.
Hmi::CSimpleHmiPtr<CRdfTarv20LocalTag> CreateLocalTag(std::uint8_t type);

/// A tag that exists only inside its screen.
struct CRdfTarv20LocalTag : rdf::Family<RDF_WRONG_TYPE> {
    static constexpr auto Create = CreateLocalTag;

    explicit CRdfTarv20LocalTag(CRdfTarv20LocalTagType type) noexcept : TagType(type) {}

    CRdfTarv20LocalTagType TagType;
    std::uint32_t LocalTagId = 0;
    CRdfFwString Name;
    CRdfVantorDataTypeEnum DataType;
    bool LocalTagFlag = false;

    static void Fields(auto& io, auto& tag)
    {
        io(tag.TagType, tag.LocalTagId, tag.Name, tag.DataType, tag.LocalTagFlag);
    }
};

struct CRdfTarv20LocalSimpleTag
    : rdf::Kind<CRdfTarv20LocalSimpleTag, CRdfTarv20LocalTag, CRdfTarv20LocalTagType::SIMPLE_TAG>,
      CRdfLocalTagAspects {
    using Kind::Kind;

    static void OwnFields(auto& io, auto& tag) { AspectFields(io, tag); }
};

struct CRdfTarv20LocalEnumerationTag final
    : rdf::Kind<CRdfTarv20LocalEnumerationTag, CRdfTarv20LocalSimpleTag, CRdfTarv20LocalTagType::ENUMERATION_TAG> {
    CRdfFwVantorID EnumerationId;

    static void OwnFields(auto& io, auto& tag)
    {
        AspectFields(io, tag);
        io(tag.EnumerationId);
    }
};

struct CRdfTarv20LocalStructureTag final
    : rdf::Kind<CRdfTarv20LocalStructureTag, CRdfTarv20LocalTag, CRdfTarv20LocalTagType::STRUCTURE_TAG> {
    rdf::SharedList<CRdfTarv20LocalTagMember> Members;

    using MemberEnumerator = rdf::Enumerator<&CRdfTarv20LocalStructureTag::Members>;

    static void OwnFields(auto& io, auto& tag) { io.Nested(tag.Members); }
};

struct CRdfTarv20LocalArrayTag final
    : rdf::Kind<CRdfTarv20LocalArrayTag, CRdfTarv20LocalTag, CRdfTarv20LocalTagType::ARRAY_TAG> {
    /// Simple members all, whatever type byte they carry.
    std::vector<CRdfTarv20LocalSimpleTagMember> Members;

    using MemberEnumerator = rdf::Enumerator<&CRdfTarv20LocalArrayTag::Members>;

    static void OwnFields(auto& io, auto& tag) { io(tag.Members); }
};

struct CRdfTarv20LocalMultiplexTag final
    : rdf::Kind<CRdfTarv20LocalMultiplexTag, CRdfTarv20LocalTag, CRdfTarv20LocalTagType::MULTIPLEX_TAG> {
    CRdfFwVantorID MultiplexId;

    static void OwnFields(auto& io, auto& tag) { io(tag.MultiplexId); }
};

struct CRdfTarv20LocalTagsData final : rdf::DataItem<CRdfTarv20LocalTagsData, 0x150> {
    rdf::SharedList<CRdfTarv20LocalTag> LocalTags;

    using LocalTagEnumerator = rdf::Enumerator<&CRdfTarv20LocalTagsData::LocalTags>;

    static void Fields(auto& io, auto& data) { io(data.LocalTags); }
};
