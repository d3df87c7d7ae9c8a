#pragma once

#include "model/script/jobssubcatalog.h"
#include "rdf/stream/filekinds.h"
#include "rdf/stream/rdffwfilebase.h"

namespace HmiGfx {

class CRdfFwFileVantorJobs final : public CRdfFwFileBase {
public:
    CVantorJobsSubcatalog& GetCatalog() noexcept { return m_catalog; }

private:
    const FileKind& Kind() const noexcept override { return fileKinds::kJobs; }
    void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override;
    bool NeedToWrite() const override;
    void OnRegisterCatalogs() override;
    CfResult WriteData() override;

    CVantorJobsSubcatalog m_catalog;
};

} // namespace HmiGfx
