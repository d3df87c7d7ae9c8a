#pragma once

// Host objects as text, one line for each, so that a comparison fails with a readable difference.
//
// The text leaves out what holds nothing (a property or an event that was only asked for) and what
// the host merely notes while it is being filled (a script's usage, a flashing condition's flag, a
// container's finished type).

#include "host/host.h"

#include <string>

namespace test {

std::string Describe(const tagCFVARIANT& value);
std::string Describe(const host::Screen& screen);
std::string Describe(const host::Style& style);
std::string Describe(const host::Type& type);

} // namespace test
