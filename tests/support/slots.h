#pragma once

// Where operations stand in the table of their interface, which a host that was compiled apart relies on.

#include "gfxvelisto/screen.h"

#include <array>
#include <bit>
#include <numeric>
#include <vector>

namespace test {

using Slots = std::vector<std::size_t>;

/// `before`, followed by the slots of the `operations`, counted from 0. A pointer to a virtual member
/// starts with the member's offset in the table, plus 1 on some processors.
Slots SlotsOf(Slots before, auto... operations)
{
    (before.push_back(std::bit_cast<std::array<std::size_t, 2>>(operations)[0] / sizeof(void*)), ...);
    return before;
}

/// 0, 1, 2 and so on.
inline Slots FirstSlots(std::size_t count)
{
    Slots slots(count);
    std::iota(slots.begin(), slots.end(), 0U);
    return slots;
}

inline Slots UnknownSlots()
{
    return SlotsOf({}, &ICfUnknown::AddRef, &ICfUnknown::Release, &ICfUnknown::QueryInterface);
}

/// The 65 with which a screen and a faceplate type start, in the order in which they must stand.
inline Slots ScreenItemHosterSlots()
{
    using I = HmiGfx::IGfxRDFScreenItemHoster;
    return SlotsOf(
        UnknownSlots(), &I::WriteToRDF, &I::ReadFromRDF, &I::GetRdfOriginVersion, &I::GetRdfOriginInformation,
        &I::SetRdfOriginInformation, &I::AddScriptModule, &I::AddScript, &I::GetFirstScriptModule,
        &I::GetNextScriptModule, &I::Reserved12, &I::AddScreenItem, &I::AddScreenItemPart, &I::AddScreenItemWithoutId,
        &I::AddScreenItemPartWithNames, &I::SetScreenItemProperty, &I::SetScreenItemPropertyWithName,
        &I::GetFirstScreenItem, &I::GetNextScreenItem, &I::GetFirstScreenItemPart, &I::GetNextScreenItemPart,
        &I::GetScreenItemByElementId, &I::GetScreenItemPartByElementId, &I::GetFirstScreenEvent, &I::GetNextScreenEvent,
        &I::GetFirstScreenDynamic, &I::GetNextScreenDynamic, &I::GetFirstTextResourceLibrary,
        &I::GetNextTextResourceLibrary, &I::GetFirstFontResourceLibrary, &I::GetNextFontResourceLibrary,
        &I::GetFirstGraphicResourceLibrary, &I::GetNextGraphicResourceLibrary, &I::GetFirstResourceList,
        &I::GetNextResourceList, &I::GetFunctionListCallById, &I::GetFirstFunctionList, &I::GetNextFunctionList,
        &I::AddScreenItemEvent, &I::Reserved41, &I::AddScreenItemDynamic, &I::Reserved43, &I::AddFunctionList,
        &I::AddFunctionCall, &I::AddTextResource, &I::AddFontResource, &I::AddGraphicResource, &I::AddTextList,
        &I::AddTextListEntry, &I::AddGraphicList, &I::AddGraphicListEntry, &I::Reserved53, &I::Reserved54,
        &I::Reserved55, &I::Reserved56, &I::Reserved57, &I::Reserved58, &I::Reserved59, &I::Reserved60, &I::Reserved61,
        &I::Reserved62, &I::Reserved63, &I::Reserved64);
}

/// Calls what stands in a slot of the object's table, as a host without our headers does.
template <class... Arguments>
[[gnu::no_sanitize("undefined")]] CfResult CallSlot(ICfUnknown* object, std::size_t slot, Arguments... arguments)
{
    using Function = CfResult (*)(ICfUnknown*, Arguments...);
    return (*reinterpret_cast<Function* const*>(object))[slot](object, arguments...);
}

} // namespace test
