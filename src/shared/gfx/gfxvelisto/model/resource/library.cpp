#include "model/resource/library.h"

#include "support/values.h"
#include "zandelresources/catalogs.h"

namespace HmiGfx {
namespace {

/// Stores an array that has `elementOf(entity)` for each of the entities pointed to.
CfResult StoreArray(CfVarType elementKind, const auto& entities, auto elementOf, tagCFVARIANT* pArray) noexcept
try {
    CCfSafeArray array(elementKind, static_cast<std::uint32_t>(entities.size()));
    std::uint32_t index = 0;
    for (const auto* entity : entities) {
        CCfVariant element(elementOf(*entity));
        RETURN_IF_FAILED(CfSafeArrayMoveElement(array.Get(), index++, &element));
    }
    return CCfVariant(std::move(array)).MoveTo(pArray);
}
CATCH_RETURN

template <class Reference>
auto IdIn(std::uint32_t instance) noexcept
{
    return [instance](const CRdfLocResourceLibraryEntry& entity) {
        return Reference(tagCFREF{0xFFFFFFFF, 1, entity.ElementID, 0, instance, 0});
    };
}

CCfVariant TextOf(const CRdfLocTextResourceLibraryEntry& entity)
{
    return CCfVariant(ToCf(entity.Text).View());
}

/// Adds an entry through an in/out pointer, which has been checked, unless the library has one of its id: a new
/// entry has `elementId`, one that is handed in its own.
template <class Entry, class Interface>
CfResult AddEntry(ArrivedIds& ids, ObjectList<Entry>& entries, std::uint32_t elementId, Interface** ppEntry)
{
    const auto* handedIn = dynamic_cast<const Entry*>(*ppEntry);
    const std::uint32_t id = handedIn != nullptr ? handedIn->GetEntity().ElementID : elementId;
    if ((*ppEntry == nullptr || handedIn != nullptr) && ids.Contains(id))
        return CF_R_ALREADY_EXISTING;
    const auto create = [elementId] { return Hmi::Make<Entry>(elementId); };
    return AddChild<Entry>(
        ppEntry, create, [&](const Hmi::CSimpleHmiPtr<Entry>& entry) { ids.Arrive(id, [&] { entries.Add(entry); }); });
}

} // namespace

CfResult ResourceLibrary::GetType(std::uint32_t* pType) noexcept
try {
    REQUIRE(nullptr != pType, CF_R_INVALID_ARGUMENTS);
    return Store(0, pType);
}
CATCH_RETURN

CfResult ResourceLibrary::GetLocale(std::uint32_t* pLocale) noexcept
try {
    return pLocale != nullptr ? Store(m_libraryId, pLocale) : CF_R_INVALID_ARGUMENTS;
}
CATCH_RETURN

// Texts

CfResult CTextResourceLibraryCatalog::AddTextResourceLibraryEntry(std::uint32_t elementId, CRdfFwString text)
{
    if (m_ids.Contains(elementId))
        return CF_R_ALREADY_EXISTING;
    CRdfLocTextResourceLibraryEntry entity;
    entity.ElementID = elementId;
    entity.StaticFlag = 1;
    entity.Text = std::move(text);
    m_ids.Arrive(elementId, [&] { m_entities.push_back(std::move(entity)); });
    return CF_SUCCESS;
}

bool CTextResourceLibraryCatalog::AddEntryFromRdf(CRdfLocTextResourceLibraryEntry entity)
{
    const std::uint32_t id = entity.ElementID;
    return m_ids.Arrive(id, [&] { m_entities.push_back(std::move(entity)); });
}

CfResult CTextResourceLibraryCatalog::WriteEntries(CRdfFwFileBase& file) const
{
    return file.WriteDataPtrCollectionToRdf<CRdfLocTextResourceLibraryWriter>(Entities(), m_libraryId);
}

CfResult CTextResourceLibraryCatalog::GetResourceIdArray(std::uint32_t /*instance*/,
                                                         tagCFVARIANT* pResourceIDs) noexcept
try {
    REQUIRE(nullptr != pResourceIDs, CF_R_INVALID_ARGUMENTS);
    return StoreArray(CF_VT_REF, Entities(), IdIn<CCfREF>(0), pResourceIDs);
}
CATCH_RETURN

CfResult CTextResourceLibraryCatalog::GetResourceArray(tagCFVARIANT* pResources) noexcept
try {
    REQUIRE(nullptr != pResources, CF_R_INVALID_ARGUMENTS);
    return StoreArray(CF_VT_VARIANT, Entities(), TextOf, pResources);
}
CATCH_RETURN

CfResult CTextResourceLibraryCatalog::GetAttributeArray(tagCFVARIANT* pAttributes) noexcept
try {
    REQUIRE(nullptr != pAttributes, CF_R_INVALID_ARGUMENTS);
    return CCfVariant().MoveTo(pAttributes);
}
CATCH_RETURN

// Fonts

CfResult CFontResourceLibraryCatalog::AddFontResourceLibraryEntry(std::uint32_t elementId,
                                                                  IGfxRdfFontDescription** ppFontDescription)
{
    REQUIRE(nullptr != ppFontDescription, CF_R_INVALID_ARGUMENTS);
    return AddEntry(m_ids, m_entries, elementId, ppFontDescription);
}

bool CFontResourceLibraryCatalog::AddEntryFromRdf(CRdfLocTextResourceLibraryEntry entity)
{
    const std::uint32_t id = entity.ElementID;
    return m_ids.Arrive(id, [&] { m_entries.Add(Hmi::Make<CRDFFontResourceLibraryEntry>(std::move(entity))); });
}

CfResult CFontResourceLibraryCatalog::WriteEntries(CRdfFwFileBase& file) const
{
    return file.WriteDataPtrCollectionToRdf<CRdfLocFontDescriptionLibrayWriter>(Entities(), m_libraryId);
}

CfResult CFontResourceLibraryCatalog::GetLocale(std::uint32_t* pLocale) noexcept
try {
    REQUIRE(nullptr != pLocale, CF_R_INVALID_ARGUMENTS);
    return ResourceLibrary::GetLocale(pLocale);
}
CATCH_RETURN

CfResult CFontResourceLibraryCatalog::GetResourceIdArray(std::uint32_t instance, tagCFVARIANT* pResourceIDs) noexcept
try {
    REQUIRE(nullptr != pResourceIDs, CF_R_INVALID_ARGUMENTS);
    return StoreArray(CF_VT_SREF, Entities(), IdIn<CCfSREF>(instance), pResourceIDs);
}
CATCH_RETURN

CfResult CFontResourceLibraryCatalog::GetResourceArray(tagCFVARIANT* pResources) noexcept
try {
    REQUIRE(nullptr != pResources, CF_R_INVALID_ARGUMENTS);
    return StoreArray(CF_VT_VARIANT, Entities(), TextOf, pResources);
}
CATCH_RETURN

CfResult CFontResourceLibraryCatalog::GetAttributeArray(tagCFVARIANT* pAttributes) noexcept
try {
    if (pAttributes == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    return CCfVariant(CCfSafeArray(CF_VT_VARIANT, 0)).MoveTo(pAttributes);
}
CATCH_RETURN

// Graphics

CfResult CGraphicResourceLibraryCatalog::AddBinaryResourceLibraryEntry(std::uint32_t elementId,
                                                                       IGfxRdfBinaryResourceEntry** ppResDescription)
{
    REQUIRE(nullptr != ppResDescription, CF_R_INVALID_ARGUMENTS);
    return AddEntry(m_ids, m_entries, elementId, ppResDescription);
}

bool CGraphicResourceLibraryCatalog::AddEntryFromRdf(CRdfLocBinaryResourceLibraryEntry entity)
{
    const std::uint32_t id = entity.ElementID;
    return m_ids.Arrive(id, [&] { m_entries.Add(Hmi::Make<CRDFBinaryResourceLibraryEntry>(std::move(entity))); });
}

CfResult CGraphicResourceLibraryCatalog::WriteEntries(CRdfFwFileBase& file) const
{
    return file.WriteDataPtrCollectionToRdf<CRdfLocGraphicResourceLibraryWriter>(Entities(), m_libraryId);
}

CfResult CGraphicResourceLibraryCatalog::GetResourceIdArray(std::uint32_t instance, tagCFVARIANT* pResourceIDs) noexcept
try {
    REQUIRE(nullptr != pResourceIDs, CF_R_INVALID_ARGUMENTS);
    return StoreArray(CF_VT_REF, Entities(), IdIn<CCfREF>(instance), pResourceIDs);
}
CATCH_RETURN

CfResult CGraphicResourceLibraryCatalog::GetResourceArray(tagCFVARIANT* pResources) noexcept
try {
    REQUIRE(nullptr != pResources, CF_R_INVALID_ARGUMENTS);
    const auto resourceOf = [](const auto& entity) { return ToCf(entity.Resource); };
    return StoreArray(CF_VT_VARIANT, Entities(), resourceOf, pResources);
}
CATCH_RETURN

CfResult CGraphicResourceLibraryCatalog::GetAttributeArray(tagCFVARIANT* pAttributes) noexcept
try {
    REQUIRE(nullptr != pAttributes, CF_R_INVALID_ARGUMENTS);
    const auto formatOf = [](const auto& entity) { return entity.Format; };
    return StoreArray(CF_VT_VARIANT, Entities(), formatOf, pAttributes);
}
CATCH_RETURN

} // namespace HmiGfx
