#pragma once

#include "gfxvelisto/screen.h"
#include "tests/support/library.h"

#include <string>

namespace test {

/// Libraries of the three kinds and lists of both, out of order and with every field set.
void AddSampleResources(const Ptr<HmiGfx::IGfxRDFScreenItemHoster>& root);

// As text, taken through every getter: one line for each library, list and entry.

std::string Describe(const Ptr<HmiGfx::IGfxRDFResourceLibraryObject>& library);
std::string Describe(const Ptr<HmiGfx::IGfxRDFResourceListObject>& list);
std::string DescribeResources(const Ptr<HmiGfx::IGfxRDFScreenItemHoster>& root);

} // namespace test
