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

namespace HmiGfx {

/// All that one screen holds. Nothing is ever removed from it.
class CScreenCatalog {
    /// Before the catalogs that share it.
    Hmi::CSimpleHmiPtr<RenumberedIds> m_renumbered = Hmi::Make<RenumberedIds>();

public:
    virtual ~CScreenCatalog() = default;

    // For the file object.

    virtual void RegisterCatalogs(CRdfFwFileBase& file) const;
    virtual CfResult WriteData(CRdfFwFileBase& file);
    virtual bool HasData() const noexcept;
    /// Moves the entity into its sub-catalog. An item or a part whose element id another one carries, or was
    /// filed under, is dropped with a record, so that what a read leaves can always be written.
    virtual void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity);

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
    /// Before a write: fails, with a record for each fault, when two items or parts carry one element id, or
    /// when a part, an event or a dynamic names an id that a renumbered element has left. What else a write
    /// holds that names an element goes to the check that this hands back.
    ElementIdCheck CheckElementIds(const Trace::Operation& operation) const;
    /// Before a write: fails, with a record for each, when an item besides the first of the screen's type has it,
    /// which a host read would merge into the screen. Until there are two, this costs one test.
    CfResult CheckScreenType(const Trace::Operation& operation) const;
    /// Of what a read brings: whether it is an item of the screen's type beside one that the screen holds. It is
    /// then dropped, with a record, unless its element id is in use, which `FileRead` records.
    bool DropsScreenType(const CRdfTarv20ScreenItem& item) const noexcept;
    /// Of what a read brings: files the item or the part unless its element id is in use, or the part's parent
    /// item is an id that a renumbered element has left.
    void FileRead(CRdfTarv20ScreenItem&& item);
    void FileRead(CRdfTarv20ScreenItemPart&& part);
    /// Of what a read brings that names an element: whether it names, as the `kind` that the record gives, an id
    /// that a renumbered element has left and no element carries now. It is then dropped, so that what a read
    /// leaves can always be written.
    bool DropsLeftId(std::uint32_t elementId, const char* kind) const noexcept
    {
        return !m_renumbered->IsEmpty() && IsLeft(elementId) && Dropped(elementId, kind);
    }
    CfResult WriteItems(CRdfFwFileBase& file) const;

private:
    /// Before a write: fails, with a record for each id, when two function lists or two function calls have one.
    CfResult CheckFunctionIds(const Trace::Operation& operation) const;
    /// The record of a function list or call that a read drops, since one of its kind has its id already.
    static void DroppedUsedId(const char* kind, std::uint32_t id) noexcept;
    /// Whether there is anything apart from resources.
    bool HasSubcatalogData() const noexcept;
    CfResult WriteObjects(CRdfFwFileBase& file);
    CfResult WriteItemParts(CRdfFwFileBase& file) const;
    CfResult WriteResources(CRdfFwFileBase& file) const;
    CfResult WriteLocalTags(CRdfFwFileBase& file) const;
    CfResult WriteValueConverters(CRdfFwFileBase& file) const;

    /// Whether an item or a part carries the id, or was filed under it.
    bool IsInUse(std::uint32_t elementId) const noexcept;
    /// Whether the element filed under the id has been renumbered, and no element carries it now.
    bool IsLeft(std::uint32_t elementId) const noexcept;
    /// Writes the record of `DropsLeftId`, and is true.
    static bool Dropped(std::uint32_t elementId, const char* kind) noexcept;
    /// The first id after the counter that is free and not 0.
    std::uint32_t NextFreeId() const noexcept;

    CRdfTarv20LocalTagsData m_localTags;
    std::vector<CRdfTarv20ValueConverter> m_valueConverters;
    std::uint32_t m_elementIdCounter = 0;
};

} // namespace HmiGfx
