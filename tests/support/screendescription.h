#pragma once

// Screens as text, taken through the interfaces: one line for each object.

#include "gfxvelisto/screen.h"
#include "tests/support/library.h"

#include <string>
#include <vector>

namespace test {

std::string Describe(const Ptr<HmiGfx::IGfxRDFProperty>& property);
std::string Describe(const Ptr<HmiGfx::IGfxRDFScreenItem>& item);
std::string Describe(const Ptr<HmiGfx::IGfxRDFScreenItemPart>& part);
std::string Describe(const Ptr<HmiGfx::IGfxRdfTarv20ScreenEventRecord>& event);
std::string Describe(const Ptr<HmiGfx::IGfxRdfTarv20ScreenDynamicRecord>& record);

/// The first line of each without what follows it, and without its line break: an item's properties, a part's
/// description, an event's handler, a record's dynamic.
std::string DescribeHead(const Ptr<HmiGfx::IGfxRDFScreenItem>& item);
std::string DescribeHead(const Ptr<HmiGfx::IGfxRDFScreenItemPart>& part);
std::string DescribeHead(const Ptr<HmiGfx::IGfxRdfTarv20ScreenEventRecord>& event);
std::string DescribeHead(const Ptr<HmiGfx::IGfxRdfTarv20ScreenDynamicRecord>& record);

/// The ids of the calls that the list runs, in its order.
std::vector<std::uint32_t> CallIdsOf(const Ptr<HmiGfx::IGfxRdfBrenwickFunctionList>& list);

std::string DescribeItems(const Ptr<HmiGfx::IGfxRDFScreenItemHoster>& root);
/// Of the function calls, those that a function list names.
std::string DescribeScreen(const Ptr<HmiGfx::IGfxRDFScreen>& screen);
/// The same with the parts in the order of their texts: a write places each after the part that it hangs on.
std::string DescribeScreenInAnyPartOrder(const Ptr<HmiGfx::IGfxRDFScreen>& screen);

} // namespace test
