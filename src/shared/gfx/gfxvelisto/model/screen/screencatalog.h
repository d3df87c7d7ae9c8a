#pragma once

#include "model/resource/resourcelibrarycatalog.h"
#include "model/screen/elementcatalogs.h"
#include "model/screen/elementidcheck.h"
#include "model/screen/recordcatalogs.h"
#include "model/script/functioncallcatalog.h"
#include "model/script/functionlistscatalog.h"
#include "model/script/scriptmodulescatalog.h"
#include "rdf/entity/localtags.h"
#include "rdf/entity/valueconverters.h"
#include "rdf/stream/rdffwfilebase.h"
#include "support/movedids.h"

namespace HmiGfx {

class PartOrder;

/// All that one screen holds. Nothing is removed from it, but what a read drops at its end of what it brought.
class CScreenCatalog {
    /// Before the catalogs that share it.
    Hmi::CSimpleHmiPtr<RenumberedIds> m_renumbered = Hmi::Make<RenumberedIds>();

public:
    virtual ~CScreenCatalog() = default;

    // For the file object.

    virtual void RegisterCatalogs(CRdfFwFileBase& file) const;
    /// Fails, writing nothing, when the element ids do not hold together or a part's chain of parent items
    /// comes back to it. Writes each part after the part that it hangs on, so that a read places it in one pass.
    virtual CfResult WriteData(CRdfFwFileBase& file);
    virtual bool HasData() const noexcept;
    /// Moves the entity into its sub-catalog. An item or a part whose element id is in use is dropped with a
    /// record, and at the end of the read so is what the blob hangs on it, so that what a read leaves can
    /// always be written. A function list, a call, a text list or a graphic list whose id is in use takes a free
    /// one with a record (`MovedIds`), and at the end of the read what the blob brought names it.
    virtual void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity);
    /// Around the entities of one read; what arrives between them is dropped, kept or re-pointed at the end.
    virtual void BeginRead() noexcept;
    virtual void EndRead();

    // Items and parts, whose element ids these keep apart from each other.

    /// Stores the id that it assigns, also that of a second screen pseudo-item, which it refuses.
    CfResult AddScreenItem(std::uint32_t typeId, std::uint32_t& elementId);
    /// Keeps an `elementId` that lies beyond the counter, and replaces any other by one that it assigns.
    CfResult AddScreenItemPart(std::uint32_t typeId, std::uint32_t parentItem, std::uint32_t parentProperty,
                               std::uint32_t& elementId);
    /// Leaves the counter alone.
    CfResult AddScreenItemPart(std::uint32_t typeId, CFSTR typeName, std::uint32_t parentItem,
                               std::uint32_t parentProperty, CFSTR parentPropertyName, std::uint32_t elementId);
    /// Null when there is none.
    Hmi::CSimpleHmiPtr<CRDFScreenItem> GetScreenItemByElementId(std::uint32_t elementId, bool searchParts);
    CfResult SetScreenItemProperty(std::uint32_t elementId, std::uint32_t propertyId, const tagCFVARIANT& value,
                                   bool replace);
    CfResult SetScreenItemPropertyWithName(std::uint32_t elementId, std::uint32_t propertyId, const tagCFVARIANT& value,
                                           CFSTR name, bool replace);

    // Local tags and value converters have no objects.

    /// Appends the tags, which the catalog then shares with `data`.
    void CopyLocalTags(const CRdfTarv20LocalTagsData& data);
    const rdf::SharedList<CRdfTarv20LocalTag>& GetLocalTags() const noexcept { return m_localTags.LocalTags; }
    void AddValueConverter(CRdfTarv20ValueConverter converter) { m_valueConverters.push_back(std::move(converter)); }
    const std::vector<CRdfTarv20ValueConverter>& GetValueConverters() const noexcept { return m_valueConverters; }

    CScreenItemsCatalog Items{m_renumbered};
    CScreenItemPartsCatalog Parts{m_renumbered};
    CTarv20ScreenEventsCatalog Events;
    CTarv20ScreenDynamicsCatalog Dynamics;
    CTarv20ScriptModulesCatalog ScriptModules{/*normaliseExport=*/true};
    CTarv20FunctionListsCatalog FunctionLists;
    CTarv20FunctionCallCatalog FunctionCalls;
    CResourceLibraryCatalog Resources;

protected:
    /// Before a write: fails, with a record for each, when an item besides the first of the screen's type has it,
    /// which a host read would merge into the screen. Until there are two, this costs one test.
    CfResult CheckScreenType(const Trace::Operation& operation) const;
    /// Of what a read brings: whether it is an item of the screen's type beside one that the screen holds. It is
    /// then dropped, with a record, unless its element id is in use, which `FileRead` records.
    bool DropsScreenType(const CRdfTarv20ScreenItem& item) const noexcept
    {
        return item.Type == kScreenTypeId && DropsSecondScreen(item);
    }
    bool DropsSecondScreen(const CRdfTarv20ScreenItem& item) const noexcept;
    /// Of what a read brings: files the item or the part unless its element id is in use, the item is of the
    /// screen's type beside the screen, or the part's parent item is an id that a renumbered element has left.
    void FileRead(CRdfTarv20ScreenItem&& item);
    void FileRead(CRdfTarv20ScreenItemPart&& part);
    /// Of what the read brought: whether it names an element of the blob that the read dropped.
    bool NamesDropped(std::uint32_t elementId) const noexcept
    {
        return std::ranges::binary_search(m_arrivals.dropped, elementId);
    }
    /// Writes the record of a drop for `NamesDropped`, and is true.
    static bool DroppedWith(std::uint32_t elementId, const char* kind) noexcept;
    /// Of what a read brings that names an element: whether it names, as the `kind` that the record gives, an id
    /// that a renumbered element has left and no element carries now. It is then dropped, so that what a read
    /// leaves can always be written.
    bool DropsLeftId(std::uint32_t elementId, const char* kind) const noexcept
    {
        return !m_renumbered->IsEmpty() && IsLeft(elementId) && Dropped(elementId, kind);
    }
    CfResult WriteItems(CRdfFwFileBase& file) const;
    const RenumberedIds& Renumbered() const noexcept { return *m_renumbered; }

private:
    /// Before a write: fails, with a record for each id, when two function lists or two function calls have one.
    CfResult CheckFunctionIds(const Trace::Operation& operation) const;
    /// Before a write: fails, with a record for each fault, when two items or parts carry one element id, or
    /// when a part, an event or a dynamic names an id that a renumbered element has left.
    ElementIdCheck CheckElementIds(const Trace::Operation& operation) const;
    /// At the end of a read that gave new ids (`MovedIds`): has what it brought name them in place of the old.
    /// In `arrivalrepointing.cpp`.
    void RepointArrivals();
    /// Whether there is anything apart from resources.
    bool HasSubcatalogData() const noexcept;
    /// Fails, with a record for each, when a part's chain of parent items comes back to it.
    CfResult CheckLoops(const Trace::Operation& operation, const PartOrder& order) const;
    /// Writes the parts in `order`, or in their order of arrival when it is null.
    CfResult WriteObjects(CRdfFwFileBase& file, const PartOrder* order);
    CfResult WriteItemParts(CRdfFwFileBase& file, const PartOrder* order) const;
    CfResult WriteResources(CRdfFwFileBase& file) const;
    CfResult WriteLocalTags(CRdfFwFileBase& file) const;
    CfResult WriteValueConverters(CRdfFwFileBase& file) const;

    /// The positions, among those that the read brought, of the parts whose chain of parent items comes back
    /// to them.
    std::vector<std::size_t> ArrivedInLoops() const;
    /// That the read dropped the element of the blob that has the id, so that what the blob hangs on it goes too.
    [[gnu::noinline]] void NoteDropped(std::uint32_t elementId);
    /// Writes the record of an element that the read drops since its id is in use, and notes the drop.
    [[gnu::cold]] void DroppedInUse(const char* kind, std::uint32_t type, std::uint32_t elementId);
    /// Drops, with a record, each part that the read brought that is in `loops`, or that hangs on an element of
    /// the blob that it dropped, directly or through other parts.
    void DropArrivedParts(const std::vector<std::size_t>& loops);

    /// Whether an item or a part carries the id, or was filed under it, or a renumbered element has left it.
    bool IsInUse(std::uint32_t elementId) const noexcept;
    /// Whether an item or a part carries the id.
    bool IsCarried(std::uint32_t elementId) const noexcept;
    /// Whether a renumbered element has carried the id, and no element carries it now.
    bool IsLeft(std::uint32_t elementId) const noexcept;
    /// Writes the record of `DropsLeftId`, and is true.
    static bool Dropped(std::uint32_t elementId, const char* kind) noexcept;
    /// Before the part is filed: notes that the parts may be out of order when its parent item is no element
    /// yet, since its parent may come later.
    void NoteParentOf(const CRdfTarv20ScreenItemPart& part) noexcept
    {
        if (!Items.Contains(part.ParentItem) && !Parts.Contains(part.ParentItem))
            m_renumbered->NotePartsMayBeOutOfOrder();
    }
    /// The first id after the counter that is free and not 0.
    std::uint32_t NextFreeId() const noexcept;

    /// What one read has brought: where it began in each list of elements and records, and the ids of the
    /// elements of the blob that it dropped, sorted once the read has ended.
    struct Arrivals {
        std::size_t items = 0;
        std::size_t parts = 0;
        std::size_t events = 0;
        std::size_t dynamics = 0;
        std::vector<std::uint32_t> dropped;
    };

    CRdfTarv20LocalTagsData m_localTags;
    std::vector<CRdfTarv20ValueConverter> m_valueConverters;
    std::uint32_t m_elementIdCounter = 0;
    Arrivals m_arrivals;
    MovedIds m_moved;
};

} // namespace HmiGfx
