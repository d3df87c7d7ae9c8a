#pragma once

// What every fuzz target does with its input. A target aborts, and so reports a finding, when the
// library breaks one of the rules below; a blob that is merely refused is no finding.

#include "gfxvelisto/velisto.h"
#include "tests/support/library.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fuzz {

template <class Root>
using Describer = std::string (*)(const test::Ptr<Root>&);

/// Lets the trace engine format every record, into a sink that drops it, and makes the accessor.
HmiGfx::IGfxVelisto& Accessor();

/// Reports the broken rule and aborts.
[[noreturn]] void Fail(const char* rule);

/// Takes what was read through every getter that `describe` reaches. A getter that refuses ends the walk.
void Walk(const std::function<std::string()>& describe);

/// What a new root writes after it has read `blob` (null for none), which it must manage.
template <class Root>
CCfBlob Rewrite(CfResult (HmiGfx::IGfxVelisto::*create)(Root**) noexcept, const CCfBlob& blob)
{
    test::Ptr<Root> root;
    if (Failed((Accessor().*create)(root.Put())))
        Fail("cannot make a root");
    if (blob && Failed(root->ReadFromRDF(blob.Get())))
        Fail("a root cannot read what a root wrote");
    CCfBlob written;
    if (Failed(root->WriteToRDF(written.Put())))
        Fail("a root cannot write what it read from a root's blob");
    return written;
}

bool Same(const CCfBlob& first, const CCfBlob& second);

/// Reads the input's origin and the input into a new root made by `create`, walks the root and writes it. A root that
/// has read a blob must be able to write it, and from the second write on the blob no longer changes.
template <class Root>
int ReadWalkWrite(CfResult (HmiGfx::IGfxVelisto::*create)(Root**) noexcept, Describer<Root> describe,
                  const std::uint8_t* data, std::size_t size)
{
    test::Ptr<Root> root;
    if (Failed((Accessor().*create)(root.Put())))
        Fail("cannot make a root");
    const CCfBlob input(data, static_cast<std::uint32_t>(size));
    std::uint8_t origin = 0;
    std::uint32_t originVersion = 0;
    static_cast<void>(root->GetRdfOriginInformation(input.Get(), &origin, &originVersion));
    const bool read = Succeeded(root->ReadFromRDF(input.Get()));
    Walk([&] { return describe(root); });

    CCfBlob first;
    if (Failed(root->WriteToRDF(first.Put()))) {
        if (read)
            Fail("a root cannot write what it has read");
        return 0; // what a failed read left behind need not be whole
    }
    const CCfBlob second = Rewrite(create, first);
    if (!Same(second, Rewrite(create, second)))
        Fail("a root's blob changes from its second write on");
    return 0;
}

} // namespace fuzz
