#pragma once

// Screens as text, taken through the interfaces: one line for each object.

#include "gfxvelisto/screen.h"
#include "tests/support/library.h"

#include <string>

namespace test {

std::string Describe(const Ptr<HmiGfx::IGfxRDFProperty>& property);
std::string Describe(const Ptr<HmiGfx::IGfxRDFScreenItem>& item);
std::string Describe(const Ptr<HmiGfx::IGfxRDFScreenItemPart>& part);
std::string Describe(const Ptr<HmiGfx::IGfxRdfTarv20ScreenEventRecord>& event);
std::string Describe(const Ptr<HmiGfx::IGfxRdfTarv20ScreenDynamicRecord>& record);

std::string DescribeItems(const Ptr<HmiGfx::IGfxRDFScreenItemHoster>& root);
/// Of the function calls, those that a function list names.
std::string DescribeScreen(const Ptr<HmiGfx::IGfxRDFScreen>& screen);

} // namespace test
