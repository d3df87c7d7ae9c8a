// Element ids, and the look-ups by them.

#include "gfxvelisto/faceplatetype.h"
#include "tests/support/screenbytes.h"
#include "tests/support/screensamples.h"
#include "tests/support/tracelog.h"

namespace test {
namespace {

using namespace HmiGfx;
using Screen = IGfxRDFScreen;
using Hoster = IGfxRDFScreenItemHoster;
using Answer = std::pair<CfResult, std::uint32_t>;
using testing::Contains;
using testing::HasSubstr;

Answer AddItem(const Ptr<Hoster>& root, std::uint32_t typeId = 10011)
{
    std::uint32_t elementId = 99;
    const CfResult result = root->AddScreenItem(typeId, &elementId);
    return {result, elementId};
}

Answer AddPart(const Ptr<Hoster>& root, std::uint32_t elementId)
{
    const CfResult result = root->AddScreenItemPart(20034, 1, 154, &elementId);
    return {result, elementId};
}

Ptr<IGfxRDFScreenItem> Find(const Ptr<Hoster>& root, std::uint32_t elementId, std::uint8_t searchParts = 0)
{
    return Get(root, &Hoster::GetScreenItemByElementId, elementId, searchParts);
}

/// Gives the item, or the description of the part, that has the element id `from` the id `to`.
void Renumber(const Ptr<Hoster>& root, std::uint32_t from, std::uint32_t to)
{
    const auto item = Hmi::Query<IGfxRDFScreenItem2>(Find(root, from, 1));
    Require(item ? item->SetElementId(to) : CF_R_NOT_EXISTING);
}

/// The result of a write over an old blob, which a failure must leave alone.
CfResult TryWrite(const Ptr<Hoster>& root)
{
    const Bytes old = U32(1);
    CCfBlob blob = old.ToBlob();
    CfBlob handle = blob.Detach();
    const CfResult result = root->WriteToRDF(&handle);
    *blob.Put() = handle;
    EXPECT_EQ(Bytes(blob) == old, CfFailed(result));
    return result;
}

/// A screen and a faceplate type, which keep their element ids alike.
template <class Test>
void ForBothRoots(Test test)
{
    test(Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScreenInstance),
         [](const Bytes& bytes) { return Read(&IGfxVelisto::CreateIGfxRDFScreenInstance, bytes); });
    test(Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance),
         [](const Bytes& bytes) { return Read(&IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance, bytes); });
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

TEST(ScreenCatalog, AssignsNoIdThatARenumberedItemOrPartCarries)
{
    ForBothRoots([](const Ptr<Hoster>& root, auto read) {
        EXPECT_EQ(AddItem(root), Answer(CF_SUCCESS, 1));
        Renumber(root, 1, 2);
        EXPECT_EQ(AddItem(root), Answer(CF_SUCCESS, 3));
        EXPECT_EQ(AddPart(root, 0), Answer(CF_SUCCESS, 4));
        Renumber(root, 4, 5);
        EXPECT_EQ(AddPart(root, 0), Answer(CF_SUCCESS, 6));
        EXPECT_OK(root->AddScreenItemWithoutId(10011, 5));
        EXPECT_NE(Find(root, 7), nullptr);

        // Renumbered once more, the item no longer carries 2 but 8, which the counter has not reached.
        Renumber(root, 1, 8);
        EXPECT_EQ(AddPart(root, 8), Answer(CF_R_ALREADY_EXISTING, 8));
        EXPECT_EQ(root->AddScreenItemPartWithNames(20034, nullptr, 1, 154, nullptr, 5), CF_R_ALREADY_EXISTING);
        EXPECT_OK(root->AddScreenItemPartWithNames(20034, nullptr, 1, 154, nullptr, 2));
        EXPECT_EQ(AddItem(root), Answer(CF_SUCCESS, 9));

        const Bytes bytes = Write(root);
        EXPECT_EQ(Write(read(bytes)), bytes);
    });
}

TEST(ScreenCatalog, RefusesToWriteTwoItemsOrTwoPartsWithOneId)
{
    const Bytes bytes = ScreenStream(
        {{274, 6, {ItemBytes(10011, 1), ItemBytes(10011, 2)}}, {288, 6, {PartBytes(20034, 3), PartBytes(20034, 4)}}});
    const struct {
        std::uint32_t from;
        std::uint32_t to;
        const char* record; ///< none when the write succeeds
    } cases[] = {
        {1, 2, "HmiGfx::CScreenCatalog::WriteItems: Two screen items have the element id 2"},
        {2, 1, "HmiGfx::CScreenCatalog::WriteItems: Two screen items have the element id 1"},
        {3, 4, "HmiGfx::CScreenCatalog::WriteItemParts: Two screen item parts have the element id 4"},
        // Items and parts are read apart, so one of each with one id both come back.
        {1, 3, nullptr},
        {4, 2, nullptr},
    };
    for (const auto& [from, to, record] : cases) {
        const auto screen = ReadScreen(bytes);
        Renumber(screen, from, to);
        TraceLog log;
        if (record != nullptr) {
            EXPECT_EQ(TryWrite(screen), CF_R_FAILED) << from << " to " << to;
            EXPECT_THAT(log.Take(), Contains(record));
            Renumber(screen, from, from);
            EXPECT_EQ(Write(screen), bytes);
        } else {
            const Bytes written = Write(screen);
            EXPECT_EQ(Write(ReadScreen(written)), written) << from << " to " << to;
        }
    }

    const auto type = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance);
    AddItem(type);
    AddItem(type);
    Renumber(type, 2, 1);
    TraceLog log;
    EXPECT_EQ(TryWrite(type), CF_R_FAILED);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("Two screen items have the element id 1")));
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
