#pragma once

#include "file/catalogfile.h"
#include "hmi/screens.h"

namespace HmiGfx {

class CRdfFwFileScreen final : public CatalogFile<CScreenCatalog> {
public:
    /// Adds the host's screen to the catalog.
    CfResult SetScreen(IHmiScreen& screen);
    /// Builds what the catalog holds in the host's screen.
    CfResult GetScreen(IHmiConfigReader* pConfigReader, IHmiTypeRepository* pTypeRepository, IHmiScreen& screen);

private:
    const FileKind& Kind() const noexcept override { return fileKinds::kScreen; }
};

} // namespace HmiGfx
