// The file operations that the four roots share, on the jobs file.

#include "gfxvelisto/jobs.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;

constexpr auto kCreate = &IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance;

Bytes OneJob(std::uint32_t objectId)
{
    const Bytes job = U32(objectId) + U32(0) + U32(0) + U8(0) + U8(0) + U8(0) + U8(0) + U8(0) + U32(0);
    return Catalog(4097, 1) + Leaf(4098, 5, 4097) + Level(4098, {Entity(job)});
}

TEST(Root, WritesItsContentUnderItsOrigin)
{
    const auto file = Get(Accessor(), kCreate);
    Get(file, &IGfxRdfVantorJobsFile::AddJob, 3U);
    EXPECT_EQ(Write(file), Stream(OneJob(3), 6, 9));

    EXPECT_OK(file->SetRdfOriginInformation(2, 40));
    EXPECT_EQ(Write(file), Stream(OneJob(3), 2, 40));
}

TEST(Root, WithNothingToWriteLeavesTheCallerWithoutABlob)
{
    TraceLog log;
    CfBlob blob = U32(1).ToBlob().Detach();
    EXPECT_OK(Get(Accessor(), kCreate)->WriteToRDF(&blob));
    EXPECT_EQ(blob, nullptr);
    EXPECT_THAT(log.Take(), ElementsAre("CRdfFwFileBase::InternalWriteRdf: NeedToWrite returned false",
                                        "CRdfFwFileBase::WriteRdf: Buffer is empty, no data has been written."));
}

TEST(Root, TakesTheOriginFromAnyBlobUntilItHasReadOne)
{
    const auto file = Get(Accessor(), kCreate);
    EXPECT_OK(file->SetRdfOriginInformation(5, 50));
    EXPECT_EQ(Get(file, &IGfxRdfBase::GetRdfOriginVersion, Stream(OneJob(1), 2, 11).ToBlob().Get()), 11U);
    EXPECT_THAT(All(file, &IGfxRdfVantorJobsFile::GetFirstJob, &IGfxRdfVantorJobsFile::GetNextJob), testing::IsEmpty());
    Get(file, &IGfxRdfVantorJobsFile::AddJob, 3U);
    EXPECT_EQ(Write(file), Stream(OneJob(3), 2, 11));
    std::uint32_t version = 77;
    EXPECT_EQ(file->GetRdfOriginVersion(Text("not RDF").ToBlob().Get(), &version), CF_R_FAILED);
    EXPECT_EQ(version, 77U);
    EXPECT_EQ(Write(file), Stream(OneJob(3), 2, 11));

    ASSERT_OK(file->ReadFromRDF(Stream(OneJob(1), 3, 12).ToBlob().Get()));
    std::uint8_t origin = 0;
    EXPECT_EQ(Get(file, &IGfxRdfBase::GetRdfOriginInformation, nullptr, &origin), 12U);
    EXPECT_EQ(origin, 3);

    // Once it has read, what is set last counts.
    EXPECT_OK(file->SetRdfOriginInformation(4, 44));
    EXPECT_EQ(Get(file, &IGfxRdfBase::GetRdfOriginInformation, Stream(OneJob(1), 2, 11).ToBlob().Get(), &origin), 44U);
    EXPECT_EQ(origin, 4);
}

TEST(Root, TracesUnderItsOwnClassName)
{
    const auto file = Get(Accessor(), kCreate);
    TraceLog log;
    EXPECT_EQ(file->ReadFromRDF(Bytes().ToBlob().Get()), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(file->WriteToRDF(nullptr), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(file->GetRdfOriginInformation(nullptr, nullptr, nullptr), CF_R_INVALID_POINTER);
    EXPECT_EQ(file->ReadFromRDF(Text("not RDF").ToBlob().Get()), CF_R_FAILED);

    const std::string root = "HmiGfx::CRDFVantorJobsFile::";
    EXPECT_THAT(
        log.Take(),
        ElementsAre(
            PreconditionRecord(root + "ReadFromRDF", "!blob.IsEmpty()", CF_R_INVALID_ARGUMENTS),
            PreconditionRecord(root + "WriteToRDF", "nullptr != pData", CF_R_INVALID_ARGUMENTS),
            PreconditionRecord(root + "GetRdfOriginInformation", "nullptr != uiOriginVersion", CF_R_INVALID_POINTER),
            "CRdfFwFileBase::InternalReadRdf: InitializeStartup failed. Error code: 49 => The file is not an RDF file",
            "CRdfFwFileBase::InternalReadRdf: Failed. Error code: 2147483648",
            FailureRecord(root + "ReadFromRDF", CF_R_FAILED)));
}

} // namespace
} // namespace test
