#include "tests/support/refusals.h"
#include "tests/support/screenbytes.h"
#include "tests/support/screendescription.h"
#include "tests/support/screensamples.h"
#include "tests/support/slots.h"

namespace test {
namespace {

using namespace HmiGfx;
using Screen = IGfxRDFScreen;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The ids of the catalog records, in their order.
std::vector<std::uint32_t> CatalogIds(const Bytes& stream)
{
    const auto number = [&](std::size_t at) {
        return static_cast<std::uint32_t>(stream.at(at) | stream.at(at + 1) << 8U);
    };
    std::vector<std::uint32_t> ids;
    for (std::size_t at = Stream({}).size(); stream.at(at) == 1; at += Catalog(0, 0).size())
        ids.push_back(number(at + 5));
    return ids;
}

TEST(Screen, GivesBackWhatWasAdded)
{
    const std::string text = DescribeScreen(SampleScreenRoot());
    EXPECT_THAT(text, StartsWith(R"(item 0 20001 -
property 1 - "Overview"/50
item 1 10011 -
property 3 - 1/1
property 2 "Offset" -12/4
item 2 10012 "Gauge"
part 1 154 - item 3 20034 -
property 1 - 31/7
part 3 155 "Axis" item 4 20035 "Scale"
property 2 "Minimum" -41/5
event 1 5 1003 2 "Tapped" 0.60.0.0.0.0
dynamic 2 11 "" 0.61.0.0.0.0 1 Level 1 0 2
dynamic 2 12 "" none 2 0.62.0.0.0.0
trigger 0 4 "when" 0.23.0.0.0.0 Flow
trigger 0 2 "when" 0.20.0.0.0.0
dynamic 2 13 "" none 3 0.63.0.0.0.0 0.64.0.0.0.0
dynamic 2 14 "" none 4 65 66 1 "Speed"
dynamic 2 15 "" none 6 67/8 68/8 1 2
module 1 )"));
    for (const char* piece :
         {"module 2", "list 1 \"OnClick\"", "call 4", "Open", "Sans,-9", "<1 0 2 >", "States", "Pumps"})
        EXPECT_THAT(text, HasSubstr(piece));
}

TEST(Screen, WithEveryKindOfContentIsReadAsItWasWritten)
{
    const auto built = SampleScreenRoot();
    const Bytes written = Write(built);
    EXPECT_THAT(CatalogIds(written),
                ElementsAre(273, 274, 288, 276, 275, 277, 278, 292, 512, 513, 513, 520, 517, 514, 521));

    TraceLog log;
    const auto read = ReadScreen(written);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(Write(read), written);
    EXPECT_EQ(DescribeScreen(read), DescribeScreen(built));
    EXPECT_EQ(Write(read), written) << "after a walk";
}

TEST(Screen, RegistersOnlyTheCatalogsThatHoldSomething)
{
    EXPECT_THAT(Write(NewScreen()), IsEmpty());

    const auto events = NewScreen();
    Get(events, &Screen::AddScreenItemEvent, 1U, 2U);
    EXPECT_THAT(CatalogIds(Write(events)), ElementsAre(273, 276));

    const auto texts = NewScreen();
    EXPECT_OK(texts->AddTextResource(1, nullptr, 1033));
    EXPECT_THAT(CatalogIds(Write(texts)), ElementsAre(512, 513));
}

TEST(Screen, CarriesLocalTagsAndValueConvertersUntouched)
{
    const auto member = [](const Bytes& base, const Bytes& own) {
        return U32(static_cast<std::uint32_t>(4 + base.size())) + base + own;
    };
    const Bytes simpleTag = member(U8(0) + U32(7) + Text("Count") + U8(4) + U8(1), U8(0));
    const Bytes multiplexTag = member(U8(4) + U32(8) + Text("Pick") + U8(4) + U8(0), U8(2) + U32(9));
    const Content tags{336, 1, {U32(2) + simpleTag + multiplexTag}};
    const Bytes entry = member(U8(1) + U8(8) + U32(1), U8(14) + Text("on"));
    const Content converters{
        293, 1, {U32(5) + U8(2) + U8(14) + Text("off") + U32(1) + entry, U32(3) + U8(0) + U8(0) + U32(0)}};

    for (const Bytes& stream : {ScreenStream({tags}), ScreenStream({converters}), ScreenStream({tags, converters})})
        EXPECT_EQ(Write(ReadScreen(stream)), stream);
}

TEST(Screen, WritesOlderCatalogsBackAtTheNewestVersions)
{
    const Bytes property = U32(3) + U8(8) + U32(9);
    const Bytes event = U32(1003) + Text("Tapped") + U8(1) + U8(0);
    const Bytes tag = U8(1) + U8(2) + Text("Level") + U8(1) + U8(0);
    const Bytes old = ScreenStream({{274, 2, {U32(10011) + U32(1) + U32(1) + property}},
                                    {288, 5, {U32(1) + U32(154) + U32(20034) + U32(2) + U32(0)}},
                                    {276, 2, {U32(1) + U32(3) + event}},
                                    {275, 5, {U32(1) + U32(3) + tag + U8(1)}}});
    EXPECT_EQ(Write(ReadScreen(old)), ScreenStream({{274, 6, {U32(10011) + U8(0) + U32(1) + U32(1) + property + U8(0)}},
                                                    {288, 6, {PartBytes(20034, 2)}},
                                                    {276, 3, {U32(1) + U32(3) + U8(0) + event}},
                                                    {275, 8, {U32(1) + U32(3) + U8(0) + tag + U8(0) + U8(0)}}}));
}

TEST(Screen, PassesOverTheEntitiesOfOtherCatalogs)
{
    TraceLog log;
    const auto screen =
        ReadScreen(Stream(Catalog(273, 1) + Leaf(290, 1) + Level(290, {Entity(U32(10011) + U32(1) + U32(0))})));
    EXPECT_THAT(log.Take(),
                ElementsAre("HmiGfx::CScreenCatalog::OnDataItem: Received unexpected data for catalog 290"));
    EXPECT_THAT(Write(screen), IsEmpty());
}

TEST(Screen, HasItsSixtyFiveSlotsInOrder)
{
    EXPECT_EQ(ScreenItemHosterSlots(), FirstSlots(65));

    const auto screen = NewScreen();
    std::uint32_t elementId = 0;
    EXPECT_OK(CallSlot(screen.Get(), 13, 10011U, &elementId));
    EXPECT_EQ(elementId, 1U);

    TraceLog log;
    for (const std::size_t slot : {41, 43})
        EXPECT_EQ(CallSlot(screen.Get(), slot), CF_R_NOT_SUPPORTED) << slot;
    for (const std::size_t slot : {12, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64})
        EXPECT_EQ(CallSlot(screen.Get(), slot), CF_R_NOT_IMPLEMENTED) << slot;
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(Screen, AnswersOnlyItsOwnInterface)
{
    EXPECT_NE(Hmi::Query<Screen>(NewScreen()), nullptr);
    EXPECT_EQ(Hmi::Query<IGfxRdfScriptModuleFile>(NewScreen()), nullptr);
}

TEST(Screen, EndsEachEnumerationWithNullAndItsOwnResult)
{
    const auto screen = NewScreen();
    const auto end = [&]<class Interface, class Child>(CfResult (Interface::*step)(Child**) noexcept) {
        auto* child = reinterpret_cast<Child*>(screen.Get());
        const CfResult result = std::invoke(step, *screen, &child);
        EXPECT_EQ(child, nullptr);
        return result;
    };
    EXPECT_THAT((std::array{end(&Screen::GetFirstScreenItem), end(&Screen::GetNextScreenItemPart),
                            end(&Screen::GetFirstScreenEvent), end(&Screen::GetNextScreenDynamic),
                            end(&Screen::GetNextFontResourceLibrary), end(&Screen::GetFirstResourceList)}),
                testing::Each(CF_SUCCESS));
    EXPECT_THAT((std::array{end(&Screen::GetFirstScriptModule), end(&Screen::GetNextScriptModule),
                            end(&Screen::GetFirstFunctionList), end(&Screen::GetNextFunctionList)}),
                testing::Each(CF_R_FAILED));

    Ptr<IGfxRdfBrenwickFunctionCall> call;
    EXPECT_EQ(screen->GetFunctionListCallById(1, call.Put()), CF_R_FAILED);
}

TEST(Screen, StartsItemsAndPartsBeforeTheFirstAndTheRestOnIt)
{
    const auto screen = NewScreen();
    EXPECT_EQ(Get(screen, &Screen::GetFirstScreenItem), nullptr);
    ASSERT_OK(screen->ReadFromRDF(Write(SampleScreenRoot()).ToBlob().Get()));
    EXPECT_THAT(Describe(Get(screen, &Screen::GetNextScreenItem)), StartsWith("item 0 "));
    EXPECT_THAT(Describe(Get(screen, &Screen::GetNextScreenItemPart)), StartsWith("part 1 154 "));
    EXPECT_THAT(Describe(Get(screen, &Screen::GetNextScreenDynamic)), StartsWith("dynamic 2 12 "));
    EXPECT_EQ(Get(Get(screen, &Screen::GetNextTextResourceLibrary), &IGfxRDFResourceLibraryObject::GetLocale), 1033U);
    EXPECT_EQ(Get(Get(screen, &Screen::GetNextResourceList), &IGfxRDFResourceListObject::GetResourceListID), 2U);
}

TEST(Screen, ReportsAListThatWasRefused)
{
    const auto screen = NewScreen();
    for (const auto add : {&Screen::AddTextList, &Screen::AddGraphicList}) {
        Ptr<IGfxRDFResourceListObject> list;
        std::uint32_t index = 0;
        EXPECT_EQ(std::invoke(add, *screen, nullptr, list.Put(), &index), CF_R_INVALID_ARGUMENTS);
        EXPECT_EQ(index, CF_R_INVALID_ARGUMENTS);
    }
    EXPECT_THAT(Write(screen), IsEmpty());
}

TEST(Screen, RefusesNullPointersUnderItsOwnName)
{
    NullCheckOf(Accessor(), "CVelisto")(&IGfxVelisto::CreateIGfxRDFScreenInstance, "CreateIGfxRDFScreenInstance",
                                        "ppScreen");

    const auto argument = NullCheckOf(NewScreen(), "CRDFScreen");
    argument(&Screen::AddScreenItem, "AddScreenItem", "pElementId");
    argument(&Screen::AddScreenItemPart, "AddScreenItemPart", "pElementId");
    argument(&Screen::SetScreenItemProperty, "SetScreenItemProperty", "pValue");
    argument(&Screen::SetScreenItemPropertyWithName, "SetScreenItemPropertyWithName", "pValue");
    argument(&Screen::AddTextList, "AddTextList", "pIndex");
    argument(&Screen::AddGraphicList, "AddGraphicList", "pIndex");

    const auto pointer = NullCheckOf(NewScreen(), "CRDFScreen", CF_R_INVALID_POINTER);
    pointer(&Screen::GetFirstScriptModule, "GetFirstScriptModule", "ppItem");
    pointer(&Screen::GetFirstScreenItem, "GetFirstScreenItem", "ppItem");
    pointer(&Screen::GetNextScreenItemPart, "GetNextScreenItemPart", "ppItemPart");
    pointer(&Screen::GetScreenItemByElementId, "GetScreenItemByElementId", "ppItem");
    pointer(&Screen::GetFunctionListCallById, "GetFunctionListCallById", "ppFunctionCall");

    NullCheckOf(NewScreen(), "CTarv20ScreenEventsCatalog")(&Screen::AddScreenItemEvent, "AddScreenItemEvent",
                                                           "ppSscreenEvent");
    NullCheckOf(NewScreen(), "CTarv20ScreenDynamicsCatalog")(&Screen::AddScreenItemDynamic, "AddScreenItemDynamic",
                                                             "ppScreenDynamic");
}

} // namespace
} // namespace test
