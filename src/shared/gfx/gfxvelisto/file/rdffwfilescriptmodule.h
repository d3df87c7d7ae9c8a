/*
 * Declares the script module file, which keeps its modules in a catalog of its own.
 * GetScriptModules exposes that same catalog, so callers fill it before a write and find the
 * modules in it after a read.
 */
#pragma once

#include "model/script/scriptmodulescatalog.h"
#include "rdf/stream/filekinds.h"
#include "rdf/stream/rdffwfilebase.h"

namespace HmiGfx {

class CRdfFwFileScriptModule final : public CRdfFwFileBase {
public:
    CTarv20ScriptModulesCatalog& GetScriptModules() noexcept { return m_catalog; }

private:
    const FileKind& Kind() const noexcept override { return fileKinds::kScriptModule; }
    void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override;
    bool NeedToWrite() const override;
    void OnRegisterCatalogs() override;
    CfResult WriteData() override;

    CTarv20ScriptModulesCatalog m_catalog{/*normaliseExport=*/false};
};

} // namespace HmiGfx
