#pragma once

#include "hmi/styles.h"
#include "rdf/entity/styles.h"
#include "rdf/stream/filekinds.h"
#include "rdf/stream/rdffwfilebase.h"

/// A host's style on its way to or from a blob. It serves one read or one write.
class CRdfFwFileStyle final : public CRdfFwFileBase {
public:
    CfResult SetStyle(HmiGfx::IHmiStyle& style);
    /// Succeeds, and does nothing, for a style that cannot be written to.
    CfResult GetStyle(HmiGfx::IHmiStyle& style) const;

private:
    const FileKind& Kind() const noexcept override { return fileKinds::kStyle; }
    void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override;
    bool NeedToWrite() const override;
    void OnRegisterCatalogs() override;
    CfResult WriteData() override;

    std::vector<CRdfTarv20StylesData> m_stylesDatas;
};
