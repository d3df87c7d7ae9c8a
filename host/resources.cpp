#include "host/resources.h"

namespace host {
namespace {

/// An array of what `select` takes from each language's entry.
CCfVariant Column(const auto& byLanguage, CfVarType kind, auto select)
{
    CCfSafeArray array(kind, static_cast<std::uint32_t>(byLanguage.size()));
    std::uint32_t index = 0;
    for (const auto& entry : byLanguage)
        Ignore(array.PutElement(index++, CCfVariant(select(entry))));
    return CCfVariant(std::move(array));
}

CCfVariant Languages(const auto& byLanguage)
{
    return Column(byLanguage, CF_VT_U32, [](const auto& entry) { return entry.first; });
}

} // namespace

void Resource::GiveTexts(tagCFVARIANT* pLanguages, tagCFVARIANT* pTexts) const
{
    CCfVariant strings = Column(texts, CF_VT_STRING, [](const auto& entry) { return std::wstring_view(entry.second); });
    Give(Languages(texts), pLanguages);
    Give(std::move(strings), pTexts);
}

CfResult Resource::GetTexts(tagCFVARIANT* pLanguages, tagCFVARIANT* pTexts) noexcept
{
    return Run([&] { GiveTexts(pLanguages, pTexts); });
}

CfResult Resource::SetText(std::uint32_t language, CFSTR text) noexcept
{
    return Run([&] { texts.insert_or_assign(language, Own(text)); });
}

CfResult Resource::GetFonts(tagCFVARIANT* pLanguages, tagCFVARIANT* pDescriptions) noexcept
{
    return Run([&] { GiveTexts(pLanguages, pDescriptions); });
}

CfResult Resource::SetFont(std::uint32_t language, CFSTR description) noexcept
{
    return Run([&] { texts.insert_or_assign(language, Own(description)); });
}

CfResult Resource::GetGraphics(tagCFVARIANT* pLanguages, tagCFVARIANT* pFormats, tagCFVARIANT* pData) noexcept
{
    return Run([&] {
        CCfVariant formats = Column(graphics, CF_VT_U32, [](const auto& entry) { return entry.second.format; });
        CCfVariant data = Column(graphics, CF_VT_BLOB, [](const auto& entry) { return entry.second.data; });
        Give(Languages(graphics), pLanguages);
        Give(std::move(formats), pFormats);
        Give(std::move(data), pData);
    });
}

CfResult Resource::SetGraphic(std::uint32_t language, std::uint32_t format, CfBlob data) noexcept
{
    return Run([&] { graphics.insert_or_assign(language, Graphic{format, CCfBlob(data)}); });
}

bool Resource::Lacks(const CfUUID& interfaceId) const noexcept
{
    return (kind != HmiResourceKind::Text && IsOneOf<IHmiTextResource>(interfaceId)) ||
           (kind != HmiResourceKind::Font && IsOneOf<IHmiFontResource>(interfaceId)) ||
           (kind != HmiResourceKind::Graphic && IsOneOf<IHmiGraphicResource>(interfaceId));
}

Table<Resource>* ResourceLibrary::TableOf(std::uint32_t kind) noexcept
{
    switch (kind) {
    case HmiResourceKind::Text:
        return &texts;
    case HmiResourceKind::Font:
        return &fonts;
    case HmiResourceKind::Graphic:
        return &graphics;
    default:
        return nullptr;
    }
}

Resource& ResourceLibrary::At(std::uint32_t kind, std::uint32_t id)
{
    Table<Resource>* table = TableOf(kind);
    if (table == nullptr)
        throw std::invalid_argument("no such kind of resource");
    Resource* found = Find(*table, id);
    return found != nullptr ? *found : Insert(*table, id, Hmi::Make<Resource>(kind, id));
}

CfResult ResourceLibrary::GetEntries(std::uint32_t kind, IHmiCollection** ppEntries) noexcept
{
    const Table<Resource>* table = TableOf(kind);
    return table != nullptr ? GetAll(*table, ppEntries) : CF_R_INVALID_ARGUMENTS;
}

CfResult ResourceLibrary::GetOrCreateEntry(const std::uint32_t* pId, std::uint32_t kind,
                                           IHmiResourceEntry** ppEntry) noexcept
{
    return Run([&] { Give(&At(kind, *pId), ppEntry); });
}

} // namespace host
