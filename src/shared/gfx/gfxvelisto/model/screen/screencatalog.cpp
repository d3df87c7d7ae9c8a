#include "model/screen/screencatalog.h"

#include "gfxvelisto/screen.h"
#include "model/screen/partorder.h"
#include "rdf/catalog/writers.h"
#include "support/values.h"

#include <optional>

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
    if (auto* item = EntityOf<CRdfTarv20ScreenItemsCatalog>(id, entity))
        FileRead(std::move(*item));
    else if (auto* part = EntityOf<CRdfTarv20ScreenItemPartsCatalog>(id, entity))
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
    else if (auto* list = EntityOf<CRdfTarv20FunctionListsCatalog>(id, entity))
        FunctionLists.ReadFunctionList(kOnDataItem, std::move(*list), m_moved);
    else if (auto* call = EntityOf<CRdfTarv20FunctionCallsCatalog>(id, entity))
        FunctionCalls.ReadFunctionCall(kOnDataItem, std::move(*call), m_moved);
    else if (auto* tags = EntityOf<CRdfTarv20LocalTagsCatalog>(id, entity))
        CopyLocalTags(*tags);
    else if (auto* converter = EntityOf<CRdfTarv20ValueConverterCatalogCatalog>(id, entity))
        AddValueConverter(std::move(*converter));
    else if (!Resources.OnDataItem(id, entity, m_moved))
        Trace::UnexpectedData(THIS_OPERATION, id.CatalogId);
}

void CScreenCatalog::FileRead(CRdfTarv20ScreenItem&& item)
{
    // The items themselves refuse an id that one of them was filed under.
    const std::uint32_t elementId = item.ElementId;
    if (DropsScreenType(item))
        return NoteDropped(elementId);
    if (Parts.FindEntity(elementId) == nullptr && !m_renumbered->Holds(elementId) &&
        Items.Add(std::move(item)) == CF_SUCCESS)
        return;
    DroppedInUse("item", item.Type, elementId);
}

void CScreenCatalog::FileRead(CRdfTarv20ScreenItemPart&& part)
{
    const std::uint32_t elementId = part.Description.ElementId;
    if (DropsLeftId(part.ParentItem, "screen item part"))
        return NoteDropped(elementId);
    NoteParentOf(part);
    if (Items.FindEntity(elementId) == nullptr && !m_renumbered->Holds(elementId) &&
        Parts.Add(std::move(part)) == CF_SUCCESS)
        return;
    DroppedInUse("item part", part.Description.Type, elementId);
}

void CScreenCatalog::NoteDropped(std::uint32_t elementId)
{
    m_arrivals.dropped.push_back(elementId);
}

void CScreenCatalog::DroppedInUse(const char* kind, std::uint32_t type, std::uint32_t elementId)
{
    Trace::Write(Trace::kFailure, "%1: Dropped a screen %2 of type %3 whose element id %4 is in use", kOnDataItem, kind,
                 type, elementId);
    NoteDropped(elementId);
}

bool CScreenCatalog::DropsSecondScreen(const CRdfTarv20ScreenItem& item) const noexcept
{
    if (Items.ScreenTypedCount() == 0 || IsInUse(item.ElementId))
        return false;
    static constexpr const char* kDropped =
        "%1: Dropped a screen item of the screen's type %2 with the element id %3, beside the screen";
    Trace::Write(Trace::kFailure, kDropped, kOnDataItem, kScreenTypeId, item.ElementId);
    return true;
}

bool CScreenCatalog::Dropped(std::uint32_t elementId, const char* kind) noexcept
{
    Trace::Write(Trace::kFailure, "%1: Dropped a %2 that names the element id %3, which a renumbered element has left",
                 kOnDataItem, kind, elementId);
    return true;
}

bool CScreenCatalog::DroppedWith(std::uint32_t elementId, const char* kind) noexcept
{
    Trace::Write(Trace::kFailure, "%1: Dropped a %2 that names the element id %3, whose element the read dropped",
                 kOnDataItem, kind, elementId);
    return true;
}

void CScreenCatalog::BeginRead() noexcept
{
    m_arrivals.items = Items.size();
    m_arrivals.parts = Parts.size();
    m_arrivals.events = Events.GetRecords().size();
    m_arrivals.dynamics = Dynamics.GetRecords().size();
    m_arrivals.dropped.clear();
    m_moved.Begin({FunctionLists.GetLists().size(), FunctionCalls.GetCalls().size(),
                   Resources.GetTextLists().GetCount(), Resources.GetGraphicLists().GetCount()});
}

void CScreenCatalog::EndRead()
{
    if (!m_moved.IsEmpty())
        RepointArrivals();
    std::vector<std::size_t> loops = ArrivedInLoops();
    auto& dropped = m_arrivals.dropped;
    if (dropped.empty() && loops.empty())
        return;
    // What the blob names by an id under which the read filed one of its own elements names that one. These
    // have no objects yet, so they carry the ids that they were filed under.
    std::vector<std::uint32_t> filed;
    for (const CRdfTarv20ScreenItem* item : Items.Entities() | std::views::drop(m_arrivals.items))
        filed.push_back(item->ElementId);
    for (const CRdfTarv20ScreenItemPart* part : Parts.Entities() | std::views::drop(m_arrivals.parts))
        filed.push_back(part->Description.ElementId);
    std::ranges::sort(filed);
    std::erase_if(dropped, [&filed](std::uint32_t elementId) { return std::ranges::binary_search(filed, elementId); });
    std::ranges::sort(dropped);
    dropped.erase(std::ranges::unique(dropped).begin(), dropped.end());
    DropArrivedParts(loops);
    std::ranges::sort(dropped);
    Events.GetRecords().DropSince(m_arrivals.events, [this](const CRdfTarv20ScreenEventRecord& event) {
        return NamesDropped(event.ScreenElementId) && DroppedWith(event.ScreenElementId, "screen event record");
    });
    Dynamics.GetRecords().DropSince(m_arrivals.dynamics, [this](const CRdfTarv20ScreenDynamicRecord& dynamic) {
        const auto& link = dynamic.PropertyLinkDynamic;
        const bool isLink = link && dynamic.DynamicType == CRdfTarv20ScreenDynamicType::PROPERTY_LINK_DYNAMIC;
        return (NamesDropped(dynamic.ScreenElementId) &&
                DroppedWith(dynamic.ScreenElementId, "screen dynamic record")) ||
               (isLink && NamesDropped(link->SourceScreenElementId) &&
                DroppedWith(link->SourceScreenElementId, "screen dynamic record"));
    });
}

std::vector<std::size_t> CScreenCatalog::ArrivedInLoops() const
{
    // Until a part may have come before its parent, every part hangs on one that came before it.
    std::vector<std::size_t> loops;
    if (!m_renumbered->PartsMayBeOutOfOrder())
        return loops;
    const PartOrder order(Parts.Entities());
    for (const std::size_t position : order.Loops())
        if (position >= m_arrivals.parts)
            loops.push_back(position - m_arrivals.parts);
    return loops;
}

void CScreenCatalog::DropArrivedParts(const std::vector<std::size_t>& loops)
{
    const auto arrived = Parts.Entities() | std::views::drop(m_arrivals.parts);
    std::vector<const CRdfTarv20ScreenItemPart*> parts(arrived.begin(), arrived.end());
    std::vector<bool> drops(parts.size());
    auto& dropped = m_arrivals.dropped;
    const auto drop = [&](std::size_t index) {
        drops[index] = true;
        dropped.push_back(parts[index]->Description.ElementId);
    };
    for (const std::size_t index : loops) {
        const CRdfTarv20ScreenItemPart& part = *parts[index];
        Trace::Write(Trace::kFailure,
                     "%1: Dropped a screen item part of type %2 whose element id %3 hangs on %4, and the chain of its "
                     "parent items comes back to it",
                     kOnDataItem, static_cast<std::uint32_t>(part.Description.Type), part.Description.ElementId,
                     part.ParentItem);
        drop(index);
    }

    // What hangs on a dropped element of the blob goes too, wherever it stands in the blob; and so on down.
    std::vector<std::pair<std::uint32_t, std::size_t>> children;
    for (std::size_t index = 0; index < parts.size(); ++index)
        children.emplace_back(parts[index]->ParentItem, index);
    std::ranges::sort(children);
    for (std::size_t next = 0; next < dropped.size(); ++next) {
        const std::uint32_t parent = dropped[next];
        for (auto child = std::ranges::lower_bound(children, std::pair<std::uint32_t, std::size_t>(parent, 0));
             child != children.end() && child->first == parent; ++child) {
            if (drops[child->second])
                continue;
            DroppedWith(parent, "screen item part");
            drop(child->second);
        }
    }

    std::vector<const CRdfTarv20ScreenItemPart*> gone;
    for (std::size_t index = 0; index < parts.size(); ++index)
        if (drops[index])
            gone.push_back(parts[index]);
    if (gone.empty())
        return;
    std::ranges::sort(gone, std::ranges::less{});
    Parts.DropSince(m_arrivals.parts, [&gone](const CRdfTarv20ScreenItemPart& part) {
        return std::ranges::binary_search(gone, &part, std::ranges::less{});
    });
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

CfResult CScreenCatalog::CheckLoops(const Trace::Operation& operation, const PartOrder& order) const
{
    const auto parts = Parts.Entities();
    for (const std::size_t position : order.Loops()) {
        const CRdfTarv20ScreenItemPart& part = *parts[static_cast<std::ptrdiff_t>(position)];
        Trace::Write(Trace::kFailure,
                     "%1: The screen item part %2 of type %3 hangs on %4, and the chain of its parent items comes "
                     "back to it",
                     operation, part.Description.ElementId, static_cast<std::uint32_t>(part.Description.Type),
                     part.ParentItem);
    }
    return order.Loops().empty() ? CF_SUCCESS : CF_R_FAILED;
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
    const CfResult elementIds = CheckElementIds(THIS_OPERATION).Result();
    // Until something may have upset it, the order of arrival has each part after the part that it hangs on.
    std::optional<PartOrder> order;
    if (m_renumbered->PartsMayBeOutOfOrder())
        order.emplace(Parts.Entities());
    const CfResult loops = order ? CheckLoops(THIS_OPERATION, *order) : CF_SUCCESS;
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, Failed(elementIds) ? elementIds : loops));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, CheckScreenType(THIS_OPERATION)));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, CheckFunctionIds(THIS_OPERATION)));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, WriteObjects(file, order ? &*order : nullptr)));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, WriteResources(file)));
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, WriteLocalTags(file)));
    return Trace::Report(THIS_OPERATION, WriteValueConverters(file));
}

CfResult CScreenCatalog::WriteItems(CRdfFwFileBase& file) const
{
    return WriteUnlessEmpty<CRdfTarv20ScreenItemsWriter>(file, Items);
}

CfResult CScreenCatalog::WriteItemParts(CRdfFwFileBase& file, const PartOrder* order) const
{
    if (order == nullptr || Parts.empty())
        return WriteUnlessEmpty<CRdfTarv20ScreenItemPartsWriter>(file, Parts);
    const auto parts = Parts.Entities();
    return file.WriteDataPtrCollectionToRdf<CRdfTarv20ScreenItemPartsWriter>(
        order->Order() |
        std::views::transform([&parts](std::size_t position) { return parts[static_cast<std::ptrdiff_t>(position)]; }));
}

CfResult CScreenCatalog::WriteObjects(CRdfFwFileBase& file, const PartOrder* order)
{
    ScriptModules.PrepareWrite();
    FunctionCalls.PrepareWrite();
    RETURN_IF_FAILED(WriteItems(file));
    RETURN_IF_FAILED(WriteItemParts(file, order));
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
           m_renumbered->Holds(elementId);
}

bool CScreenCatalog::IsCarried(std::uint32_t elementId) const noexcept
{
    return m_renumbered->Contains(elementId) || Items.Carries(elementId) || Parts.Carries(elementId);
}

bool CScreenCatalog::IsLeft(std::uint32_t elementId) const noexcept
{
    return m_renumbered->HasLeft(elementId) && !IsCarried(elementId);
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
    NoteParentOf(entity);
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
