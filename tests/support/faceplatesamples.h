#pragma once

#include "gfxvelisto/faceplatetype.h"
#include "tests/support/library.h"

#include <string>

namespace test {

/// The items 1 and 2 with a property each, a simple property with links to those, and a complex property.
Ptr<HmiGfx::IGfxRDFFacePlateType> SampleFacePlateType();
/// The properties alone, which name the items only by their ids.
void AddSampleInterface(const Ptr<HmiGfx::IGfxRDFFacePlateType>& type);

// As text: one line for each item, property, part and link. A property's type is left out, because
// it follows the parts only with a write.

std::string Describe(const Ptr<HmiGfx::IGfxRDFFacePlateProperty>& property);
std::string DescribeFacePlateType(const Ptr<HmiGfx::IGfxRDFFacePlateType>& type);

} // namespace test
