// A blob read by the faceplate type root, walked and written.

#include "fuzz/roundtrip.h"
#include "gfxvelisto/faceplatetype.h"
#include "tests/support/faceplatesamples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::ReadWalkWrite(&HmiGfx::IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance, test::DescribeFacePlateType,
                               data, size, &fuzz::kWrittenByAFaceplateType);
}
