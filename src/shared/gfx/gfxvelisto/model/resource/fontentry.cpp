#include "model/resource/fontentry.h"

#include "support/trace.h"
#include "support/values.h"

#include <string>

namespace HmiGfx {

CRDFFontResourceLibraryEntry::CRDFFontResourceLibraryEntry(std::uint32_t elementId)
{
    m_entity.ElementID = elementId;
    m_entity.StaticFlag = 1;
    m_entity.Text = m_font.ToText();
}

CRDFFontResourceLibraryEntry::CRDFFontResourceLibraryEntry(CRdfLocTextResourceLibraryEntry entity) noexcept
    : m_entity(std::move(entity))
{
    m_font.description = m_entity.Text;
}

CRdfFwString CRDFFontResourceLibraryEntry::Font::ToText() const
{
    if (!description.IsEmpty())
        return description;
    std::string text(name.View());
    for (const int number : std::initializer_list<int>{size, italic, underline, strikeOut, weight})
        text.append(",").append(std::to_string(number));
    return CRdfFwString(text);
}

template <class Field, class Value>
CfResult CRDFFontResourceLibraryEntry::SetRdfEntry(Field Font::*field, Value value) noexcept
try {
    Font font = m_font;
    RETURN_IF_FAILED(Assign(font.*field, value));
    m_entity.Text = font.ToText();
    m_font = std::move(font);
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::SetDescription(CFSTR description) noexcept
{
    return SetRdfEntry(&Font::description, description);
}

CfResult CRDFFontResourceLibraryEntry::SetFontName(CFSTR name) noexcept
{
    return SetRdfEntry(&Font::name, name);
}

CfResult CRDFFontResourceLibraryEntry::SetFontSize(std::int16_t size) noexcept
{
    return SetRdfEntry(&Font::size, size);
}

CfResult CRDFFontResourceLibraryEntry::SetItalic(std::uint8_t italic) noexcept
{
    return SetRdfEntry(&Font::italic, italic);
}

CfResult CRDFFontResourceLibraryEntry::SetUnderline(std::uint8_t underline) noexcept
{
    return SetRdfEntry(&Font::underline, underline);
}

CfResult CRDFFontResourceLibraryEntry::SetStrikeOut(std::uint8_t strikeOut) noexcept
{
    return SetRdfEntry(&Font::strikeOut, strikeOut);
}

CfResult CRDFFontResourceLibraryEntry::SetFontWeight(std::int16_t fontWeight) noexcept
{
    return SetRdfEntry(&Font::weight, fontWeight);
}

CfResult CRDFFontResourceLibraryEntry::GetDescription(CFSTR* pDescription) noexcept
{
    REQUIRE(nullptr != pDescription, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.description, pDescription);
}

CfResult CRDFFontResourceLibraryEntry::GetFontName(CFSTR* pName) noexcept
{
    REQUIRE(nullptr != pName, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.name, pName);
}

CfResult CRDFFontResourceLibraryEntry::GetFontSize(std::int16_t* pSize) noexcept
{
    REQUIRE(nullptr != pSize, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.size, pSize);
}

CfResult CRDFFontResourceLibraryEntry::GetItalic(std::uint8_t* pItalic) noexcept
{
    REQUIRE(nullptr != pItalic, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.italic, pItalic);
}

CfResult CRDFFontResourceLibraryEntry::GetUnderline(std::uint8_t* pUnderline) noexcept
{
    REQUIRE(nullptr != pUnderline, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.underline, pUnderline);
}

CfResult CRDFFontResourceLibraryEntry::GetStrikeOut(std::uint8_t* pStrikeOut) noexcept
{
    REQUIRE(nullptr != pStrikeOut, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.strikeOut, pStrikeOut);
}

CfResult CRDFFontResourceLibraryEntry::GetFontWeight(std::int16_t* pFontWeight) noexcept
{
    REQUIRE(nullptr != pFontWeight, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.weight, pFontWeight);
}

} // namespace HmiGfx
