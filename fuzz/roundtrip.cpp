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
