#pragma once

#include "model/faceplate/faceplateproperty.h"

#include <map>

namespace HmiGfx {

/// The properties of a faceplate type. A property's index is its position, counted from 0.
class CFacePlateInterfacesCatalog {
public:
    using Pointer = Hmi::CSimpleHmiPtr<CRDFFacePlateProperty>;

    const ObjectList<CRDFFacePlateProperty>& GetProperties() const noexcept { return m_properties; }
    /// Null past the end.
    Pointer GetFacePlatePropertyByIndex(std::uint32_t index) noexcept;

    void AddFacePlateProperty(CRdfTarv20DcsFaceplateProperty entity);
    /// `index` is 0 after a failure.
    CfResult AddFacePlateProperty(IGfxRDFFacePlateProperty** ppPropertyDescription, std::uint32_t& index);

private:
    using ByIndex = std::map<std::uint32_t, Pointer>;

    std::uint32_t AddPropertyToList(const Pointer& property);

    // Each holds a reference of its own, which a caller sees in a property's count.
    ObjectList<CRDFFacePlateProperty> m_properties;
    ByIndex m_propertiesByIndex;
    Pointer m_cached; ///< the one that was added or asked for last
    std::uint32_t m_cachedIndex = 0;
};

} // namespace HmiGfx
