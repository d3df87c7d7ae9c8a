#pragma once

// The accessor's conversions on the in-memory host, under the default origin. In a write, `bytes` is
// the caller's blob, both before and after.

#include "host/host.h"
#include "tests/support/bytes.h"

namespace test {

CfResult WriteStyle(HmiGfx::IHmiStyle& style, Bytes& bytes);
CfResult ReadStyle(const Bytes& bytes, HmiGfx::IHmiStyle& style);

CfResult WriteScreen(host::Screen& screen, Bytes& bytes);
CfResult ReadScreen(const Bytes& bytes, host::Screen& screen);

CfResult WriteFaceplateType(host::Type& type, host::Screen& screen, Bytes& bytes);
CfResult ReadFaceplateType(const Bytes& bytes, host::Type& type, host::Screen& screen);

} // namespace test
