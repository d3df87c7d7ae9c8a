#pragma once

#include "gfxvelisto/faceplateproperty.h"
#include "rdf/entity/dcsfaceplates.h"
#include "support/objectlist.h"
#include "support/trace.h"

namespace HmiGfx {

class CRDFFacePlateInterfacePropertyLink final : public CCfObject<IGfxRDFFacePlateInterfacePropertyLink> {
public:
    using Entity = CRdfTarv20DcsFaceplateInterfacePropertyLink;

    explicit CRDFFacePlateInterfacePropertyLink(const Entity& entity) noexcept : m_entity(entity) {}

    const Entity& GetEntity() const noexcept { return m_entity; }

    CfResult GetLinkedObject(std::uint32_t* pLinkedObject) noexcept override;
    CfResult GetLinkedProperty(std::uint32_t* pLinkedProperty) noexcept override;

private:
    const Entity m_entity;
};

class CRDFFacePlateSimpleInterfaceProperty final : public CCfObject<IGfxRDFFacePlateSimpleInterfaceProperty> {
public:
    using Entity = CRdfTarv20DcsFaceplateSimpleInterfaceProperty;

    explicit CRDFFacePlateSimpleInterfaceProperty(Hmi::CSimpleHmiPtr<Entity> entity = Hmi::Make<Entity>());

    /// Its links are those of the last `PrepareWrite`.
    const Hmi::CSimpleHmiPtr<Entity>& GetEntity() const noexcept { return m_entity; }
    void PrepareWrite();

    CfResult SetTagTypeElement(const tagCFSREF* pTagTypeElement) noexcept override;
    CfResult SetGroupID(std::uint32_t groupId) noexcept override;
    CfResult SetDefaultValue(const tagCFVARIANT* pDefaultValue) noexcept override;
    CfResult GetTagTypeElement(tagCFSREF** pTagTypeElement) noexcept override;
    CfResult GetGroupID(std::uint32_t* pGroupID) noexcept override;
    CfResult GetDataType(CfVarType* pDataType) noexcept override;
    CfResult GetDefaultValue(tagCFVARIANT* pDefaultValue) noexcept override;
    CfResult AddInterfacePropertyLink(std::uint32_t linkedObject, std::uint32_t linkedProperty) noexcept override;
    CfResult GetFirstInterfacePropertyLink(IGfxRDFFacePlateInterfacePropertyLink** ppLink) noexcept override;
    CfResult GetNextInterfacePropertyLink(IGfxRDFFacePlateInterfacePropertyLink** ppLink) noexcept override;

private:
    void BuildPropertyLinkList();

    Hmi::CSimpleHmiPtr<Entity> m_entity;
    ObjectList<CRDFFacePlateInterfacePropertyLink> m_rdfPropertyLinkList{Cursor::BeforeFirst()};
};

class CRDFFacePlateComplexInterfaceProperty final : public CCfObject<IGfxRDFFacePlateComplexInterfaceProperty> {
public:
    using Entity = CRdfTarv20DcsFaceplateComplexInterfaceProperty;

    explicit CRDFFacePlateComplexInterfaceProperty(Hmi::CSimpleHmiPtr<Entity> entity = Hmi::Make<Entity>()) noexcept
        : m_entity(std::move(entity))
    {
    }

    const Hmi::CSimpleHmiPtr<Entity>& GetEntity() const noexcept { return m_entity; }

    CfResult GetTagTypeOrigin(tagCFSREF** pTagTypeOrigin) noexcept override;

private:
    Hmi::CSimpleHmiPtr<Entity> m_entity;
};

} // namespace HmiGfx
