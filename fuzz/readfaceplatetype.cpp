// A blob read by the accessor into a faceplate type and its screen of the in-memory host, which are
// then walked and written.

#include "fuzz/roundtrip.h"
#include "host/host.h"
#include "tests/support/hostdescription.h"
#include "tests/support/hostsamples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const host::Classes classes;
    const auto types = test::SampleTypes();
    const auto type = Hmi::Make<host::Type>();
    const auto screen = Hmi::Make<host::Screen>(types);
    const CCfBlob blob(data, static_cast<std::uint32_t>(size));
    auto& accessor = fuzz::Accessor();
    if (Succeeded(accessor.ReadFaceplateType(Hmi::Make<host::ConfigReader>().Get(), types.Get(), type.Get(),
                                             screen.Get(), blob.Get()))) {
        fuzz::Walk([&] { return test::Describe(*type) + test::Describe(*screen); });
        CCfBlob written;
        static_cast<void>(accessor.WriteFaceplateType(type.Get(), screen.Get(), written.Put()));
    }
    return 0;
}
