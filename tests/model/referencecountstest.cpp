// A caller sees how many references a root keeps on what it hands out.

#include "tests/support/faceplatesamples.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptsamples.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::Each;
using Screen = IGfxRDFScreen;

/// The other references on what an operation hands out.
std::uint32_t Held(const auto& object, auto operation, auto... arguments)
{
    // The pointer that Get returns lives until the end of this statement and is left out of the
    // count, so 1 means that one other holder is left.
    return OtherReferences(Get(object, operation, arguments...));
}

TEST(ReferenceCounts, AreOneForWhatOnlyStandsInAList)
{
    const auto screen = ReadScreen(Write(SampleScreenRoot()));
    const auto jobs = SampleJobsFile();
    EXPECT_THAT((std::array{Held(screen, &Screen::GetFirstScreenEvent), Held(screen, &Screen::GetFirstScreenDynamic),
                            Held(screen, &Screen::GetFirstScriptModule), Held(screen, &Screen::GetFirstFunctionList),
                            Held(screen, &Screen::GetFunctionListCallById, 4U),
                            Held(screen, &Screen::GetFirstFontResourceLibrary),
                            Held(jobs, &IGfxRdfVantorJobsFile::GetFirstJob)}),
                Each(1U));
}

TEST(ReferenceCounts, OfAnItemIncludeItsIndexAndWhetherItWasFoundLast)
{
    const auto screen = SampleScreenRoot();
    const auto item = Get(screen, &Screen::GetFirstScreenItem);
    // Three holders: the list of items, the index and the memory of the item found last. The next
    // step of the walk finds another item, which takes over that memory, so 2 are left.
    EXPECT_EQ(OtherReferences(item), 3U);
    Get(screen, &Screen::GetNextScreenItem);
    EXPECT_EQ(OtherReferences(item), 2U);
}

TEST(ReferenceCounts, OfAFacePlatePropertyIncludeItsIndexAndWhetherItWasAskedForLast)
{
    const auto type = SampleFacePlateType();
    const auto property = Get(type, &IGfxRDFFacePlateType::GetFirstFacePlateProperty);
    EXPECT_EQ(OtherReferences(property), 3U);
    // The call fails, yet asking for the property 9 is enough to replace the one remembered, which
    // takes the count from 3 to 2.
    EXPECT_EQ(type->SetComplexInterfaceProperty(9, nullptr), CF_R_FAILED);
    EXPECT_EQ(OtherReferences(property), 2U);
}

TEST(ReferenceCounts, OfAListIncludeItsIdAndItsNameUntilAnotherTakesThat)
{
    const auto screen = SampleScreenRoot();
    const auto list = Get(screen, &Screen::GetFirstResourceList);
    EXPECT_EQ(OtherReferences(list), 3U);
    // The root reads its own bytes again, so another list of the same name comes in and takes over
    // the entry by name. The first keeps its place in the list and its id.
    ASSERT_OK(screen->ReadFromRDF(Write(screen).ToBlob().Get()));
    EXPECT_EQ(OtherReferences(list), 2U);
}

} // namespace
} // namespace test
