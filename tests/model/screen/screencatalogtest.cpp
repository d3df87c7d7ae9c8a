// Element ids, and the look-ups by them.

#include "tests/support/screenbytes.h"
#include "tests/support/screensamples.h"

namespace test {
namespace {

using namespace HmiGfx;
using Screen = IGfxRDFScreen;
using Answer = std::pair<CfResult, std::uint32_t>;

Answer AddItem(const Ptr<Screen>& screen, std::uint32_t typeId = 10011)
{
    std::uint32_t elementId = 99;
    const CfResult result = screen->AddScreenItem(typeId, &elementId);
    return {result, elementId};
}

Answer AddPart(const Ptr<Screen>& screen, std::uint32_t elementId)
{
    const CfResult result = screen->AddScreenItemPart(20034, 1, 154, &elementId);
    return {result, elementId};
}

Ptr<IGfxRDFScreenItem> Find(const Ptr<Screen>& screen, std::uint32_t elementId, std::uint8_t searchParts = 0)
{
    return Get(screen, &Screen::GetScreenItemByElementId, elementId, searchParts);
}

TEST(ScreenCatalog, CountsItemsAndPartsTogether)
{
    const auto screen = NewScreen();
    EXPECT_EQ(AddPart(screen, 0), Answer(CF_SUCCESS, 1));
    EXPECT_EQ(AddItem(screen, kScreenTypeId), Answer(CF_SUCCESS, 0));
    EXPECT_EQ(AddItem(screen, kScreenTypeId), Answer(CF_R_ALREADY_EXISTING, 0));
    EXPECT_EQ(AddItem(screen), Answer(CF_SUCCESS, 2));
    EXPECT_EQ(AddPart(screen, 50), Answer(CF_SUCCESS, 50));
    EXPECT_EQ(AddPart(screen, 50), Answer(CF_SUCCESS, 51));
    EXPECT_EQ(AddPart(screen, 7), Answer(CF_SUCCESS, 52));
    EXPECT_OK(screen->AddScreenItemWithoutId(10011, 80));
    EXPECT_OK(screen->AddScreenItemPartWithNames(20034, nullptr, 1, 154, nullptr, 90));
    EXPECT_EQ(AddItem(screen), Answer(CF_SUCCESS, 54));
}

TEST(ScreenCatalog, AssignsOnlyFreeIdsAndRefusesAFixedOneThatIsTaken)
{
    const auto screen =
        ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1), ItemBytes(10011, 4), ItemBytes(10011, 9)}},
                                 {288, 6, {PartBytes(20034, 2), PartBytes(20034, 5)}}}));
    EXPECT_EQ(AddItem(screen), Answer(CF_SUCCESS, 3));
    EXPECT_EQ(AddPart(screen, 0), Answer(CF_SUCCESS, 6));

    const Bytes before = Write(screen);
    EXPECT_EQ(AddPart(screen, 9), Answer(CF_R_ALREADY_EXISTING, 9));
    for (const std::uint32_t taken : {1U, 2U})
        EXPECT_EQ(screen->AddScreenItemPartWithNames(20034, nullptr, 1, 154, nullptr, taken), CF_R_ALREADY_EXISTING);
    EXPECT_EQ(Write(screen), before);
}

TEST(ScreenCatalog, NeverAssignsTheIdOfTheScreen)
{
    const auto screen = NewScreen();
    EXPECT_EQ(AddItem(screen), Answer(CF_SUCCESS, 1));
    EXPECT_EQ(AddPart(screen, 0xFFFFFFFF), Answer(CF_SUCCESS, 0xFFFFFFFF));
    EXPECT_EQ(AddPart(screen, 0), Answer(CF_SUCCESS, 2));
}

TEST(ScreenCatalog, KeepsTheFirstOfTwoThatAreReadWithOneId)
{
    const auto screen =
        ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 3), ItemBytes(10012, 1), ItemBytes(10013, 3)}},
                                 {288, 6, {PartBytes(20034, 2), PartBytes(20035, 2)}}}));
    ASSERT_OK(screen->ReadFromRDF(ScreenStream({{274, 6, {ItemBytes(10014, 1), ItemBytes(10015, 4)}}}).ToBlob().Get()));
    EXPECT_EQ(Write(screen), ScreenStream({{274, 6, {ItemBytes(10011, 3), ItemBytes(10012, 1), ItemBytes(10015, 4)}},
                                           {288, 6, {PartBytes(20034, 2)}}}));
}

TEST(ScreenCatalog, FindsTheDescriptionOfAPartOnlyWhenAskedTo)
{
    const auto screen = SampleScreenRoot();
    const auto part = Get(screen, &Screen::GetScreenItemPartByElementId, 3U);
    EXPECT_EQ(Find(screen, 3, 1), Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription));
    EXPECT_EQ(Find(screen, 3, 0), nullptr);
    EXPECT_EQ(Find(screen, 3, 2), nullptr);
    EXPECT_EQ(Find(screen, 5, 1), nullptr);
    EXPECT_EQ(Get(screen, &Screen::GetScreenItemPartByElementId, 1U), nullptr);
}

TEST(ScreenCatalog, KnowsARenumberedItemByItsOldId)
{
    const auto screen = ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1), ItemBytes(10011, 2)}}}));
    const auto item = Find(screen, 1);
    EXPECT_OK(Hmi::Query<IGfxRDFScreenItem2>(item)->SetElementId(8));
    EXPECT_OK(Hmi::Query<IGfxRDFScreenItem2>(item)->SetType(10012));
    EXPECT_EQ(Find(screen, 8), nullptr);
    EXPECT_NE(Find(screen, 2), item);
    EXPECT_EQ(Find(screen, 1), item);
    EXPECT_EQ(Write(screen), ScreenStream({{274, 6, {ItemBytes(10012, 8), ItemBytes(10011, 2)}}}));
}

} // namespace
} // namespace test
