#pragma once

#include "model/faceplate/interfacescatalog.h"
#include "model/screen/screencatalog.h"

namespace HmiGfx {

/// All that one faceplate type holds, of which it writes the items and the properties.
class CFacePlateTypeCatalog final : public CScreenCatalog {
public:
    CFacePlateTypeCatalog() : CScreenCatalog(ElementLedger::Written::Items) {}

    void RegisterCatalogs(CRdfFwFileBase& file) const override;
    /// Holds to the checks only what it writes: its items, and the links of its properties to them. A write that
    /// passes them says, in a record of level 2, which kinds of what it holds it leaves out.
    CfResult BeginWrite() override;
    CfResult WriteData(CRdfFwFileBase& file) override;
    bool HasData() const noexcept override;
    void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override;

    CFacePlateInterfacesCatalog Interfaces;

private:
    /// Files the properties of the read, which may come before the items that they link to, once it knows
    /// which of their links to drop.
    void FinishRead() override;
    /// A level-2 record of the kinds that it holds and does not write, if any.
    void RecordLeftOut() const;
    /// Fails, with a record for each, when a link of a property that is written names a left id.
    CfResult CheckLinksForLeftIds(const Trace::Operation& operation) const;
    bool HasItems() const noexcept { return !Items.empty(); }
    bool HasProperties() const noexcept { return !Interfaces.GetProperties().empty(); }
};

} // namespace HmiGfx
