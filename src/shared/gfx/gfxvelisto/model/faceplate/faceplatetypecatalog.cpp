#include "model/faceplate/faceplatetypecatalog.h"

#include "rdf/catalog/writers.h"

namespace HmiGfx {

void CFacePlateTypeCatalog::RegisterCatalogs(CRdfFwFileBase& file) const
{
    file.RegisterCatalog<CRdfTarv20DcsFaceplateTypeCatalog>();
    if (HasItems())
        file.RegisterCatalog<CRdfTarv20DcsFaceplateScreenItemsCatalog>();
    if (HasProperties())
        file.RegisterCatalog<CRdfTarv20DcsFaceplateInterfacesCatalog>();
    // The items go into a screen's catalog; the version of the faceplate's own has no place for names.
    if (HasItems()) {
        file.RegisterCatalog<CRdfTarv20ScreenCatalog>();
        file.RegisterCatalog<CRdfTarv20ScreenItemsCatalog>();
    }
}

CfResult CFacePlateTypeCatalog::WriteData(CRdfFwFileBase& file)
{
    RETURN_IF_FAILED(WriteItems(file));
    for (const auto& property : Interfaces.GetProperties())
        property->PrepareWrite();
    return file.WriteDataPtrCollectionToRdf<CRdfTarv20DcsFaceplateInterfacesWriter>(
        Interfaces.GetProperties().Entities());
}

bool CFacePlateTypeCatalog::HasData() const noexcept
{
    return HasItems() || HasProperties();
}

void CFacePlateTypeCatalog::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    if (auto* property = EntityOf<CRdfTarv20DcsFaceplateInterfacesCatalog>(id, entity))
        Interfaces.AddFacePlateProperty(std::move(*property));
    else if (auto* item = EntityOf<CRdfTarv20DcsFaceplateScreenItemsCatalog>(id, entity))
        Ignore(Items.Add(std::move(*item)));
    else
        CScreenCatalog::OnDataItem(id, entity);
}

} // namespace HmiGfx
