#pragma once

// Host objects with every kind of content that a file carries, and with nothing that it does not:
// each comes back from a file as it was.

#include "host/host.h"

namespace test {

/// What the sample screen needs to know; give it to a screen that is to receive the sample.
host::Ptr<host::TypeRepository> SampleTypes();

/// Its items have the element ids 1 to 4, its parts those from 100. The first item, a pump, may have another id.
host::Ptr<host::Screen> SampleScreen(std::uint32_t pumpId = 1);

host::Ptr<host::Style> SampleStyle();

/// The interface of a faceplate type, whose content any screen can be.
host::Ptr<host::Type> SampleFaceplateType();

/// `true` inside `depth` arrays of variants, each the one element of the next.
CCfVariant NestedArrays(unsigned depth);

} // namespace test
