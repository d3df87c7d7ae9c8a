#pragma once

#include "model/faceplate/propertyparts.h"

namespace HmiGfx {

class CRDFFacePlateProperty final : public CCfObject<IGfxRDFFacePlateProperty> {
public:
    CRDFFacePlateProperty() noexcept = default;
    explicit CRDFFacePlateProperty(CRdfTarv20DcsFaceplateProperty entity);

    /// Its type and its parts are those of the last `PrepareWrite`.
    const CRdfTarv20DcsFaceplateProperty& GetEntity() const noexcept { return m_entity; }
    void PrepareWrite();

    CfResult SetPropertyID(std::uint32_t propertyId) noexcept override;
    CfResult SetParentInterfaceProperty(std::uint32_t parentPropertyId) noexcept override;
    CfResult SetSimpleInterfaceProperty(IGfxRDFFacePlateSimpleInterfaceProperty* pInterfaceProperty) noexcept override;
    CfResult SetComplexInterfaceProperty(const tagCFSREF* pTagTypeOrigin) noexcept override;
    CfResult SetInterfacePropertyName(CFSTR name) noexcept override;
    CfResult GetPropertyID(std::uint32_t* pPropertyID) noexcept override;
    CfResult GetParentInterfaceProperty(std::uint32_t* pParentPropertyID) noexcept override;
    CfResult GetInterfacePropertyName(CFSTR* pName) noexcept override;
    CfResult GetFacePlatePropertyType(std::uint32_t* pType) noexcept override;
    CfResult AddInterfacePropertyLink(std::uint32_t linkedObject, std::uint32_t linkedProperty) noexcept override;
    CfResult
    GetSimpleInterfaceProperty(std::uint8_t create,
                               IGfxRDFFacePlateSimpleInterfaceProperty** ppInterfaceProperty) noexcept override;
    CfResult
    GetComplexInterfaceProperty(std::uint8_t create,
                                IGfxRDFFacePlateComplexInterfaceProperty** ppInterfaceProperty) noexcept override;

private:
    CRdfTarv20DcsFaceplateProperty m_entity;
    Hmi::CSimpleHmiPtr<CRDFFacePlateSimpleInterfaceProperty> m_pSimpleInterfaceProperty;
    Hmi::CSimpleHmiPtr<CRDFFacePlateComplexInterfaceProperty> m_pComplexInterfaceProperty;
};

} // namespace HmiGfx
