#include "model/screen/screencatalog.h"

#include "gfxvelisto/screen.h"
#include "rdf/catalog/writers.h"
#include "support/values.h"

namespace HmiGfx {
namespace {

/// What a read drops is the file's business, which reaches the catalog through this.
constexpr auto kOnDataItem = Trace::Operation::Named("HmiGfx::CScreenCatalog::OnDataItem");

template <class Catalog>
void RegisterUnlessEmpty(CRdfFwFileBase& file, const auto& content)
{
    if (!content.empty())
        file.RegisterCatalog<Catalog>();
}

/// Of a catalog or a list of objects.
template <class Writer>
CfResult WriteUnlessEmpty(CRdfFwFileBase& file, const auto& content)
{
    return content.empty() ? CF_SUCCESS : file.WriteDataPtrCollectionToRdf<Writer>(content.Entities());
}

CfResult ItemNotFound(const Trace::Operation& operation) noexcept
{
    Trace::Write(Trace::kFailure, "%1: failed to set the property because the item could not be found", operation);
    return CF_R_INVALID_ARGUMENTS;
}

} // namespace

// Reading

void CScreenCatalog::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    if (auto* item = EntityOf<CRdfTarv20ScreenItemsCatalog>(id, entity)) {
        if (!DropsScreenType(*item))
            FileRead(std::move(*item));
    } else if (auto* part = EntityOf<CRdfTarv20ScreenItemPartsCatalog>(id, entity))
        FileRead(std::move(*part));
    else if (auto* event = EntityOf<CRdfTarv20ScreenEventsCatalog>(id, entity)) {
        if (!DropsLeftId(event->ScreenElementId, "screen event record"))
            Events.AddScreenItemEvent(std::move(*event));
    } else if (auto* dynamic = EntityOf<CRdfTarv20ScreenDynamicsCatalog>(id, entity)) {
        const auto& link = dynamic->PropertyLinkDynamic;
        const bool isLink = link && dynamic->DynamicType == CRdfTarv20ScreenDynamicType::PROPERTY_LINK_DYNAMIC;
        if (!DropsLeftId(dynamic->ScreenElementId, "screen dynamic record") &&
            !(isLink && DropsLeftId(link->SourceScreenElementId, "screen dynamic record")))
            Dynamics.AddScreenItemDynamic(std::move(*dynamic));
    } else if (auto* module = EntityOf<CRdfTarv20ScriptModulesCatalog>(id, entity))
        ScriptModules.AddScriptModule(std::move(*module));
    else if (auto* list = EntityOf<CRdfTarv20FunctionListsCatalog>(id, entity)) {
        if (FunctionLists.Contains(list->Id))
            DroppedUsedId("list", list->Id);
        else
            FunctionLists.AddFunctionList(std::move(*list));
    } else if (auto* call = EntityOf<CRdfTarv20FunctionCallsCatalog>(id, entity)) {
        const std::uint32_t callId = call->Id;
        if (!FunctionCalls.AddFunctionCall(std::move(*call)))
            DroppedUsedId("call", callId);
    } else if (auto* tags = EntityOf<CRdfTarv20LocalTagsCatalog>(id, entity))
        CopyLocalTags(*tags);
    else if (auto* converter = EntityOf<CRdfTarv20ValueConverterCatalogCatalog>(id, entity))
        AddValueConverter(std::move(*converter));
    else if (!Resources.OnDataItem(id, entity))
        Trace::UnexpectedData(THIS_OPERATION, id.CatalogId);
}

void CScreenCatalog::FileRead(CRdfTarv20ScreenItem&& item)
{
    // The items themselves refuse an id that one of them was filed under.
    const std::uint32_t elementId = item.ElementId;
    if (Parts.FindEntity(elementId) != nullptr || m_renumbered->Contains(elementId) ||
        Items.Add(std::move(item)) != CF_SUCCESS)
        Trace::Write(Trace::kFailure, "%1: Dropped a screen item of type %2 whose element id %3 is in use", kOnDataItem,
                     static_cast<std::uint32_t>(item.Type), elementId);
}

void CScreenCatalog::FileRead(CRdfTarv20ScreenItemPart&& part)
{
    const std::uint32_t elementId = part.Description.ElementId;
    if (DropsLeftId(part.ParentItem, "screen item part"))
        return;
    if (Items.FindEntity(elementId) != nullptr || m_renumbered->Contains(elementId) ||
        Parts.Add(std::move(part)) != CF_SUCCESS)
        Trace::Write(Trace::kFailure, "%1: Dropped a screen item part of type %2 whose element id %3 is in use",
                     kOnDataItem, static_cast<std::uint32_t>(part.Description.Type), elementId);
}

bool CScreenCatalog::DropsScreenType(const CRdfTarv20ScreenItem& item) const noexcept
{
    if (item.Type != kScreenTypeId || Items.ScreenTypedCount() == 0 || IsInUse(item.ElementId))
        return false;
    static constexpr const char* kDropped =
        "%1: Dropped a screen item of the screen's type %2 with the element id %3, beside the screen";
    Trace::Write(Trace::kFailure, kDropped, kOnDataItem, kScreenTypeId, item.ElementId);
    return true;
}

void CScreenCatalog::DroppedUsedId(const char* kind, std::uint32_t id) noexcept
{
    Trace::Write(Trace::kFailure, "%1: Dropped a function %2 whose id %3 is in use", kOnDataItem, kind, id);
}

bool CScreenCatalog::Dropped(std::uint32_t elementId, const char* kind) noexcept
{
    Trace::Write(Trace::kFailure, "%1: Dropped a %2 that names the element id %3, which a renumbered element has left",
                 kOnDataItem, kind, elementId);
    return true;
}

void CScreenCatalog::CopyLocalTags(const CRdfTarv20LocalTagsData& data)
{
    m_localTags.LocalTags.insert(m_localTags.LocalTags.end(), data.LocalTags.begin(), data.LocalTags.end());
}

// Writing

bool CScreenCatalog::HasData() const noexcept
{
    return HasSubcatalogData() || !Resources.IsEmpty();
}

bool CScreenCatalog::HasSubcatalogData() const noexcept
{
    return !(Items.empty() && Parts.empty() && Events.GetRecords().empty() && Dynamics.GetRecords().empty() &&
             ScriptModules.IsEmpty() && FunctionLists.IsEmpty() && FunctionCalls.IsEmpty() && GetLocalTags().empty() &&
             m_valueConverters.empty());
}

void CScreenCatalog::RegisterCatalogs(CRdfFwFileBase& file) const
{
    if (HasSubcatalogData())
        file.RegisterCatalog<CRdfTarv20ScreenCatalog>();
    RegisterUnlessEmpty<CRdfTarv20ScreenItemsCatalog>(file, Items);
    RegisterUnlessEmpty<CRdfTarv20ScreenItemPartsCatalog>(file, Parts);
    RegisterUnlessEmpty<CRdfTarv20ScreenEventsCatalog>(file, Events.GetRecords());
    RegisterUnlessEmpty<CRdfTarv20ScreenDynamicsCatalog>(file, Dynamics.GetRecords());
    RegisterUnlessEmpty<CRdfTarv20ScriptModulesCatalog>(file, ScriptModules.GetModules());
    RegisterUnlessEmpty<CRdfTarv20FunctionListsCatalog>(file, FunctionLists.GetLists());
    RegisterUnlessEmpty<CRdfTarv20FunctionCallsCatalog>(file, FunctionCalls.GetCalls());
    RegisterUnlessEmpty<CRdfTarv20LocalTagsCatalog>(file, GetLocalTags());
    RegisterUnlessEmpty<CRdfTarv20ValueConverterCatalogCatalog>(file, m_valueConverters);
    Resources.RegisterCatalogs(file);
}

ElementIdCheck CScreenCatalog::CheckElementIds(const Trace::Operation& operation) const
{
    ElementIdCheck check(operation, Items, Parts, *m_renumbered);
    if (!check.HasLeftIds())
        return check;
    for (const CRdfTarv20ScreenItemPart* part : Parts.Entities())
        check.Names(part->ParentItem, LEFT_ID_RECORD("screen item part %6 still names %4 as its parent item"),
                    part->Description.ElementId);
    for (const CRdfTarv20ScreenEventRecord* event : Events.GetRecords().Entities())
        check.Names(event->ScreenElementId,
                    LEFT_ID_RECORD("the event record of event %6 on property %7 still names %4"), event->ScreenEventId,
                    event->PropertyId);
    for (const CRdfTarv20ScreenDynamicRecord* dynamic : Dynamics.GetRecords().Entities()) {
        check.Names(dynamic->ScreenElementId, LEFT_ID_RECORD("a dynamic record on property %6 still names %4"),
                    dynamic->PropertyId);
        if (const auto& link = dynamic->PropertyLinkDynamic;
            link && dynamic->DynamicType == CRdfTarv20ScreenDynamicType::PROPERTY_LINK_DYNAMIC)
            check.Names(link->SourceScreenElementId,
                        LEFT_ID_RECORD("the property link on element %6, property %7 still names %4 as its source"),
                        dynamic->ScreenElementId, dynamic->PropertyId);
    }
    return check;
}

CfResult CScreenCatalog::CheckScreenType(const Trace::Operation& operation) const
{
    if (Items.ScreenTypedCount() < 2)
        return CF_SUCCESS;
    const CRdfTarv20ScreenItem* screen = nullptr;
    for (const CRdfTarv20ScreenItem* item : Items.Entities()) {
        if (item->Type != kScreenTypeId)
            continue;
        if (screen == nullptr)
            screen = item;
        else
            Trace::Write(Trace::kFailure, "%1: Two screen items have the screen's type %2: the items %3 and %4",
                         operation, kScreenTypeId, screen->ElementId, item->ElementId);
    }
    return CF_R_FAILED;
}

CfResult CScreenCatalog::CheckFunctionIds(const Trace::Operation& operation) const
{
    const CfResult lists = FunctionLists.CheckIds(operation);
    const CfResult calls = FunctionCalls.CheckIds(operation);
    return Failed(lists) ? lists : calls;
}

CfResult CScreenCatalog::WriteData(CRdfFwFileBase& file)
{
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, CheckElementIds(THIS_OPERATION).Result()));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, CheckScreenType(THIS_OPERATION)));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, CheckFunctionIds(THIS_OPERATION)));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, WriteObjects(file)));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, WriteResources(file)));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, WriteLocalTags(file)));
    return Trace::Report(THIS_OPERATION, WriteValueConverters(file));
}

CfResult CScreenCatalog::WriteItems(CRdfFwFileBase& file) const
{
    return WriteUnlessEmpty<CRdfTarv20ScreenItemsWriter>(file, Items);
}

CfResult CScreenCatalog::WriteItemParts(CRdfFwFileBase& file) const
{
    return WriteUnlessEmpty<CRdfTarv20ScreenItemPartsWriter>(file, Parts);
}

CfResult CScreenCatalog::WriteObjects(CRdfFwFileBase& file)
{
    ScriptModules.PrepareWrite();
    FunctionCalls.PrepareWrite();
    RETURN_IF_FAILED(WriteItems(file));
    RETURN_IF_FAILED(WriteItemParts(file));
    RETURN_IF_FAILED(WriteUnlessEmpty<CRdfTarv20ScreenEventsWriter>(file, Events.GetRecords()));
    RETURN_IF_FAILED(WriteUnlessEmpty<CRdfTarv20ScreenDynamicsWriter>(file, Dynamics.GetRecords()));
    RETURN_IF_FAILED(WriteUnlessEmpty<CRdfTarv20ScriptModulesWriter>(file, ScriptModules.GetModules()));
    RETURN_IF_FAILED(WriteUnlessEmpty<CRdfTarv20FunctionListsWriter>(file, FunctionLists.GetLists()));
    return WriteUnlessEmpty<CRdfTarv20FunctionCallsWriter>(file, FunctionCalls.GetCalls());
}

CfResult CScreenCatalog::WriteResources(CRdfFwFileBase& file) const
{
    return Trace::Report(THIS_OPERATION, Resources.WriteResources(file));
}

CfResult CScreenCatalog::WriteLocalTags(CRdfFwFileBase& file) const
{
    if (GetLocalTags().empty())
        return CF_SUCCESS;
    return Trace::Report(THIS_OPERATION, file.WriteDataCollectionToRdfDirect<CRdfTarv20LocalTagsWriter>(m_localTags));
}

CfResult CScreenCatalog::WriteValueConverters(CRdfFwFileBase& file) const
{
    if (m_valueConverters.empty())
        return CF_SUCCESS;
    const auto pointers = m_valueConverters | std::views::transform([](const auto& converter) { return &converter; });
    return Trace::Report(THIS_OPERATION,
                         file.WriteDataPtrCollectionToRdf<CRdfTarv20ValueConverterCatalogWriter>(pointers));
}

// Items and parts

bool CScreenCatalog::IsInUse(std::uint32_t elementId) const noexcept
{
    return Items.FindEntity(elementId) != nullptr || Parts.FindEntity(elementId) != nullptr ||
           m_renumbered->Contains(elementId);
}

bool CScreenCatalog::IsLeft(std::uint32_t elementId) const noexcept
{
    if (m_renumbered->Contains(elementId))
        return false;
    if (const auto* item = Items.FindEntity(elementId))
        return item->ElementId != elementId;
    const auto* part = Parts.FindEntity(elementId);
    return part != nullptr && part->Description.ElementId != elementId;
}

std::uint32_t CScreenCatalog::NextFreeId() const noexcept
{
    std::uint32_t elementId = m_elementIdCounter + 1;
    while (elementId == 0 || IsInUse(elementId))
        ++elementId;
    return elementId;
}

CfResult CScreenCatalog::AddScreenItem(std::uint32_t typeId, std::uint32_t& elementId)
{
    const bool isScreen = typeId == kScreenTypeId;
    const std::uint32_t assigned = isScreen ? 0 : NextFreeId();
    CRdfTarv20ScreenItem entity;
    entity.Type = typeId;
    entity.ElementId = assigned;
    const CfResult result = IsInUse(assigned) ? CF_R_ALREADY_EXISTING : Items.Add(std::move(entity));
    if (!isScreen)
        m_elementIdCounter = assigned;
    elementId = assigned;
    return result;
}

CfResult CScreenCatalog::AddScreenItemPart(std::uint32_t typeId, std::uint32_t parentItem, std::uint32_t parentProperty,
                                           std::uint32_t& elementId)
{
    const std::uint32_t assigned = elementId > m_elementIdCounter ? elementId : NextFreeId();
    const CfResult result = AddScreenItemPart(typeId, nullptr, parentItem, parentProperty, nullptr, assigned);
    elementId = m_elementIdCounter = assigned;
    return result;
}

CfResult CScreenCatalog::AddScreenItemPart(std::uint32_t typeId, CFSTR typeName, std::uint32_t parentItem,
                                           std::uint32_t parentProperty, CFSTR parentPropertyName,
                                           std::uint32_t elementId)
{
    if (IsInUse(elementId))
        return CF_R_ALREADY_EXISTING;
    CRdfTarv20ScreenItemPart entity;
    entity.ParentItem = parentItem;
    entity.ParentProperty = parentProperty;
    entity.ParentPropertyName.SetUnlessEmpty(ToRdf(parentPropertyName));
    entity.Description.Type = typeId;
    entity.Description.TypeName.SetUnlessEmpty(ToRdf(typeName));
    entity.Description.ElementId = elementId;
    return Parts.Add(std::move(entity));
}

Hmi::CSimpleHmiPtr<CRDFScreenItem> CScreenCatalog::GetScreenItemByElementId(std::uint32_t elementId, bool searchParts)
{
    if (auto item = Items.Find(elementId); item != nullptr || !searchParts)
        return item;
    const auto part = Parts.Find(elementId);
    return part ? part->GetDescription() : nullptr;
}

CfResult CScreenCatalog::SetScreenItemProperty(std::uint32_t elementId, std::uint32_t propertyId,
                                               const tagCFVARIANT& value, bool replace)
{
    const auto item = GetScreenItemByElementId(elementId, true);
    return item ? item->SetProperty(propertyId, ToRdf(value), std::nullopt, replace) : ItemNotFound(THIS_OPERATION);
}

CfResult CScreenCatalog::SetScreenItemPropertyWithName(std::uint32_t elementId, std::uint32_t propertyId,
                                                       const tagCFVARIANT& value, CFSTR name, bool replace)
{
    const auto item = GetScreenItemByElementId(elementId, true);
    return item ? item->SetProperty(propertyId, ToRdf(value), ToRdf(name), replace) : ItemNotFound(THIS_OPERATION);
}

} // namespace HmiGfx
