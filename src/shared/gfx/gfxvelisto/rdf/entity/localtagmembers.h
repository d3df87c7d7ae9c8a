#pragma once

#include "rdf/entity/localtagaspects.h"

struct CRdfTarv20LocalTagMember;

/// A bare `CRdfTarv20LocalTagMember` for a type that no kind has, the multiplex type among them.
Hmi::CSimpleHmiPtr<CRdfTarv20LocalTagMember> CreateLocalTagMember(std::uint8_t type);

/// A member of a structure, or an element of an array.
struct CRdfTarv20LocalTagMember : rdf::Family<RDF_WRONG_TYPE> {
    static constexpr auto Create = CreateLocalTagMember;

    explicit CRdfTarv20LocalTagMember(CRdfTarv20LocalTagMemberType type) noexcept : MemberType(type) {}

    CRdfTarv20LocalTagMemberType MemberType;
    // Every kind has these three, but as the first of its own fields: a bare member writes none of them.
    std::uint32_t MemberId = 0;
    CRdfFwString Name;
    CRdfVantorDataTypeEnum DataType;

    static void Fields(auto& io, auto& member) { io(member.MemberType); }
    static void LeadingFields(auto& io, auto& member) { io(member.MemberId, member.Name, member.DataType); }
};

struct CRdfTarv20LocalSimpleTagMember : rdf::Kind<CRdfTarv20LocalSimpleTagMember, CRdfTarv20LocalTagMember,
                                                  CRdfTarv20LocalTagMemberType::SIMPLE_TAG_MEMBER>,
                                        CRdfLocalTagAspects {
    using Kind::Kind;

    static void OwnFields(auto& io, auto& member)
    {
        LeadingFields(io, member);
        AspectFields(io, member);
    }
};

struct CRdfTarv20LocalEnumerationTagMember final
    : rdf::Kind<CRdfTarv20LocalEnumerationTagMember, CRdfTarv20LocalSimpleTagMember,
                CRdfTarv20LocalTagMemberType::ENUMERATION_TAG_MEMBER> {
    CRdfFwVantorID EnumerationId;

    static void OwnFields(auto& io, auto& member)
    {
        CRdfTarv20LocalSimpleTagMember::OwnFields(io, member);
        io(member.EnumerationId);
    }
};

struct CRdfTarv20LocalStructureTagMember final : rdf::Kind<CRdfTarv20LocalStructureTagMember, CRdfTarv20LocalTagMember,
                                                           CRdfTarv20LocalTagMemberType::STRUCTURE_TAG_MEMBER> {
    rdf::SharedList<CRdfTarv20LocalTagMember> Members;

    using MemberEnumerator = rdf::Enumerator<&CRdfTarv20LocalStructureTagMember::Members>;

    static void OwnFields(auto& io, auto& member)
    {
        LeadingFields(io, member);
        io.Nested(member.Members);
    }
};

struct CRdfTarv20LocalArrayTagMember final : rdf::Kind<CRdfTarv20LocalArrayTagMember, CRdfTarv20LocalTagMember,
                                                       CRdfTarv20LocalTagMemberType::ARRAY_TAG_MEMBER> {
    /// Simple members all, whatever type byte they carry.
    std::vector<CRdfTarv20LocalSimpleTagMember> Members;

    using MemberEnumerator = rdf::Enumerator<&CRdfTarv20LocalArrayTagMember::Members>;

    static void OwnFields(auto& io, auto& member)
    {
        LeadingFields(io, member);
        io.Nested(member.Members);
    }
};
