/*
 * Reads, extends and walks the text and graphic lists of a screen and checks the bytes, ids,
 * references and trace records that result. StoredList values are turned into a stream, read into
 * a screen and compared with what the screen writes. A list has two numbers that must not be mixed
 * up: the id stored with it, which references name, and its position, counted from 1, by which a
 * screen adds entries to it. The two kinds differ when a name is read twice: text lists stay
 * apart, while graphic lists merge.
 */
#include "tests/support/description.h"
#include "tests/support/hostdescription.h"
#include "tests/support/refusals.h"
#include "tests/support/resourcesamples.h"
#include "tests/support/screensamples.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;
using Screen = IGfxRDFScreen;
using List = IGfxRDFResourceListObject;
using Entry = IGfxRDFResourceListEntry;
using GraphicEntry = IGfxRDFGraphicListEntry;

constexpr std::uint32_t kTextLists = 514;
constexpr std::uint32_t kGraphicLists = 521;

// Each resource id becomes one entry of the list. A braced list may leave out the fields, which
// are then zero.
struct StoredList {
    std::uint32_t elementId;
    std::string_view name;
    std::vector<std::uint32_t> resourceIds;
    /// Its reference object id, user id and range type.
    std::array<std::uint32_t, 3> fields{};
};

/// The three flags of a graphic entry are 2, which is not true.
Bytes ListCatalog(std::uint32_t catalogId, const std::vector<StoredList>& lists, std::uint32_t instanceId = 0)
{
    // A graphic entry carries these fields after the ones it shares with a text entry; for text
    // lists nothing is appended. In the shared part, Bytes(12) fills three zero fields of four
    // bytes.
    const Bytes more = catalogId == kGraphicLists ? U32(2) + U64(0) + U32(2) + U32(0) + U32(2) + U32(0) : Bytes();
    std::vector<Bytes> records;
    for (const auto& [elementId, name, resourceIds, fields] : lists) {
        std::vector<Bytes> entries;
        for (const std::uint32_t resourceId : resourceIds)
            entries.push_back(Entity(U32(0) + U8(0) + U32(resourceId) + Bytes(12) + more));
        // Each list is followed at once by the level of its own entries. That level has the same
        // catalog and instance id as the level of the lists, so neither number tells a list from
        // an entry.
        records.push_back(Entity(U32(elementId) + Text(name) + U32(fields[0]) + U32(fields[1]) + U32(fields[2])) +
                          Level(catalogId, entries, instanceId));
    }
    return Leaf(catalogId, 1, 0, instanceId) + Level(catalogId, records, instanceId);
}

Bytes Lists(std::uint32_t catalogId, const std::vector<StoredList>& lists, std::uint32_t instanceId = 0)
{
    return Stream(ListCatalog(catalogId, lists, instanceId));
}

/// Its root is gone.
Ptr<List> ListOf(std::uint32_t catalogId, std::vector<std::uint32_t> resourceIds)
{
    // Expected texts further down rely on the id 3 and the name A that are given here.
    return Get(ReadScreen(Lists(catalogId, {{3, "A", std::move(resourceIds)}})), &Screen::GetFirstResourceList);
}

TEST(ResourceLists, OfOneNameMergeWhenReadOnlyIfTheyAreGraphicLists)
{
    // \xFE and \xFF are both invalid UTF-8. They must not be taken for one name, or the graphic
    // lists 6 and 7 would merge as 2 and 5 do.
    const std::vector<StoredList> lists{
        {2, "A", {1}}, {9, "B", {2}}, {5, "A", {3}}, {6, "\xFE", {4}}, {7, "\xFF", {5}}};
    EXPECT_EQ(Write(ReadScreen(Lists(kTextLists, lists))), Lists(kTextLists, lists));
    // The first list of a name is the one that stays: A keeps the id 2 and its place, and the
    // entry 3 of the list 5 goes behind its own entry 1.
    EXPECT_EQ(Write(ReadScreen(Lists(kGraphicLists, lists))),
              Lists(kGraphicLists, {{2, "A", {1, 3}}, lists[1], lists[3], lists[4]}));
}

/// A second read keeps the lists of the screen as they are. A list that comes with an id that the screen's lists
/// carry takes one of its own, and a graphic list of a name that is taken joins that list.
TEST(ResourceLists, GrowWithASecondReadAndNeverCarryOneIdTwice)
{
    // In the first case the blob's text list A stays a list of its own, takes the id 2 because 1
    // is held, and keeps its fields 7, 0, 9; B keeps the free id 5. In the graphic case A joins
    // the held list: the entry 2 is appended, and the held id 1 and user id 8 win over 4 and 0,
    // each with a record. The fields 7 and 9 agree and are not recorded. B comes with the id 1 and
    // takes 2.
    const struct {
        std::uint32_t catalogId;
        std::vector<StoredList> held, read, written;
        std::vector<std::string> records;
    } cases[] = {
        {kTextLists,
         {{1, "A", {1}, {7, 8, 9}}},
         {{1, "A", {2}, {7, 0, 9}}, {5, "B", {3}}},
         {{1, "A", {1}, {7, 8, 9}}, {2, "A", {2}, {7, 0, 9}}, {5, "B", {3}}},
         {"HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 1, which another text list "
          "has, "
          "takes the id 2"}},
        {kTextLists,
         {{1, "A", {}}, {UINT32_MAX, "B", {}}},
         {{UINT32_MAX, "C", {}}},
         {{1, "A", {}}, {UINT32_MAX, "B", {}}, {2, "C", {}}},
         {"HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 4294967295, which another "
          "text list "
          "has, takes the id 2"}},
        // Past the top, each takes the lowest id that no list carries, which the one before may have taken.
        {kTextLists,
         {{2, "A", {}}, {UINT32_MAX, "B", {}}},
         {{UINT32_MAX, "C", {}}, {2, "D", {}}, {UINT32_MAX, "E", {}}},
         {{2, "A", {}}, {UINT32_MAX, "B", {}}, {1, "C", {}}, {3, "D", {}}, {4, "E", {}}},
         {"HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 4294967295, which another "
          "text list "
          "has, takes the id 1",
          "HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 2, which another text list "
          "has, "
          "takes the id 3",
          "HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 4294967295, which another "
          "text list "
          "has, takes the id 4"}},
        {kGraphicLists,
         {{1, "A", {1}, {7, 8, 9}}},
         {{4, "A", {2}, {7, 0, 9}}, {1, "B", {3}}},
         {{1, "A", {1, 2}, {7, 8, 9}}, {2, "B", {3}}},
         {"HmiGfx::CGraphicListCollectionCatalog::AddGraphicList: A list read under the name of list 1 joins it, and "
          "drops its ResourceListID 4 for the list's 1",
          "HmiGfx::CGraphicListCollectionCatalog::AddGraphicList: A list read under the name of list 1 joins it, and "
          "drops its UserID 0 for the list's 8",
          "HmiGfx::CGraphicListCollectionCatalog::AddGraphicList: A graphic list read with the id 1, which another "
          "graphic list "
          "has, takes the id 2"}},
    };
    for (const auto& [catalogId, held, read, written, records] : cases) {
        const auto screen = ReadScreen(Lists(catalogId, held));
        TraceLog log(2);
        ASSERT_OK(screen->ReadFromRDF(Lists(catalogId, read).ToBlob().Get()));
        EXPECT_THAT(log.Take(), testing::ElementsAreArray(records));
        const Bytes bytes = Write(screen);
        EXPECT_EQ(bytes, Lists(catalogId, written));
        // No id stands twice in what was written, so reading it changes nothing and records
        // nothing. The Take before has emptied the log, so the last check sees only what came
        // after it.
        EXPECT_EQ(Write(ReadScreen(bytes)), bytes);
        EXPECT_THAT(log.Take(), testing::IsEmpty());
    }
}

/// What a second read brings and names a list by its reference names that list, whatever id it takes: a text list
/// of an id that the screen's lists carry takes a free one, and a graphic list of a name that is taken joins that
/// list. A reference to a list that the blob lacks keeps its id.
TEST(ResourceLists, ThatASecondReadGivesNewIdsAreNamedByWhatTheBlobNamedThemBy)
{
    using Add = decltype(&Screen::AddTextList);
    // With text lists, 1 is held and the blob's 1 and 2 become 2 and 3. References have to move in
    // one step: one that followed 1 to 2 and then 2 to 3 would end at the wrong list. With graphic
    // lists the two ids change places: Valves goes from 1 to 2, and Pumps from 2 to the held 1.
    const struct {
        Add add;
        std::uint32_t object;
        /// What the blob's references to its lists 1 and 2 name afterwards.
        std::string first, second;
        std::vector<std::string> records;
    } cases[] = {
        {&Screen::AddTextList,
         210,
         "{0 210 2 0 0 0}/51",
         "{0 210 3 0 0 0}/51",
         {"HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 1, which another text list "
          "has, "
          "takes the id 2",
          "HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 2, which another text list "
          "has, "
          "takes the id 3"}},
        {&Screen::AddGraphicList,
         220,
         "{0 220 2 0 0 0}/51",
         "{0 220 1 0 0 0}/51",
         {"HmiGfx::CGraphicListCollectionCatalog::AddGraphicList: A graphic list read with the id 1, which another "
          "graphic list "
          "has, takes the id 2",
          "HmiGfx::CGraphicListCollectionCatalog::AddGraphicList: A list read under the name of list 1 joins it, and "
          "drops its ResourceListID 2 for the list's 1"}},
    };
    for (const auto& [add, object, first, second, records] : cases) {
        const auto held = NewScreen();
        Get(held, add, CCfString(L"Pumps").GetString(), Ptr<List>().Put());
        const auto blob = NewScreen();
        Get(blob, add, CCfString(L"Valves").GetString(), Ptr<List>().Put());
        Get(blob, add, CCfString(L"Pumps").GetString(), Ptr<List>().Put());
        const std::uint32_t item = Get(blob, &Screen::AddScreenItem, 31U);
        // Three properties, each numbered like the list that it names. The blob has no list 9, so
        // that reference has nothing to follow.
        for (const std::uint32_t listId : {1U, 2U, 9U})
            Require(SetProperty(blob, item, listId, CCfVariant(CCfREF(tagCFREF{0, object, listId, 0, 0, 0}))));

        const auto screen = ReadScreen(Write(held));
        TraceLog log(2);
        ASSERT_OK(screen->ReadFromRDF(Write(blob).ToBlob().Get()));
        EXPECT_THAT(log.Take(), testing::ElementsAreArray(records));
        // The values come from a second screen that read the written bytes, so the new ids are
        // shown to be in the stream and not just in the objects of the first screen.
        const auto values =
            All(Get(ReadScreen(Write(screen)), &Screen::GetScreenItemByElementId, item, std::uint8_t{0}),
                &IGfxRDFScreenItem::GetFirstProperty, &IGfxRDFScreenItem::GetNextProperty);
        ASSERT_EQ(values.size(), 3U);
        EXPECT_EQ(Describe(Get(values[0], &IGfxRDFProperty::GetValue)), first);
        EXPECT_EQ(Describe(Get(values[1], &IGfxRDFProperty::GetValue)), second);
        EXPECT_EQ(Describe(Get(values[2], &IGfxRDFProperty::GetValue)),
                  "{0 " + std::to_string(object) + " 9 0 0 0}/51");
    }
}

/// Of two lists of one id in a blob, the first is what the id names: a read into a new root gives the second
/// another id, and nothing that the blob names by the id moves to it.
TEST(ResourceLists, ReadIntoANewRootMoveNothingThatTheBlobNames)
{
    // The item ends in a reference to the text list 1. Its level stands in the stream before that
    // of the lists, so the reference comes ahead of the lists A and B, which both carry that id.
    // It has to stay with A when B takes the id 2.
    const Bytes item = U32(31) + U8(0) + U32(1) + U32(1) + U32(5) + U8(26) + U8(0x06) + U32(210) + U32(1) + U8(0);
    const auto list = [](std::string_view name) { return Entity(U32(1) + Text(name) + Bytes(12)); };
    TraceLog log(2);
    const auto screen = ReadScreen(Stream(Catalog(273, 1) + Leaf(274, 6, 273) + Leaf(kTextLists, 1, 0) +
                                          Level(274, {Entity(item)}) + Level(kTextLists, {list("A"), list("B")})));
    EXPECT_THAT(log.Take(),
                ElementsAre("HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 1, "
                            "which another text list has, takes the id 2"));
    const auto value = Get(
        Get(Get(screen, &Screen::GetScreenItemByElementId, 1U, std::uint8_t{0}), &IGfxRDFScreenItem::GetFirstProperty),
        &IGfxRDFProperty::GetValue);
    EXPECT_EQ(Describe(value), "{0 210 1 0 0 0}/51");
}

/// A list that a second read brings under the name and the id of a list that the root holds joins it, and is the
/// first that the blob brings under the id: what the blob names by the id names the root's list, and a later list of
/// the blob under the id takes a free one, which nothing moves to. Text lists stay apart, so the blob's first text
/// list of the id takes a free one, and what the blob names by the id moves with it, as it names that list in a read
/// into a new root.
TEST(ResourceLists, ThatJoinAHeldListOfTheirIdAreTheFirstOfThatId)
{
    // With graphic lists, X joins the held X without a record, since id and fields agree; Z takes
    // 6, and the reference stays at 5. With text lists, X takes 6 and Z takes 7, and the reference
    // moves to 6 with X.
    const struct {
        std::uint32_t catalogId;
        std::uint32_t object;
        /// What the item's reference to the blob's list 5 names afterwards.
        std::uint32_t named;
        std::vector<std::string> records;
    } cases[] = {
        {kGraphicLists,
         220,
         5,
         {"HmiGfx::CGraphicListCollectionCatalog::AddGraphicList: A graphic list read with the id 5, which another "
          "graphic list has, takes the id 6"}},
        {kTextLists,
         210,
         6,
         {"HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 5, which another text list "
          "has, takes the id 6",
          "HmiGfx::CTextListCollectionCatalog::AddTextList: A text list read with the id 5, which another text list "
          "has, takes the id 7"}},
    };
    for (const auto& [catalogId, object, named, records] : cases) {
        SCOPED_TRACE(object);
        const auto screen = ReadScreen(Lists(catalogId, {{5, "X", {1}}}));
        const Bytes item =
            U32(31) + U8(0) + U32(1) + U32(1) + U32(5) + U8(26) + U8(0x06) + U32(object) + U32(5) + U8(0);
        // The catalog of the lists is the same in both cases but for its kind: two lists of the id
        // 5, of which only X has a name that the screen holds.
        const Bytes blob = Stream(Catalog(273, 1) + Leaf(274, 6, 273) + Level(274, {Entity(item)}) +
                                  ListCatalog(catalogId, {{5, "X", {2}}, {5, "Z", {3}}}));
        TraceLog log(2);
        ASSERT_OK(screen->ReadFromRDF(blob.ToBlob().Get()));
        EXPECT_THAT(log.Take(), testing::ElementsAreArray(records));
        const auto value =
            Get(Get(Get(ReadScreen(Write(screen)), &Screen::GetScreenItemByElementId, 1U, std::uint8_t{0}),
                    &IGfxRDFScreenItem::GetFirstProperty),
                &IGfxRDFProperty::GetValue);
        EXPECT_EQ(Describe(value), "{0 " + std::to_string(object) + " " + std::to_string(named) + " 0 0 0}/51");
    }
}

TEST(ResourceLists, AddedByNameTakeAnIdThatNoListCarries)
{
    const auto screen = ReadScreen(Lists(kTextLists, {{2, "A", {}}}));
    Ptr<List> list;
    // The number handed back is the position of the new list, here 2, and not its id. The id
    // cannot be 2 as well, since A carries it, so it is 3.
    EXPECT_EQ(Get(screen, &Screen::AddTextList, CCfString(L"B").GetString(), list.Put()), 2U);
    EXPECT_EQ(Get(list, &List::GetResourceListID), 3U);
    EXPECT_EQ(Write(screen), Lists(kTextLists, {{2, "A", {}}, {3, "B", {}}}));
}

TEST(ResourceLists, AreNotTakenForEntriesWhateverTheirInstance)
{
    const std::vector<StoredList> lists{{1, "A", {1}}, {2, "B", {2, 3}}};
    // The instance 0xFFFF stands on the levels of lists and entries alike. It is not kept: the
    // screen writes the same lists under the instance 0.
    for (const std::uint32_t catalogId : {kTextLists, kGraphicLists})
        EXPECT_EQ(Write(ReadScreen(Lists(catalogId, lists, 0xFFFF))), Lists(catalogId, lists));
}

TEST(ResourceLists, AnswerANameThatIsTakenWithTheIdOfItsLastList)
{
    const auto screen = ReadScreen(Lists(kTextLists, {{4, "A", {}}, {9, "A", {}}}));
    Ptr<List> list;
    // The name A is held at the positions 1 and 2, with the ids 4 and 9. The answer is 2, the
    // later of them, and no list is handed out, so a caller has to go on with the number.
    EXPECT_EQ(Get(screen, &Screen::AddTextList, CCfString(L"A").GetString(), list.Put()), 2U);
    EXPECT_EQ(list, nullptr);
    // The 2 is again a position: the entry 7 lands in the list with the id 9.
    ASSERT_OK(Get(screen, &Screen::AddTextListEntry, 2U)->SetRefElementID(7));
    // Names that differ in case are different names, so this makes a new list. It stands third and
    // takes the free id 3, although 9 is the highest id held.
    EXPECT_EQ(Get(screen, &Screen::AddTextList, CCfString(L"a").GetString(), list.Put()), 3U);
    EXPECT_EQ(Write(screen), Lists(kTextLists, {{4, "A", {}}, {9, "A", {7}}, {3, "a", {}}}));
}

TEST(ResourceLists, RefuseWhatTheyCannotFileAndStayAsTheyAre)
{
    const Bytes bytes = Lists(kTextLists, {{4, "A", {}}});
    const auto screen = ReadScreen(bytes);
    Ptr<List> list;
    std::uint32_t listId = 0;
    TraceLog log;
    EXPECT_EQ(screen->AddTextList(nullptr, nullptr, &listId), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(screen->AddGraphicList(nullptr, list.Put(), &listId), CF_R_INVALID_ARGUMENTS);
    // A refused add writes its error code where the number of the list would go, so a caller must
    // look at the result before using that number.
    EXPECT_EQ(listId, CF_R_INVALID_ARGUMENTS);
    // The screen has one text list, so the step past it goes on to the graphic lists. There are
    // none, and their catalog records the index as out of range.
    EXPECT_EQ(Get(screen, &Screen::GetNextResourceList), nullptr);
    const std::string graphicLists = "HmiGfx::CGraphicListCollectionCatalog::";
    EXPECT_THAT(
        log.Take(),
        ElementsAre(PreconditionRecord("HmiGfx::CTextListCollectionCatalog::AddTextList", "nullptr != ppResourceList",
                                       CF_R_INVALID_ARGUMENTS),
                    PreconditionRecord(graphicLists + "AddGraphicList", "!listName.IsEmpty()", CF_R_INVALID_ARGUMENTS),
                    PreconditionRecord(graphicLists + "GetGraphicList", "nIndex < (uint32_t)m_rdfGraphicLists.size()",
                                       CF_R_INVALID_ARGUMENTS)));

    // These numbers are positions, and 1 is the only one in use. 0 and 2 lie on either side of it,
    // and 4, the id of the list, is refused as well.
    for (const std::uint32_t unknownId : {0, 2, 4})
        EXPECT_EQ(screen->AddTextListEntry(unknownId, Ptr<Entry>().Put()), CF_R_FAILED);
    EXPECT_EQ(screen->AddGraphicListEntry(1, Ptr<GraphicEntry>().Put()), CF_R_FAILED);
    EXPECT_EQ(Write(screen), bytes);
}

TEST(ResourceLists, WalkWithoutARecordWhenThereAreNone)
{
    const auto screen = NewScreen();
    TraceLog log;
    // Starting a walk on a screen without lists leaves no record, unlike the step past the last
    // list in the test above.
    EXPECT_EQ(Get(screen, &Screen::GetFirstResourceList), nullptr);
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST(ResourceList, TakesOnlyEntriesOfItsKind)
{
    const auto texts = ListOf(kTextLists, {1});
    const auto graphics = ListOf(kGraphicLists, {2});
    const auto text = Get(texts, &List::GetFirstResourceListEntry);
    const auto graphic = Get(graphics, &List::GetFirstResourceListEntry);
    // A graphic entry is handed out as an Entry, yet a query for that interface gives null.
    EXPECT_EQ(Hmi::Query<Entry>(graphic), nullptr);

    EXPECT_EQ(HandIn(graphic, texts, &List::AddTextListEntry), CF_R_FAILED);
    EXPECT_EQ(AddStranger(graphics, &List::AddGraphicListEntry), CF_R_FAILED);
    ExpectNothing(CF_R_FAILED, texts, &List::AddGraphicListEntry);
    ExpectNothing(CF_R_FAILED, graphics, &List::AddTextListEntry);
    // There is still one entry, so none of the refused calls added anything. The three flags that
    // were stored as 2 are described as 0.
    EXPECT_EQ(Describe(graphics), "list 2 3 \"A\" 0 0 0 1\nentry 0 0 2 0 0 0 0 0 0 0 0 0 0\n");

    // An entry that is already in the list may be handed in again. It then stands there twice as
    // the same object, and the walk gives it at both positions.
    EXPECT_OK(HandIn(text, texts, &List::AddTextListEntry));
    EXPECT_THAT(All(texts, &List::GetFirstResourceListEntry, &List::GetNextResourceListEntry), ElementsAre(text, text));
}

TEST(ResourceList, EndsItsWalkWithNullAndFailsAnIndexPastTheEnd)
{
    const auto list = ListOf(kTextLists, {1, 2});
    const auto first = Get(list, &List::GetFirstResourceListEntry);
    const auto second = Get(list, &List::GetResourceListEntryByIndex, 1U);
    // The variable starts out with a real entry, so the check shows that the failing call
    // overwrites it with null.
    Entry* entry = first.Get();
    EXPECT_EQ(list->GetResourceListEntryByIndex(2, &entry), CF_R_FAILED);
    EXPECT_EQ(entry, nullptr);

    // Lookups by index leave the walk alone: after First at index 0, Next gives index 1 and not
    // the end, although index 1 was fetched in between.
    EXPECT_EQ(Get(list, &List::GetNextResourceListEntry), second);
    entry = first.Get();
    // The end of a walk is a success with null, while an index past the end is a failure with
    // null.
    EXPECT_OK(list->GetNextResourceListEntry(&entry));
    EXPECT_EQ(entry, nullptr);
}

TEST(ResourceList, GivesItsEntriesTheirReferencesWhenAskedForItsOwn)
{
    for (const auto& [catalogId, object] :
         {std::pair<std::uint32_t, std::string>(kTextLists, "0.210."), {kGraphicLists, "0.220."}}) {
        const auto list = ListOf(catalogId, {7});
        const auto entry = Get(list, &List::GetFirstResourceListEntry);
        // The entry has no reference until the list is asked for its own. That call makes both: 3
        // is the id of the list, 7 the resource id of the entry, and 5 the argument, which goes
        // into each of them.
        EXPECT_FALSE(Get(entry, &Entry::GetRefElementIDAsVantorID));
        EXPECT_EQ(Show(Get(list, &List::GetResourceID, 5U)), object + "3.0.5.0");
        // The reference made before is stored, not worked out when asked for, so it still says 7
        // after the element id has become 8.
        ASSERT_OK(entry->SetRefElementID(8));
        EXPECT_EQ(Show(Get(entry, &Entry::GetRefElementIDAsVantorID)), object + "7.0.5.0");
    }
}

TEST(ResourceList, RefusesNullUnderTheNameOfItsKindOrOfTheBase)
{
    // The two classes name the parameter of GetResourceID differently, so the expected name is
    // part of the case.
    for (const auto& [catalogId, className, id] :
         {std::tuple<std::uint32_t, std::string, const char*>(kTextLists, "CRDFTextList", "pResoureID"),
          {kGraphicLists, "CRDFGraphicList", "pResourceID"}}) {
        const auto list = ListOf(catalogId, {1});
        const auto refuses = NullCheckOf(list, className, CF_R_INVALID_POINTER);
        refuses(&List::GetResourceID, "GetResourceID", id);
        refuses(&List::GetFirstResourceListEntry, "GetFirstResourceListEntry", "ppItem");
        refuses(&List::GetNextResourceListEntry, "GetNextResourceListEntry", "ppItem");
        refuses(&List::GetResourceListEntryByIndex, "GetResourceListEntryByIndex", "ppItem");
        refuses(&List::GetEntryCount, "GetEntryCount", "pEntryCount");
        // From here on the checks use the default result of NullCheckOf in place of
        // CF_R_INVALID_POINTER. For both kinds GetUserID is recorded under the base class, while
        // GetType and the entry go by the name of the kind.
        NullCheckOf(list, className)(&List::GetType, "GetType", "pType");
        NullCheckOf(list, "CRDFResourceList")(&List::GetUserID, "GetUserID", "pID");
        NullCheckOf(Get(list, &List::GetFirstResourceListEntry), className + "Entry")(&Entry::GetValue, "GetValue",
                                                                                      "pValue");
    }
}

} // namespace
} // namespace test
