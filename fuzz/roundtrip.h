#pragma once

// What every fuzz target does with its input. A target aborts, and so reports a finding, when the
// library breaks one of the rules below; a blob that is merely refused is no finding.

#include "fuzz/ascame.h"
#include "gfxvelisto/velisto.h"
#include "tests/support/library.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace fuzz {

template <class Root>
using Describer = std::string (*)(const test::Ptr<Root>&);

/// Lets the trace engine format every record, for `TakeSaid`, and makes the accessor.
HmiGfx::IGfxVelisto& Accessor();

/// Reports the broken rule, and how, and aborts.
[[noreturn]] void Fail(const char* rule, const std::string& how = {});

/// Takes what was read through every getter that `describe` reaches, and gives what it described.
/// Nothing when a getter refuses, which is its own business with content that it was given.
std::optional<std::string> Walk(const std::function<std::string()>& describe);

bool Same(const CCfBlob& first, const CCfBlob& second);

template <class Root>
using Creator = CfResult (HmiGfx::IGfxVelisto::*)(Root**) noexcept;

template <class Root>
test::Ptr<Root> NewRoot(Creator<Root> create)
{
    test::Ptr<Root> root;
    if (Failed((Accessor().*create)(root.Put())))
        Fail("cannot make a root");
    return root;
}

/// A new root that has read `blob`, a root's write, which may be null.
template <class Root>
test::Ptr<Root> Reread(Creator<Root> create, const CCfBlob& blob)
{
    test::Ptr<Root> root = NewRoot(create);
    if (blob && Failed(root->ReadFromRDF(blob.Get())))
        Fail("a root cannot read what a root wrote");
    return root;
}

/// What a root writes that has read a root's write.
template <class Root>
CCfBlob Rewritten(const test::Ptr<Root>& root)
{
    CCfBlob written;
    if (Failed(root->WriteToRDF(written.Put())))
        Fail("a root cannot write what it read from a root's blob");
    return written;
}

/// Reads the input's origin and the input into a new root made by `create`, walks the root and writes
/// it. A root that has read a blob must be able to write it, unless the blob holds two objects of one kind
/// with one id that a host read would merge (a read keeps them, and a write refuses them with a record). A
/// blob that it read without a failure record it writes back as it came. The root that reads that write presents
/// what the first one did, and from the second write on the blob no longer changes.
template <class Root>
int ReadWalkWrite(Creator<Root> create, Describer<Root> describe, const std::uint8_t* data, std::size_t size,
                  const std::set<std::uint32_t>* writtenCatalogs = nullptr)
{
    const test::Ptr<Root> root = NewRoot(create);
    const CCfBlob input(data, static_cast<std::uint32_t>(size));
    std::uint8_t origin = 0;
    std::uint32_t originVersion = 0;
    static_cast<void>(root->GetRdfOriginInformation(input.Get(), &origin, &originVersion));
    static_cast<void>(TakeSaid());
    const bool read = Succeeded(root->ReadFromRDF(input.Get()));
    const Said ofTheRead = TakeSaid();
    const std::optional<std::string> content = Walk([&] { return describe(root); });

    CCfBlob first;
    static_cast<void>(TakeSaid());
    if (Failed(root->WriteToRDF(first.Put()))) {
        if (read && !TakeSaid().refusedARepeat)
            Fail("a root cannot write what it has read");
        return 0; // what a failed read left behind need not be whole
    }
    if (read && !ofTheRead.failed) {
        if (const auto difference = Difference(input.Bytes(), first.Bytes(), ofTheRead.notedCatalogs, writtenCatalogs))
            Fail("what a root read whole it writes otherwise", *difference);
    }
    const test::Ptr<Root> reread = Reread(create, first);
    if (read && content && Walk([&] { return describe(reread); }) != content)
        Fail("what a root read changes through a write and a read");
    const CCfBlob second = Rewritten(reread);
    if (!Same(second, Rewritten(Reread(create, second))))
        Fail("a root's blob changes from its second write on");
    return 0;
}

} // namespace fuzz
