#pragma once

#include "model/faceplate/interfacescatalog.h"
#include "model/screen/screencatalog.h"

namespace HmiGfx {

/// All that one faceplate type holds, of which it writes the items and the properties.
class CFacePlateTypeCatalog final : public CScreenCatalog {
public:
    void RegisterCatalogs(CRdfFwFileBase& file) const override;
    CfResult WriteData(CRdfFwFileBase& file) override;
    bool HasData() const noexcept override;
    void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override;

    CFacePlateInterfacesCatalog Interfaces;

private:
    /// The screen catalog's check, which also holds the links of the properties to the items against it.
    CfResult CheckElementIds(const Trace::Operation& operation) const;
    bool HasItems() const noexcept { return !Items.empty(); }
    bool HasProperties() const noexcept { return !Interfaces.GetProperties().empty(); }
};

} // namespace HmiGfx
