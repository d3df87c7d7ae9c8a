#include "file/rdffwfilevantorjobs.h"

#include "rdf/catalog/writers.h"

namespace HmiGfx {

void CRdfFwFileVantorJobs::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    if (auto* job = EntityOf<CRdfVantorJobsCatalog>(id, entity))
        m_catalog.LoadJob(std::move(*job));
    else
        Trace::UnexpectedData(THIS_OPERATION, id.CatalogId);
}

bool CRdfFwFileVantorJobs::NeedToWrite() const
{
    return !m_catalog.GetJobs().empty();
}

void CRdfFwFileVantorJobs::OnRegisterCatalogs()
{
    RegisterCatalog<CRdfVantorJobsModuleCatalog>();
    RegisterCatalog<CRdfVantorJobsCatalog>();
}

CfResult CRdfFwFileVantorJobs::WriteData()
{
    for (const auto& job : m_catalog.GetJobs())
        job->CommitToRdfJob();
    return WriteDataPtrCollectionToRdf<CRdfVantorJobsWriter>(m_catalog.GetJobs().Entities());
}

} // namespace HmiGfx
