// A blob read by the jobs file root, walked and written.

#include "fuzz/roundtrip.h"
#include "gfxvelisto/jobs.h"
#include "tests/support/scriptdescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::ReadWalkWrite(&HmiGfx::IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance, test::DescribeJobs, data,
                               size);
}
