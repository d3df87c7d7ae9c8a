#include "model/faceplate/faceplatetypecatalog.h"

#include "rdf/catalog/writers.h"

namespace HmiGfx {
namespace {

constexpr const char* kLink = "faceplate property link";

} // namespace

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
    for (const auto& property : Interfaces.GetProperties())
        property->PrepareWrite();
    RETURN_IF_FAILED(CheckElementIds(THIS_OPERATION));
    RETURN_IF_FAILED(CheckScreenType(THIS_OPERATION));
    RETURN_IF_FAILED(WriteItems(file));
    return file.WriteDataPtrCollectionToRdf<CRdfTarv20DcsFaceplateInterfacesWriter>(
        Interfaces.GetProperties().Entities());
}

CfResult CFacePlateTypeCatalog::CheckElementIds(const Trace::Operation& operation) const
{
    ElementIdCheck check(operation, Items, Parts, Renumbered(), ElementIdCheck::Written::Items);
    if (!check.HasLeftIds())
        return check.Result();
    using Type = CRdfTarv20DcsFaceplatePropertyType;
    for (const CRdfTarv20DcsFaceplateProperty* property : Interfaces.GetProperties().Entities()) {
        if (property->FacePlatePropertyType != Type::HMI_DCS_FACEPLATE_SIMPLE_INTERFACE_PROPERTY ||
            !property->SimpleInterfaceProperty)
            continue;
        for (const auto& link : property->SimpleInterfaceProperty->InterfacePropertyLinks)
            check.Names(link.LinkedObject, LEFT_ID_RECORD("faceplate property %6 still links its property %7 to %4"),
                        property->PropertyID, link.LinkedProperty);
    }
    return check.Result();
}

bool CFacePlateTypeCatalog::HasData() const noexcept
{
    return HasItems() || HasProperties();
}

void CFacePlateTypeCatalog::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    if (auto* property = EntityOf<CRdfTarv20DcsFaceplateInterfacesCatalog>(id, entity))
        m_arrivingProperties.push_back(std::move(*property));
    else if (auto* item = EntityOf<CRdfTarv20DcsFaceplateScreenItemsCatalog>(id, entity))
        FileRead(std::move(*item));
    else
        CScreenCatalog::OnDataItem(id, entity);
}

void CFacePlateTypeCatalog::BeginRead() noexcept
{
    CScreenCatalog::BeginRead();
    m_arrivingProperties.clear();
}

void CFacePlateTypeCatalog::EndRead()
{
    CScreenCatalog::EndRead();
    for (CRdfTarv20DcsFaceplateProperty& property : m_arrivingProperties) {
        if (const auto& part = property.SimpleInterfaceProperty)
            std::erase_if(part->InterfacePropertyLinks, [this](const auto& link) {
                return DropsLeftId(link.LinkedObject, kLink) ||
                       (NamesDropped(link.LinkedObject) && DroppedWith(link.LinkedObject, kLink));
            });
        Interfaces.AddFacePlateProperty(std::move(property));
    }
    m_arrivingProperties.clear();
}

} // namespace HmiGfx
