// A read takes a blob whole, or fails, or says in a record what it left out.

#include "gfxvelisto/faceplatetype.h"
#include "gfxvelisto/screen.h"
#include "tests/support/entitybytes.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptdescription.h"
#include "tests/support/scriptsamples.h"
#include "tests/support/tracelog.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kReadFailed = "CRdfFwFileBase::InternalReadRdf: Failed. Error code: 2147483648";

constexpr auto kScreen = &IGfxVelisto::CreateIGfxRDFScreenInstance;
constexpr auto kJobs = &IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance;
constexpr auto kFacePlateType = &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance;

std::string LeftOut(std::uint32_t count, std::uint32_t catalogId)
{
    return "CRdfFwFileBase::InternalReadRdf: Catalog " + std::to_string(catalogId) +
           " holds entities where nothing reads them; left out: " + std::to_string(count);
}

std::string RootFailed(const std::string& root)
{
    return FailureRecord("HmiGfx::" + root + "::ReadFromRDF", CF_R_FAILED);
}

/// A new root of `create`'s kind that read `bytes`, with the read's result and records.
struct Reading {
    Ptr<IGfxRdfBase> root;
    CfResult result = CF_SUCCESS;
    std::vector<std::string> records;

    template <class Root>
    Reading(CfResult (IGfxVelisto::*create)(Root**) noexcept, const Bytes& bytes) : root(Get(Accessor(), create))
    {
        TraceLog log(2);
        result = root->ReadFromRDF(bytes.ToBlob().Get());
        records = log.Take();
    }
};

TEST(WholeRead, RefusesATriggerWhoseSharedFieldsMisfitTheirLength)
{
    const Bytes sample = Write(SampleJobsFile());
    constexpr std::size_t kThirdTriggerType = 184;
    ASSERT_EQ(sample.at(kThirdTriggerType), 3);
    for (const std::uint8_t type : {7, 0x83, 0xFF}) {
        SCOPED_TRACE(int{type});
        Bytes damaged = sample;
        damaged[kThirdTriggerType] = type;
        const Reading reading(kJobs, damaged);
        EXPECT_EQ(reading.result, CF_R_FAILED);
        EXPECT_THAT(reading.records, ElementsAre(kReadFailed, RootFailed("CRDFVantorJobsFile")));
    }
}

TEST(WholeRead, RecordsWhatALevelThatNothingReadsHolds)
{
    const Bytes items = Catalog(273, 1) + Leaf(274, 6, 273);
    const Bytes item1 = Entity(U32(10011) + U8(0) + U32(1) + U32(0));
    const Bytes item2 = Entity(U32(10011) + U8(0) + U32(2) + U32(0));
    const Bytes faceplateItems = Catalog(289, 1) + Leaf(290, 1, 289);
    const Bytes faceplateItem1 = Entity(U32(10011) + U32(1) + U32(0));
    const Bytes jobs = Catalog(4097, 1) + Leaf(4098, 5, 4097);
    const Bytes job = Entity(wire::Job());
    const struct {
        Reading reading;
        std::string record;
        Reading kept; ///< of the blob without what is left out
    } cases[] = {
        {{kScreen, Stream(items + Level(274, {item1}) + Level(273, {item2}))},
         LeftOut(1, 273),
         {kScreen, Stream(items + Level(274, {item1}))}},
        {{kFacePlateType,
          Stream(faceplateItems + Level(290, {faceplateItem1}) + Level(289, {Entity(U32(10011) + U32(2) + U32(0))}))},
         LeftOut(1, 289),
         {kFacePlateType, Stream(faceplateItems + Level(290, {faceplateItem1}))}},
        {{kJobs, Stream(jobs + Level(4098, {job}) + Level(4097, {job, job}))},
         LeftOut(2, 4097),
         {kJobs, Stream(jobs + Level(4098, {job}))}},
        {{kScreen, Stream(items + Level(274, {item1 + Level(274, {item2, item2}), item2 + Level(274, {item2})}))},
         LeftOut(3, 274),
         {kScreen, Stream(items + Level(274, {item1, item2}))}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.record);
        EXPECT_OK(each.reading.result);
        EXPECT_THAT(each.reading.records, ElementsAre(each.record));
        ASSERT_OK(each.kept.result);
        EXPECT_THAT(each.kept.records, IsEmpty());
        EXPECT_EQ(Write(each.reading.root), Write(each.kept.root));
    }
}

TEST(WholeRead, RefusesABlobOfAnotherKind)
{
    const Bytes jobs = Write(SampleJobsFile());
    const Bytes modules = Write(SampleScriptModuleFile());
    const Bytes screen = Write(SampleScreenRoot());
    const auto refusal = [](const char* kind, const char* held) {
        return "CRdfFwFileBase::InternalReadRdf: The blob holds none of the catalogs of " + std::string(kind) +
               ": its catalogs are those of " + held + ". Error code: 21 => Catalog structure not well formed";
    };
    const struct {
        Reading reading;
        std::string refusal;
        const char* root;
    } cases[] = {
        {{kScreen, jobs}, refusal("a screen file", "a jobs file"), "CRDFScreen"},
        {{kScreen, modules}, refusal("a screen file", "a script module file"), "CRDFScreen"},
        {{kJobs, screen}, refusal("a jobs file", "a screen file"), "CRDFVantorJobsFile"},
        {{kJobs, Stream(Leaf(999, 1) + Leaf(305, 1))},
         refusal("a jobs file", "no one kind of file"),
         "CRDFVantorJobsFile"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.refusal);
        EXPECT_EQ(each.reading.result, CF_R_FAILED);
        EXPECT_THAT(each.reading.records, ElementsAre(each.refusal, kReadFailed, RootFailed(each.root)));
        EXPECT_THAT(Write(each.reading.root), IsEmpty());
    }

    // A blob that holds no catalog at all loses nothing.
    const Reading empty(kScreen, Stream({}));
    EXPECT_OK(empty.result);
    EXPECT_THAT(empty.records, IsEmpty());
}

} // namespace
} // namespace test
