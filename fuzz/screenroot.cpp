// A blob read by the screen root, walked and written.

#include "fuzz/roundtrip.h"
#include "gfxvelisto/screen.h"
#include "tests/support/screendescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::ReadWalkWrite(&HmiGfx::IGfxVelisto::CreateIGfxRDFScreenInstance, test::DescribeScreenInAnyPartOrder,
                               data, size);
}
