// Each sample with any one of its bytes changed: what a root reads without a failure record, it writes back as it
// came, apart from what the fuzz targets' list allows.

#include "fuzz/ascame.h"
#include "gfxvelisto/faceplatetype.h"
#include "gfxvelisto/jobs.h"
#include "gfxvelisto/scripts.h"
#include "host/host.h"
#include "morrintrace/morrintrace.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/hostfiles.h"
#include "tests/support/hostsamples.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptsamples.h"

#include <functional>

namespace test {
namespace {

using namespace HmiGfx;

// One stream and the way to make the root that reads it. The test changes a copy of `bytes`, so
// the sample itself stays whole for the next change.
struct Sample {
    const char* name;
    std::function<Ptr<IGfxRdfBase>()> create;
    Bytes bytes;
    // Null unless the root is a faceplate type. The two such samples point to the set from the
    // fuzz targets' list, which goes to Difference with the streams.
    const std::set<std::uint32_t>* writtenCatalogs = nullptr;
};

template <class Root>
std::function<Ptr<IGfxRdfBase>()> Creating(CfResult (IGfxVelisto::*create)(Root**) noexcept)
{
    // Makes a new root per call, so content from one changed stream cannot reach the next read.
    return [create] { return Ptr<IGfxRdfBase>(Get(Accessor(), create)); };
}

/// Stops listening as it ends.
struct Listening {
    Listening() noexcept { fuzz::Listen(); }
    ~Listening()
    {
        // The level drops to zero before the sink is taken away.
        trace_set_level_word(0);
        trace_set_sink(nullptr, nullptr);
    }
};

/// What the accessor writes of a host's screen and faceplate type, which hold more kinds of content.
Bytes OfAHost(bool faceplateType)
{
    // Declared first, so that it outlives the host objects made in the statement below.
    const host::Classes classes;
    Bytes bytes;
    Require(faceplateType ? WriteFaceplateType(*SampleFaceplateType(), *SampleScreen(), bytes)
                          : WriteScreen(*SampleScreen(), bytes));
    return bytes;
}

TEST(AsItCame, HoldsForEachSampleWithAnyOneByteChanged)
{
    const auto screen = Creating(&IGfxVelisto::CreateIGfxRDFScreenInstance);
    const auto faceplateType = Creating(&IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    const Sample samples[] = {
        {"screen", screen, Write(SampleScreenRoot())},
        {"host screen", screen, OfAHost(false)},
        {"host faceplate type", faceplateType, OfAHost(true), &fuzz::kWrittenByAFaceplateType},
        {"faceplate type", faceplateType, Write(SampleFacePlateType()), &fuzz::kWrittenByAFaceplateType},
        {"script modules", Creating(&IGfxVelisto::CreateIGfxRDFScriptModuleFileInstance),
         Write(SampleScriptModuleFile())},
        {"jobs", Creating(&IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance), Write(SampleJobsFile())},
    };
    const Listening listening;
    int faults = 0;
    for (const Sample& sample : samples) {
        std::size_t whole = 0;
        // The cap counts faults over all samples and is checked between bytes: at four faults, one
        // more byte can still add three, so seven is the highest count.
        for (std::size_t at = 0; at != sample.bytes.size() && faults < 5; ++at) {
            const std::uint8_t was = sample.bytes[at];
            // From 0x41 these are 0x40, 0xC1 and 0. A byte of 0 gives just 0x01 and 0x80, since
            // its third value is no change, and a byte of 1 gives 0 twice.
            for (const std::uint8_t value : {std::uint8_t(was ^ 1U), std::uint8_t(was ^ 0x80U), std::uint8_t(0)}) {
                if (value == was)
                    continue;
                Bytes changed = sample.bytes;
                changed[at] = value;
                const Ptr<IGfxRdfBase> root = sample.create();
                // Empties the record of what making the root said, so that the next TakeSaid tells
                // of the read alone.
                static_cast<void>(fuzz::TakeSaid());
                const CCfBlob blob = changed.ToBlob();
                const bool read = Succeeded(root->ReadFromRDF(blob.Get()));
                const fuzz::Said said = fuzz::TakeSaid();
                if (!read || said.failed)
                    continue;
                // Counts reads, not bytes: one byte can add up to three.
                ++whole;
                CCfBlob written;
                const auto fault = [&](const std::string& what) {
                    ++faults;
                    return testing::Message() << sample.name << " with byte " << at << " " << int{was} << " made "
                                              << int{value} << ": " << what;
                };
                if (Failed(root->WriteToRDF(written.Put()))) {
                    // The record was emptied after the read, so a refused repeat found here comes
                    // from the write. It is the one accepted reason for a root that reads but is
                    // not written.
                    if (!fuzz::TakeSaid().refusedARepeat)
                        ADD_FAILURE() << fault("it reads, but is not written");
                } else if (const auto difference =
                               fuzz::Difference(changed, Bytes(written), said.notedCatalogs, sample.writtenCatalogs)) {
                    ADD_FAILURE() << fault(*difference);
                }
            }
        }
        // Most bytes are inside a value, whose change reads.
        EXPECT_GT(whole, sample.bytes.size() / 2) << sample.name;
    }
}

TEST(AsItCame, AllowsAPartWrittenAfterThePartThatItHangsOn)
{
    const auto part = [](std::uint32_t parent, std::uint32_t elementId) {
        return Entity(U32(parent) + U32(154) + U8(0) + U32(20034) + U8(0) + U32(elementId) + U32(0));
    };
    const Bytes item = Entity(U32(10012) + U8(0) + U32(1) + U32(0));
    // Part 106 comes first and hangs on 107, which follows it and hangs on item 1. The child thus
    // stands before its parent in the stream, and Difference has to accept a written stream that
    // has them the other way round.
    const Bytes blob = Stream(Catalog(273, 1) + Leaf(274, 6, 273) + Level(274, {item}) + Leaf(288, 6, 273) +
                              Level(288, {part(107, 106), part(1, 107)}));
    const Listening listening;
    const auto screen = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScreenInstance);
    static_cast<void>(fuzz::TakeSaid());
    ASSERT_OK(screen->ReadFromRDF(blob.ToBlob().Get()));
    const fuzz::Said said = fuzz::TakeSaid();
    EXPECT_FALSE(said.failed);
    const Bytes written = Write(screen);
    // The root hands the parts out in the order of the stream, child first.
    EXPECT_EQ(PartIds(screen), (std::vector<std::uint32_t>{106, 107}));
    EXPECT_EQ(fuzz::Difference(blob, written, said.notedCatalogs), std::nullopt);
}

} // namespace
} // namespace test
