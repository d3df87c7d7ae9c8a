// Two screens read into one root: what each brings under an id that the other has takes a free one, and what each
// brings that names it names the new one, through a write, a host read and a read into a new root.

#include "tests/conversion/screenreading.h"
#include "tests/support/allocations.h"
#include "tests/support/screenbytes.h"
#include "tests/support/screensamples.h"

namespace test::reading {
namespace {

using namespace HmiGfx;
using namespace host;
using testing::ElementsAreArray;
using SecondRead = ScreenReadingTest;

constexpr std::uint32_t kTextLists = 210;
/// Of a text list that neither screen holds.
constexpr std::uint32_t kMissingList = 9;

tagCFREF TextList(std::uint32_t elementId)
{
    return {0, kTextLists, elementId, 0, 0, 0};
}

/// Gives `screen` one more value that names `textList`, in what the pump `elementId` brings.
using Place = void (*)(Screen& screen, std::uint32_t elementId, const CCfVariant& textList);

/// One screen's pump, and what it owns under the ids that its screen gives them.
struct Pump {
    std::uint32_t elementId;
    std::uint32_t functionList;
    /// Of its screen's text list.
    std::uint32_t textList;
    Place place = nullptr;
};

/// On the item: a tapped event whose function list calls a function with the text list and the result of another,
/// each its own; properties that name the text list alone, as a symbolic reference by id and as an element of an
/// array; one that names a list that the screen lacks; and a flashing dynamic whose values name the text list. On the
/// screen: a value converter and two local tags, a simple one and a member of a structure, whose values name it.
void AddPump(Screen& screen, const Pump& pump)
{
    const CCfREF textList(TextList(pump.textList));
    CCfSafeArray array(CF_VT_VARIANT, 2);
    Require(array.PutElement(0, CCfVariant(7)));
    Require(array.PutElement(1, CCfVariant(textList)));
    Item& item = screen.AddItem(types::Button, pump.elementId);
    item.Set(properties::Text, textList)
        .Set(properties::Width, CCfSREF(TextList(pump.textList)))
        .Set(properties::Height, CCfVariant(std::move(array)))
        .Set(properties::Graphic, CCfREF(TextList(kMissingList)));
    Dynamic& flashing = item.At(properties::BackColor).AddDynamic(HmiDynamicType::Flashing);
    flashing.value = CCfVariant(textList);
    flashing.alternateValue = CCfVariant(textList);
    const std::wstring name = L"Start " + std::to_wstring(pump.elementId);
    FunctionList& list = item.On(events::Tapped).AddFunctionList(pump.functionList, name);
    list.AddCall({1, 50, pump.elementId, 0, 0, 0}).Pass(textList).PassCall({1, 51, pump.elementId, 0, 0, 0});

    MappingTable& table = screen.AddConverter(pump.elementId, HmiConditionType::Range);
    table.defaultValue = CCfVariant(textList);
    table.MapRange(1, CCfVariant(0.0), CCfVariant(1.0), CCfVariant(textList));
    screen.AddTag(HmiLocalTagKind::Simple, pump.elementId, L"Mode " + std::to_wstring(pump.elementId)).initialValue =
        CCfVariant(textList);
    screen.AddTag(HmiLocalTagKind::Structure, 10 + pump.elementId, L"Motor " + std::to_wstring(pump.elementId))
        .Add(HmiLocalTagKind::Simple, 5, L"Mode")
        .initialValue = CCfVariant(textList);
    if (pump.place)
        pump.place(screen, pump.elementId, CCfVariant(textList));
}

/// As a host writes it, with what only the object model adds: the screen's text list, named for the pump, and a
/// resource-list dynamic on the pump that names it.
Bytes BlobOf(const Pump& pump)
{
    const auto source = Hmi::Make<Screen>(SampleTypes());
    AddPump(*source, pump);
    Bytes hostBlob;
    Require(WriteScreen(*source, hostBlob));

    const auto root = test::ReadScreen(hostBlob);
    Ptr<IGfxRDFResourceListObject> list;
    std::uint32_t index = 0;
    const std::wstring name = L"Pump " + std::to_wstring(pump.elementId);
    Require(root->AddTextList(CCfString(name.c_str()).GetString(), list.Put(), &index));
    EXPECT_EQ(Get(list, &IGfxRDFResourceListObject::GetResourceListID), pump.textList);
    const auto record = Get(root, &IGfxRDFScreen::AddScreenItemDynamic, pump.elementId, properties::Text);
    const auto dynamic = Hmi::Query<IGfxRdfTarv20ResourceListDynamic2>(
        Get(record, &IGfxRdfTarv20ScreenDynamicRecord::GetResourceListDynamic, std::uint8_t{1}));
    const tagCFREF reference = TextList(pump.textList);
    Require(dynamic->SetResourceList(&reference));
    return Write(root);
}

/// The text lists of a root by their ids, with their names.
std::map<std::uint32_t, std::string> TextListsOf(const Ptr<IGfxRDFScreen>& root)
{
    std::map<std::uint32_t, std::string> lists;
    for (const auto& list : All(root, &IGfxRDFScreen::GetFirstResourceList, &IGfxRDFScreen::GetNextResourceList))
        lists.emplace(Get(list, &IGfxRDFResourceListObject::GetResourceListID),
                      Get(list, &IGfxRDFResourceListObject::GetResourceListName).GetUtf8String());
    return lists;
}

/// What a host reads of one root into which the blobs of two pumps were read, the second's lists and calls under the
/// ids that they took there: both pumps, and on each the resource-list dynamic that names its own text list.
Ptr<Screen> MergedPumps(const Pump& first, const Pump& second)
{
    const auto expected = Hmi::Make<Screen>(SampleTypes());
    AddPump(*expected, first);
    AddPump(*expected, second);
    for (const std::uint32_t elementId : {first.elementId, second.elementId}) {
        Dynamic& dynamic = expected->FindItem(elementId)->At(properties::Text).AddDynamic(HmiDynamicType::ResourceList);
        dynamic.resourceList = CCfSREF(TextList(elementId));
        dynamic.tag = CCfSREF(tagCFREF{});
    }
    return expected;
}

/// Both host screens number their calls from 1, and each gives its text list the id 1. The second's calls and text
/// list take free ids, and so does its function list when the first has that id. Its event runs its own list, the
/// list its own calls, the nested call its own, and every value and dynamic names its own text list. The property
/// that names a list that the blob lacks keeps its id.
TEST_F(SecondRead, OfAHostScreenRepointsWhatItBringsToTheIdsThatItsListsAndCallsTake)
{
    const struct {
        const char* name;
        std::uint32_t secondList;
        /// What its list comes back as, and the records of the second read.
        std::uint32_t secondListAfter;
        std::vector<std::string> records;
    } cases[] = {
        {"lists apart",
         5,
         5,
         {"HmiGfx::CScreenCatalog::OnDataItem: A function call read with the id 2, which another function call has, "
          "takes "
          "the id 3",
          "HmiGfx::CScreenCatalog::OnDataItem: A function call read with the id 1, which another function call has, "
          "takes "
          "the id 4"}},
        {"lists of one id",
         1,
         2,
         {"HmiGfx::CScreenCatalog::OnDataItem: A function list read with the id 1, which another function list has, "
          "takes "
          "the id 2",
          "HmiGfx::CScreenCatalog::OnDataItem: A function call read with the id 2, which another function call has, "
          "takes "
          "the id 3",
          "HmiGfx::CScreenCatalog::OnDataItem: A function call read with the id 1, which another function call has, "
          "takes "
          "the id 4"}},
    };
    for (const auto& [name, secondList, secondListAfter, moves] : cases) {
        SCOPED_TRACE(name);
        const Pump first{1, 1, 1};
        const Pump second{2, secondList, 1};
        const auto merged = test::ReadScreen(BlobOf(first));
        TraceLog log(2);
        ASSERT_OK(merged->ReadFromRDF(BlobOf(second).ToBlob().Get()));
        std::vector<std::string> records = moves;
        records.insert(records.begin(),
                       "HmiGfx::CScreenCatalog::OnDataItem: Dropped a screen item of type 20001 whose element id 0 is "
                       "in use");
        records.emplace_back("HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 1, which "
                             "another text list has, "
                             "takes the id 2");
        EXPECT_THAT(log.Take(), ElementsAreArray(records));

        const Bytes written = Write(merged);
        EXPECT_THAT(log.Take(), testing::IsEmpty());
        ASSERT_OK(Read(written));
        EXPECT_EQ(Describe(*screen), Describe(*MergedPumps(first, {2, secondListAfter, 2})));
        EXPECT_EQ(TextListsOf(test::ReadScreen(written)),
                  (std::map<std::uint32_t, std::string>{{1, "Pump 1"}, {2, "Pump 2"}}));
    }
}

Variable& TagOf(Screen& screen, std::uint32_t elementId, std::uint32_t kind = HmiLocalTagKind::Simple)
{
    return screen.AddTag(kind, 20 + elementId, L"Level " + std::to_wstring(elementId));
}

/// Each place apart from the pump's own where what a screen brings may name a text list, each on its own beside the
/// pump: the second read re-points it as well.
TEST_F(SecondRead, RepointsAListWhereverWhatItBringsNamesIt)
{
    const struct {
        const char* name;
        Place place;
    } places[] = {
        {"part property",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             s.FindItem(id)->At(properties::Font).SetPart(100 + id).Set(properties::Size, v);
         }},
        {"mapped value",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             s.AddConverter(100 + id, HmiConditionType::Discrete).Map(v, CCfVariant(1));
         }},
        {"mapping result",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             s.AddConverter(100 + id, HmiConditionType::Discrete).Map(CCfVariant(1), v);
         }},
        {"first bound",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             s.AddConverter(100 + id, HmiConditionType::Range).MapRange(1, v, CCfVariant(2), CCfVariant(3));
         }},
        {"second bound",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             s.AddConverter(100 + id, HmiConditionType::Range).MapRange(1, CCfVariant(1), v, CCfVariant(3));
         }},
        {"substitute value",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             TagOf(s, id).substitute = Variable::Substitute{v, 1};
         }},
        {"range's first value",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             TagOf(s, id).range = Variable::Range{v, CCfVariant(1), 1};
         }},
        {"range's second value",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             TagOf(s, id).range = Variable::Range{CCfVariant(1), v, 1};
         }},
        {"threshold", [](Screen& s, std::uint32_t id, const CCfVariant& v) { TagOf(s, id).Watch(1, L"High", 1, v); }},
        {"enumeration tag",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             Variable& tag = TagOf(s, id, HmiLocalTagKind::Enumeration);
             tag.enumerationId = {0, 30, 1, 0, 0, 0};
             tag.initialValue = v;
         }},
        {"member two deep",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             TagOf(s, id, HmiLocalTagKind::Structure)
                 .Add(HmiLocalTagKind::Structure, 4, L"Inner")
                 .Add(HmiLocalTagKind::Simple, 5, L"Mode")
                 .initialValue = v;
         }},
        {"member three deep",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             TagOf(s, id, HmiLocalTagKind::Structure)
                 .Add(HmiLocalTagKind::Structure, 4, L"Inner")
                 .Add(HmiLocalTagKind::Structure, 5, L"Innermost")
                 .Add(HmiLocalTagKind::Simple, 6, L"Mode")
                 .substitute = Variable::Substitute{v, 1};
         }},
        {"element of an array tag",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             Variable& array = TagOf(s, id, HmiLocalTagKind::Array);
             array.Add(HmiLocalTagKind::Simple, 0, L"First").initialValue = CCfVariant(1);
             array.Add(HmiLocalTagKind::Simple, 1, L"Second").initialValue = v;
         }},
        {"element of an array member",
         [](Screen& s, std::uint32_t id, const CCfVariant& v) {
             TagOf(s, id, HmiLocalTagKind::Structure)
                 .Add(HmiLocalTagKind::Array, 4, L"Modes")
                 .Add(HmiLocalTagKind::Simple, 0, L"First")
                 .range = Variable::Range{CCfVariant(1), v, 1};
         }},
    };
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        const Pump first{1, 1, 1, place};
        const auto merged = test::ReadScreen(BlobOf(first));
        const TraceLog quiet(0);
        ASSERT_OK(merged->ReadFromRDF(BlobOf({2, 5, 1, place}).ToBlob().Get()));
        ASSERT_OK(Read(Write(merged)));
        EXPECT_EQ(Describe(*screen), Describe(*MergedPumps(first, {2, 5, 2, place})));
    }
}

/// Memory that runs out anywhere in the second read, its re-pointing included, fails the read, and nothing leaks.
TEST_F(SecondRead, ThatRepointsAnswersThatMemoryRanOut)
{
    const Bytes first = BlobOf({1, 1, 1});
    const CCfBlob second = BlobOf({2, 1, 1}).ToBlob();
    const auto whole = test::ReadScreen(first);
    ASSERT_OK(whole->ReadFromRDF(second.Get()));
    const TraceLog quiet(0);
    Ptr<IGfxRDFScreen> merged;
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] {
        {
            const AllocationPause pause;
            merged = test::ReadScreen(first);
        }
        return merged->ReadFromRDF(second.Get());
    }));
    EXPECT_EQ(Write(merged), Write(whole));
}

/// A read forgets at its end what it dropped and what it held back: the next read keeps a part on an item that the
/// root holds, although the read before dropped an item of its blob under that id, and writes no record of the
/// function list that the read before dropped as a repeat.
TEST(ReadSession, EndsWithItsRead)
{
    const Bytes item = ItemBytes(31, 1);
    const auto screen = test::ReadScreen(ScreenStream({{274, 6, {item}}}));
    const auto list = [](std::string_view name) { return U32(3) + Text(name) + U32(0) + U32(0); };
    TraceLog log(2);
    ASSERT_OK(screen->ReadFromRDF(ScreenStream({{274, 6, {item}}, {278, 1, {list("A"), list("B")}}}).ToBlob().Get()));
    EXPECT_THAT(
        log.Take(),
        testing::ElementsAre("HmiGfx::CScreenCatalog::OnDataItem: Dropped a screen item of type 31 whose element id 1 "
                             "is in use",
                             "HmiGfx::CScreenCatalog::OnDataItem: Dropped a function list whose id 3 is in use"));

    const Bytes part = PartBytes(20034, 5, 1);
    ASSERT_OK(screen->ReadFromRDF(ScreenStream({{288, 6, {part}}}).ToBlob().Get()));
    EXPECT_THAT(log.Take(), testing::IsEmpty());
    EXPECT_EQ(Write(screen), ScreenStream({{274, 6, {item}}, {288, 6, {part}}, {278, 1, {list("A")}}}));
}

} // namespace
} // namespace test::reading
