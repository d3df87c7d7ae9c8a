#pragma once

#include "gfxvelisto/dynamics.h"
#include "gfxvelisto/functionlists.h"
#include "gfxvelisto/resourcelibrary.h"
#include "gfxvelisto/resourcelist.h"
#include "gfxvelisto/screenevent.h"
#include "gfxvelisto/screenitem.h"
#include "gfxvelisto/scripts.h"

namespace HmiGfx {

/// The type of the item that stands for the screen itself, and has the element id 0.
inline constexpr std::uint32_t kScreenTypeId = 20001;

/// What a screen and a faceplate type have in common. No root answers for it, or for its bases.
///
/// Items and parts share one range of element ids. An id that the root assigns is free and not 0; any
/// other gives `CF_R_ALREADY_EXISTING` when it is taken. A setter's flag that comes as a byte is 0 or 1, and a
/// look-up's is true only when it is 1. Unless it says otherwise, an enumeration or a look-up that finds nothing
/// succeeds with null.
struct IGfxRDFScreenItemHoster : IGfxRdfScriptModuleFile {
    /// Assigns the element id.
    virtual CfResult AddScreenItem(std::uint32_t typeId, std::uint32_t* pElementId) noexcept = 0;
    /// An id in `*pElementId` above those that this and `AddScreenItem` gave so far is kept; any other is
    /// replaced by one that the root assigns.
    virtual CfResult AddScreenItemPart(std::uint32_t typeId, std::uint32_t parentItem, std::uint32_t parentProperty,
                                       std::uint32_t* pElementId) noexcept = 0;
    /// Assigns the element id and does not tell it; `elementId` is not used.
    virtual CfResult AddScreenItemWithoutId(std::uint32_t typeId, std::uint32_t elementId) noexcept = 0;
    virtual CfResult AddScreenItemPartWithNames(std::uint32_t typeId, CFSTR typeName, std::uint32_t parentItem,
                                                std::uint32_t parentProperty, CFSTR parentPropertyName,
                                                std::uint32_t elementId) noexcept = 0;
    /// Appends a property to an item or a part or, with `replace`, changes the first that has the id, which
    /// must not be 0. A value that RDF cannot carry, or a name that is malformed, is refused and changes nothing.
    /// `reserved` is not used.
    virtual CfResult SetScreenItemProperty(std::uint32_t elementId, std::uint32_t propertyId, std::uint32_t reserved,
                                           const tagCFVARIANT* pValue, std::uint8_t replace) noexcept = 0;
    virtual CfResult SetScreenItemPropertyWithName(std::uint32_t elementId, std::uint32_t propertyId,
                                                   std::uint32_t reserved, const tagCFVARIANT* pValue, CFSTR name,
                                                   std::uint8_t replace) noexcept = 0;

    virtual CfResult GetFirstScreenItem(IGfxRDFScreenItem** ppItem) noexcept = 0;
    virtual CfResult GetNextScreenItem(IGfxRDFScreenItem** ppItem) noexcept = 0;
    virtual CfResult GetFirstScreenItemPart(IGfxRDFScreenItemPart** ppItemPart) noexcept = 0;
    virtual CfResult GetNextScreenItemPart(IGfxRDFScreenItemPart** ppItemPart) noexcept = 0;
    /// With `searchParts`, a part's id gives its description.
    virtual CfResult GetScreenItemByElementId(std::uint32_t elementId, std::uint8_t searchParts,
                                              IGfxRDFScreenItem** ppItem) noexcept = 0;
    virtual CfResult GetScreenItemPartByElementId(std::uint32_t elementId, IGfxRDFScreenItemPart** ppItem) noexcept = 0;
    virtual CfResult GetFirstScreenEvent(IGfxRdfTarv20ScreenEventRecord** ppItem) noexcept = 0;
    virtual CfResult GetNextScreenEvent(IGfxRdfTarv20ScreenEventRecord** ppItem) noexcept = 0;
    virtual CfResult GetFirstScreenDynamic(IGfxRdfTarv20ScreenDynamicRecord** ppItem) noexcept = 0;
    virtual CfResult GetNextScreenDynamic(IGfxRdfTarv20ScreenDynamicRecord** ppItem) noexcept = 0;

    // Libraries come in the order of their ids.
    virtual CfResult GetFirstTextResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept = 0;
    virtual CfResult GetNextTextResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept = 0;
    virtual CfResult GetFirstFontResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept = 0;
    virtual CfResult GetNextFontResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept = 0;
    virtual CfResult GetFirstGraphicResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept = 0;
    virtual CfResult GetNextGraphicResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept = 0;
    /// The text lists, then the graphic lists.
    virtual CfResult GetFirstResourceList(IGfxRDFResourceListObject** ppItem) noexcept = 0;
    virtual CfResult GetNextResourceList(IGfxRDFResourceListObject** ppItem) noexcept = 0;

    /// `CF_R_FAILED`, and nothing stored, when no call has the id.
    virtual CfResult GetFunctionListCallById(std::uint32_t functionCallId,
                                             IGfxRdfBrenwickFunctionCall** ppFunctionCall) noexcept = 0;
    /// These two end with `CF_R_FAILED` and store null.
    virtual CfResult GetFirstFunctionList(IGfxRdfBrenwickFunctionList** ppItem) noexcept = 0;
    virtual CfResult GetNextFunctionList(IGfxRdfBrenwickFunctionList** ppItem) noexcept = 0;

    // An object that is handed in keeps its own ids. The two reserved slots answer `CF_R_NOT_SUPPORTED`.
    virtual CfResult AddScreenItemEvent(std::uint32_t elementId, std::uint32_t propertyId,
                                        IGfxRdfTarv20ScreenEventRecord** ppScreenEvent) noexcept = 0;
    virtual CfResult Reserved41() noexcept = 0;
    virtual CfResult AddScreenItemDynamic(std::uint32_t elementId, std::uint32_t propertyId,
                                          IGfxRdfTarv20ScreenDynamicRecord** ppScreenDynamic) noexcept = 0;
    virtual CfResult Reserved43() noexcept = 0;
    virtual CfResult AddFunctionList(std::uint32_t functionListId,
                                     IGfxRdfBrenwickFunctionList** ppFunctionList) noexcept = 0;
    virtual CfResult AddFunctionCall(std::uint32_t functionCallId,
                                     IGfxRdfBrenwickFunctionCall** ppFunctionCall) noexcept = 0;

    // A library comes into being with its first entry. Each refuses an entry of an id that the library has with
    // `CF_R_ALREADY_EXISTING`; a font or a graphic that is handed in keeps its own id.
    virtual CfResult AddTextResource(std::uint32_t entryId, CFSTR text, std::uint32_t libraryId) noexcept = 0;
    virtual CfResult AddFontResource(std::uint32_t entryId, IGfxRdfFontDescription** ppEntry,
                                     std::uint32_t libraryId) noexcept = 0;
    virtual CfResult AddGraphicResource(std::uint32_t entryId, IGfxRdfBinaryResourceEntry** ppEntry,
                                        std::uint32_t libraryId) noexcept = 0;
    /// `*pIndex` receives the id of the list, or the failure that is also returned.
    virtual CfResult AddTextList(CFSTR name, IGfxRDFResourceListObject** ppList, std::uint32_t* pIndex) noexcept = 0;
    virtual CfResult AddTextListEntry(std::uint32_t listId, IGfxRDFResourceListEntry** ppEntry) noexcept = 0;
    virtual CfResult AddGraphicList(CFSTR name, IGfxRDFResourceListObject** ppList, std::uint32_t* pIndex) noexcept = 0;
    virtual CfResult AddGraphicListEntry(std::uint32_t listId, IGfxRDFGraphicListEntry** ppEntry) noexcept = 0;

    // These answer `CF_R_NOT_IMPLEMENTED`.
    virtual CfResult Reserved53() noexcept = 0;
    virtual CfResult Reserved54() noexcept = 0;
    virtual CfResult Reserved55() noexcept = 0;
    virtual CfResult Reserved56() noexcept = 0;
    virtual CfResult Reserved57() noexcept = 0;
    virtual CfResult Reserved58() noexcept = 0;
    virtual CfResult Reserved59() noexcept = 0;
    virtual CfResult Reserved60() noexcept = 0;
    virtual CfResult Reserved61() noexcept = 0;
    virtual CfResult Reserved62() noexcept = 0;
    virtual CfResult Reserved63() noexcept = 0;
    virtual CfResult Reserved64() noexcept = 0;

protected:
    ~IGfxRDFScreenItemHoster() = default;
};

/// The root of a screen.
struct IGfxRDFScreen : IGfxRDFScreenItemHoster {
    static constexpr CfUUID IID = CfUUIDFromString("{3A4DCEF5-CD38-461C-8812-98B7940834DC}");

protected:
    ~IGfxRDFScreen() = default;
};

} // namespace HmiGfx
