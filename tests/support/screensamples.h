#pragma once

#include "gfxvelisto/screen.h"
#include "tests/support/library.h"

namespace test {

Ptr<HmiGfx::IGfxRDFScreen> NewScreen();
Ptr<HmiGfx::IGfxRDFScreen> ReadScreen(const Bytes& bytes);

/// The element ids of the parts, in the order of the screen.
std::vector<std::uint32_t> PartIds(const Ptr<HmiGfx::IGfxRDFScreen>& screen);

/// With a name only when `name` is not null.
CfResult SetProperty(const Ptr<HmiGfx::IGfxRDFScreenItemHoster>& root, std::uint32_t elementId,
                     std::uint32_t propertyId, const CCfVariant& value, std::uint8_t replace = 0,
                     const wchar_t* name = nullptr);

/// The screen's own item and the items 1 and 2, with plain and named properties.
void AddSampleItems(const Ptr<HmiGfx::IGfxRDFScreenItemHoster>& root);

/// On the sample items: the parts 3 and 4, an event of item 1 and a dynamic of each kind on item 2.
void AddSampleRecords(const Ptr<HmiGfx::IGfxRDFScreenItemHoster>& root);

/// Every kind of content that can be added through the interfaces.
Ptr<HmiGfx::IGfxRDFScreen> SampleScreenRoot();
void AddSampleContent(const Ptr<HmiGfx::IGfxRDFScreen>& screen);

} // namespace test
