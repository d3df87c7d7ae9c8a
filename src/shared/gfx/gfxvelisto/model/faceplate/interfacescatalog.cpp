#include "model/faceplate/interfacescatalog.h"

namespace HmiGfx {

CFacePlateInterfacesCatalog::Pointer
CFacePlateInterfacesCatalog::GetFacePlatePropertyByIndex(std::uint32_t index) noexcept
{
    if (m_cached == nullptr || m_cachedIndex != index) {
        m_cached = FindIn(m_propertiesByIndex, index);
        m_cachedIndex = index;
    }
    return m_cached;
}

std::uint32_t CFacePlateInterfacesCatalog::AddPropertyToList(const Pointer& property)
{
    const auto index = static_cast<std::uint32_t>(m_properties.size());
    // The entry of the map is made first, so that nothing can fail once the property is in.
    ByIndex entry{{index, property}};
    m_properties.Add(property);
    m_propertiesByIndex.merge(entry);
    m_cached = property;
    return m_cachedIndex = index;
}

void CFacePlateInterfacesCatalog::AddFacePlateProperty(CRdfTarv20DcsFaceplateProperty entity)
{
    AddPropertyToList(Hmi::Make<CRDFFacePlateProperty>(std::move(entity)));
}

CfResult CFacePlateInterfacesCatalog::AddFacePlateProperty(IGfxRDFFacePlateProperty** ppPropertyDescription,
                                                           std::uint32_t& index)
{
    index = 0;
    REQUIRE(nullptr != ppPropertyDescription, CF_R_INVALID_ARGUMENTS);
    const auto file = [&](const Pointer& property) { index = AddPropertyToList(property); };
    const CfResult result =
        AddChild<CRDFFacePlateProperty>(ppPropertyDescription, Hmi::Make<CRDFFacePlateProperty>, file);
    return Trace::Report(Trace::Operation::Named("HmiGfx::CFacePlateInterfacesCatalog::AddPropertyToList"),
                         "%1: failed because pProperty is nullptr", result);
}

} // namespace HmiGfx
