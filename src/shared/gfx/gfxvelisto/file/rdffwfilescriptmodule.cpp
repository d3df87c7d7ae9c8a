/*
 * Reads and writes files of script modules: entities of the one expected catalog are moved into
 * m_catalog, and others are traced as unexpected.
 */
#include "file/rdffwfilescriptmodule.h"

#include "rdf/catalog/writers.h"

namespace HmiGfx {

void CRdfFwFileScriptModule::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    if (auto* module = EntityOf<CRdfVantorScriptModulesCatalog>(id, entity))
        m_catalog.AddScriptModule(std::move(*module));
    else
        Trace::UnexpectedData(THIS_OPERATION, id.CatalogId);
}

bool CRdfFwFileScriptModule::NeedToWrite() const
{
    return !m_catalog.IsEmpty();
}

void CRdfFwFileScriptModule::OnRegisterCatalogs()
{
    RegisterCatalog<CRdfVantorScriptModulesCatalog>();
}

CfResult CRdfFwFileScriptModule::WriteData()
{
    // Must come before the modules are fetched, as the write takes them in their prepared state.
    m_catalog.PrepareWrite();
    return WriteDataPtrCollectionToRdf<CRdfVantorScriptModulesWriter>(m_catalog.GetModules().Entities());
}

} // namespace HmiGfx
