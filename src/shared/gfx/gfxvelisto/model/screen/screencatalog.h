#pragma once

#include "model/resource/resourcelibrarycatalog.h"
#include "model/screen/elementcatalogs.h"
#include "model/screen/elementledger.h"
#include "model/screen/elementnames.h"
#include "model/screen/readsession.h"
#include "model/screen/recordcatalogs.h"
#include "model/script/functioncallcatalog.h"
#include "model/script/functionlistscatalog.h"
#include "model/script/scriptmodulescatalog.h"
#include "rdf/entity/localtags.h"
#include "rdf/entity/valueconverters.h"
#include "rdf/stream/rdffwfilebase.h"
#include "support/movedids.h"
#include "support/repeatedids.h"
#include "zandelbasics/persistence.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>

namespace HmiGfx {

class PartOrder;

/// Of checks that have all run: the first that failed, or success. A check that runs out of memory throws, so
/// that it never comes here and the write fails with that.
inline CfResult FirstFailure(std::initializer_list<CfResult> results)
{
    for (const CfResult result : results)
        if (Failed(result))
            return result;
    return CF_SUCCESS;
}

/// All that one screen holds. Nothing is removed from it, but what a read drops at its end of what it brought.
class CScreenCatalog {
    /// Before the catalogs that share it.
    Hmi::CSimpleHmiPtr<ElementNotes> m_notes = Hmi::Make<ElementNotes>();

public:
    CScreenCatalog() : CScreenCatalog(ElementLedger::Written::ItemsAndParts) {}
    CScreenCatalog(const CScreenCatalog&) = delete;
    CScreenCatalog& operator=(const CScreenCatalog&) = delete;
    virtual ~CScreenCatalog();

    // For the file object.

    virtual void RegisterCatalogs(CRdfFwFileBase& file) const;
    /// Once before the two passes of a write: finds the order of the parts for both passes, then runs every check
    /// of what the write would hold, and fails, with a record for each fault, when one fails.
    virtual CfResult BeginWrite();
    /// At the end of the write, however it ended: drops the order of the parts.
    void EndWrite() noexcept;
    /// Writes each part after the part that it hangs on, so that a read places it in one pass.
    virtual CfResult WriteData(CRdfFwFileBase& file);
    virtual bool HasData() const noexcept;
    /// Moves the entity into its sub-catalog. An item or a part whose element id is in use is dropped with a
    /// record, and at the end of the read so is what the blob hangs on it, so that what a read leaves can
    /// always be written. A function list, a call, a text list or a graphic list whose id is in use takes a free
    /// one with a record (`MovedIds`), and at the end of the read what the blob brought names it.
    virtual void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity);
    /// Around the entities of one read; what arrives between them is dropped, kept or re-pointed at the end. The
    /// read's session (`ReadSession`) lives from the one to the other, and ends however the end goes.
    void BeginRead() noexcept;
    void EndRead();

    // Items and parts, whose element ids these keep apart from each other.

    /// Stores the id that it assigns, also that of a second screen pseudo-item, which it refuses.
    CfResult AddScreenItem(std::uint32_t typeId, std::uint32_t& elementId);
    /// Keeps an `elementId` that lies beyond the counter, and replaces any other by one that it assigns.
    CfResult AddScreenItemPart(std::uint32_t typeId, std::uint32_t parentItem, std::uint32_t parentProperty,
                               std::uint32_t& elementId);
    /// Leaves the counter alone.
    CfResult AddScreenItemPart(std::uint32_t typeId, CRdfFwString typeName, std::uint32_t parentItem,
                               std::uint32_t parentProperty, CRdfFwString parentPropertyName, std::uint32_t elementId);
    /// Null when there is none.
    Hmi::CSimpleHmiPtr<CRDFScreenItem> GetScreenItemByElementId(std::uint32_t elementId, bool searchParts);
    CfResult SetScreenItemProperty(std::uint32_t elementId, std::uint32_t propertyId, CRdfFwVariant value,
                                   bool replace);
    CfResult SetScreenItemPropertyWithName(std::uint32_t elementId, std::uint32_t propertyId, CRdfFwVariant value,
                                           CRdfFwString name, bool replace);

    // Local tags and value converters have no objects.

    /// Appends the tags, which the catalog then shares with `data`. A tag or a converter whose id one has already
    /// is noted as a repeat, which fails the write.
    void CopyLocalTags(const CRdfTarv20LocalTagsData& data);
    const rdf::SharedList<CRdfTarv20LocalTag>& GetLocalTags() const noexcept { return m_localTags.LocalTags; }
    void AddValueConverter(CRdfTarv20ValueConverter converter);
    const std::vector<CRdfTarv20ValueConverter>& GetValueConverters() const noexcept { return m_valueConverters; }

    CScreenItemsCatalog Items{m_notes};
    CScreenItemPartsCatalog Parts{m_notes};
    CTarv20ScreenEventsCatalog Events;
    CTarv20ScreenDynamicsCatalog Dynamics;
    CTarv20ScriptModulesCatalog ScriptModules{/*normaliseExport=*/true};
    CTarv20FunctionListsCatalog FunctionLists;
    CTarv20FunctionCallCatalog FunctionCalls;
    CResourceLibraryCatalog Resources;

protected:
    explicit CScreenCatalog(ElementLedger::Written written);

    /// Of a write: fails, with a record for each, when an item besides the first of the screen's type has it,
    /// which a host read would merge into the screen. Until there are two, this costs one test.
    CfResult CheckScreenType(const Trace::Operation& operation) const;
    /// Of a write: fails, with a record for each id, when two written elements carry one.
    CfResult CheckSharedIds(const Trace::Operation& operation) const;
    /// Of a write: writes a record, under `operation`, when `name` names a left id, and is whether it does.
    bool RefusesLeftId(const Trace::Operation& operation, const ElementName& name) const;
    /// Of what a read brings: whether it is an item of the screen's type beside one that the screen holds. It is
    /// then dropped, with a record, unless its element id is taken, which `FileRead` records.
    bool DropsScreenType(const CRdfTarv20ScreenItem& item) const noexcept
    {
        return item.Type == kScreenTypeId && DropsSecondScreen(item);
    }
    bool DropsSecondScreen(const CRdfTarv20ScreenItem& item) const noexcept;
    /// Of what a read brings: files the item or the part unless its element id is taken, the item is of the
    /// screen's type beside the screen, or the part's parent item is a left id.
    void FileRead(CRdfTarv20ScreenItem&& item);
    void FileRead(CRdfTarv20ScreenItemPart&& part);
    /// Of what a read brings: whether the name, as the record of its kind says, is of a left id. What holds it
    /// is then dropped, so that what a read leaves can always be written.
    bool DropsLeftId(const ElementName& name) const noexcept
    {
        if (m_ledger.LeftBy(name.elementId).element == nullptr)
            return false;
        RecordDropForLeftId(name);
        return true;
    }
    /// Whether any name that the entity holds `DropsLeftId`. Until something is renumbered, this costs one test.
    bool DropsForLeftId(const auto& entity) const noexcept
    {
        return !m_ledger.IsUntouched() && DropsForLeftIdAfterAll(entity);
    }
    /// Of what the read brought, at its end: whether the name is of an element of the blob that the read dropped.
    /// What holds it then goes too, with a record.
    bool DropsWithDropped(const ElementName& name) const noexcept
    {
        if (!std::ranges::binary_search(m_read->dropped, name.elementId))
            return false;
        RecordDropWithDropped(name);
        return true;
    }
    CfResult WriteItems(CRdfFwFileBase& file) const;
    const ElementLedger& Ledger() const noexcept { return m_ledger; }
    /// Of the read under way.
    ReadSession& Session() noexcept { return *m_read; }
    /// At the end of a read, before its session ends: drops, keeps or re-points what it brought.
    virtual void FinishRead();

private:
    /// Of a write: fails, with a record for each id, when two function lists or two function calls have one.
    CfResult CheckFunctionIds(const Trace::Operation& operation) const;
    /// Of a write: fails, with a record for each id, when two script modules, two scripts of one module, two local
    /// tags, two value converters or two entries of one resource library have one, of which a host read would
    /// keep one. Until a read, an add or an edit has brought such a repeat, this costs a test for each kind.
    CfResult CheckRepeatedIds(const Trace::Operation& operation) const;
    /// Of a write: fails, with a record for each, when a part, an event or a dynamic names a left id.
    CfResult CheckLeftIds(const Trace::Operation& operation) const;
    /// Of a write: fails, with a record for each, when a part's chain of parent items comes back to it or is
    /// deeper than a host takes.
    CfResult CheckPartOrder(const Trace::Operation& operation, const PartOrder& order) const;
    /// At the end of a read that gave new ids (`MovedIds`): has what it brought, a faceplate type's properties
    /// among it, name them in place of the old. In `arrivalrepointing.cpp`.
    void RepointArrivals();
    /// Whether there is anything apart from resources.
    bool HasSubcatalogData() const noexcept;
    /// Writes the parts in `order`, or in their order of arrival when it is null.
    CfResult WriteObjects(CRdfFwFileBase& file, const PartOrder* order);
    CfResult WriteItemParts(CRdfFwFileBase& file, const PartOrder* order) const;
    CfResult WriteResources(CRdfFwFileBase& file) const;
    CfResult WriteLocalTags(CRdfFwFileBase& file) const;
    CfResult WriteValueConverters(CRdfFwFileBase& file) const;

    /// Whether the parts may stand out of the order of their parents, hang on a loop, or nest deeper than a host
    /// takes, so that a write or the end of a read must find their order.
    bool NeedsPartOrder() const noexcept { return m_notes->PartOrder.IsRaised(); }
    /// Positions among the parts that a read brought.
    struct Misplaced {
        std::vector<std::size_t> loops;   ///< of parts whose chain of parent items comes back to them
        std::vector<std::size_t> tooDeep; ///< of parts through which a chain is deeper than a host takes
    };
    Misplaced ArrivedOutOfOrder() const;
    /// That the read dropped the element of the blob that has the id, so that what the blob hangs on it goes too.
    [[gnu::noinline]] void NoteDropped(std::uint32_t elementId);
    /// Writes the record of an element that the read drops since its id is taken, and notes the drop.
    [[gnu::cold]] void DroppedInUse(const char* kind, std::uint32_t type, std::uint32_t elementId);
    /// Drops, with a record, each part that the read brought that is in `loops` or `tooDeep`, or that hangs on an
    /// element of the blob that it dropped, directly or through other parts.
    void DropArrivedParts(const std::vector<std::size_t>& loops, const std::vector<std::size_t>& tooDeep);

    /// Out of line, since a read asks `DropsForLeftId` of each part and record and seldom gets this far.
    [[gnu::noinline]] bool DropsForLeftIdAfterAll(const CRdfTarv20ScreenItemPart& part) const noexcept;
    [[gnu::noinline]] bool DropsForLeftIdAfterAll(const CRdfTarv20ScreenEventRecord& event) const noexcept;
    [[gnu::noinline]] bool DropsForLeftIdAfterAll(const CRdfTarv20ScreenDynamicRecord& dynamic) const noexcept;
    /// Write the records of `DropsLeftId` and `DropsWithDropped`.
    [[gnu::cold]] static void RecordDropForLeftId(const ElementName& name) noexcept;
    [[gnu::cold]] static void RecordDropWithDropped(const ElementName& name) noexcept;
    /// Before the part is filed: raises the part order's alarm when its parent item is no element yet, since its
    /// parent may come later, and notes it to the alarm when it hangs on a part.
    void NoteParentOf(const CRdfTarv20ScreenItemPart& part) noexcept
    {
        if (Items.Contains(part.ParentItem))
            return;
        if (Parts.Contains(part.ParentItem))
            m_notes->PartOrder.NoteOnPart();
        else
            m_notes->PartOrder.Raise();
    }
    /// The first id after the counter that is free and not 0.
    std::uint32_t NextFreeId() const noexcept;

    ElementLedger m_ledger;
    CRdfTarv20LocalTagsData m_localTags;
    ArrivedIds m_localTagIds;
    std::vector<CRdfTarv20ValueConverter> m_valueConverters;
    ArrivedIds m_valueConverterIds;
    std::uint32_t m_elementIdCounter = 0;
    /// While a read is under way.
    std::optional<ReadSession> m_read;
    /// The order in which the passes of a write put the parts, when it is not that of their arrival.
    std::unique_ptr<PartOrder> m_writeOrder;
};

} // namespace HmiGfx
