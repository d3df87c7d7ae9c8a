// A blob read by the accessor into a style of the in-memory host, which is then walked and written.

#include "fuzz/roundtrip.h"
#include "host/host.h"
#include "tests/support/hostdescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto style = Hmi::Make<host::Style>();
    const CCfBlob blob(data, static_cast<std::uint32_t>(size));
    std::uint8_t origin = 0;
    std::uint32_t originVersion = 0;
    auto& accessor = fuzz::Accessor();
    if (Succeeded(accessor.ReadStyle(style.Get(), blob.Get(), &origin, &originVersion))) {
        fuzz::Walk([&] { return test::Describe(*style); });
        CCfBlob written;
        static_cast<void>(accessor.WriteStyle(style.Get(), written.Put(), origin, originVersion));
    }
    return 0;
}
