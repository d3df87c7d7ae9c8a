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
CfResult CRDFFontResourceLibraryEntry::SetRdfEntry(const Trace::Operation& operation, Field Font::*field,
                                                   Value value) noexcept
try {
    Font font = m_font;
    RETURN_IF_FAILED(Assign(operation, font.*field, value));
    m_entity.Text = font.ToText();
    m_font = std::move(font);
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::SetDescription(CFSTR description) noexcept
try {
    return SetRdfEntry(THIS_OPERATION, &Font::description, description);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::SetFontName(CFSTR name) noexcept
try {
    return SetRdfEntry(THIS_OPERATION, &Font::name, name);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::SetFontSize(std::int16_t size) noexcept
try {
    return SetRdfEntry(THIS_OPERATION, &Font::size, size);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::SetItalic(std::uint8_t italic) noexcept
try {
    return SetRdfEntry(THIS_OPERATION, &Font::italic, italic);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::SetUnderline(std::uint8_t underline) noexcept
try {
    return SetRdfEntry(THIS_OPERATION, &Font::underline, underline);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::SetStrikeOut(std::uint8_t strikeOut) noexcept
try {
    return SetRdfEntry(THIS_OPERATION, &Font::strikeOut, strikeOut);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::SetFontWeight(std::int16_t fontWeight) noexcept
try {
    return SetRdfEntry(THIS_OPERATION, &Font::weight, fontWeight);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::GetDescription(CFSTR* pDescription) noexcept
try {
    REQUIRE(nullptr != pDescription, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.description, pDescription);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::GetFontName(CFSTR* pName) noexcept
try {
    REQUIRE(nullptr != pName, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.name, pName);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::GetFontSize(std::int16_t* pSize) noexcept
try {
    REQUIRE(nullptr != pSize, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.size, pSize);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::GetItalic(std::uint8_t* pItalic) noexcept
try {
    REQUIRE(nullptr != pItalic, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.italic, pItalic);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::GetUnderline(std::uint8_t* pUnderline) noexcept
try {
    REQUIRE(nullptr != pUnderline, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.underline, pUnderline);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::GetStrikeOut(std::uint8_t* pStrikeOut) noexcept
try {
    REQUIRE(nullptr != pStrikeOut, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.strikeOut, pStrikeOut);
}
CATCH_RETURN

CfResult CRDFFontResourceLibraryEntry::GetFontWeight(std::int16_t* pFontWeight) noexcept
try {
    REQUIRE(nullptr != pFontWeight, CF_R_INVALID_ARGUMENTS);
    return Store(m_font.weight, pFontWeight);
}
CATCH_RETURN

} // namespace HmiGfx
