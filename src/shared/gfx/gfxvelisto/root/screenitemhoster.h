/*
 * Turns calls on a screen-like interface into calls on the screen catalog inside m_file. An adding
 * method checks or converts its arguments, then lets the catalog do the work and returns its
 * result. The walks come in pairs: GetFirst restarts and GetNext goes on from a position that all
 * callers of the object share. For items, parts, events and dynamics the catalog's collections
 * keep that position; for resource libraries and resource lists the four cursors at the end of the
 * class do.
 */
#pragma once

#include "gfxvelisto/screen.h"
#include "model/screen/screencatalog.h"
#include "root/scriptmoduleroot.h"

namespace HmiGfx {

/// The operations of `IGfxRDFScreenItemHoster` that a screen and a faceplate type answer alike, over
/// the screen catalog of the `File`. Function calls and the walk over function lists are left to them.
template <class File, class Interface>
class ScreenItemHoster : public ScriptModuleRoot<File, Interface> {
public:
    // As the method is noexcept, an exception that left it would end the process through
    // std::terminate. The function try block with CATCH_RETURN turns it into a result code
    // instead, and a new method that can throw needs the same frame.
    CfResult AddScreenItem(std::uint32_t typeId, std::uint32_t* pElementId) noexcept final
    try {
        REQUIRE(nullptr != pElementId, CF_R_INVALID_ARGUMENTS);
        // The caller's variable goes to the catalog as it came in and is not cleared first, so the
        // caller should set it before the call.
        return Catalog().AddScreenItem(typeId, *pElementId);
    }
    CATCH_RETURN

    CfResult AddScreenItemPart(std::uint32_t typeId, std::uint32_t parentItem, std::uint32_t parentProperty,
                               std::uint32_t* pElementId) noexcept final
    try {
        REQUIRE(nullptr != pElementId, CF_R_INVALID_ARGUMENTS);
        return Catalog().AddScreenItemPart(typeId, parentItem, parentProperty, *pElementId);
    }
    CATCH_RETURN

    CfResult AddScreenItemWithoutId(std::uint32_t typeId, std::uint32_t elementId) noexcept final
    try {
        // Takes the same catalog path as AddScreenItem, but elementId is this method's own copy. A
        // change the catalog made to it would not reach the caller, who must therefore know the id
        // already.
        return Catalog().AddScreenItem(typeId, elementId);
    }
    CATCH_RETURN

    CfResult AddScreenItemPartWithNames(std::uint32_t typeId, CFSTR typeName, std::uint32_t parentItem,
                                        std::uint32_t parentProperty, CFSTR parentPropertyName,
                                        std::uint32_t elementId) noexcept final
    try {
        // Both names are converted into locals before the catalog is called. If either conversion
        // fails, its result is returned and no part has been added.
        CRdfFwString typeNameText;
        CRdfFwString parentPropertyNameText;
        RETURN_IF_FAILED(Assign(THIS_OPERATION, typeNameText, typeName));
        RETURN_IF_FAILED(Assign(THIS_OPERATION, parentPropertyNameText, parentPropertyName));
        return Catalog().AddScreenItemPart(typeId, std::move(typeNameText), parentItem, parentProperty,
                                           std::move(parentPropertyNameText), elementId);
    }
    CATCH_RETURN

    CfResult SetScreenItemProperty(std::uint32_t elementId, std::uint32_t propertyId, std::uint32_t /*reserved*/,
                                   const tagCFVARIANT* pValue, std::uint8_t replace) noexcept final
    try {
        // pValue is dereferenced for the conversion below, so null has to be refused first.
        REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
        CRdfFwVariant value;
        bool isReplacing = false;
        RETURN_IF_FAILED(Assign(THIS_OPERATION, value, *pValue));
        // The flag byte is converted by Assign, which can fail, so a byte it rejects ends the call
        // before the catalog sees the property. The searchParts flag of GetScreenItemByElementId
        // is treated differently: it is just compared with 1.
        RETURN_IF_FAILED(Assign(THIS_OPERATION, isReplacing, replace));
        // The catalog is reached only once the value and the flag are both converted, so a failed
        // conversion leaves the stored property as it was. The value is moved, so the local must
        // not be read after this call.
        return Catalog().SetScreenItemProperty(elementId, propertyId, std::move(value), isReplacing);
    }
    CATCH_RETURN

    CfResult SetScreenItemPropertyWithName(std::uint32_t elementId, std::uint32_t propertyId,
                                           std::uint32_t /*reserved*/, const tagCFVARIANT* pValue, CFSTR name,
                                           std::uint8_t replace) noexcept final
    try {
        REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
        CRdfFwVariant value;
        CRdfFwString nameText;
        bool isReplacing = false;
        // The conversions run in the order value, name, flag, and the first failure decides the
        // result. With a bad value and a bad name the caller learns about the value.
        RETURN_IF_FAILED(Assign(THIS_OPERATION, value, *pValue));
        RETURN_IF_FAILED(Assign(THIS_OPERATION, nameText, name));
        RETURN_IF_FAILED(Assign(THIS_OPERATION, isReplacing, replace));
        return Catalog().SetScreenItemPropertyWithName(elementId, propertyId, std::move(value), std::move(nameText),
                                                       isReplacing);
    }
    CATCH_RETURN

    CfResult GetFirstScreenItem(IGfxRDFScreenItem** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        // Items keeps the position itself, as no index is passed. Two walks over items on the same
        // object disturb each other: a second GetFirstScreenItem sends the first walk back to the
        // start.
        return Hmi::HandOut(Catalog().Items.First(), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextScreenItem(IGfxRDFScreenItem** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Items.Next(), ppItem);
    }
    CATCH_RETURN

    CfResult GetFirstScreenItemPart(IGfxRDFScreenItemPart** ppItemPart) noexcept final
    try {
        REQUIRE(nullptr != ppItemPart, CF_R_INVALID_POINTER);
        // Parts is a collection apart from Items with a position of its own, so a caller can walk
        // the parts while a walk over the items is under way.
        return Hmi::HandOut(Catalog().Parts.First(), ppItemPart);
    }
    CATCH_RETURN

    CfResult GetNextScreenItemPart(IGfxRDFScreenItemPart** ppItemPart) noexcept final
    try {
        REQUIRE(nullptr != ppItemPart, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Parts.Next(), ppItemPart);
    }
    CATCH_RETURN

    CfResult GetScreenItemByElementId(std::uint32_t elementId, std::uint8_t searchParts,
                                      IGfxRDFScreenItem** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        *ppItem = nullptr;
        // Only the value 1 extends the search to parts; 0, 2 or 255 all leave them out. The result
        // pointer was cleared beforehand, so the caller finds null there even if the look-up
        // throws.
        return Hmi::HandOut(Catalog().GetScreenItemByElementId(elementId, searchParts == 1), ppItem);
    }
    CATCH_RETURN

    CfResult GetScreenItemPartByElementId(std::uint32_t elementId, IGfxRDFScreenItemPart** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        // Looks among the parts alone and does not move the position of a part walk as First and
        // Next do. To search items, with or without parts, use GetScreenItemByElementId.
        return Hmi::HandOut(Catalog().Parts.Find(elementId), ppItem);
    }
    CATCH_RETURN

    CfResult GetFirstScreenEvent(IGfxRdfTarv20ScreenEventRecord** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        // The event walk runs over the records of all elements, not those of one item. Events and
        // Dynamics are separate collections, so their walks do not affect each other.
        return Hmi::HandOut(Catalog().Events.GetRecords().First(), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextScreenEvent(IGfxRdfTarv20ScreenEventRecord** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Events.GetRecords().Next(), ppItem);
    }
    CATCH_RETURN

    CfResult GetFirstScreenDynamic(IGfxRdfTarv20ScreenDynamicRecord** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Dynamics.GetRecords().First(), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextScreenDynamic(IGfxRdfTarv20ScreenDynamicRecord** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Dynamics.GetRecords().Next(), ppItem);
    }
    CATCH_RETURN

    CfResult GetFirstTextResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        // The catalog finds libraries by index and the cursor supplies it; First sets it to 0. The
        // null check stands before this line, so a refused call leaves the cursor where it was.
        return Hmi::HandOut(Catalog().Resources.GetTextResourceLibrary(m_textLibraryCursor.First()), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextTextResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        // After GetFirst has asked for index 0, successive calls ask for 1, 2, 3 and so on. With
        // two libraries the second GetNext asks for index 2, which is past the end, and later
        // calls move further on until GetFirst resets the cursor.
        return Hmi::HandOut(Catalog().Resources.GetTextResourceLibrary(m_textLibraryCursor.Next()), ppItem);
    }
    CATCH_RETURN

    CfResult GetFirstFontResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Resources.GetFontResourceLibrary(m_fontLibraryCursor.First()), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextFontResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Resources.GetFontResourceLibrary(m_fontLibraryCursor.Next()), ppItem);
    }
    CATCH_RETURN

    CfResult GetFirstGraphicResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Resources.GetGraphicResourceLibrary(m_graphicLibraryCursor.First()), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextGraphicResourceLibrary(IGfxRDFResourceLibraryObject** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Resources.GetGraphicResourceLibrary(m_graphicLibraryCursor.Next()), ppItem);
    }
    CATCH_RETURN

    CfResult GetFirstResourceList(IGfxRDFResourceListObject** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        // Text lists and graphic lists are added by different methods, but this one walk with its
        // single cursor serves the resource lists as a whole.
        return Hmi::HandOut(Catalog().Resources.GetResourceList(m_resourceListCursor.First()), ppItem);
    }
    CATCH_RETURN

    CfResult GetNextResourceList(IGfxRDFResourceListObject** ppItem) noexcept final
    try {
        REQUIRE(nullptr != ppItem, CF_R_INVALID_POINTER);
        return Hmi::HandOut(Catalog().Resources.GetResourceList(m_resourceListCursor.Next()), ppItem);
    }
    CATCH_RETURN

    CfResult AddScreenItemEvent(std::uint32_t elementId, std::uint32_t propertyId,
                                IGfxRdfTarv20ScreenEventRecord** ppScreenEvent) noexcept final
    try {
        // The result pointer is passed on without a look at it, so how a null is answered is up to
        // the catalog. The same holds for the methods below that add dynamics, function lists,
        // fonts, graphics and list entries.
        return Catalog().Events.AddScreenItemEvent(elementId, propertyId, ppScreenEvent);
    }
    CATCH_RETURN

    CfResult AddScreenItemDynamic(std::uint32_t elementId, std::uint32_t propertyId,
                                  IGfxRdfTarv20ScreenDynamicRecord** ppScreenDynamic) noexcept final
    try {
        return Catalog().Dynamics.AddScreenItemDynamic(elementId, propertyId, ppScreenDynamic);
    }
    CATCH_RETURN

    CfResult AddFunctionList(std::uint32_t functionListId, IGfxRdfBrenwickFunctionList** ppFunctionList) noexcept final
    try {
        return Catalog().FunctionLists.AddFunctionList(functionListId, ppFunctionList);
    }
    CATCH_RETURN

    CfResult AddTextResource(std::uint32_t entryId, CFSTR text, std::uint32_t libraryId) noexcept final
    try {
        CRdfFwString entry;
        // The text is converted first, so a failed conversion returns before any library is
        // touched.
        RETURN_IF_FAILED(Assign(THIS_OPERATION, entry, text));
        return Catalog().Resources.AddTextResource(entryId, std::move(entry), libraryId);
    }
    CATCH_RETURN

    CfResult AddFontResource(std::uint32_t entryId, IGfxRdfFontDescription** ppEntry,
                             std::uint32_t libraryId) noexcept final
    try {
        return Catalog().Resources.AddFontResource(entryId, ppEntry, libraryId);
    }
    CATCH_RETURN

    CfResult AddGraphicResource(std::uint32_t entryId, IGfxRdfBinaryResourceEntry** ppEntry,
                                std::uint32_t libraryId) noexcept final
    try {
        return Catalog().Resources.AddGraphicResource(entryId, ppEntry, libraryId);
    }
    CATCH_RETURN

    CfResult AddTextList(CFSTR name, IGfxRDFResourceListObject** ppList, std::uint32_t* pIndex) noexcept final
    try {
        REQUIRE(nullptr != pIndex, CF_R_INVALID_ARGUMENTS);
        // AddTextList answers a single number that is either the new list's id or a failure code,
        // and StoreListId separates the two. The check of pIndex must come first, because the list
        // is already added by the time the id is stored.
        return StoreListId(Catalog().Resources.GetTextLists().AddTextList(name, ppList), pIndex);
    }
    CATCH_RETURN

    CfResult AddTextListEntry(std::uint32_t listId, IGfxRDFResourceListEntry** ppEntry) noexcept final
    try {
        return Catalog().Resources.AddTextListEntry(listId, ppEntry);
    }
    CATCH_RETURN

    CfResult AddGraphicList(CFSTR name, IGfxRDFResourceListObject** ppList, std::uint32_t* pIndex) noexcept final
    try {
        REQUIRE(nullptr != pIndex, CF_R_INVALID_ARGUMENTS);
        // Follows the same path as AddTextList, but in the collection of graphic lists; entries
        // for such a list are added through AddGraphicListEntry.
        return StoreListId(Catalog().Resources.GetGraphicLists().AddGraphicList(name, ppList), pIndex);
    }
    CATCH_RETURN

    CfResult AddGraphicListEntry(std::uint32_t listId, IGfxRDFGraphicListEntry** ppEntry) noexcept final
    try {
        return Catalog().Resources.AddGraphicListEntry(listId, ppEntry);
    }
    CATCH_RETURN

    CfResult Reserved41() noexcept final { return CF_R_NOT_SUPPORTED; }
    CfResult Reserved43() noexcept final { return CF_R_NOT_SUPPORTED; }
    // From here on the answer is CF_R_NOT_IMPLEMENTED, while the two methods above answer
    // CF_R_NOT_SUPPORTED. Callers can tell the codes apart, so keep each method's own.
    CfResult Reserved53() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved54() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved55() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved56() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved57() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved58() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved59() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved60() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved61() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved62() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved63() noexcept final { return CF_R_NOT_IMPLEMENTED; }
    CfResult Reserved64() noexcept final { return CF_R_NOT_IMPLEMENTED; }

protected:
    using ScriptModuleRoot<File, Interface>::ScriptModuleRoot;
    using ScriptModuleRoot<File, Interface>::TraceClassName;

    // The base class depends on the template parameters, so m_file must be reached through this;
    // the bare name would not be looked up there.
    auto& Catalog() noexcept { return this->m_file.GetCatalog(); }

private:
    /// A collection answers a failure in place of an id.
    static CfResult StoreListId(std::uint32_t listId, std::uint32_t* pIndex) noexcept
    {
        *pIndex = listId;
        // For an id of 3 the caller gets 3 in pIndex and CF_SUCCESS as the result. For a failure
        // code the same code ends up in both places, so pIndex holds a usable id only when the
        // call succeeded.
        return CfFailed(listId) ? listId : CF_SUCCESS;
    }

    // Each cursor starts at index 0, so a GetNext without an earlier GetFirst asks for index 1 and
    // passes over the first element. Separate cursors let the four walks run side by side on one
    // object.
    Cursor m_textLibraryCursor;
    Cursor m_fontLibraryCursor;
    Cursor m_graphicLibraryCursor;
    Cursor m_resourceListCursor;
};

} // namespace HmiGfx
