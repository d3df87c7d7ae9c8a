#pragma once

#include "model/faceplate/faceplateproperty.h"

namespace HmiGfx {

/// The properties of a faceplate type. A property's index is its position, counted from 0.
class CFacePlateInterfacesCatalog {
public:
    const ObjectList<CRDFFacePlateProperty>& GetProperties() const noexcept { return m_properties; }
    /// Null past the end.
    Hmi::CSimpleHmiPtr<CRDFFacePlateProperty> GetFacePlatePropertyByIndex(std::uint32_t index) const noexcept
    {
        return m_properties.At(index);
    }

    void AddFacePlateProperty(CRdfTarv20DcsFaceplateProperty entity);
    /// `index` is 0 after a failure.
    CfResult AddFacePlateProperty(IGfxRDFFacePlateProperty** ppPropertyDescription, std::uint32_t& index);

private:
    ObjectList<CRDFFacePlateProperty> m_properties;
};

} // namespace HmiGfx
