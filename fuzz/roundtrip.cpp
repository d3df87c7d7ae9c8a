#include "fuzz/roundtrip.h"

#include "morrintrace/morrintrace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace fuzz {

HmiGfx::IGfxVelisto& Accessor()
{
    static const test::Ptr<HmiGfx::IGfxVelisto> accessor = [] {
        trace_set_sink([](void*, const trace_record*) noexcept {}, nullptr);
        trace_set_level_word(0xFFFFFFFF);
        return test::Accessor();
    }();
    return *accessor;
}

void Fail(const char* rule)
{
    std::fprintf(stderr, "broken: %s\n", rule);
    std::abort();
}

void Walk(const std::function<std::string()>& describe)
{
    try {
        static_cast<void>(describe());
    } catch (const std::runtime_error&) {
        // What a getter refuses of content that it was given is its own business.
    }
}

bool Same(const CCfBlob& first, const CCfBlob& second)
{
    return bool(first) == bool(second) && std::ranges::equal(first.Bytes(), second.Bytes());
}

} // namespace fuzz

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// The fuzzer's own mutations, after most of which the length in the header is mended: a blob whose
/// size does not match it is refused before anything else is read, and most mutations change the size.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    constexpr std::size_t kLengthAt = 18;
    if (size >= kLengthAt + 4 && seed % 4 != 0) {
        for (std::size_t byte = 0; byte < 4; ++byte)
            data[kLengthAt + byte] = static_cast<std::uint8_t>(size >> (8 * byte));
    }
    return size;
}
