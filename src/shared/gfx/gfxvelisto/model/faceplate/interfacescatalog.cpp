#include "model/faceplate/interfacescatalog.h"

namespace HmiGfx {

void CFacePlateInterfacesCatalog::AddFacePlateProperty(CRdfTarv20DcsFaceplateProperty entity)
{
    m_properties.Add(Hmi::Make<CRDFFacePlateProperty>(std::move(entity)));
}

CfResult CFacePlateInterfacesCatalog::AddFacePlateProperty(IGfxRDFFacePlateProperty** ppPropertyDescription,
                                                           std::uint32_t& index)
{
    index = 0;
    REQUIRE(nullptr != ppPropertyDescription, CF_R_INVALID_ARGUMENTS);
    const CfResult result = AddChild(ppPropertyDescription, Hmi::Make<CRDFFacePlateProperty>, m_properties);
    if (Succeeded(result))
        index = static_cast<std::uint32_t>(m_properties.size() - 1);
    return Trace::Report(Trace::Operation::Named("HmiGfx::CFacePlateInterfacesCatalog::AddPropertyToList"),
                         "%1: failed because pProperty is nullptr", result);
}

} // namespace HmiGfx
