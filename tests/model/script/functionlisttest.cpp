/*
 * Checks how a screen stores function lists and function calls, which are tied together by ids: a
 * list holds the ids of its calls, and a parameter can hold a reference to a call. Samples enter
 * as hand-built bytes or through the Add methods and are compared as bytes or as described text.
 * Several tests read a second blob into a screen that already uses the same ids. The read then
 * gives new ids, and the references among what it brought have to follow, while what the screen
 * held stays unchanged.
 */
#include "tests/support/description.h"
#include "tests/support/refusals.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptdescription.h"
#include "tests/support/scriptsamples.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;
using Screen = IGfxRDFScreen;
using List = IGfxRdfBrenwickFunctionList2;
using Call = IGfxRdfBrenwickFunctionCall2;
using Parameter = IGfxRdfVantorFunctionCallParameter2;

// The list names call 4 twice, which is allowed. Parameter 2 of call 4 refers to call 2 by the
// third number of its reference, so a renumbering of calls must change it there.
constexpr auto kSampleText = R"(list 3 "OnClick" 4 2 4
call 4 0.40.0.0.0.0 Result
parameter 1 5/4
parameter 2 {0 0 2 0 0 0}/52
call 2 none none
)";

/// With `more` calls after its own.
Bytes SampleBytes(const std::vector<Bytes>& more = {})
{
    const Bytes list = U32(3) + Text("OnClick") + U32(3) + U32(4) + U32(2) + U32(4) + U32(0);
    const Bytes value = U8(1) + U8(4) + U32(5);
    // A reference is written as a byte with one bit for each field that follows, lowest bit first,
    // and the fields left out are 0. Here 0x04 means that only the third is there, which gives 0 0
    // 2 0 0 0; the 0x02 below brings the second alone and gives 0.40.0.0.0.0.
    const Bytes nested = U8(2) + U8(27) + U8(1) + U8(0x04) + U32(2);
    const Bytes full = U32(4) + U8(0x02) + U32(40) + U32(2) + value + nested + U8(2) + Text("Result");
    // The six zero bytes are one for no function, four for a count of 0 parameters and one for no
    // return tag.
    const Bytes empty = U32(2) + Bytes(6, 0);
    return Stream(Catalog(273, 1) + Leaf(278, 1, 273) + Leaf(292, 1, 273) + Level(278, {Entity(list)}) +
                  Level(292, [&] {
                      std::vector<Bytes> calls{Entity(full), Entity(empty)};
                      for (const Bytes& call : more)
                          calls.push_back(Entity(call));
                      return calls;
                  }()));
}

Ptr<IGfxRdfBrenwickFunctionCall> CallOf(const Ptr<Screen>& screen, std::uint32_t id)
{
    return Get(screen, &Screen::GetFunctionListCallById, id);
}

std::string DescribeSample(const Ptr<Screen>& screen)
{
    return Describe(Get(screen, &Screen::GetFirstFunctionList)) + Describe(CallOf(screen, 4)) +
           Describe(CallOf(screen, 2));
}

// The order of the members matters: list and call come out of screen, and parameter out of call.
// They hold references of their own, so they remain when a test drops the screen.
struct FunctionLists : testing::Test {
    Ptr<Screen> screen = ReadScreen(SampleBytes());
    Ptr<List> list = Hmi::Query<List>(Get(screen, &Screen::GetFirstFunctionList));
    Ptr<Call> call = Hmi::Query<Call>(CallOf(screen, 4));
    Ptr<Parameter> parameter = Hmi::Query<Parameter>(Get(call, &Call::GetFirstParameter));
};

TEST_F(FunctionLists, AScreenCarriesEveryField)
{
    // The same content made through the interface must give the same bytes as the hand-built
    // sample, so a field that is read but not settable, or the reverse, would show.
    const auto built = NewScreen();
    FillFunctionList(Get(built, &Screen::AddFunctionList, 3U));
    FillFunctionCall(Get(built, &Screen::AddFunctionCall, 4U));
    Get(built, &Screen::AddFunctionCall, 2U);
    EXPECT_EQ(Write(built), SampleBytes());

    EXPECT_EQ(DescribeSample(screen), kSampleText);
    EXPECT_EQ(Write(screen), SampleBytes());
}

TEST_F(FunctionLists, ChangedAndAddedParametersAreWritten)
{
    const CCfVariant value(true);
    EXPECT_OK(parameter->SetValue(&value));
    Get(call, &Call::AddParameter);
    // Hands the first parameter in again. It is not refused as a duplicate and is written twice,
    // first and last, both times with the value just set.
    EXPECT_OK(HandIn(Ptr<IGfxRdfVantorFunctionCallParameter>(parameter), call, &Call::AddParameter));

    EXPECT_EQ(Describe(CallOf(ReadScreen(Write(screen)), 4)), R"(call 4 0.40.0.0.0.0 Result
parameter 1 1/1
parameter 2 {0 0 2 0 0 0}/52
parameter 0 empty/0
parameter 1 1/1
)");
}

TEST_F(FunctionLists, ObjectsHandedInKeepTheirIdsAndOutliveTheirScreen)
{
    const auto other = NewScreen();
    // The objects bring their own ids, so the 99 passed along has no effect; the last check finds
    // no call under it.
    EXPECT_OK(HandIn(Get(screen, &Screen::GetFirstFunctionList), other, &Screen::AddFunctionList, 99U));
    EXPECT_OK(HandIn(CallOf(screen, 4), other, &Screen::AddFunctionCall, 99U));
    EXPECT_OK(HandIn(CallOf(screen, 2), other, &Screen::AddFunctionCall, 99U));
    screen = nullptr;

    EXPECT_EQ(DescribeSample(other), kSampleText);
    EXPECT_EQ(Write(other), SampleBytes());
    EXPECT_EQ(other->GetFunctionListCallById(99, Ptr<IGfxRdfBrenwickFunctionCall>().Put()), CF_R_FAILED);
}

TEST_F(FunctionLists, OfCallsWithOneIdTheFirstIsFoundAndNoneIsWritten)
{
    // A second call with an id in use is accepted here, and the lookup still stops at the first.
    // It is the write that refuses, because a reader could not tell which call an id of 4 means.
    Get(screen, &Screen::AddFunctionCall, 4U);
    EXPECT_EQ(CallOf(screen, 4), call.Get());
    TraceLog log;
    CCfBlob blob;
    EXPECT_EQ(screen->WriteToRDF(blob.Put()), CF_R_FAILED);
    EXPECT_THAT(log.Take(), testing::Contains("HmiGfx::CScreenCatalog::WriteData: Two function calls have the id 4"));
}

/// A list or a call that a second read brings under an id that the root's have takes a free one, and what the read
/// brought names that one: the list's calls, and the call that a parameter passes. One that comes again under an
/// id of the blob is dropped, as in a read into a new root, and what the root held stays as it was.
TEST_F(FunctionLists, ASecondReadGivesAListOrACallWhoseIdIsInUseAFreeOne)
{
    // The screen starts with list 3, which names call 4, and with calls 4 and 2. The sample read
    // on top has a list 3 and calls 4 and 2 as well, so its ids collide, and its extra call 2
    // repeats one of its own.
    const Bytes other = U32(3) + Text("Other") + U32(1) + U32(4) + U32(0);
    const auto empty = [](std::uint32_t id) { return U32(id) + Bytes(6, 0); };
    TraceLog log;
    const auto read =
        ReadScreen(Stream(Catalog(273, 1) + Leaf(278, 1, 273) + Leaf(292, 1, 273) + Level(278, {Entity(other)}) +
                          Level(292, {Entity(empty(4)), Entity(empty(2))})));
    ASSERT_OK(read->ReadFromRDF(SampleBytes({empty(2)}).ToBlob().Get()));

    const std::string moved = "HmiGfx::CScreenCatalog::OnDataItem: A function ";
    // A new id is one above the highest in use. For the list that is 3 + 1 = 4. For the calls 4 is
    // the highest, so call 4 becomes 5 and call 2 becomes 6. The second call 2 is a repeat within
    // the blob, so it is dropped and takes no 7.
    EXPECT_THAT(log.Take(),
                ElementsAre(moved + "list read with the id 3, which another function list has, takes the id 4",
                            moved + "call read with the id 4, which another function call has, takes the id 5",
                            moved + "call read with the id 2, which another function call has, takes the id 6",
                            "HmiGfx::CScreenCatalog::OnDataItem: Dropped a function call whose id 2 is in use"));
    const auto lists = All(read, &Screen::GetFirstFunctionList, &Screen::GetNextFunctionList);
    ASSERT_EQ(lists.size(), 2U);
    EXPECT_EQ(Describe(lists.at(0)) + Describe(CallOf(read, 4)) + Describe(CallOf(read, 2)),
              "list 3 \"Other\" 4\ncall 4 none none\ncall 2 none none\n");
    // The list's 4 2 4 has become 5 6 5, and the parameter's 0 0 2 has become 0 0 6.
    EXPECT_EQ(Describe(lists.at(1)) + Describe(CallOf(read, 5)) + Describe(CallOf(read, 6)), R"(list 4 "OnClick" 5 6 5
call 5 0.40.0.0.0.0 Result
parameter 1 5/4
parameter 2 {0 0 6 0 0 0}/52
call 6 none none
)");
    // A write refuses calls that share an id, so this also shows that the read left none.
    const Bytes written = Write(read);
    EXPECT_EQ(Write(ReadScreen(written)), written);
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

/// Once the root's lists or calls have the id 0xFFFFFFFF, each that a second read brings under a taken id takes the
/// lowest that none of its kind has, which the one before may have taken.
TEST(FunctionListIds, PastTheTopASecondReadGivesTheLowestFreeIds)
{
    const auto screen = NewScreen();
    // One above the top id would wrap to 0, so the search has to start from below, where 1 is free
    // and 2 is not.
    for (const std::uint32_t id : {2U, UINT32_MAX}) {
        Get(screen, &Screen::AddFunctionList, id);
        Get(screen, &Screen::AddFunctionCall, id);
    }
    const auto list = [](std::uint32_t id) { return Entity(U32(id) + Text("Run") + U32(0) + U32(0)); };
    const auto call = [](std::uint32_t id) { return Entity(U32(id) + Bytes(6, 0)); };
    TraceLog log(2);
    ASSERT_OK(screen->ReadFromRDF(Stream(Catalog(273, 1) + Leaf(278, 1, 273) + Leaf(292, 1, 273) +
                                         Level(278, {list(UINT32_MAX), list(2)}) +
                                         Level(292, {call(UINT32_MAX), call(2), call(1)}))
                                      .ToBlob()
                                      .Get()));

    const std::string moved = "HmiGfx::CScreenCatalog::OnDataItem: A function ";
    // The list with the top id gets 1; then 1 and 2 are taken, so list 2 becomes 3. Calls go the
    // same way, but the blob's own call 1 comes last and finds its id given to the first, so it
    // gets 4.
    EXPECT_THAT(log.Take(),
                ElementsAre(moved + "list read with the id 4294967295, which another function list has, takes the id 1",
                            moved + "list read with the id 2, which another function list has, takes the id 3",
                            moved + "call read with the id 4294967295, which another function call has, takes the id 1",
                            moved + "call read with the id 2, which another function call has, takes the id 3",
                            moved + "call read with the id 1, which another function call has, takes the id 4"));
    std::vector<std::uint32_t> listIds;
    for (const auto& each : All(screen, &Screen::GetFirstFunctionList, &Screen::GetNextFunctionList))
        listIds.push_back(Get(each, &IGfxRdfBrenwickFunctionList::GetId));
    EXPECT_THAT(listIds, ElementsAre(2, UINT32_MAX, 1, 3));
    for (const std::uint32_t id : {1U, 3U, 4U})
        EXPECT_EQ(Get(CallOf(screen, id), &IGfxRdfBrenwickFunctionCall::GetId), id);
}

/// Of two lists of one id in a blob, a read keeps the first. The other loses nothing when it is a copy of the first
/// but for the ids of its calls, as a host's copy of a shared list is, and gets a note; any other gets a record of
/// the loss.
TEST(FunctionListRepeats, AreDroppedWithANoteOnlyWhenTheyAreCopies)
{
    const auto list = [](std::string_view name, std::vector<std::uint32_t> callIds) {
        Bytes bytes = U32(3) + Text(name) + U32(static_cast<std::uint32_t>(callIds.size()));
        for (const std::uint32_t id : callIds)
            bytes = std::move(bytes) + U32(id);
        return Entity(std::move(bytes) + U32(0));
    };
    const auto call = [](std::uint32_t id, std::uint32_t function) {
        return Entity(U32(id) + (function == 0 ? U8(0) : U8(0x02) + U32(function)) + U32(0) + U8(0));
    };
    const std::string copy = "HmiGfx::CScreenCatalog::OnDataItem: Dropped a function list read with the id 3, a copy "
                             "of the first of that id, which stands for it";
    const std::string lost = "HmiGfx::CScreenCatalog::OnDataItem: Dropped a function list whose id 3 is in use";
    // The first list is A with call 1, which runs function 40; second is the other list 3. It is a
    // copy when the name is the same and its calls match in turn but for their ids, so {2} passes
    // while call 2 also runs 40 and fails when it runs 41. Call 9 is not in the blob, so there is
    // nothing to match.
    const struct {
        const char* name;
        Bytes second;
        std::vector<Bytes> calls;
        /// At level 3 and at level 2.
        std::vector<std::string> notes, failures;
    } cases[] = {
        {"a copy", list("A", {2}), {call(1, 40), call(2, 40)}, {copy}, {}},
        {"another name", list("B", {2}), {call(1, 40), call(2, 40)}, {lost}, {lost}},
        {"another call", list("A", {2}), {call(1, 40), call(2, 41)}, {lost}, {lost}},
        {"another number of calls", list("A", {}), {call(1, 40)}, {lost}, {lost}},
        {"a call that is missing", list("A", {9}), {call(1, 40)}, {lost}, {lost}},
    };
    const auto blob = [&](std::vector<Bytes> lists, const std::vector<Bytes>& calls) {
        return Stream(Catalog(273, 1) + Leaf(278, 1, 273) + Leaf(292, 1, 273) + Level(278, std::move(lists)) +
                      Level(292, calls));
    };
    for (const auto& [name, second, calls, notes, failures] : cases) {
        SCOPED_TRACE(name);
        for (const auto& [level, records] : {std::pair(3U, notes), {2U, failures}}) {
            TraceLog log(level);
            // The lists stand before the calls in the blob, so whether the second is a copy can be
            // settled only once the calls have been read.
            const auto screen = ReadScreen(blob({list("A", {1}), second}, calls));
            EXPECT_THAT(log.Take(), testing::ElementsAreArray(records));
            EXPECT_EQ(Describe(Get(screen, &Screen::GetFirstFunctionList)), "list 3 \"A\" 1\n");
        }
    }

    // In a second read that moves the lists and calls, the copy is held to what the read filed in their place.
    const auto held = ReadScreen(blob({list("Held", {1})}, {call(1, 50), call(2, 51)}));
    TraceLog log(3);
    ASSERT_OK(held->ReadFromRDF(blob({list("A", {1}), list("A", {2})}, {call(1, 40), call(2, 40)}).ToBlob().Get()));
    // The moves leave records of their own, so the note is looked for among them.
    EXPECT_THAT(log.Take(), testing::Contains(copy));
}

/// Past the highest id there is none when that is the last, so a list or a call then takes the first that is free.
TEST_F(FunctionLists, ASecondReadFindsAFreeIdBelowTheLast)
{
    const auto held = NewScreen();
    const auto blob = NewScreen();
    // Both roots have the id 0, so the blob's must move. The held one also gets the top id, so
    // there is nothing above the highest, and 1 is the first that is free.
    for (const auto& root : {held, blob}) {
        Get(root, &Screen::AddFunctionList, 0U);
        Get(root, &Screen::AddFunctionCall, 0U);
    }
    Get(held, &Screen::AddFunctionList, UINT32_MAX);
    Get(held, &Screen::AddFunctionCall, UINT32_MAX);
    const auto read = ReadScreen(Write(held));
    TraceLog log;
    ASSERT_OK(read->ReadFromRDF(Write(blob).ToBlob().Get()));
    const std::string moved = "HmiGfx::CScreenCatalog::OnDataItem: A function ";
    EXPECT_THAT(log.Take(),
                ElementsAre(moved + "list read with the id 0, which another function list has, takes the id 1",
                            moved + "call read with the id 0, which another function call has, takes the id 1"));
    std::vector<std::uint32_t> ids;
    for (const auto& readList : All(read, &Screen::GetFirstFunctionList, &Screen::GetNextFunctionList))
        ids.push_back(Get(readList, &IGfxRdfBrenwickFunctionList::GetId));
    EXPECT_THAT(ids, ElementsAre(0U, UINT32_MAX, 1U));
    EXPECT_EQ(Get(CallOf(read, 1), &IGfxRdfBrenwickFunctionCall::GetId), 1U);
}

/// Of what a second read brings, only what names a list or a call that the read moved is re-pointed: a parameter
/// that passes a call by a name of six numbers then passes the call's new id by a reference, and an event that runs
/// a script keeps its handler, whose object field is the script's module and not a list.
TEST_F(FunctionLists, ASecondReadRepointsACallPassedByNameAndNoScriptsHandler)
{
    const auto blob = NewScreen();
    Require(Hmi::Query<List>(Get(blob, &Screen::AddFunctionList, 3U))->AddFunctionCall(4));
    const auto passing = Hmi::Query<Call>(Get(blob, &Screen::AddFunctionCall, 4U));
    const auto byName = Hmi::Query<Parameter>(Get(passing, &Call::AddParameter));
    Require(byName->SetParameterType(2));
    // The name spells out call 2 as text: its third number is the call's id, as in the reference
    // of the sample.
    const CCfVariant name(CCfSREF::FromName(CCfString(L"0.0.2.0.0.0").GetString()));
    Require(byName->SetValue(&name));
    Get(blob, &Screen::AddFunctionCall, 2U);
    const std::uint32_t item = Get(blob, &Screen::AddScreenItem, 31U);
    // Both events get the same handler, 0 3 1 0 0 0, and differ only by type. For type 2 the 3 is
    // a function list, which the read moves to 4; for type 1 it is a module and stays 3.
    for (const std::uint8_t type : {1, 2}) {
        const auto event = Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(
            Get(blob, &Screen::AddScreenItemEvent, item, std::uint32_t{type}));
        Require(event->SetScreenEventType(type));
        const tagCFREF handler{0, 3, 1, 0, 0, 0};
        Require(event->SetScreenEventHandler(&handler));
    }

    const TraceLog quiet(0);
    // The fixture's screen already has list 3 and calls 4 and 2, so the blob's become list 4 and
    // calls 5 and 6.
    ASSERT_OK(screen->ReadFromRDF(Write(blob).ToBlob().Get()));
    const auto read = ReadScreen(Write(screen));
    EXPECT_EQ(Describe(CallOf(read, 5)), "call 5 none none\nparameter 2 {0 0 6 0 0 0}/52\n");
    std::vector<std::string> handlers;
    for (const auto& event : All(read, &Screen::GetFirstScreenEvent, &Screen::GetNextScreenEvent))
        handlers.push_back(Show(Get(event, &IGfxRdfTarv20ScreenEventRecord::GetScreenEventHandler)));
    EXPECT_THAT(handlers, ElementsAre("0.3.1.0.0.0", "0.4.1.0.0.0"));
}

TEST_F(FunctionLists, EachEnumerationEndsInItsOwnWay)
{
    TraceLog log;
    ExpectNothing(CF_R_NOT_EXISTING, list, &List::GetNextFunctionCall); // not begun
    // Describing walks the list's calls to their end; a further step must then fail with the same
    // code as one before the start.
    DescribeSample(screen);
    ExpectNothing(CF_R_NOT_EXISTING, list, &List::GetNextFunctionCall);
    ExpectNothing(CF_R_NOT_EXISTING, Get(screen, &Screen::AddFunctionList, 5U), &List::GetFirstFunctionCall);
    // The parameters of a call end with another code than the calls of a list, so a loop over one
    // cannot take over the end check of the other.
    ExpectNothing(CF_R_FAILED, call, &Call::NetxParameter);
    ExpectNothing(CF_R_FAILED, CallOf(screen, 2), &Call::GetFirstParameter);
    EXPECT_THAT(log.Take(), testing::IsEmpty());
    EXPECT_EQ(DescribeSample(screen), kSampleText);
}

TEST_F(FunctionLists, StrangersAreRefused)
{
    TraceLog log;
    EXPECT_EQ(AddStranger(screen, &Screen::AddFunctionList, 1U), CF_R_FAILED);
    EXPECT_EQ(AddStranger(screen, &Screen::AddFunctionCall, 1U), CF_R_FAILED);
    EXPECT_EQ(AddStranger(call, &Call::AddParameter), CF_R_FAILED);
    EXPECT_THAT(log.Take(), ElementsAre("HmiGfx::CTarv20FunctionListsCatalog::AddFunctionListEntryToList: "
                                        "failed because pFunctionListEntry is nullptr",
                                        "HmiGfx::CTarv20FunctionCallCatalog::AddFunctionCallEntryToList: "
                                        "failed because pFunctionCallEntry is nullptr"));
    EXPECT_EQ(Write(screen), SampleBytes());
}

TEST_F(FunctionLists, NullPointersAreRefusedAndTraced)
{
    // The methods are called on the screen, yet their records name the catalogs, so each gets the
    // class name of its catalog here.
    NullCheckOf(screen, "CTarv20FunctionListsCatalog")(&Screen::AddFunctionList, "AddFunctionList", "ppFunctionList");
    NullCheckOf(screen, "CTarv20FunctionCallCatalog")(&Screen::AddFunctionCall, "AddFunctionCall", "ppFunctionCall");

    const auto ofList = NullCheckOf(list, "CBrenwickFunctionListEntry");
    ofList(&List::GetId, "GetId", "pId");
    ofList(&List::GetName, "GetName", "pName");
    ofList(&List::GetFirstFunctionCall, "GetFirstFunctionCall", "pFunctionCallId");
    ofList(&List::GetNextFunctionCall, "GetNextFunctionCall", "pFunctionCallId");

    const auto ofCall = NullCheckOf(call, "CBrenwickFunctionCall");
    ofCall(&Call::GetId, "GetId", "pID");
    ofCall(&Call::GetFunctionToCall, "GetFunctionToCall", "pFunctionId");
    ofCall(&Call::GetReturnValueTag, "GetReturnValueTag", "pReturnValueTag");
    ofCall(&Call::GetFirstParameter, "GetFirstParameter", "ppParameter");
    ofCall(&Call::NetxParameter, "NetxParameter", "ppParameter");
    ofCall(&Call::AddParameter, "AddParameter", "ppParameter");

    const auto ofParameter = NullCheckOf(parameter, "CVantorFunctionCallParameter");
    ofParameter(&Parameter::GetParameterType, "GetParameterType", "pParameterType");
    ofParameter(&Parameter::GetValue, "GetValue", "pValue");
    // In contrast to the getters, the null is the input here, and it is refused in the same way.
    ofParameter(&Parameter::SetValue, "SetValue", "pValue");
}

} // namespace
} // namespace test
