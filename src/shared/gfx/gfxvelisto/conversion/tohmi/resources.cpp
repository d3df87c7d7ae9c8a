/*
 * Copies the text, font and graphic resources of the catalog into the resource library of the host
 * screen. ProcessResources obtains that library once, then runs the same enumeration three times,
 * each time with the getter and the add function of one kind. The locale under which a value is
 * stored comes from the source library, not from the entry. The add functions return nothing, so a
 * resource that the host refuses does not stop those after it.
 */
#include "conversion/tohmi/rdfscreentohmi.h"
#include "support/values.h"

using namespace HmiGfx;

namespace {

/// Null when the host makes no entry, or one that is no `Resource`.
template <class Resource>
Hmi::CSimpleHmiPtr<Resource> GetOrCreate(IHmiResourceLibrary& library, std::uint32_t id, std::uint32_t kind)
{
    // `id` is a by-value parameter, so a host that writes through the pointer changes this copy
    // and not the entry of the catalog.
    return Hmi::Expect<Resource>(Hmi::Create<&IHmiResourceLibrary::GetOrCreateEntry>(&library, &id, kind));
}

void AddText(const CRdfLocTextResourceLibraryEntry& entry, std::uint32_t locale, IHmiResourceLibrary& library)
{
    const Where here(Place::Kind::TextResource, entry.ElementID);
    const Where language(Place::Kind::Language, locale);
    if (const auto text = GetOrCreate<IHmiTextResource>(library, entry.ElementID, HmiResourceKind::Text))
        Hmi::Call<&IHmiTextResource::SetText>(text, locale, ToCf(entry.Text).GetString());
}

void AddFont(const CRdfLocTextResourceLibraryEntry& entry, std::uint32_t locale, IHmiResourceLibrary& library)
{
    const Where here(Place::Kind::FontResource, entry.ElementID);
    const Where language(Place::Kind::Language, locale);
    if (const auto font = GetOrCreate<IHmiFontResource>(library, entry.ElementID, HmiResourceKind::Font))
        Hmi::Call<&IHmiFontResource::SetFont>(font, locale, ToCf(entry.Text).GetString());
}

void AddGraphic(const CRdfLocBinaryResourceLibraryEntry& entry, std::uint32_t locale, IHmiResourceLibrary& library)
{
    const Where here(Place::Kind::GraphicResource, entry.ElementID);
    const Where language(Place::Kind::Language, locale);
    // The entry is requested before the kind of the data is looked at. A graphic that names a file
    // therefore still asks for its entry, and just the SetGraphic call is left out.
    const auto graphic = GetOrCreate<IHmiGraphicResource>(library, entry.ElementID, HmiResourceKind::Graphic);
    const CCfVariant data = ToCf(entry.Resource);
    // The host takes only bytes. A string names a file, which is not embedded; any other value reaches it empty.
    if (data.vt == CF_VT_STRING)
        Trace::Write(Trace::kFailure, "A graphic that names the file \"%1\" is not embedded, and the host gets none",
                     data.string);
    else if (data.vt != CF_VT_BLOB && data.vt != CF_VT_EMPTY)
        Trace::Write(Trace::kFailure, "A graphic that holds a value of kind %1, not bytes, reaches the host empty",
                     std::uint32_t{data.vt});
    // An empty value passes null without a trace, a number passes null after the trace above, and
    // a blob passes its bytes. The pointer comes out of `data`, which has to live until the call
    // returns.
    if (graphic && data.vt != CF_VT_STRING)
        Hmi::Call<&IHmiGraphicResource::SetGraphic>(graphic, locale, entry.Format,
                                                    data.vt == CF_VT_BLOB ? data.blob : nullptr);
}

/// All libraries of the kind that `getLibrary` enumerates.
void AddEmbeddedResourcesToLibrary(const CResourceLibraryCatalog& resources, auto getLibrary, auto add,
                                   IHmiResourceLibrary& library)
{
    // The first index without a library ends the loop: with two libraries, indexes 0 and 1 deliver
    // and index 2 gives null.
    for (std::uint32_t index = 0; const auto source = (resources.*getLibrary)(index); ++index) {
        for (const auto* entry : source->Entities())
            add(*entry, source->GetLibraryId(), library);
    }
}

} // namespace

CfResult CRdfScreenToHmi::ProcessResources(const Catalog& catalog, Screen& screen)
{
    Ptr<IHmiResourceLibrary> library;
    bool reserved = false;
    if (const auto owner = ExpectOfScreen<IHmiScreen2>(&screen)) {
        const CfResult result = owner->GetResourceLibrary(library.Put(), &reserved);
        const auto leftOut = [] { return Place{.kind = Place::Kind::Resources}; };
        Hmi::CheckFound<&IHmiScreen2::GetResourceLibrary>(leftOut, owner, result, library);
    }
    if (!library)
        return CF_R_NOT_EXISTING;

    const CResourceLibraryCatalog& resources = catalog.Resources;
    AddEmbeddedResourcesToLibrary(resources, &CResourceLibraryCatalog::GetTextResourceLibrary, AddText, *library);
    AddEmbeddedResourcesToLibrary(resources, &CResourceLibraryCatalog::GetFontResourceLibrary, AddFont, *library);
    AddEmbeddedResourcesToLibrary(resources, &CResourceLibraryCatalog::GetGraphicResourceLibrary, AddGraphic, *library);
    return CF_SUCCESS;
}
