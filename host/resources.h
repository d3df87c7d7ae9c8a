#pragma once

#include "host/object.h"

namespace host {

/// A text, a font or a graphic in all its languages.
class Resource final : public Object<IHmiResourceEntry, IHmiTextResource, IHmiFontResource, IHmiGraphicResource> {
public:
    struct Graphic {
        std::uint32_t format = 0;
        CCfBlob data;
    };

    Resource(std::uint32_t resourceKind, std::uint32_t resourceId) noexcept
        : Object("Resource"), kind(resourceKind), id(resourceId)
    {
    }

    const std::uint32_t kind;
    const std::uint32_t id;
    /// By language: the texts, or the descriptions of a font.
    std::map<std::uint32_t, std::wstring> texts;
    /// By language.
    std::map<std::uint32_t, Graphic> graphics;

    CfResult GetResourceId(std::uint32_t* pId) noexcept override { return Get(id, pId); }
    CfResult GetTexts(tagCFVARIANT* pLanguages, tagCFVARIANT* pTexts) noexcept override;
    CfResult SetText(std::uint32_t language, CFSTR text) noexcept override;
    CfResult GetFonts(tagCFVARIANT* pLanguages, tagCFVARIANT* pDescriptions) noexcept override;
    CfResult SetFont(std::uint32_t language, CFSTR description) noexcept override;
    CfResult GetGraphics(tagCFVARIANT* pLanguages, tagCFVARIANT* pFormats, tagCFVARIANT* pData) noexcept override;
    CfResult SetGraphic(std::uint32_t language, std::uint32_t format, CfBlob data) noexcept override;

private:
    void GiveTexts(tagCFVARIANT* pLanguages, tagCFVARIANT* pTexts) const;
    bool Lacks(const CfUUID& interfaceId) const noexcept override;
};

class ResourceLibrary final : public Object<IHmiResourceLibrary> {
public:
    ResourceLibrary() noexcept : Object("ResourceLibrary") {}

    /// A resource comes to be when it is first asked for. Throws for an unknown kind.
    Resource& At(std::uint32_t kind, std::uint32_t id);

    Table<Resource> texts;
    Table<Resource> fonts;
    Table<Resource> graphics;

    CfResult GetEntries(std::uint32_t kind, IHmiCollection** ppEntries) noexcept override;
    CfResult GetOrCreateEntry(const std::uint32_t* pId, std::uint32_t kind,
                              IHmiResourceEntry** ppEntry) noexcept override;

private:
    /// Null for an unknown kind.
    Table<Resource>* TableOf(std::uint32_t kind) noexcept;
};

} // namespace host
