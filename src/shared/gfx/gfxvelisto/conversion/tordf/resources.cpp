/*
 * Writes the text, font and graphic resources of a library into m_screenCatalog.Resources, with
 * one entry for each resource and language. The host gives a resource as parallel arrays, in which
 * the same index belongs to the same language. ReadColumns fetches these into Column objects and
 * checks them, and the loops rely on its count to index every column. A resource that does not
 * pass gives the count 0 and so writes nothing.
 */
#include "conversion/tordf/hmiscreentordf.h"

using namespace HmiGfx;

namespace {

/// One of the arrays of a resource, which have one element for each language.
class Column {
public:
    explicit Column(CfVarType elementKind) noexcept : m_elementKind(elementKind) {}

    tagCFVARIANT* Put() noexcept { return m_array.Put(); }
    // The type must match exactly: a column made for CF_VT_U32 accepts an array of CF_VT_U32 and
    // nothing else. A column that was never filled does not pass.
    bool IsValid() const noexcept { return m_array.vt == (CF_VT_ARRAY | m_elementKind); }
    // To be called after IsValid, since `array` is meaningful only if the variant holds an array.
    std::uint32_t GetCount() const noexcept { return CfSafeArrayGetElementCount(m_array.array); }

    /// Lends the element.
    tagCFVARIANT operator[](std::uint32_t index) const
    {
        // Zeroed because the result of the call is ignored. What the element points to still
        // belongs to the column, so the caller must not free it or keep it longer than the column.
        tagCFVARIANT element{};
        Ignore(CfSafeArrayPeekElement(m_array.array, index, &element));
        return element;
    }

private:
    CfVarType m_elementKind;
    CCfVariant m_array;
};

/// Fills the columns through `Getter`. Gives the number of languages: none unless all are of their kinds and of one
/// length.
template <auto Getter>
std::uint32_t ReadColumns(const auto& hmiResource, Column& languages, auto&... others)
{
    // The order of the tests matters: the getter is not called on a null resource, and lengths are
    // not compared before the types are known to be arrays. Three languages with two texts give 0,
    // so the whole resource is left out and texts[2] is never read.
    const bool fit = hmiResource &&
                     Succeeded(Hmi::Check<Getter>(((*hmiResource).*Getter)(languages.Put(), others.Put()...))) &&
                     languages.IsValid() && ((others.IsValid() && others.GetCount() == languages.GetCount()) && ...);
    return fit ? languages.GetCount() : 0;
}

} // namespace

CfResult CHmiScreenToRdf::ProcessResources(const Ptr<IHmiResourceLibrary>& hmiResourceLibrary)
{
    CALLCHECK_REQUIRE(nullptr != hmiResourceLibrary, CF_R_INVALID_ARGUMENTS);
    const auto process = [&](std::uint32_t kind, const char* failure) {
        const auto [got, entries] = Hmi::Ask<&IHmiResourceLibrary::GetEntries>(hmiResourceLibrary, kind);
        if (Failed(got) || !entries)
            return CF_SUCCESS; // none, or left out and noted
        const CfResult result = ProcessResourceEntries(entries, kind);
        if (Failed(result))
            Trace::Write(Trace::kHandled, failure);
        return result;
    };
    // A failure with texts or fonts is traced but does not keep the kinds after it from being
    // written. The caller learns the result for graphics.
    Ignore(process(HmiResourceKind::Text, "Failed to process text resources"));
    Ignore(process(HmiResourceKind::Font, "Failed to process font resources"));
    return process(HmiResourceKind::Graphic, "Failed to process graphic resources");
}

CfResult CHmiScreenToRdf::ProcessResourceEntries(const Collection& hmiResourceEntryList, std::uint32_t kind)
{
    CALLCHECK_REQUIRE(nullptr != hmiResourceEntryList, CF_R_INVALID_ARGUMENTS);
    for (const auto& element : Hmi::Items(hmiResourceEntryList)) {
        const auto entry = Hmi::Demand<IHmiResourceEntry>(element.item);
        if (!entry)
            continue;
        // The id is read from the general entry, while the content comes from the interface of its
        // kind. If the entry lacks that interface, the pointer is null and ReadColumns gives 0.
        const std::uint32_t resourceId = Hmi::Get<&IHmiResourceEntry::GetResourceId>(entry);
        if (kind == HmiResourceKind::Text)
            ProcessTextResourceEntries(resourceId, Hmi::Demand<IHmiTextResource>(entry));
        else if (kind == HmiResourceKind::Font)
            ProcessFontResourceEntries(resourceId, Hmi::Demand<IHmiFontResource>(entry));
        else
            ProcessGraphicResourceEntries(resourceId, Hmi::Demand<IHmiGraphicResource>(entry));
    }
    return CF_SUCCESS;
}

void CHmiScreenToRdf::ProcessTextResourceEntries(std::uint32_t resourceId, const Ptr<IHmiTextResource>& hmiResource)
{
    const Where here(Kind::TextResource, resourceId);
    Column languages(CF_VT_U32);
    Column texts(CF_VT_STRING);
    const std::uint32_t count = ReadColumns<&IHmiTextResource::GetTexts>(hmiResource, languages, texts);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Set within the place of the resource, so a message can name the language too. Languages
        // 1 and 2 with texts A and B lead to two calls with the same resourceId.
        const Where language(Kind::Language, languages[i].u32);
        Ignore(m_screenCatalog.Resources.AddTextResource(resourceId, ToRdf(texts[i].string), languages[i].u32));
    }
}

void CHmiScreenToRdf::ProcessFontResourceEntries(std::uint32_t resourceId, const Ptr<IHmiFontResource>& hmiResource)
{
    const Where here(Kind::FontResource, resourceId);
    Column languages(CF_VT_U32);
    Column fonts(CF_VT_STRING);
    const std::uint32_t count = ReadColumns<&IHmiFontResource::GetFonts>(hmiResource, languages, fonts);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Where language(Kind::Language, languages[i].u32);
        Ptr<IGfxRdfFontDescription> entry;
        // The catalog makes the entry and hands it out to be filled, so `entry` may be used only
        // after success.
        if (Succeeded(m_screenCatalog.Resources.AddFontResource(resourceId, entry.Put(), languages[i].u32)))
            Ignore(entry->SetDescription(fonts[i].string));
    }
}

void CHmiScreenToRdf::ProcessGraphicResourceEntries(std::uint32_t resourceId,
                                                    const Ptr<IHmiGraphicResource>& hmiResource)
{
    const Where here(Kind::GraphicResource, resourceId);
    Column languages(CF_VT_U32);
    Column formats(CF_VT_U32);
    Column data(CF_VT_BLOB);
    const std::uint32_t count = ReadColumns<&IHmiGraphicResource::GetGraphics>(hmiResource, languages, formats, data);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Where language(Kind::Language, languages[i].u32);
        Ptr<IGfxRdfBinaryResourceEntry> entry;
        if (Succeeded(m_screenCatalog.Resources.AddGraphicResource(resourceId, entry.Put(), languages[i].u32))) {
            // Format and data are set independently: if one is not accepted, the other is still
            // tried and the entry remains.
            Ignore(entry->SetResourceFormat(formats[i].u32));
            Ignore(entry->SetResource(data[i].blob));
        }
    }
}
