// A blob read by the script module file root, walked and written.

#include "fuzz/roundtrip.h"
#include "gfxvelisto/scripts.h"
#include "tests/support/scriptdescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::ReadWalkWrite(&HmiGfx::IGfxVelisto::CreateIGfxRDFScriptModuleFileInstance, test::DescribeScriptModules,
                               data, size);
}
