/*
 * Holds the items, parts, records, scripts and resources of one screen, fills them from a blob and
 * writes them back. A read runs BeginRead, OnDataItem for the entities and then EndRead: what can
 * be judged at once is filed or dropped on arrival, and what depends on the whole blob waits in
 * m_read. A write runs BeginWrite, which makes the checks and keeps any new order of the parts in
 * m_writeOrder, then WriteData and EndWrite. Reads and the methods that add elements both ask
 * m_ledger whether an element id is free.
 */
#include "model/screen/screencatalog.h"

#include "gfxvelisto/screen.h"
#include "model/screen/partorder.h"
#include "rdf/catalog/writers.h"
#include "support/values.h"

#include <algorithm>
#include <optional>

namespace HmiGfx {
namespace {

/// What a read drops is the file's business, which reaches the catalog through this.
constexpr auto kOnDataItem = Trace::Operation::Named("HmiGfx::CScreenCatalog::OnDataItem");
/// A write's checks run before its passes, but belong to the write.
constexpr auto kWriteData = Trace::Operation::Named("HmiGfx::CScreenCatalog::WriteData");

// Keeps the catalog of an empty list out of the file, to match WriteUnlessEmpty, which writes
// nothing for such a list.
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
    // An empty list counts as success, so that the chain of writes in WriteObjects goes on past
    // it.
    return content.empty() ? CF_SUCCESS : file.WriteDataPtrCollectionToRdf<Writer>(content.Entities());
}

// Traces and returns the code in one call, so that the setters can use it as one arm of a
// conditional.
CfResult ItemNotFound(const Trace::Operation& operation) noexcept
{
    Trace::Write(Trace::kFailure, "%1: failed to set the property because the item could not be found", operation);
    return CF_R_INVALID_ARGUMENTS;
}

} // namespace

// The ledger is handed what m_notes points to, so m_notes must be constructed before m_ledger.
CScreenCatalog::CScreenCatalog(ElementLedger::Written written) : m_ledger(Items, Parts, *m_notes, written) {}

// PartOrder is a complete type here, which the deletion of m_writeOrder needs.
CScreenCatalog::~CScreenCatalog() = default;

// Reading

void CScreenCatalog::OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity)
{
    // The first catalog that matches takes the entity and ends the chain, and Resources is asked
    // last for what none of them took. Most branches move from the entity, so the caller must not
    // use it afterwards. A read must have begun, since several branches reach into m_read.
    if (auto* item = EntityOf<CRdfTarv20ScreenItemsCatalog>(id, entity))
        FileRead(std::move(*item));
    else if (auto* part = EntityOf<CRdfTarv20ScreenItemPartsCatalog>(id, entity))
        FileRead(std::move(*part));
    else if (auto* event = EntityOf<CRdfTarv20ScreenEventsCatalog>(id, entity)) {
        // Unlike an item or a part, a dropped record is not noted in the session: it has no
        // element id of its own that others could name.
        if (!DropsForLeftId(*event))
            Events.AddScreenItemEvent(std::move(*event));
    } else if (auto* dynamic = EntityOf<CRdfTarv20ScreenDynamicsCatalog>(id, entity)) {
        if (!DropsForLeftId(*dynamic))
            Dynamics.AddScreenItemDynamic(std::move(*dynamic));
    } else if (auto* module = EntityOf<CRdfTarv20ScriptModulesCatalog>(id, entity))
        ScriptModules.AddScriptModule(std::move(*module));
    else if (auto* list = EntityOf<CRdfTarv20FunctionListsCatalog>(id, entity))
        FunctionLists.ReadFunctionList(kOnDataItem, std::move(*list), m_read->moved, m_read->repeatedLists);
    else if (auto* call = EntityOf<CRdfTarv20FunctionCallsCatalog>(id, entity))
        FunctionCalls.ReadFunctionCall(kOnDataItem, std::move(*call), m_read->moved);
    else if (auto* tags = EntityOf<CRdfTarv20LocalTagsCatalog>(id, entity))
        CopyLocalTags(*tags);
    else if (auto* converter = EntityOf<CRdfTarv20ValueConverterCatalogCatalog>(id, entity))
        AddValueConverter(std::move(*converter));
    else if (!Resources.OnDataItem(id, entity, m_read->moved))
        Trace::UnexpectedData(THIS_OPERATION, id.CatalogId);
}

void CScreenCatalog::FileRead(CRdfTarv20ScreenItem&& item)
{
    // The items themselves refuse an id that one of them was filed under.
    const std::uint32_t elementId = item.ElementId;
    // The drop is noted so that FinishRead can also drop the parts and records that the blob
    // brought for this item.
    if (DropsScreenType(item))
        return NoteDropped(elementId);
    // The ledger comes first, so that an item whose id is taken elsewhere is not moved at all.
    if (!m_ledger.IsTakenOutsideItems(elementId) && Items.Add(std::move(item)) == CF_SUCCESS)
        return;
    DroppedInUse("item", item.Type, elementId);
}

void CScreenCatalog::FileRead(CRdfTarv20ScreenItemPart&& part)
{
    const std::uint32_t elementId = part.Description.ElementId;
    if (DropsForLeftId(part))
        return NoteDropped(elementId);
    // Has to come before the move into Parts, while the part still holds its parent.
    NoteParentOf(part);
    if (!m_ledger.IsTakenOutsideParts(elementId) && Parts.Add(std::move(part)) == CF_SUCCESS)
        return;
    DroppedInUse("item part", part.Description.Type, elementId);
}

// AnyName stops at the first name for which the predicate gives true, so one name with a left id
// is enough to drop the whole part. The two overloads for records work the same way.
bool CScreenCatalog::DropsForLeftIdAfterAll(const CRdfTarv20ScreenItemPart& part) const noexcept
{
    return AnyName(part, [this](const ElementName& name) noexcept { return DropsLeftId(name); });
}

bool CScreenCatalog::DropsForLeftIdAfterAll(const CRdfTarv20ScreenEventRecord& event) const noexcept
{
    return AnyName(event, [this](const ElementName& name) noexcept { return DropsLeftId(name); });
}

bool CScreenCatalog::DropsForLeftIdAfterAll(const CRdfTarv20ScreenDynamicRecord& dynamic) const noexcept
{
    return AnyName(dynamic, [this](const ElementName& name) noexcept { return DropsLeftId(name); });
}

// During the read the ids stand in order of arrival and may repeat; FinishRead sorts them and
// removes the repeats.
void CScreenCatalog::NoteDropped(std::uint32_t elementId)
{
    m_read->dropped.push_back(elementId);
}

void CScreenCatalog::DroppedInUse(const char* kind, std::uint32_t type, std::uint32_t elementId)
{
    Trace::Write(Trace::kFailure, "%1: Dropped a screen %2 of type %3 whose element id %4 is in use", kOnDataItem, kind,
                 type, elementId);
    // Noted although another element has this id. If that element came with the same read,
    // FinishRead takes the id out again.
    NoteDropped(elementId);
}

// Does not look at the item's type, so the caller must have found it to be the screen's.
bool CScreenCatalog::DropsSecondScreen(const CRdfTarv20ScreenItem& item) const noexcept
{
    // With no screen held yet, this item becomes the screen. An item whose id is taken is left to
    // FileRead, which drops it with the message about an id in use.
    if (Items.ScreenTypedCount() == 0 || m_ledger.IsTaken(item.ElementId))
        return false;
    static constexpr const char* kDropped =
        "%1: Dropped a screen item of the screen's type %2 with the element id %3, beside the screen";
    Trace::Write(Trace::kFailure, kDropped, kOnDataItem, kScreenTypeId, item.ElementId);
    return true;
}

// The kind supplies the words for what was dropped, so one format serves different kinds of names.
void CScreenCatalog::RecordDropForLeftId(const ElementName& name) noexcept
{
    Trace::Write(Trace::kFailure, "%1: Dropped a %2 that names the element id %3, which a renumbered element has left",
                 kOnDataItem, name.kind.what, name.elementId);
}

void CScreenCatalog::RecordDropWithDropped(const ElementName& name) noexcept
{
    Trace::Write(Trace::kFailure, "%1: Dropped a %2 that names the element id %3, whose element the read dropped",
                 kOnDataItem, name.kind.what, name.elementId);
}

void CScreenCatalog::BeginRead() noexcept
{
    // The counts serve as marks, since what a read brings is added behind what is held: with 10
    // parts held, the first part of the blob gets position 10. emplace also replaces a session
    // that an earlier read left behind. The array must list its four counts in the order of the
    // kinds in MovedIds.
    m_read.emplace(ReadSession::Start{.items = Items.size(),
                                      .parts = Parts.size(),
                                      .events = Events.GetRecords().size(),
                                      .dynamics = Dynamics.GetRecords().size(),
                                      .localTags = GetLocalTags().size(),
                                      .valueConverters = m_valueConverters.size()},
                   std::array{FunctionLists.GetLists().size(), FunctionCalls.GetCalls().size(),
                              std::size_t{Resources.GetTextLists().GetCount()},
                              std::size_t{Resources.GetGraphicLists().GetCount()}});
}

void CScreenCatalog::EndRead()
{
    // The session goes whether FinishRead returns or throws, so that its marks do not reach the
    // next read. The exception is passed on, and what FinishRead had changed by then is not
    // undone.
    try {
        FinishRead();
    } catch (...) {
        m_read.reset();
        throw;
    }
    m_read.reset();
}

// The order of the steps matters. References are moved to the new ids first, then misplaced parts
// are found and dropped with what hangs on them, and the records come last, because they are held
// to the complete list of dropped ids.
void CScreenCatalog::FinishRead()
{
    // Entities that came under taken ids have new ones by now, and what the blob brought must name
    // them by these before the steps below look at it.
    if (!m_read->moved.IsEmpty())
        RepointArrivals();
    // DropRepeat also works on the function calls, which are complete only once the whole blob has
    // been read.
    for (const CRdfVantorFunctionList& repeat : m_read->repeatedLists)
        FunctionLists.DropRepeat(kOnDataItem, repeat, m_read->moved, FunctionCalls);
    // Both lists hold indices counted from the first part of this read, not positions in Parts.
    const auto [loops, tooDeep] = ArrivedOutOfOrder();
    auto& dropped = m_read->dropped;
    // With nothing dropped and no part misplaced, no arrival can name a dropped element, so the
    // sorting and the passes below are spared.
    if (dropped.empty() && loops.empty() && tooDeep.empty())
        return;
    // What the blob names by an id under which the read filed one of its own elements names that one. These
    // have no objects yet, so they carry the ids that they were filed under.
    std::vector<std::uint32_t> filed;
    for (const CRdfTarv20ScreenItem* item : Items.Entities() | std::views::drop(m_read->began.items))
        filed.push_back(item->ElementId);
    for (const CRdfTarv20ScreenItemPart* part : Parts.Entities() | std::views::drop(m_read->began.parts))
        filed.push_back(part->Description.ElementId);
    std::ranges::sort(filed);
    // If the blob brings item 7 twice, the first is filed and the second is dropped with 7 noted.
    // Since 7 is also in filed, it is erased here, and the events that name 7 stay with the first.
    // The search needs filed to be sorted.
    std::erase_if(dropped, [&filed](std::uint32_t elementId) { return std::ranges::binary_search(filed, elementId); });
    std::ranges::sort(dropped);
    // Without repeats, DropArrivedParts looks up the children of an id only once.
    dropped.erase(std::ranges::unique(dropped).begin(), dropped.end());
    DropArrivedParts(loops, tooDeep);
    // DropArrivedParts has put the ids of its parts at the end, so the list needs sorting again
    // before the records are held to it.
    std::ranges::sort(dropped);
    const auto dropsWithDropped = [this](const ElementName& name) { return DropsWithDropped(name); };
    // Only the records of this read are tested. With began.events at 5, the records at positions 0
    // to 4 stay, whatever they name.
    Events.GetRecords().DropSince(m_read->began.events, [&](const CRdfTarv20ScreenEventRecord& event) {
        return AnyName(event, dropsWithDropped);
    });
    Dynamics.GetRecords().DropSince(m_read->began.dynamics, [&](const CRdfTarv20ScreenDynamicRecord& dynamic) {
        return AnyName(dynamic, dropsWithDropped);
    });
}

CScreenCatalog::Misplaced CScreenCatalog::ArrivedOutOfOrder() const
{
    // Until then every part hangs on one that came before it, and no chain is too deep.
    Misplaced misplaced;
    if (!NeedsPartOrder())
        return misplaced;
    // Built over all the parts and not just the arrivals, since a chain can run through parts that
    // were held before.
    const PartOrder order(Parts.Entities());
    const std::size_t first = m_read->began.parts;
    // A part that was held before the read is left alone even when it is in a loop; CheckPartOrder
    // refuses it at a write. With first at 10, position 12 becomes index 2.
    for (const std::size_t position : order.Loops())
        if (position >= first)
            misplaced.loops.push_back(position - first);
    // Only a part that the read brought can have made a chain too deep: the nearest of them on the way up goes.
    // The way up passes as many parts as lie above the first of the chain, whose parent may be of a loop.
    for (std::size_t position : order.TooDeep()) {
        // Say first is 10 and the part at 4, held before, hangs on the arrival at 12: one step up
        // gives 12, and index 2 is noted. The count of steps ends the walk even where the chain
        // runs into a loop.
        for (std::size_t above = kRdfMaxNesting; position < first && above > 0; --above)
            position = order.ParentOf(position);
        if (position >= first)
            misplaced.tooDeep.push_back(position - first);
    }
    // Several deep parts can lead up to the same arrival, which is to be dropped and traced once.
    std::ranges::sort(misplaced.tooDeep);
    misplaced.tooDeep.erase(std::ranges::unique(misplaced.tooDeep).begin(), misplaced.tooDeep.end());
    return misplaced;
}

// Works on indices among the arrivals and leaves Parts unchanged until its last step, so that the
// pointers and indices hold while the drops spread from parent to child.
void CScreenCatalog::DropArrivedParts(const std::vector<std::size_t>& loops, const std::vector<std::size_t>& tooDeep)
{
    const auto arrived = Parts.Entities() | std::views::drop(m_read->began.parts);
    std::vector<const CRdfTarv20ScreenItemPart*> parts(arrived.begin(), arrived.end());
    std::vector<bool> drops(parts.size());
    auto& dropped = m_read->dropped;
    // Marks the part and appends its id to the session's list, which is also the queue of the loop
    // over the children below.
    const auto drop = [&](std::size_t index) {
        drops[index] = true;
        dropped.push_back(parts[index]->Description.ElementId);
    };
    // The arguments are the same for both formats; the one for loops has no %5 and so leaves out
    // the depth.
    const auto dropAll = [&](const std::vector<std::size_t>& indices, const char* format) {
        for (const std::size_t index : indices) {
            const CRdfTarv20ScreenItemPart& part = *parts[index];
            Trace::Write(Trace::kFailure, format, kOnDataItem, static_cast<std::uint32_t>(part.Description.Type),
                         part.Description.ElementId, part.ParentItem, kRdfMaxNesting);
            drop(index);
        }
    };
    dropAll(loops, "%1: Dropped a screen item part of type %2 whose element id %3 hangs on %4, and the chain of its "
                   "parent items comes back to it");
    dropAll(tooDeep, "%1: Dropped a screen item part of type %2 whose element id %3 hangs on %4, and a chain of parts "
                     "through it is deeper than %5");

    // What hangs on a dropped element of the blob goes too, wherever it stands in the blob; and so on down.
    std::vector<std::pair<std::uint32_t, std::size_t>> children;
    for (std::size_t index = 0; index < parts.size(); ++index)
        children.emplace_back(parts[index]->ParentItem, index);
    // Sorting by parent id and then by index puts the children of one parent side by side, so that
    // each lookup is a binary search.
    std::ranges::sort(children);
    // The list grows while the loop runs, which carries a drop down through all levels. It is
    // therefore walked by index, and the id is copied, since an append may move the elements.
    for (std::size_t next = 0; next < dropped.size(); ++next) {
        const std::uint32_t parent = dropped[next];
        // Index 0 is the lowest, so the search lands on the first child. With the pairs (5,0),
        // (7,1) and (7,3), parent 7 starts at (7,1), goes on to (7,3) and then stops.
        for (auto child = std::ranges::lower_bound(children, std::pair<std::uint32_t, std::size_t>(parent, 0));
             child != children.end() && child->first == parent; ++child) {
            // Without this, parts that hang on each other in a loop would append their ids without
            // end.
            if (drops[child->second])
                continue;
            RecordDropWithDropped({kPartParent, parent});
            drop(child->second);
        }
    }

    // Collected by address, because the predicate of DropSince is handed a part and not its index.
    std::vector<const CRdfTarv20ScreenItemPart*> gone;
    for (std::size_t index = 0; index < parts.size(); ++index)
        if (drops[index])
            gone.push_back(parts[index]);
    if (gone.empty())
        return;
    // The built-in comparison promises no order for pointers to unrelated objects, while
    // std::ranges::less does. The binary search below must use the same order.
    std::ranges::sort(gone, std::ranges::less{});
    Parts.DropSince(m_read->began.parts, [&gone](const CRdfTarv20ScreenItemPart& part) {
        return std::ranges::binary_search(gone, &part, std::ranges::less{});
    });
}

void CScreenCatalog::CopyLocalTags(const CRdfTarv20LocalTagsData& data)
{
    auto& tags = m_localTags.LocalTags;
    tags.reserve(tags.size() + data.LocalTags.size());
    // The tag is pushed from within the call that registers its id, so that the register sees each
    // tag filed here. CheckRepeatedIds asks the same register for repeats before a write.
    for (const auto& tag : data.LocalTags)
        m_localTagIds.Add(tag->LocalTagId, [&] { tags.push_back(tag); });
}

void CScreenCatalog::AddValueConverter(CRdfTarv20ValueConverter converter)
{
    // Copied first, since the lambda moves from the converter.
    const std::uint32_t id = converter.Id;
    m_valueConverterIds.Add(id, [&] { m_valueConverters.push_back(std::move(converter)); });
}

// Writing

bool CScreenCatalog::HasData() const noexcept
{
    return HasSubcatalogData() || !Resources.IsEmpty();
}

// Leaves out Resources, which registers its own catalogs: a screen that holds nothing but
// resources has data, yet registers no screen catalog.
bool CScreenCatalog::HasSubcatalogData() const noexcept
{
    return !(Items.empty() && Parts.empty() && Events.GetRecords().empty() && Dynamics.GetRecords().empty() &&
             ScriptModules.IsEmpty() && FunctionLists.IsEmpty() && FunctionCalls.IsEmpty() && GetLocalTags().empty() &&
             m_valueConverters.empty());
}

// Must cover the same lists as HasSubcatalogData and the write methods. A list added to one of
// them has to be added to the others too.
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

CfResult CScreenCatalog::CheckSharedIds(const Trace::Operation& operation) const
{
    return m_ledger.ReportsSharedIds(operation) ? CF_R_FAILED : CF_SUCCESS;
}

bool CScreenCatalog::RefusesLeftId(const Trace::Operation& operation, const ElementName& name) const
{
    // No leaver means that the name may stand. Otherwise the trace gives both the id that was left
    // and leaver->ElementId, the one that the element has now.
    const auto [leaver, kind] = m_ledger.LeftBy(name.elementId);
    if (leaver == nullptr)
        return false;
    Trace::Write(Trace::kFailure, name.kind.leftRecord, operation, kind == ElementKind::Item ? "item" : "item part",
                 static_cast<std::uint32_t>(leaver->Type), name.elementId, leaver->ElementId, name.first, name.second);
    return true;
}

CfResult CScreenCatalog::CheckLeftIds(const Trace::Operation& operation) const
{
    // An untouched ledger spares the passes over the parts, events and dynamics.
    if (m_ledger.IsUntouched())
        return CF_SUCCESS;
    bool refused = false;
    const auto refuses = [&](const ElementName& name) {
        // The call stands before the ||, so that it still runs, and traces, once an earlier name
        // has been refused.
        refused = RefusesLeftId(operation, name) || refused;
        return false; // so that each name of the entity is held to it
    };
    for (const CRdfTarv20ScreenItemPart* part : Parts.Entities())
        AnyName(*part, refuses);
    for (const CRdfTarv20ScreenEventRecord* event : Events.GetRecords().Entities())
        AnyName(*event, refuses);
    for (const CRdfTarv20ScreenDynamicRecord* dynamic : Dynamics.GetRecords().Entities())
        AnyName(*dynamic, refuses);
    return refused ? CF_R_FAILED : CF_SUCCESS;
}

// The order holds positions in Parts, so Parts must not have changed since the order was built.
CfResult CScreenCatalog::CheckPartOrder(const Trace::Operation& operation, const PartOrder& order) const
{
    const auto parts = Parts.Entities();
    const auto refuseAll = [&](const std::vector<std::size_t>& positions, const char* format) {
        for (const std::size_t position : positions) {
            const CRdfTarv20ScreenItemPart& part = *parts[static_cast<std::ptrdiff_t>(position)];
            Trace::Write(Trace::kFailure, format, operation, part.Description.ElementId,
                         static_cast<std::uint32_t>(part.Description.Type), part.ParentItem, kRdfMaxNesting);
        }
    };
    refuseAll(order.Loops(), "%1: The screen item part %2 of type %3 hangs on %4, and the chain of its parent items "
                             "comes back to it");
    refuseAll(order.TooDeep(), "%1: The screen item part %2 of type %3 hangs on %4, and the chain of its parent items "
                               "is deeper than %5");
    return order.Loops().empty() && order.TooDeep().empty() ? CF_SUCCESS : CF_R_FAILED;
}

CfResult CScreenCatalog::CheckScreenType(const Trace::Operation& operation) const
{
    // One screen or none is accepted; only a second one makes the write fail.
    if (Items.ScreenTypedCount() < 2)
        return CF_SUCCESS;
    const CRdfTarv20ScreenItem* screen = nullptr;
    for (const CRdfTarv20ScreenItem* item : Items.Entities()) {
        if (item->Type != kScreenTypeId)
            continue;
        // The first in the list is the one that the others are reported against: items A, B and C
        // give one trace for A and B and one for A and C.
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
    // Both checks run before either result is looked at, so that a failure among the lists does
    // not hide the messages about the calls. If both fail, the code of the lists is returned.
    const CfResult lists = FunctionLists.CheckIds(operation);
    const CfResult calls = FunctionCalls.CheckIds(operation);
    return Failed(lists) ? lists : calls;
}

CfResult CScreenCatalog::CheckRepeatedIds(const Trace::Operation& operation) const
{
    // All four checks have run by the time the array is filled, so any_of only weighs their
    // results and cuts no report short. Whatever code a check gives, the caller gets CF_R_FAILED.
    const CfResult results[] = {
        ScriptModules.CheckIds(operation),
        m_localTagIds.Repeats().Check(operation, "%1: Two local tags have the id %2", GetLocalTags(),
                                      &CRdfTarv20LocalTag::LocalTagId),
        m_valueConverterIds.Repeats().Check(operation, "%1: Two value converters have the id %2", m_valueConverters,
                                            &CRdfTarv20ValueConverter::Id),
        Resources.CheckIds(operation),
    };
    return std::ranges::any_of(results, Failed) ? CF_R_FAILED : CF_SUCCESS;
}

// An order left from an earlier write is dropped first. The new one is kept for WriteData, so that
// the check and the write use the same order; the parts must not change in between.
CfResult CScreenCatalog::BeginWrite()
{
    const Trace::Operation& operation = kWriteData;
    // Until something may have upset it, the order of arrival has each part after the part that it hangs on.
    m_writeOrder.reset();
    if (NeedsPartOrder())
        m_writeOrder = std::make_unique<PartOrder>(Parts.Entities());
    // Every check runs, so that a write that fails says all that it would have to mend. A braced list is
    // evaluated in order.
    return Trace::Report(operation, FirstFailure({
                                        CheckSharedIds(operation),
                                        CheckLeftIds(operation),
                                        m_writeOrder ? CheckPartOrder(operation, *m_writeOrder) : CF_SUCCESS,
                                        CheckScreenType(operation),
                                        CheckFunctionIds(operation),
                                        CheckRepeatedIds(operation),
                                    }));
}

void CScreenCatalog::EndWrite() noexcept
{
    // The positions would go stale with the next change to Parts. Without an order, WriteItemParts
    // writes the parts as they arrived.
    m_writeOrder.reset();
}

CfResult CScreenCatalog::WriteData(CRdfFwFileBase& file)
{
    // Stops at the first section that fails; what was already written to the file is not taken
    // back here. The order is null when the order of arrival will do.
    RETURN_IF_FAILED(Trace::Report(THIS_OPERATION, WriteObjects(file, m_writeOrder.get())));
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
    // A null order means that the order of arrival already has each part after its parent.
    if (order == nullptr || Parts.empty())
        return WriteUnlessEmpty<CRdfTarv20ScreenItemPartsWriter>(file, Parts);
    const auto parts = Parts.Entities();
    // The view looks the parts up as the writer walks it, so no second list is built: the order 2,
    // 0, 1 writes the third part, then the first, then the second. It refers to the local parts,
    // which must last until the call returns.
    return file.WriteDataPtrCollectionToRdf<CRdfTarv20ScreenItemPartsWriter>(
        order->Order() |
        std::views::transform([&parts](std::size_t position) { return parts[static_cast<std::ptrdiff_t>(position)]; }));
}

CfResult CScreenCatalog::WriteObjects(CRdfFwFileBase& file, const PartOrder* order)
{
    // Both preparations come before anything is written. They may change what they prepare, which
    // is why this method is not const.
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
    // m_localTags is one object around the whole list and exists even when the list is empty, so
    // the list itself is asked. For the same reason it is written directly and not as a collection
    // of pointers.
    if (GetLocalTags().empty())
        return CF_SUCCESS;
    return Trace::Report(THIS_OPERATION, file.WriteDataCollectionToRdfDirect<CRdfTarv20LocalTagsWriter>(m_localTags));
}

CfResult CScreenCatalog::WriteValueConverters(CRdfFwFileBase& file) const
{
    if (m_valueConverters.empty())
        return CF_SUCCESS;
    // The converters are held by value, while the writer takes pointers. The view makes these as
    // it goes, and they hold only while the vector is unchanged.
    const auto pointers = m_valueConverters | std::views::transform([](const auto& converter) { return &converter; });
    return Trace::Report(THIS_OPERATION,
                         file.WriteDataPtrCollectionToRdf<CRdfTarv20ValueConverterCatalogWriter>(pointers));
}

// Items and parts

std::uint32_t CScreenCatalog::NextFreeId() const noexcept
{
    std::uint32_t elementId = m_elementIdCounter + 1;
    // With the counter at 4 and the ids 5 and 6 taken, this gives 7. 0 is passed over because
    // AddScreenItem gives it to the screen, and the unsigned sum wraps to it after the highest id.
    // The counter itself is left for the caller to move.
    while (elementId == 0 || m_ledger.IsTaken(elementId))
        ++elementId;
    return elementId;
}

CfResult CScreenCatalog::AddScreenItem(std::uint32_t typeId, std::uint32_t& elementId)
{
    // The screen gets the fixed id 0; other items get the next free one.
    const bool isScreen = typeId == kScreenTypeId;
    const std::uint32_t assigned = isScreen ? 0 : NextFreeId();
    CRdfTarv20ScreenItem entity;
    entity.Type = typeId;
    entity.ElementId = assigned;
    // NextFreeId has already passed over the taken ids, so this refusal is chiefly for a second
    // screen, whose id 0 the first one holds.
    const CfResult result =
        m_ledger.IsTakenOutsideItems(assigned) ? CF_R_ALREADY_EXISTING : Items.Add(std::move(entity));
    // The counter moves on even if the item was refused, and the caller gets the id either way.
    // For the screen it must stay, or it would fall back to 0.
    if (!isScreen)
        m_elementIdCounter = assigned;
    elementId = assigned;
    return result;
}

CfResult CScreenCatalog::AddScreenItemPart(std::uint32_t typeId, std::uint32_t parentItem, std::uint32_t parentProperty,
                                           std::uint32_t& elementId)
{
    // The caller's id is used only if it lies above the counter. With the counter at 10, 15 is
    // kept, while 10 or 0 is replaced by the next free id. Whether 15 is free is left to the
    // overload called below, which refuses a taken id.
    const std::uint32_t assigned = elementId > m_elementIdCounter ? elementId : NextFreeId();
    const CfResult result = AddScreenItemPart(typeId, {}, parentItem, parentProperty, {}, assigned);
    // The counter follows the id even when the part was refused, so after 15 the next search
    // starts at 16.
    elementId = m_elementIdCounter = assigned;
    return result;
}

CfResult CScreenCatalog::AddScreenItemPart(std::uint32_t typeId, CRdfFwString typeName, std::uint32_t parentItem,
                                           std::uint32_t parentProperty, CRdfFwString parentPropertyName,
                                           std::uint32_t elementId)
{
    // Checked before NoteParentOf, so that a refused part leaves no note. This overload takes the
    // id as given and does not move the counter.
    if (m_ledger.IsTakenOutsideParts(elementId) || Parts.Contains(elementId))
        return CF_R_ALREADY_EXISTING;
    CRdfTarv20ScreenItemPart entity;
    entity.ParentItem = parentItem;
    entity.ParentProperty = parentProperty;
    entity.ParentPropertyName.SetUnlessEmpty(std::move(parentPropertyName));
    entity.Description.Type = typeId;
    entity.Description.TypeName.SetUnlessEmpty(std::move(typeName));
    entity.Description.ElementId = elementId;
    NoteParentOf(entity);
    return Parts.Add(std::move(entity));
}

Hmi::CSimpleHmiPtr<CRDFScreenItem> CScreenCatalog::GetScreenItemByElementId(std::uint32_t elementId, bool searchParts)
{
    // Items come first, and their result is also returned when it is null and the parts are not to
    // be searched.
    if (auto item = Items.Find(elementId); item != nullptr || !searchParts)
        return item;
    const auto part = Parts.Find(elementId);
    // A part answers with its description, which is itself a screen item, so callers can treat
    // both alike.
    return part ? part->GetDescription() : nullptr;
}

CfResult CScreenCatalog::SetScreenItemProperty(std::uint32_t elementId, std::uint32_t propertyId, CRdfFwVariant value,
                                               bool replace)
{
    // Parts are searched as well, so the same call sets a property of an item or of a part.
    const auto item = GetScreenItemByElementId(elementId, true);
    // std::nullopt says that no name was given, which SetProperty can tell from an empty one.
    return item ? item->SetProperty(propertyId, std::move(value), std::nullopt, replace) : ItemNotFound(THIS_OPERATION);
}

CfResult CScreenCatalog::SetScreenItemPropertyWithName(std::uint32_t elementId, std::uint32_t propertyId,
                                                       CRdfFwVariant value, CRdfFwString name, bool replace)
{
    const auto item = GetScreenItemByElementId(elementId, true);
    return item ? item->SetProperty(propertyId, std::move(value), std::move(name), replace)
                : ItemNotFound(THIS_OPERATION);
}

} // namespace HmiGfx
