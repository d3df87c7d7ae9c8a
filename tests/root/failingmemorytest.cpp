// Each root reads and writes its file whole, or answers that memory ran out and leaves the caller's blob.

#include "tests/support/allocations.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptsamples.h"

namespace test {
namespace {

using namespace HmiGfx;

// One kind of root behind the base interface, so that both tests can loop over the four kinds.
struct Kind {
    const char* name;
    Ptr<IGfxRdfBase> sample;
    /// A new, empty root of the sample's kind.
    std::function<CfResult(Ptr<IGfxRdfBase>&)> create;
};

template <class Root>
Kind KindOf(const char* name, const Ptr<Root>& sample, CfResult (IGfxVelisto::*create)(Root**) noexcept)
{
    // The accessor is taken here, before an allocation is made to fail, so a run covers making and
    // reading the root alone.
    return {name, sample.Get(), [create, accessor = Accessor()](Ptr<IGfxRdfBase>& root) {
                Ptr<Root> made;
                const CfResult result = std::invoke(create, *accessor, made.Put());
                // Set whatever the result, so a root from an earlier run is dropped even when this
                // one fails.
                root = made.Get();
                return result;
            }};
}

std::vector<Kind> Kinds()
{
    return {KindOf("screen", SampleScreenRoot(), &IGfxVelisto::CreateIGfxRDFScreenInstance),
            KindOf("faceplate type", SampleFacePlateType(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance),
            KindOf("script module file", SampleScriptModuleFile(), &IGfxVelisto::CreateIGfxRDFScriptModuleFileInstance),
            KindOf("jobs file", SampleJobsFile(), &IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance)};
}

TEST(FailingMemory, FailsARootsReadAsAWholeAndNeverReportsPartOfTheContentAsRead)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const Bytes written = Write(kind.sample);
        const CCfBlob blob = written.ToBlob();
        Ptr<IGfxRdfBase> root;
        EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] {
            // A new root per run: what a failed read left behind cannot add to the next. After the
            // run that succeeds, `root` holds that run's root for the check below.
            const CfResult created = kind.create(root);
            return created != CF_SUCCESS ? created : root->ReadFromRDF(blob.Get());
        }));
        EXPECT_EQ(Write(root), written);
    }
}

TEST(FailingMemory, FailsARootsWriteAsAWholeAndLeavesTheCallersBlob)
{
    const Bytes before = Text("before");
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const Bytes written = Write(kind.sample);
        // Detached, so that the raw pointer can go in as the caller's blob and be compared by
        // address afterwards.
        const CfBlob original = before.ToBlob().Detach();
        CfBlob blob = original;
        // Address and content are both checked: a new blob with equal bytes does not pass, and
        // neither does the old one written over.
        EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] { return kind.sample->WriteToRDF(&blob); },
                                               [&] { return blob == original && Bytes(CCfBlob(blob)) == before; }));
        // Takes over the blob of the write that succeeded and releases it at the end of the round.
        CCfBlob result;
        *result.Put() = blob;
        EXPECT_EQ(Bytes(result), written);
        EXPECT_EQ(Write(kind.sample), written) << "after the failed writes";
    }
}

} // namespace
} // namespace test
