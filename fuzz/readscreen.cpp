// A blob read by the accessor into a screen of the in-memory host, which is then walked and written.

#include "fuzz/roundtrip.h"
#include "host/host.h"
#include "tests/support/hostdescription.h"
#include "tests/support/hostsamples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const host::Classes classes;
    const auto types = test::SampleTypes();
    const auto screen = Hmi::Make<host::Screen>(types);
    const CCfBlob blob(data, static_cast<std::uint32_t>(size));
    std::uint8_t origin = 0;
    std::uint32_t originVersion = 0;
    auto& accessor = fuzz::Accessor();
    if (Succeeded(accessor.ReadScreen(Hmi::Make<host::ConfigReader>().Get(), types.Get(), screen.Get(), blob.Get(),
                                      &origin, &originVersion))) {
        fuzz::Walk([&] { return test::Describe(*screen); });
        CCfBlob written;
        static_cast<void>(accessor.WriteScreen(screen.Get(), written.Put(), origin, originVersion));
    }
    return 0;
}
