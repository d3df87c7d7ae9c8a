#include "model/faceplate/faceplatetypecatalog.h"

#include "rdf/catalog/writers.h"

namespace HmiGfx {
namespace {

/// A write's checks run before its passes, but belong to the write.
constexpr auto kWriteData = Trace::Operation::Named("HmiGfx::CFacePlateTypeCatalog::WriteData");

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

CfResult CFacePlateTypeCatalog::BeginWrite()
{
    for (const auto& property : Interfaces.GetProperties())
        property->PrepareWrite();
    // Every check runs, so that a write that fails says all that it would have to mend.
    const CfResult result = Trace::Report(
        kWriteData,
        FirstFailure({CheckSharedIds(kWriteData), CheckLinksForLeftIds(kWriteData), CheckScreenType(kWriteData)}));
    if (Succeeded(result))
        RecordLeftOut();
    return result;
}

void CFacePlateTypeCatalog::RecordLeftOut() const
{
    const std::pair<const char*, bool> kinds[] = {
        {"parts", !Parts.empty()},
        {"event records", !Events.GetRecords().empty()},
        {"dynamic records", !Dynamics.GetRecords().empty()},
        {"script modules", !ScriptModules.IsEmpty()},
        {"function lists", !FunctionLists.IsEmpty()},
        {"function calls", !FunctionCalls.IsEmpty()},
        {"local tags", !GetLocalTags().empty()},
        {"value converters", !GetValueConverters().empty()},
        {"resources", !Resources.IsEmpty()},
    };
    std::string held;
    for (const auto& [name, holds] : kinds) {
        if (holds)
            held.append(held.empty() ? "" : ", ").append(name);
    }
    if (!held.empty())
        Trace::Write(Trace::kFailure,
                     "%1: A faceplate type writes only its screen items and properties, and leaves out its %2",
                     kWriteData, held.c_str());
}

CfResult CFacePlateTypeCatalog::WriteData(CRdfFwFileBase& file)
{
    RETURN_IF_FAILED(WriteItems(file));
    return file.WriteDataPtrCollectionToRdf<CRdfTarv20DcsFaceplateInterfacesWriter>(
        Interfaces.GetProperties().Entities());
}

CfResult CFacePlateTypeCatalog::CheckLinksForLeftIds(const Trace::Operation& operation) const
{
    if (Ledger().IsUntouched())
        return CF_SUCCESS;
    bool refused = false;
    using Type = CRdfTarv20DcsFaceplatePropertyType;
    for (const CRdfTarv20DcsFaceplateProperty* property : Interfaces.GetProperties().Entities()) {
        if (property->FacePlatePropertyType != Type::HMI_DCS_FACEPLATE_SIMPLE_INTERFACE_PROPERTY ||
            !property->SimpleInterfaceProperty)
            continue;
        for (const auto& link : property->SimpleInterfaceProperty->InterfacePropertyLinks)
            refused = AnyName(link, property->PropertyID,
                              [&](const ElementName& name) { return RefusesLeftId(operation, name); }) ||
                      refused;
    }
    return refused ? CF_R_FAILED : CF_SUCCESS;
}

bool CFacePlateTypeCatalog::HasData() const noexcept
{
    return HasItems() || HasProperties();
}

void CFacePlateTypeCatalog::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    if (auto* property = EntityOf<CRdfTarv20DcsFaceplateInterfacesCatalog>(id, entity))
        Session().properties.push_back(std::move(*property));
    else if (auto* item = EntityOf<CRdfTarv20DcsFaceplateScreenItemsCatalog>(id, entity))
        FileRead(std::move(*item));
    else
        CScreenCatalog::OnDataItem(id, entity);
}

void CFacePlateTypeCatalog::FinishRead()
{
    CScreenCatalog::FinishRead();
    const auto drops = [this](const ElementName& name) {
        return (!Ledger().IsUntouched() && DropsLeftId(name)) || DropsWithDropped(name);
    };
    auto& properties = Session().properties;
    for (CRdfTarv20DcsFaceplateProperty& property : properties) {
        if (const auto& part = property.SimpleInterfaceProperty)
            std::erase_if(part->InterfacePropertyLinks,
                          [&](const auto& link) { return AnyName(link, property.PropertyID, drops); });
        Interfaces.AddFacePlateProperty(std::move(property));
    }
}

} // namespace HmiGfx
