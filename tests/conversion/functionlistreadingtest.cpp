/*
 * Checks how a screen read turns the flat tables of function lists and calls in a blob into nested
 * calls. The builders make the bytes of calls, lists and parameters; `ReadActions` joins them with
 * one event record for each handler, reads the stream and renders the calls of each action as an
 * outline. The tests compare these outlines and, in most cases, the records that the log took
 * during the read.
 */
#include "tests/conversion/screenreading.h"

#include <algorithm>
#include <numeric>

namespace test::reading {
namespace {

using namespace host;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using Ids = std::vector<std::uint32_t>;

constexpr std::uint32_t kFailuresOnly = 2;

Bytes Nested(std::uint32_t callId)
{
    return U8(2) + U8(27) + U8(1) + Id(1, callId);
}

/// It calls the function that has its own id, unless it is given another.
Bytes Call(std::uint32_t id, const std::vector<Bytes>& parameters = {}, std::uint32_t function = 0)
{
    return U32(id) + Id(1, function != 0 ? function : id) + List(parameters) + U8(0);
}

Bytes CallList(std::uint32_t id, const Ids& callIds)
{
    std::vector<Bytes> ids(callIds.size());
    std::ranges::transform(callIds, ids.begin(), U32);
    return U32(id) + Text("List") + List(ids) + List({});
}

/// The calls 1 to `count`, each of which but the last names the next `times` times.
std::vector<Bytes> Chain(std::uint32_t count, std::size_t times)
{
    // Chain(3, 2) makes three records, but unfolded they are 1 + 2 + 4 = 7 calls, since each
    // mention is a call of its own.
    std::vector<Bytes> calls;
    for (std::uint32_t id = 1; id <= count; ++id)
        calls.push_back(Call(id, std::vector(id < count ? times : 0, Nested(id + 1))));
    return calls;
}

/// "1(v2())" for a call of function 1 with a value and a call of function 2.
std::string Outline(const FunctionCall& call)
{
    // A value shows as "v" whatever it holds and nothing separates parameters, so an outline tells
    // nesting and order, not values.
    std::string text = std::to_string(call.function.element) + '(';
    for (const auto& parameter : call.parameters)
        text += parameter->call ? Outline(*parameter->call) : "v";
    return text + ')';
}

class FunctionListReading : public ScreenReadingTest {
protected:
    /// Gives the outline of the action made for each of the `handlers`, which are list ids.
    std::vector<std::string> ReadActions(const Ids& handlers, const std::vector<Bytes>& lists,
                                         const std::vector<Bytes>& calls)
    {
        std::vector<Bytes> records;
        // The records are all of one event type, so the read gathers one action for each handler,
        // in their order, and a list id may come again.
        for (const std::uint32_t listId : handlers)
            records.push_back(U32(0) + U32(0) + OptionalName({}) + U32(events::Loaded) + Text("") + U8(2) + Id(listId));
        Require(Read(Stream(ItemCatalog({ItemFields(types::Screen, 0)}) + EventCatalog(records) +
                            Filled(0x116, 1, lists) + Filled(0x124, 1, calls))));

        std::vector<std::string> outlines;
        for (const auto& action : screen->On(events::Loaded).actions) {
            std::string& outline = outlines.emplace_back();
            for (const auto& call : action->functionList->calls)
                outline += Outline(*call);
        }
        return outlines;
    }

    TraceLog log{kFailuresOnly};
};

TEST_F(FunctionListReading, ACallStandsAtTheTopUnlessALaterCallOfItsListNamesIt)
{
    const std::vector<Bytes> calls = {Call(1, {Nested(2), Nested(2)}), Call(2, {Nested(3)}), Call(3)};
    // A list also names nested calls, ahead of the call that passes them. In {3, 2, 3} the first 3
    // goes into the later 2, while the last 3 has no caller after it and stays at the top.
    const std::vector<Bytes> lists = {CallList(1, {3, 2, 1}), CallList(2, {1}), CallList(3, {3, 2, 3}),
                                      CallList(4, {3, 3})};

    EXPECT_THAT(ReadActions({1, 2, 3, 4}, lists, calls),
                ElementsAre("1(2(3())2(3()))", "1(2(3())2(3()))", "2(3())3()", "3()3()"));
    EXPECT_THAT(log.Take(), IsEmpty());
}

/// A parameter that the host cannot take, as a value or a call, is left out with a record.
TEST_F(FunctionListReading, SkipsWhatIsUnknownAndTakesTheFirstOfOneId)
{
    const std::vector<Bytes> parameters = {
        U8(1) + U8(0),                    // an empty value
        U8(0) + NumberValue(2),           // of no kind
        U8(2) + NumberValue(2),           // a call that is no reference
        Nested(99),                       // an unknown call
        U8(2) + NameValue("0.1.2.0.0.0"), // by name
        U8(2) + NameValue("unreadable"),  // the call 0
    };
    // Of the two calls with id 2 the first stays, so 22 must not appear. Call 0 has function 7,
    // which makes the unreadable name visible as 7().
    const std::vector<Bytes> calls = {Call(1, parameters), Call(2), Call(2, {}, 22), Call(0, {}, 7)};

    EXPECT_THAT(ReadActions({1, 5}, {CallList(1, {98, 1}), CallList(1, {2})}, calls), ElementsAre("1(v2()7())", ""));
    // Parameters are numbered as stored, skipped ones included; the call is number 0 although the
    // unknown 98 precedes it in the list.
    const std::string where = "of call 0 of function list 1 of event 1018 of the screen)";
    EXPECT_THAT(log.Take(),
                ElementsAre("HmiGfx::CScreenCatalog::OnDataItem: Dropped a function call whose id 2 is in use",
                            "HmiGfx::CScreenCatalog::OnDataItem: Dropped a function list whose id 1 is in use",
                            "The read leaves out a parameter of type 0 that passes no call (in parameter 1 " + where,
                            "The read leaves out a parameter of type 2 that passes no call (in parameter 2 " + where,
                            "The read leaves out a parameter that passes call 99, which the blob does not hold (in "
                            "parameter 3 " +
                                where));
}

TEST_F(FunctionListReading, RefusesACallThatWouldContainItself)
{
    // Call 1 loses just the parameter that names itself and keeps its value. Calls 2 and 3 name
    // each other: 3 goes into the later 2, and there its parameter for 2 is refused.
    const std::vector<Bytes> calls = {Call(1, {Nested(1), U8(1) + U8(0)}), Call(2, {Nested(3)}), Call(3, {Nested(2)})};

    EXPECT_THAT(ReadActions({1}, {CallList(1, {1, 3, 2})}, calls), ElementsAre("1(v)2(3())"));
    EXPECT_THAT(
        log.Take(),
        ElementsAre("Function call 1 is not nested in call 1: it would contain itself (in parameter 0 of call 0 "
                    "of function list 1 of event 1018 of the screen)",
                    "Function call 2 is not nested in call 3: it would contain itself (in parameter 0 of "
                    "parameter 0 of call 1 of function list 1 of event 1018 of the screen)"));
}

TEST_F(FunctionListReading, RefusesACallDeeperThanAHundred)
{
    const std::string outline = ReadActions({1}, {CallList(1, {1})}, Chain(150, 1)).at(0);

    // Each call in an outline has one opening bracket, so this counts calls: 1 to 100 remain of
    // the 150.
    EXPECT_EQ(std::ranges::count(outline, '('), 100);
    EXPECT_THAT(log.Take(), ElementsAre(StartsWith("Function call 101 is not nested in call 100: it lies too deep (in "
                                                   "parameter 0 of parameter 0 of")));
}

TEST_F(FunctionListReading, BoundsCallsThatMultiplyAndGoesOnWithTheNextList)
{
    // Unfolded, 60 calls that each name the next twice would be 2^60 - 1, at a depth below the
    // hundred, so their number has to stop them.
    const auto outlines = ReadActions({1, 2}, {CallList(1, {1}), CallList(2, {60})}, Chain(60, 2));

    EXPECT_LT(std::ranges::count(outlines.at(0), '('), 200'000);
    EXPECT_EQ(outlines.at(1), "60()");
    EXPECT_THAT(log.Take(), Contains(HasSubstr("the screen repeats its calls too often (in ")));
}

TEST_F(FunctionListReading, ManyEventsMayShareAListButNotWithoutBound)
{
    // Gives how many actions got the same calls as the first. 1000 lists of 20 make 20,000 calls
    // and all pass; 1000 of 1000 would make a million, and later lists stay empty.
    const auto share = [this](std::size_t eventCount, std::uint32_t callCount) {
        Ids callIds(callCount);
        std::iota(callIds.begin(), callIds.end(), 1);
        const auto outlines = ReadActions(Ids(eventCount, 1), {CallList(1, callIds)}, Chain(callCount, 0));
        return std::ranges::count(outlines, outlines.at(0));
    };

    EXPECT_EQ(share(1000, 20), 1000);
    EXPECT_THAT(log.Take(), IsEmpty());

    EXPECT_LT(share(1000, 1000), 100);
    EXPECT_THAT(log.Take(), Contains("Function list 1 is left empty: the screen repeats its calls too often (in event "
                                     "1018 of the screen)"));
}

TEST_F(FunctionListReading, ALargeValueCountsByItsSize)
{
    // One call for each of 1000 events is far below the 20,000 accepted above, so the text of
    // 320,000 characters has to be what stops the copies.
    const Bytes large = Call(1, {U8(1) + U8(14) + Text(std::string(320'000, 'x'))});

    const auto outlines = ReadActions(Ids(1000, 1), {CallList(1, {1})}, {large});

    EXPECT_THAT(std::ranges::count(outlines, "1(v)"), testing::AllOf(testing::Gt(10), testing::Lt(50)));
}

} // namespace
} // namespace test::reading
