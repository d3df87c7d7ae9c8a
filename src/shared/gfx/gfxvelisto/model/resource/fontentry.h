#pragma once

#include "gfxvelisto/object.h"
#include "gfxvelisto/resourcelibrary.h"
#include "support/trace.h"
#include "zandelresources/entities.h"

namespace HmiGfx {

class CRDFFontResourceLibraryEntry final : public CCfObject<IGfxRdfFontDescription> {
public:
    explicit CRDFFontResourceLibraryEntry(std::uint32_t elementId);
    /// The text that was read becomes the description.
    explicit CRDFFontResourceLibraryEntry(CRdfLocTextResourceLibraryEntry entity) noexcept;

    const CRdfLocTextResourceLibraryEntry& GetEntity() const noexcept { return m_entity; }

    CfResult SetDescription(CFSTR description) noexcept override;
    CfResult SetFontName(CFSTR name) noexcept override;
    CfResult SetFontSize(std::int16_t size) noexcept override;
    CfResult SetItalic(std::uint8_t italic) noexcept override;
    CfResult SetUnderline(std::uint8_t underline) noexcept override;
    CfResult SetStrikeOut(std::uint8_t strikeOut) noexcept override;
    CfResult SetFontWeight(std::int16_t fontWeight) noexcept override;
    CfResult GetDescription(CFSTR* pDescription) noexcept override;
    CfResult GetFontName(CFSTR* pName) noexcept override;
    CfResult GetFontSize(std::int16_t* pSize) noexcept override;
    CfResult GetItalic(std::uint8_t* pItalic) noexcept override;
    CfResult GetUnderline(std::uint8_t* pUnderline) noexcept override;
    CfResult GetStrikeOut(std::uint8_t* pStrikeOut) noexcept override;
    CfResult GetFontWeight(std::int16_t* pFontWeight) noexcept override;

private:
    struct Font {
        CRdfFwString description;
        CRdfFwString name;
        std::int16_t size = 12;
        std::uint8_t italic = 0;
        std::uint8_t underline = 0;
        std::uint8_t strikeOut = 0;
        std::int16_t weight = 400;

        CRdfFwString ToText() const;
    };

    /// Changes the field and the entity's text together, or neither.
    template <class Field, class Value>
    CfResult SetRdfEntry(const Trace::Operation& operation, Field Font::*field, Value value) noexcept;

    CRdfLocTextResourceLibraryEntry m_entity;
    Font m_font;
};

} // namespace HmiGfx
