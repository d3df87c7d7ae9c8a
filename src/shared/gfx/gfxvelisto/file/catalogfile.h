/*
 * Connects the stream base class to a catalog: data items, the begin and end of a read or write,
 * registration and writing are all forwarded to the catalog member. A concrete file kind supplies
 * its Kind and overrides a hook where it has data of its own.
 */
#pragma once

#include "model/screen/screencatalog.h"
#include "rdf/stream/filekinds.h"

namespace HmiGfx {

/// A file kind that leaves reading and writing to its `Catalog`, a screen catalog or one that extends it.
template <class Catalog>
class CatalogFile : public CRdfFwFileBase {
public:
    Catalog& GetCatalog() noexcept { return m_catalog; }
    CTarv20ScriptModulesCatalog& GetScriptModules() noexcept { return m_catalog.ScriptModules; }

protected:
    void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override
    {
        // The catalog comes first, so the base sees the entity as the catalog has left it.
        m_catalog.OnDataItem(id, entity);
        CRdfFwFileBase::OnDataItem(id, entity);
    }

    void OnReadBegin() noexcept override { m_catalog.BeginRead(); }
    void OnReadEnd() override { m_catalog.EndRead(); }

    CfResult BeginWrite() override { return m_catalog.BeginWrite(); }
    void EndWrite() noexcept override { m_catalog.EndWrite(); }
    bool NeedToWrite() const override { return m_catalog.HasData(); }
    void OnRegisterCatalogs() override { m_catalog.RegisterCatalogs(*this); }
    CfResult WriteData() override { return m_catalog.WriteData(*this); }

private:
    Catalog m_catalog;
};

} // namespace HmiGfx
