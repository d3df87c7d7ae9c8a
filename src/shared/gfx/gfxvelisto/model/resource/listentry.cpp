/*
 * Gives access to one entry of a text or graphic resource list, with the entity `m_entity` as the
 * store behind it. A getter checks the out-pointer and then stores the field through it; a setter
 * hands the field and the new value to `Assign`, along with the operation that a record would
 * name. What both kinds share is written once as a template and instantiated here for the two
 * kinds, while flashing and transparent colors exist for graphic entries alone. The reference in
 * its `tagCFREF` form is held beside the entity and is set only by `SetVantorID`.
 */
#include "model/resource/listentry.h"

#include "support/errortexts.h"
#include "support/values.h"

namespace HmiGfx {

template <class Kind>
void ResourceListEntry<Kind>::SetVantorID(tagCFREF listId) noexcept
{
    // `emplace` replaces an earlier reference and returns the new copy, so the element is set in
    // the entry's own copy and the caller's `listId` stays as it was.
    m_vantorId.emplace(listId).element = m_entity.RefElementID;
}

template <class Kind>
CfResult ResourceListEntry<Kind>::WriteEntry(Writer& writer) const
{
    // Only the entity goes to the writer. A reference given by `SetVantorID` is not part of it and
    // is not handed over here.
    return Trace::CheckCreate(THIS_OPERATION, writer.Create(m_entity));
}

template <class Kind>
CfResult ResourceListEntry<Kind>::GetSubElementID(std::uint32_t* pSubElementID) noexcept
try {
    // The pointer is tested before anything is stored through it. The other getters keep to this
    // order.
    REQUIRE(nullptr != pSubElementID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.SubElementID, pSubElementID);
}
// The methods are `noexcept`, so an exception that got out would end the process. The function try
// block covers the whole body and turns it into a result instead.
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::GetFlags(std::uint32_t* pFlags) noexcept
try {
    // The flags are read as 32 bits but set as 8, so `SetFlags` can give them only values from 0
    // to 255.
    REQUIRE(nullptr != pFlags, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flags, pFlags);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::GetRefElementID(std::uint32_t* pElementID) noexcept
try {
    REQUIRE(nullptr != pElementID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.RefElementID, pElementID);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::GetRefElementIDAsVantorID(tagCFSREF** ppVantorID) noexcept
try {
    // An entry that never got a reference hands out an empty one and still answers `CF_SUCCESS`,
    // so the result alone does not tell whether there is a reference.
    REQUIRE(nullptr != ppVantorID, CF_R_INVALID_ARGUMENTS);
    (m_vantorId ? CCfSREF(*m_vantorId) : CCfSREF()).MoveTo(ppVantorID);
    return CF_SUCCESS;
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::GetValue(std::int32_t* pValue) noexcept
try {
    REQUIRE(nullptr != pValue, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Value, pValue);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::GetValueRange1(std::int32_t* pValueRange) noexcept
try {
    REQUIRE(nullptr != pValueRange, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ValueRange1, pValueRange);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::GetValueRange2(std::int32_t* pValueRange) noexcept
try {
    REQUIRE(nullptr != pValueRange, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.ValueRange2, pValueRange);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::SetSubElementID(std::uint32_t subElementId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.SubElementID, subElementId);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::SetFlags(std::uint8_t flags) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Flags, flags);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::SetRefElementID(std::uint32_t elementId) noexcept
try {
    // This leaves the reference from `SetVantorID` alone. After element 7, `SetVantorID` and then
    // element 9, `GetRefElementID` answers 9 while the reference still carries 7; another
    // `SetVantorID` brings them together.
    return Assign(THIS_OPERATION, m_entity.RefElementID, elementId);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::SetValue(std::int32_t value) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Value, value);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::SetValueRange1(std::int32_t valueRange) noexcept
try {
    // `Assign` sees this one field, so nothing here compares it with `ValueRange2` or `Value`, and
    // they can be set in any order.
    return Assign(THIS_OPERATION, m_entity.ValueRange1, valueRange);
}
CATCH_RETURN

template <class Kind>
CfResult ResourceListEntry<Kind>::SetValueRange2(std::int32_t valueRange) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.ValueRange2, valueRange);
}
CATCH_RETURN

template class ResourceListEntry<TextEntryKind>;
// The member definitions are visible in this source file only, so other files link against these
// instantiations. A further kind needs its own line here and an `extern` one in the header.
template class ResourceListEntry<GraphicEntryKind>;

CfResult CRDFGraphicListEntry::GetFlashingEnabled(bool* pEnabled) noexcept
try {
    REQUIRE(nullptr != pEnabled, CF_R_INVALID_ARGUMENTS);
    // Only a stored 1 counts as enabled; a record that was read with 2 there answers false.
    return Store(m_entity.Flashing.Enabled == 1, pEnabled);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::GetFlashingRate(std::uint32_t* pFlashingRate) noexcept
try {
    REQUIRE(nullptr != pFlashingRate, CF_R_INVALID_ARGUMENTS);
    // The rate is answered whether or not flashing is enabled; `GetFlashingEnabled` tells whether
    // it applies.
    return Store(m_entity.Flashing.Rate, pFlashingRate);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::GetFlashingGraphicRefElementID(std::uint32_t* pElementID) noexcept
try {
    REQUIRE(nullptr != pElementID, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flashing.RefElementID, pElementID);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::GetUseFlashingTransparentColor(bool* pUseFlashingColor) noexcept
try {
    REQUIRE(nullptr != pUseFlashingColor, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flashing.UseTransparentColor == 1, pUseFlashingColor);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::GetFlashingTransparentColor(std::uint32_t* pColor) noexcept
try {
    REQUIRE(nullptr != pColor, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.Flashing.TransparentColor, pColor);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::GetUseTransparentColor(bool* pUseTransparentColor) noexcept
try {
    REQUIRE(nullptr != pUseTransparentColor, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.UseTransparentColor == 1, pUseTransparentColor);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::GetTransparentColor(std::uint32_t* pColor) noexcept
try {
    REQUIRE(nullptr != pColor, CF_R_INVALID_ARGUMENTS);
    return Store(m_entity.TransparentColor, pColor);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::EnableFlashing(bool enable) noexcept
try {
    // True converts to 1, the value that `GetFlashingEnabled` compares with. The rate, the graphic
    // and the color keep their values when flashing is turned off.
    return Assign(THIS_OPERATION, m_entity.Flashing.Enabled, enable);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::SetFlashingRate(std::uint32_t flashingRate) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Flashing.Rate, flashingRate);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::SetFlashingGraphicRefElementID(std::uint32_t elementId) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Flashing.RefElementID, elementId);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::UseFlashingTransparentColor(bool use) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Flashing.UseTransparentColor, use);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::SetFlashingTransparentColor(std::uint32_t color) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.Flashing.TransparentColor, color);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::UseTransparentColor(bool use) noexcept
try {
    return Assign(THIS_OPERATION, m_entity.UseTransparentColor, use);
}
CATCH_RETURN

CfResult CRDFGraphicListEntry::SetTransparentColor(std::uint32_t color) noexcept
try {
    // Setting the color does not turn its use on; that is the separate flag behind
    // `UseTransparentColor`.
    return Assign(THIS_OPERATION, m_entity.TransparentColor, color);
}
CATCH_RETURN

} // namespace HmiGfx
