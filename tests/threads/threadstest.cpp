// Threads that share one accessor, from the framework's first start on: each test runs in a process of its own.

#include "tests/support/hostdescription.h"
#include "tests/support/hostsamples.h"
#include "tests/support/screensamples.h"
#include "tests/support/tracelog.h"
#include "zandelbasics/core.h"

#include <latch>
#include <thread>

namespace test {
namespace {

using namespace HmiGfx;

constexpr int kThreads = 8;
/// So that the threads drift apart and meet in every step.
constexpr int kRounds = 3;

struct Outcome {
    Bytes root;
    Bytes converted;
    std::string description;
};

/// Builds, writes, reads back and releases a screen of its own, once as a root and once as a host screen,
/// and has a read fail with a trace record.
Outcome ReadAndWriteOwnScreens(IGfxVelisto& accessor)
{
    Outcome outcome;
    Ptr<IGfxRDFScreen> built;
    Require(accessor.CreateIGfxRDFScreenInstance(built.Put()));
    AddSampleContent(built);
    outcome.root = Write(built);
    built = nullptr;

    Ptr<IGfxRDFScreen> read;
    Require(accessor.CreateIGfxRDFScreenInstance(read.Put()));
    Require(read->ReadFromRDF(outcome.root.ToBlob().Get()));
    EXPECT_EQ(Write(read), outcome.root);
    EXPECT_EQ(read->ReadFromRDF(Text("not RDF").ToBlob().Get()), CF_R_FAILED);
    read = nullptr;

    CCfBlob blob;
    Require(accessor.WriteScreen(SampleScreen().Get(), blob.Put(), 6, 9));
    outcome.converted = Bytes(blob);
    const auto types = SampleTypes();
    const auto screen = Hmi::Make<host::Screen>(types);
    std::uint8_t origin = 0;
    std::uint32_t originVersion = 0;
    Require(accessor.ReadScreen(Hmi::Make<host::ConfigReader>().Get(), types.Get(), screen.Get(), blob.Get(), &origin,
                                &originVersion));
    outcome.description = Describe(*screen);
    return outcome;
}

TEST(Threads, ReadWriteAndReleaseTheirOwnScreensThroughOneAccessor)
{
    const host::Classes classes;
    const auto accessor = Accessor();
    ASSERT_EQ(CRdfFwFrameworkCore::Current(), nullptr) << "the framework has been started already";
    TraceLog log;
    std::latch start(kThreads);
    std::vector<Outcome> outcomes(kThreads);
    {
        std::vector<std::jthread> threads;
        for (Outcome& outcome : outcomes)
            threads.emplace_back([&] {
                start.arrive_and_wait();
                try {
                    for (int round = 0; round < kRounds; ++round)
                        outcome = ReadAndWriteOwnScreens(*accessor);
                } catch (const std::exception& failure) {
                    ADD_FAILURE() << failure.what();
                }
            });
    }

    ASSERT_NE(CRdfFwFrameworkCore::Current(), nullptr);
    EXPECT_THAT(
        log.Take(),
        testing::Contains(FailureRecord("HmiGfx::CRDFScreen::ReadFromRDF", CF_R_FAILED)).Times(kThreads * kRounds));
    const Outcome& expected = outcomes.front();
    EXPECT_EQ(expected.root, Write(SampleScreenRoot()));
    EXPECT_EQ(expected.description, Describe(*SampleScreen()));
    for (const Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.root, expected.root);
        EXPECT_EQ(outcome.converted, expected.converted);
        EXPECT_EQ(outcome.description, expected.description);
    }
}

} // namespace
} // namespace test
