/*
 * Builds screens in the test host, writes them with WriteScreen and checks the bytes, the result,
 * the trace records and the calls made on the host. The small byte builders spell out expected
 * records by hand, so a test compares against the file layout rather than against the writer's own
 * helpers. To disturb a write, a test turns a Mishap into a Fault that counts matching calls and
 * strikes at a chosen one. Faults and logs act while they are in scope, so they are declared after
 * the setup they must not touch and before the write they concern. The fixture adds a check to
 * each test that no host object outlives it.
 */
#include "tests/support/entitybytes.h"
#include "tests/support/hostdescription.h"
#include "tests/support/hostfiles.h"
#include "tests/support/hostsamples.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"

#include <algorithm>
#include <set>

namespace test {
namespace {

using namespace host;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Element ids of items in the sample screen, as trace records show them: PUMP is "screen item 1",
// LAMP is "screen item 3".
constexpr std::uint32_t PUMP = 1;
constexpr std::uint32_t GAUGE = 2;
constexpr std::uint32_t LAMP = 3;

/// The result of a write over an old blob, which a failure must leave alone.
CfResult TryWrite(const Ptr<Screen>& screen)
{
    // The check below works in both directions: a failed write must leave these three bytes as
    // they were, and a successful one must replace them. A success that writes nothing would
    // therefore be caught too.
    const Bytes old{1, 2, 3};
    Bytes bytes = old;
    const CfResult result = WriteScreen(*screen, bytes);
    EXPECT_EQ(bytes == old, CfFailed(result));
    return result;
}

// For writes that have to succeed: a failing result ends in Require, so callers may compare the
// bytes without looking at a result.
Bytes Written(const Ptr<Screen>& screen)
{
    Bytes bytes;
    Require(WriteScreen(*screen, bytes));
    return bytes;
}

/// What a write calls on the host, in its order.
std::vector<CallLog::Call> CallsOf(const Ptr<Screen>& screen)
{
    // The log has to exist before the write starts. The screen was built by the caller earlier, so
    // the calls that built it are not in the list.
    const CallLog log;
    Written(screen);
    return log.Calls();
}

// Matches when the part occurs as one unbroken run of bytes anywhere in the argument. An empty
// part never matches, because the search then gives an empty range just as it does when nothing is
// found.
MATCHER_P(Holds, part, "")
{
    return !std::ranges::search(arg, part).empty();
}

/// A call, or an interface to hide, on the objects of a class.
struct Mishap {
    // Both constructors are implicit on purpose of use: a table can list a bare call name, a call
    // name with a result in braces, or a bare interface id.
    Mishap(const char* hostCall, CfResult failure = CF_R_FAILED) : call(hostCall), result(failure) {}
    // Here "call" holds a class name instead of a call. Left empty, it names no class in
    // particular.
    Mishap(const CfUUID& hidden, const char* className = "") : call(className), interfaceId(hidden) {}

    // The presence of an interface id decides the kind of fault. With one, the nth matching query
    // for that interface is hit; without one, the nth matching call gives "result".
    Fault Strike(unsigned nth) const { return interfaceId ? Fault(*interfaceId, nth, call) : Fault(call, result, nth); }

    // Labels a failed expectation. A hidden interface appears as the class name, " lacks " and the
    // first field of its id in decimal.
    std::string Name() const { return call + (interfaceId ? " lacks " + std::to_string(interfaceId->data1) : ""); }

    // A call name, with or without "Class::" in front, or the class name when interfaceId is set.
    std::string call;
    // Plays no part when interfaceId is set, since Strike then does not pass it on.
    CfResult result = CF_R_FAILED;
    std::optional<CfUUID> interfaceId;
};

/// Writes the sample screen once for each time that the mishap can strike, and gives the results.
std::vector<CfResult> ResultsOfEach(const Mishap& mishap)
{
    // One screen serves all rounds, so a failed write must leave it fit to be written again.
    const Ptr<Screen> screen = SampleScreen();
    std::vector<CfResult> results;
    // Has no upper bound of its own; the number of matching calls in a write ends it. For a call
    // made three times, rounds 1 to 3 each add a result, and round 4 counts 3 matches, which is
    // less than 4, and stops.
    for (unsigned nth = 1;; ++nth) {
        // Lives for one round, so that no two faults of this loop overlap and the count of matches
        // starts afresh.
        const Fault fault = mishap.Strike(nth);
        const CfResult result = TryWrite(screen);
        if (fault.Matches() < nth)
            break;
        // Reached when the fault did strike. The undisturbed last round is dropped, because its
        // success would spoil a check that each result is a failure.
        results.push_back(result);
    }
    // Guards the callers: Each(...) accepts an empty list, so a misspelt call name would otherwise
    // pass without testing anything.
    EXPECT_THAT(results, Not(IsEmpty())) << mishap.Name() << " never strikes";
    return results;
}

/// The converter's own records, without those of the layers that pass its failure on.
std::vector<std::string> RecordsOf(const Ptr<Screen>& screen, CfResult expected)
{
    // Has to be in place before TryWrite, whose records it collects. Take then hands over what has
    // gathered up to that point.
    TraceLog log;
    EXPECT_EQ(TryWrite(screen), expected);
    std::vector<std::string> records = log.Take();
    // Drops a record if either name occurs anywhere in its text, not just at its start. What
    // remains keeps its order, which the callers compare.
    std::erase_if(records, [](const std::string& record) {
        return record.find("SetScreen") != std::string::npos || record.find("WriteScreen") != std::string::npos;
    });
    return records;
}

// The record of an argument check that met a null pointer: the host did not give an object, and
// the operation that needed it refused to run.
std::string Missing(const std::string& operation, const std::string& argument)
{
    return UnsatisfiedRecord("CHmiScreenToRdf::" + operation, "nullptr != " + argument, CF_R_INVALID_ARGUMENTS);
}

// The records of the door through which the write calls the host: a getter that it cannot do without fails, one
// that it can do without is noted, and so is an interface that the host may lack.

const std::string kWrite = "CHmiScreenToRdf::GetRdfScreen: ";

// "where" is appended as it stands, so callers pass it with its leading space and brackets, as in
// " (in the screen)".
std::string Failing(const std::string& getter, const std::string& where = "")
{
    return kWrite + getter + " failed with 0x80000000" + where;
}

// Differs from Failing by its second half alone: the getter failed in the same way, but the write
// goes on and succeeds without that content.
std::string Noted(const std::string& getter, const std::string& where = "")
{
    return kWrite + getter + " failed with 0x80000000, and the write leaves out what it gives" + where;
}

// For an object that was delivered but does not answer the interface it needs. No result code
// appears, unlike in the two builders above.
std::string Lacking(const std::string& interface, const std::string& where = "")
{
    return kWrite + "An object that has to answer " + interface + " does not" + where;
}

// Compares the number of live host objects before and after each test. The locals of the test body
// are gone by the time TearDown runs, so whatever is still alive then is held by a leaked
// reference or by objects that hold each other.
class ScreenToRdf : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(LiveObjects(), m_liveObjects) << "a host reference was not released"; }

private:
    // Taken while the fixture is constructed, before the test body makes its first screen.
    // Comparing with this count rather than with zero keeps objects from elsewhere out of the
    // check.
    const std::size_t m_liveObjects = LiveObjects();
};

// What is written

const Bytes kNoName = U8(0);

// An optional text: a 1 and then the text, while kNoName is a single 0 with nothing behind it.
Bytes Name(std::string_view text)
{
    return U8(1) + Text(text);
}

// A number as a value: a kind byte in front, then four bytes. Plain counts and ids in the records
// use U32 without the kind byte.
Bytes Number(std::uint32_t number)
{
    return U8(4) + U32(number);
}

// A reference by number. TagName below starts with the same byte but goes on with a text, so the
// place in the record decides which of the two is meant.
Bytes ObjectId(std::uint32_t object)
{
    return U8(0x02) + U32(object);
}

// A reference by name. An absent tag is written as TagName(""), not left out, so the fields after
// it keep their place.
Bytes TagName(std::string_view name)
{
    return U8(2) + Text(name);
}

// The ids are chosen to tell nesting from sorting: part 9 holds part 8, and 9 has to come first
// although it is the greater number.
TEST_F(ScreenToRdf, WritesAPartBeforeThoseInItAndNamesWhatHasNoId)
{
    const auto screen = Hmi::Make<Screen>(SampleTypes());
    // Height is touched without getting a value, so the item's record counts 2 properties, not 3.
    // Medium, which has a name and the id 0, stands before Width with its id 4, although Width was
    // set first.
    Item& valve = screen->AddItem(types::WidgetContainer, 7);
    valve.Set(properties::Width, 80).Set(L"Medium", 1).At(properties::Height);
    // Part 9 is given the type name Port. Part 8 is given none, and its record shows Flange twice:
    // as the property that holds it and in the place of the type name.
    valve.At(L"Ports").AddPart(L"Port", 9).At(L"Flange").SetPart(8).Set(properties::Size, 5);

    EXPECT_EQ(Written(screen),
              Stream(Catalog(0x111, 1) + Leaf(0x112, 6, 0x111) + Leaf(0x120, 6, 0x111) +
                     Level(0x112, {Entity(U32(20001) + kNoName + U32(0) + U32(0)),
                                   Entity(U32(100002) + kNoName + U32(7) + U32(2) + //
                                          U32(0) + Number(1) + Name("Medium") + U32(4) + Number(80) + kNoName)}) +
                     Level(0x120, {Entity(U32(7) + U32(0) + Name("Ports") + U32(0) + Name("Port") + U32(9) + U32(0)),
                                   Entity(U32(9) + U32(0) + Name("Flange") + U32(0) + Name("Flange") + U32(8) + //
                                          U32(1) + U32(158) + Number(5) + kNoName)})));
}

// Each dynamic and each event record repeats the item id and then either the property's name with
// id 0 or its id with no name, so a record can be matched to its property on its own.
TEST_F(ScreenToRdf, DynamicsAndEventsCarryTheNameOfTheirPropertyAndTheProcessValueIsBoundBothWays)
{
    const auto screen = Hmi::Make<Screen>(SampleTypes());
    Item& item = screen->AddItem(types::Bar, 7);
    item.At(L"Level").BindTo(L"A").direction = HmiTagDirection::ToTag;
    // Sets no direction. Even so, the two bytes before its converter byte are 1 and 1, where the
    // Level binding, which has a direction set, gives 0 and 2.
    item.At(properties::ProcessValue).AddDynamic(HmiDynamicType::Tag).tag = Named(L"B");
    Script& script = screen->AddModule(3, L"M").AddScript(4, L"F", L"");
    item.At(L"Level").On(L"Tripped").AddScript(script);
    // The highest event id that still counts as numbered, 9999, while the first named event,
    // Tripped, gets 10000. The name set on the next line must not reach the file: an empty text
    // stands in its place.
    Event& numbered = item.On(HMI_FIRST_NAMED_EVENT_ID - 1);
    numbered.name = CCfString(L"Unwritten");
    // An action without a script is still written. Its flag byte is 0x01 and one number follows,
    // whereas the action with a script has 0x07 and three numbers, the last two being module 3 and
    // script 4.
    numbered.AddScript(script).script = nullptr;

    const Bytes bytes = Written(screen);

    const Bytes noConverter = U8(0);
    EXPECT_THAT(bytes, Holds(Level(0x113, {Entity(U32(7) + U32(0) + Name("Level") + U8(1) + TagName("A") + //
                                                  U8(0) + U8(0) + U8(2) + noConverter),
                                           Entity(U32(7) + U32(199) + kNoName + U8(1) + TagName("B") + //
                                                  U8(0) + U8(1) + U8(1) + noConverter)})));
    EXPECT_THAT(bytes, Holds(Level(0x114, {Entity(U32(7) + U32(0) + Name("Level") + U32(10000) + Text("Tripped") + //
                                                  U8(1) + U8(0x07) + U32(0xFFFFFFFF) + U32(3) + U32(4)),
                                           Entity(U32(7) + U32(0) + kNoName + U32(9999) + Text("") + //
                                                  U8(1) + U8(0x01) + U32(0xFFFFFFFF))})));
}

// A call gets its number when the writer enters it but is stored when the writer leaves it. Object
// 50 is entered first and becomes call 1, its inner call 51 becomes call 2, and then 52 and 53
// become 3 and 4; the table holds them as 2, 1, 3, 4.
TEST_F(ScreenToRdf, StoresCallsNumberedFromTheOutsideAndListedFromTheInside)
{
    // Makes a reference that differs from others in its object number alone, so each call can be
    // recognised in the bytes.
    const auto function = [](std::uint32_t object) { return tagCFREF{0, object, 0, 0, 0, 0}; };
    const auto screen = Hmi::Make<Screen>();
    Event& loaded = screen->On(events::Loaded);
    FunctionList& first = loaded.AddFunctionList(5, L"First");
    FunctionCall& outer = first.AddCall(function(50));
    // PassCall gives back the inner call, so this Pass(1) belongs to call 2. The next line returns
    // to the outer call, whose parameters are thus the inner call and then the 2.
    outer.PassCall(function(51)).Pass(1);
    outer.Pass(2).returnValueTag = Named(L"R");
    first.AddCall(function(52));
    // A list without calls keeps its own record and its reference from the event. Numbering runs
    // on across lists: call 53 in the last list is number 4, not 1.
    loaded.AddFunctionList(6, L"Empty");
    loaded.AddFunctionList(7, L"Last").AddCall(function(53));

    const Bytes bytes = Written(screen);

    // What the outer call stores in place of its first parameter: no content of the inner call,
    // just a reference that ends in its number, 2.
    const Bytes callTwo = U8(2) + U8(27) + U8(1) + U8(0x06) + U32(1) + U32(2);
    EXPECT_THAT(bytes,
                Holds(Level(0x124, {Entity(U32(2) + ObjectId(51) + U32(1) + U8(1) + Number(1) + TagName("")),
                                    Entity(U32(1) + ObjectId(50) + U32(2) + callTwo + U8(1) + Number(2) + TagName("R")),
                                    Entity(U32(3) + ObjectId(52) + U32(0) + TagName("")),
                                    Entity(U32(4) + ObjectId(53) + U32(0) + TagName(""))})));
    EXPECT_THAT(bytes, Holds(Level(0x116, {Entity(U32(5) + Text("First") + U32(3) + U32(2) + U32(1) + U32(3) + U32(0)),
                                           Entity(U32(6) + Text("Empty") + U32(0) + U32(0)),
                                           Entity(U32(7) + Text("Last") + U32(1) + U32(4) + U32(0))})));
    EXPECT_THAT(bytes, Holds(Entity(U32(0) + U32(0) + kNoName + U32(1018) + Text("") + U8(2) + ObjectId(6))));
}

// The two kinds of entry order their values differently. A range puts the result 30 first and then
// the bounds 10 and 20, while a simple entry puts the compared value 40 before the result 50.
TEST_F(ScreenToRdf, WritesWhatAMappingEntryHolds)
{
    const auto screen = Hmi::Make<Screen>();
    screen->AddConverter(1, HmiConditionType::Range).MapRange(3, CCfVariant(10), CCfVariant(20), CCfVariant(30));
    screen->AddConverter(2, HmiConditionType::Discrete).Map(CCfVariant(40), CCfVariant(50));

    // The same number leads both kinds, although 17 bytes follow it in the range entry and 11 in
    // the simple one. It must not be computed from the whole entry.
    const Bytes baseLength = U32(10);
    const Bytes range = baseLength + U8(2) + Number(30) + U8(3) + Number(10) + Number(20);
    const Bytes simple = baseLength + U8(1) + Number(40) + Number(50);
    EXPECT_THAT(Written(screen), Holds(Level(0x125, {Entity(U32(1) + U8(1) + U8(0) + U32(1) + range),
                                                     Entity(U32(2) + U8(2) + U8(0) + U32(1) + simple)})));
}

// The kind numbers expected below are those of the file: 0 for a simple tag, 1 for a structure, 2
// for an array and 3 for an enumeration.
TEST_F(ScreenToRdf, WritesLocalTagsInTheKindsOfTheFile)
{
    using namespace HmiLocalTagKind;
    const auto screen = Hmi::Make<Screen>();
    // Any flag other than zero would do to show the point that the file holds a 0 or a 1: this 2
    // is expected as 1 below.
    screen->AddTag(Simple, 1, L"A", 0xA5).flag = 2;
    screen->AddTag(Enumeration, 2, L"B", 4).enumerationId = {0, 9, 0, 0, 0, 0};
    screen->AddTag(Structure, 3, L"C", 30).Add(Array, 31, L"D", 4).Add(Simple, 32, L"D0", 5);
    screen->AddTag(Array, 4, L"E", 4).Add(Simple, 41, L"E0", 6);

    // A tag and a member divide their fields differently. A tag has its id, name, data type and
    // flag in the head, with just its own content in the body; a member has nothing but the type
    // in the head and carries no flag.
    const auto tag = [](std::uint8_t type, std::uint32_t id, std::string_view name, std::uint8_t dataType,
                        std::uint8_t flag, const Bytes& own) {
        return wire::Member(U8(type) + U32(id) + Text(name) + U8(dataType) + U8(flag), own);
    };
    const auto member = [](std::uint8_t type, std::uint32_t id, std::string_view name, std::uint8_t dataType,
                           const Bytes& own) {
        return wire::Member(U8(type), U32(id) + Text(name) + U8(dataType) + own);
    };
    // Stands where a simple tag or an enumeration could hold further settings. Structures and
    // arrays have the list of their members in this place instead.
    const Bytes noAspects = U8(0);
    const Bytes tags = wire::List({
        tag(0, 1, "A", 0xA5, 1, noAspects),
        tag(3, 2, "B", 4, 0, noAspects + wire::Id(9)),
        tag(1, 3, "C", 30, 0, wire::List({member(2, 31, "D", 4, wire::List({member(0, 32, "D0", 5, noAspects)}))})),
        tag(2, 4, "E", 4, 0, wire::List({member(0, 41, "E0", 6, noAspects)})),
    });
    EXPECT_THAT(Written(screen), Holds(Level(0x150, {Entity(tags)})));
}

// Uses two calls that report success but give nothing, which the writer must tell apart from calls
// that fail: a failing GetScripts fails the whole write, while here the module merely shrinks to
// its id.
TEST_F(ScreenToRdf, WritesAModuleOfItsTypeAndWithoutScriptsOnlyItsId)
{
    const auto screen = Hmi::Make<Screen>();
    ScriptModule& typed = screen->AddModule(1, L"Typed");
    typed.scriptType = 1;
    typed.globalSection = L"let a;";
    typed.libraries = {CCfVariant(Named(L"Library")), CCfVariant(CCfSREF(tagCFREF{0, 40, 0, 0, 0, 0}))};
    typed.AddScript(2, L"Run", L"a++;");
    screen->AddModule(3, L"Untyped").globalSection = L"let b;";
    screen->AddModule(5, L"Bare").AddScript(6, L"Lost", L"");

    // The second module asked for its type is number 3. Without an answer it is written as
    // VbScript and keeps its name and its global section.
    const Fault untyped("ScriptModule::GetScriptType", CF_SUCCESS, 2);
    // Meant for the third module, number 5. The name is read after the scripts, so Bare is missing
    // from the bytes along with the script Lost.
    const Fault noScripts("GetScripts", CF_SUCCESS, 3);
    const Bytes none = U32(0);
    EXPECT_THAT(Written(screen),
                Holds(Level(0x115, {Entity(U32(1) + Text("Typed") + U8(1) + Text("let a;") +
                                           wire::List({U32(2) + Text("Run") + U8(1) + Text("a++;") + none}) +
                                           wire::List({TagName("Library"), U8(1) + ObjectId(40)})),
                                    Entity(U32(3) + Text("Untyped") + U8(HmiScriptType::VbScript) + Text("let b;") +
                                           none + none),
                                    Entity(U32(5) + Text("") + U8(0) + Text("") + none + none)})));
}

// Three near cases, of which the last alone qualifies: a reference by numbers, a name in a
// property of the Circle, and a name in the Graphic property of a Button.
TEST_F(ScreenToRdf, RefreshesOnlyASymbolicReferenceInAPropertyOfTheTypeRef)
{
    const auto screen = Hmi::Make<Screen>(SampleTypes());
    screen->AddItem(types::Button, 1).Set(properties::Graphic, CCfREF::RefFromValues(1, 2, 3));
    screen->AddItem(types::Circle, 2).Set(properties::Graphic, Named(L"Untyped"));
    Item& item = screen->AddItem(types::Button, 3);
    item.Set(properties::Graphic, Named(L"Logo"));

    // Refreshing takes two calls, one to clear the value and one to put it back. Losing the second
    // leaves the cleared value in the property, where the test can see it. The write still
    // succeeds and has the old name in its bytes.
    const Fault secondIsLost("Property::SetValue", CF_R_FAILED, 2);
    EXPECT_THAT(Written(screen), Holds(U32(properties::Graphic) + U8(27) + TagName("Logo")));

    // Exactly two calls in the whole write, so items 1 and 2 were not refreshed.
    EXPECT_EQ(secondIsLost.Matches(), 2U);
    const CCfVariant first = item.ValueOf(properties::Graphic);
    ASSERT_EQ(first.vt, CF_VT_REF);
    // Or-ing the three fields gives zero only if each of them is zero.
    EXPECT_EQ(first.ref->system | first.ref->object | first.ref->element, 0U);
}

// Compares the complete sequence, so an added, dropped or repeated getter shows up as well as a
// swapped one. Numbered faults in the other tests also depend on this order, because "the 4th
// call" means something else once it changes.
TEST_F(ScreenToRdf, CallsTheHostInAFixedOrder)
{
    const auto screen = Hmi::Make<Screen>(SampleTypes());
    Item& item = screen->AddItem(types::Button, 1);
    item.Set(L"Speed", 1).At(properties::Font).SetPart(2).At(properties::Size).BindTo(L"Size");
    item.On(events::Tapped).AddFunctionList(1, L"List").AddCall({}).Pass(1);
    screen->AddTag(HmiLocalTagKind::Simple, 1, L"Tag");
    screen->AddModule(1, L"Module").AddScript(1, L"Script", L"");

    std::string calls;
    for (const CallLog::Call& call : CallsOf(screen)) {
        // Queries for interfaces are skipped, and "Get" is cut to keep the list short: "GetItem"
        // becomes "Item ", while "IsDirect" stays whole.
        if (call.operation != "QueryInterface")
            calls += call.operation.substr(call.operation.starts_with("Get") ? 3 : 0) + ' ';
    }

    // The calls that begin the visit to each property. Name follows them just for Speed, the
    // property that was set by name.
    const std::string property = "Item PropertyInfo PropertyId TypeSpecifier Value HasPropertyId ";
    // A part's properties are walked twice: the first round goes on to values, dynamics and
    // events, and the second stops after HasMultipleParts.
    const std::string part = "ElementId TypeId Properties Count " + property +
                             "HasMultipleParts IsValueOmitted PropertyDynamics Count "
                             "Item Tag IsDirect AffectsCurrentQuality Direction Events Count "
                             "Count " +
                             property + "HasMultipleParts Events Count ";
    // The items are counted twice before the first is fetched, hence "ScreenItems Count Count".
    // The calls for the part in Font come in the middle of that property's visit, before its
    // dynamics and events.
    EXPECT_EQ(calls, "Properties Count Events Count ScreenItems Count Count Item ElementId TypeId Properties Count " +
                         property + "Name HasMultipleParts IsValueOmitted PropertyDynamics Count Events Count " +
                         property + "HasMultipleParts Part " + part +
                         "PropertyDynamics Count Events Count "
                         "Events Count Item Actions Count EventTypeId Item ActionType EventName "
                         "FunctionList Id Name FunctionCalls Count "
                         "Item FunctionToCall ReturnValueTag Parameters Count Item Kind Value "
                         "ResourceLibrary Entries Count Entries Count Entries Count "
                         "LocalTags Count Item Kind DataType Id Flag Name "
                         "InitialValue Range SubstituteValue LinearScaling Logging Count Thresholds Count "
                         "ValueConverters Count "
                         "ScriptModules Count Item ModuleId Scripts GlobalSection Name ReferencedScriptLibraries Count "
                         "ScriptType Count Item ScriptId ScriptType FunctionName Code ");
}

// What fails the write

TEST_F(ScreenToRdf, FailsWhereverContentIsLostThoughLaterSiblingsSucceed)
{
    // clang-format off
    const Mishap mishaps[] = {
        "GetProperties", "Properties::GetCount", "Properties::GetItem", IHmiProperty::IID, IHmiProperty2::IID,
        "GetPropertyInfo", {"GetPropertyInfo", CF_SUCCESS},
        "GetScreenItems", {"GetScreenItems", CF_SUCCESS},
        "ScreenItems::GetCount", "ScreenItems::GetItem", {"ScreenItems::GetItem", CF_SUCCESS},
        "GetPart", "Parts::GetCount", "Parts::GetItem", IHmiScreenItemPartCollection::IID,
        "GetEvents", "Events::GetCount", "Events::GetItem",
        "GetActions", "Actions::GetCount", "Actions::GetItem", IHmiScriptAction::IID, IHmiFunctionListAction::IID,
        "GetFunctionList", "GetFunctionCalls", "FunctionCalls::GetCount", "FunctionCalls::GetItem",
        "GetParameters", "Parameters::GetCount", "Parameters::GetItem", "Parameter::GetKind",
        "GetFunctionCall", {"GetFunctionCall", CF_SUCCESS},
        "GetScriptModules", "ScriptModules::GetCount", "ScriptModules::GetItem", IHmiScriptModule::IID,
        "GetScripts", "Scripts::GetCount", "Scripts::GetItem", IHmiScript::IID,
        "GetResourceLibrary", {"GetResourceLibrary", CF_SUCCESS},
    };
    // clang-format on
    for (const Mishap& mishap : mishaps)
        EXPECT_THAT(ResultsOfEach(mishap), Each(CF_R_FAILED)) << mishap.Name();
}

// A failure is recorded at its source first and then by the callers that pass it on, so the
// records read from the inside to the outside. The lists are complete: an extra record fails the
// case too.
TEST_F(ScreenToRdf, TracesAFailureOnItsWayOut)
{
    const std::string stopAtPump = "Stop writing the screen items at item 0";
    const struct {
        Mishap mishap;
        // Which matching call is hit, counted from 1, while the records count items from 0: the
        // 2nd GetItem fails "at index 1". EVERY hits all of them, which for the item count shows
        // as two records, since it is read twice.
        unsigned nth;
        std::vector<std::string> records;
    } cases[] = {
        {"Screen::GetProperties", 1, {Failing("GetProperties", " (in the screen)")}},
        {"Screen::GetEvents",
         1,
         {Failing("GetEvents", " (in the screen)"), "Could not get the screen events. (in the screen)",
          Missing("ProcessEvents", "screenItemEvents"), "Could not get the screen events (in the screen)"}},
        {"ScreenItems::GetCount",
         Fault::EVERY,
         {Failing("GetCount"), "CHmiScreenToRdf::GetRdfScreen: Could not read number of screen items",
          Failing("GetCount")}},
        {"ScreenItems::GetItem", 2, {Failing("GetItem"), "Could not get item at index 1"}},
        {{"ScreenItems::GetItem", CF_SUCCESS}, 3, {"Stop writing the screen items at index 2."}},
        {"Item::GetProperties",
         Fault::EVERY,
         {Failing("GetProperties", " (in screen item 1)"),
          "Could not get the screen item properties (in screen item 1)", stopAtPump}},
        {"Item::GetEvents",
         Fault::EVERY,
         {Failing("GetEvents", " (in screen item 1)"), "Could not get the screen item events. (in screen item 1)",
          stopAtPump}},
        {IHmiFunctionListAction::IID,
         1,
         {Lacking("IHmiFunctionListAction", " (in event 1003 of screen item 1)"),
          Missing("ProcessFunctionListAction", "hmiFunctionListAction"),
          "Could not handle all screen item events. (in screen item 1)",
          "Could not get the screen item events (in screen item 1)", stopAtPump}},
        {IHmiProperty::IID,
         2,
         {Lacking("IHmiProperty", " (in the screen)"), Missing("ProcessProperty", "hmiProperty"),
          "Stop writing the screen item properties. Screen item 0, popertyIndex 1. (in the screen)"}},
        {"Part::GetProperties",
         1,
         {Failing("GetProperties", " (in part 109 of property 201 of the screen)"),
          "Could not get the screen item part properties (in part 109 of property 201 of the screen)"}},
        {"Part::GetEvents",
         1,
         {Failing("GetEvents", " (in part 109 of property 201 of the screen)"),
          "Could not get the screen item part events. (in part 109 of property 201 of the screen)"}},
        {{IHmiScreenItemPart::IID},
         2,
         {Lacking("IHmiScreenItemPart", " (in property 154 of screen item 1)"),
          Missing("ProcessScreenItemPart", "hmiScreenItemPart")}},
        {IHmiScript::IID, 1, {Lacking("IHmiScript", " (in script module 1)"), Missing("ProcessScript", "hmiScript")}},
    };
    for (const auto& [mishap, nth, records] : cases) {
        // Armed before the screen is built and kept through the write, then gone before the next
        // case begins.
        const Fault fault = mishap.Strike(nth);
        EXPECT_THAT(RecordsOf(SampleScreen(), CF_R_FAILED), ElementsAreArray(records)) << mishap.Name();
    }
}

// Two failures of different reach. The unknown action spoils the result, but the writer carries
// on; the failure in item 2 ends the walk through the items, so item 3 is not visited.
TEST_F(ScreenToRdf, GoesOnAfterAFailureExceptAmongTheItems)
{
    const Ptr<Screen> screen = SampleScreen();
    // Changes the type alone. The action object itself stays in place and is still delivered by
    // the host.
    screen->FindItem(PUMP)->On(events::Tapped).actions.front()->type = 3;
    const Fault items("Item::GetProperties", CF_R_FAILED, 2);
    const CallLog log;

    EXPECT_THAT(
        RecordsOf(screen, CF_R_FAILED),
        ElementsAre(
            "CHmiScreenToRdf::ProcessEvent: Failed. Unknown screen event type: 3 (in event 1003 of screen item 1)",
            Failing("GetProperties", " (in screen item 2)"),
            "Could not get the screen item properties (in screen item 2)", "Stop writing the screen items at item 1"));

    // A third match would mean that item 3 had been visited after all.
    EXPECT_EQ(items.Matches(), 2U);
    EXPECT_EQ(std::ranges::count(log.Calls(), "GetFunctionList", &CallLog::Call::operation), 2);
    // Script modules are read after the items, so their code is still fetched although the walk
    // through the items ended early.
    EXPECT_EQ(std::ranges::count(log.Calls(), "GetCode", &CallLog::Call::operation), 3);
}

// Ids are shared by the screen, its items and their parts, so a clash can cross kinds. The screen
// itself counts as id 0.
TEST_F(ScreenToRdf, FailsWhenTwoElementsHaveOneIdAndNamesBoth)
{
    const struct {
        // An id that the sample already uses: by the screen, by an item, and by a part of item 2.
        std::uint32_t taken;
        // The same id gives two texts, because the new element comes at another place in the
        // order: an item added last is named second, while a part in the screen's own layers is
        // named before the holder it clashes with.
        const char* withItem;
        const char* withPart;
    } cases[] = {
        {0, "the screen and screen item 0", "part 0 of the screen and the screen"},
        {LAMP, "screen item 3 and screen item 3", "part 3 of the screen and screen item 3"},
        {104, "part 104 of screen item 2 and screen item 104", "part 104 of the screen and part 104 of screen item 2"},
    };
    for (const auto& [taken, withItem, withPart] : cases) {
        const Ptr<Screen> itemScreen = SampleScreen();
        itemScreen->AddItem(types::Circle, taken);
        const Ptr<Screen> partScreen = SampleScreen();
        partScreen->At(properties::Layers).AddPart(types::LayerPart, taken);

        const std::string record =
            "CHmiScreenToRdf::CheckElementIds: Two screen items or parts have the element id " + std::to_string(taken);
        EXPECT_THAT(RecordsOf(itemScreen, CF_R_FAILED), ElementsAre(record + " (" + withItem + ")"));
        EXPECT_THAT(RecordsOf(partScreen, CF_R_FAILED), ElementsAre(record + " (" + withPart + ")"));
    }

    // One record for each id, however many share it.
    const Ptr<Screen> screen = SampleScreen();
    // Together with the sample's own elements, id 3 is now held three times and id 104 twice,
    // which must still give two records.
    for (const std::uint32_t taken : {LAMP, 104U, LAMP})
        screen->AddItem(types::Circle, taken);
    const std::string record = "CHmiScreenToRdf::CheckElementIds: Two screen items or parts have the element id ";
    EXPECT_THAT(RecordsOf(screen, CF_R_FAILED),
                ElementsAre(record + "3 (screen item 3 and screen item 3)",
                            record + "104 (part 104 of screen item 2 and screen item 104)"));
}

// Builds a chain in which part 1 sits in the screen and each further part in the one before it, so
// the innermost part has the id "depth".
void NestParts(Screen& screen, std::uint32_t depth)
{
    Element* element = &screen;
    for (std::uint32_t id = 1; id <= depth; ++id)
        element = &element->At(properties::Layers).AddPart(types::Screen, id);
}

// Needs a depth of at least 1: the first call is made before the loop, and an unsigned 0 would
// wrap round when decremented. A depth of 3 adds inner calls at 2 and 1, which makes three calls
// in all.
void NestCalls(Screen& screen, std::uint32_t depth)
{
    FunctionCall* call = &screen.On(events::Loaded).AddFunctionList(1, L"Deep").AddCall({});
    while (--depth > 0)
        call = &call->PassCall({});
}

// Counts the variables that hold others, including the tag itself. For a depth of 100, the tag and
// the members 99 down to 1 are the holders, and member 1 has the kind LastHolder. The simple
// member at the end holds nothing and does not count towards the limit. Like NestCalls, it needs a
// depth of at least 1.
template <std::uint32_t LastHolder>
void NestMembers(Screen& screen, std::uint32_t depth)
{
    Variable* variable = &screen.AddTag(HmiLocalTagKind::Structure, 1, L"Deep");
    while (--depth > 0)
        variable = &variable->Add(depth > 1 ? HmiLocalTagKind::Structure : LastHolder, depth, L"Holder");
    variable->Add(HmiLocalTagKind::Simple, 0, L"Last");
}

// Tests both sides of the limit: 100 levels pass, and 101 fail with a record that gives the path
// to the place where the limit was met.
TEST_F(ScreenToRdf, NestsAHundredDeepAndNoDeeperAndSaysWhere)
{
    // A long path keeps its four innermost and six outermost steps and has "..." between them.
    // With 101 holders the refused one is member 1, which stands at the front because paths run
    // from the inside out.
    const std::string members = "member 1 of member 2 of member 3 of member 4 of ... of member 96 of member 97 of "
                                "member 98 of member 99 of member 100 of local tag 1";
    const std::pair<void (*)(Screen&, std::uint32_t), std::string> nests[] = {
        {NestParts, "property 201 of part 100 of property 201 of part 99 of ... of property 201 of part 2 of property "
                    "201 of part 1 of property 201 of the screen"},
        {NestCalls, "parameter 0 of parameter 0 of parameter 0 of parameter 0 of ... of parameter 0 of parameter 0 of "
                    "call 0 of function list 1 of event 1018 of the screen"},
        {NestMembers<HmiLocalTagKind::Structure>, members},
        {NestMembers<HmiLocalTagKind::Array>, members},
    };
    for (const auto& [nest, where] : nests) {
        const auto deep = Hmi::Make<Screen>(SampleTypes());
        nest(*deep, 100);
        EXPECT_OK(TryWrite(deep));

        const auto tooDeep = Hmi::Make<Screen>(SampleTypes());
        nest(*tooDeep, 101);
        // Contains rather than ElementsAre, since this test checks the record of the limit and
        // leaves open what else is recorded.
        EXPECT_THAT(RecordsOf(tooDeep, CF_R_FAILED),
                    testing::Contains("CHmiScreenToRdf::MayNest: Parts, function calls or tag members are nested "
                                      "deeper than 100 (in " +
                                      where + ")"));
    }
}

// Adds item 7 anew each time, so it is meant to be used once for each screen. The reference points
// into the screen and is good as long as the screen lives.
Dynamic& Flashing(Screen& screen)
{
    return screen.AddItem(types::Circle, 7).At(properties::BackColor).AddDynamic(HmiDynamicType::Flashing);
}

Variable& Tag(Screen& screen)
{
    return screen.AddTag(HmiLocalTagKind::Simple, 1, L"Level");
}

/// "a" and 40 times "ü", which a record cuts to its first 64 bytes, and so to 31 times "ü".
const std::wstring kLongName = L"a" + std::wstring(40, L'\u00FC');

// Builds the expected cut name. In UTF-8 the "a" takes 1 byte and each "ü" takes 2, so 31 of them
// end at byte 63; a 32nd would end at byte 65, past the limit of 64, and is dropped whole rather
// than split.
std::string Repeated(std::string_view text, std::size_t count)
{
    std::string repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

/// Each place where a screen holds a value of the host's, and how a record names it.
const struct {
    const char* name;
    // The path that a record gives for the place. Places may share one: both values of a flashing
    // dynamic are reported as the dynamic, without saying which value was at fault.
    std::string where;
    // Puts the value into an otherwise sound screen, so that a failure can have no other cause.
    // The lambdas capture nothing, which is what lets them become plain function pointers.
    void (*place)(Screen&, const CCfVariant&);
} kValuePlaces[] = {
    {"property", "property 4 of screen item 7",
     [](Screen& s, const CCfVariant& v) { s.AddItem(types::Circle, 7).Set(properties::Width, v); }},
    {"property with a long name", "property \"a" + Repeated("\u00FC", 31) + "\" of screen item 7",
     [](Screen& s, const CCfVariant& v) { s.AddItem(types::Circle, 7).Set(Key(kLongName), v); }},
    {"part property", "property 158 of part 8 of property 154 of screen item 7",
     [](Screen& s, const CCfVariant& v) {
         s.AddItem(types::Button, 7).At(properties::Font).SetPart(8).Set(properties::Size, v);
     }},
    {"call parameter", "parameter 0 of call 0 of function list 1 of event 1018 of the screen",
     [](Screen& s, const CCfVariant& v) { s.On(events::Loaded).AddFunctionList(1, L"Set").AddCall({}).Pass(v); }},
    {"nested call parameter", "parameter 1 of parameter 0 of call 1 of function list 5 of event 1003 of screen item 7",
     [](Screen& s, const CCfVariant& v) {
         // The empty call and the 1 before the value are there to move its indices off zero: call
         // 1, parameter 1. A record that mixed up the levels would then not match.
         FunctionList& list = s.AddItem(types::Circle, 7).On(events::Tapped).AddFunctionList(5, L"Set");
         list.AddCall({});
         list.AddCall({}).PassCall({}).Pass(1).Pass(v);
     }},
    {"flashing value", "dynamic of type 6 of property 101 of screen item 7",
     [](Screen& s, const CCfVariant& v) { Flashing(s).value = v; }},
    {"alternate value", "dynamic of type 6 of property 101 of screen item 7",
     [](Screen& s, const CCfVariant& v) { Flashing(s).alternateValue = v; }},
    {"initial value", "local tag 1", [](Screen& s, const CCfVariant& v) { Tag(s).initialValue = v; }},
    {"range", "local tag 1",
     [](Screen& s, const CCfVariant& v) {
         Tag(s).range = Variable::Range{CCfVariant(1), v, 1};
     }},
    {"substitute value", "local tag 1",
     [](Screen& s, const CCfVariant& v) {
         Tag(s).substitute = Variable::Substitute{v, 1};
     }},
    {"threshold", "local tag 1", [](Screen& s, const CCfVariant& v) { Tag(s).Watch(1, L"High", 1, v); }},
    {"member", "member 5 of member 4 of local tag 1",
     [](Screen& s, const CCfVariant& v) {
         // The value sits two levels down, so the path has to name both the member and the
         // structure around it.
         s.AddTag(HmiLocalTagKind::Structure, 1, L"S")
             .Add(HmiLocalTagKind::Structure, 4, L"T")
             .Add(HmiLocalTagKind::Simple, 5, L"U")
             .initialValue = v;
     }},
    {"default value", "value converter 1",
     [](Screen& s, const CCfVariant& v) { s.AddConverter(1, HmiConditionType::Discrete).defaultValue = v; }},
    {"mapped value", "entry 0 of value converter 1",
     [](Screen& s, const CCfVariant& v) { s.AddConverter(1, HmiConditionType::Discrete).Map(v, CCfVariant(1)); }},
    {"mapping result", "entry 1 of value converter 1",
     [](Screen& s, const CCfVariant& v) {
         MappingTable& converter = s.AddConverter(1, HmiConditionType::Discrete);
         // A sound entry comes first, so the bad one must be reported as entry 1.
         converter.Map(CCfVariant(1), CCfVariant(2));
         converter.Map(CCfVariant(1), v);
     }},
    {"range bound", "entry 0 of value converter 1",
     [](Screen& s, const CCfVariant& v) {
         s.AddConverter(1, HmiConditionType::Range).MapRange(1, v, CCfVariant(2), CCfVariant(3));
     }},
};

// Goes through each place twice over: the deepest value allowed has to survive writing and
// reading, and values just past the limit or malformed have to fail with the path of that place.
TEST_F(ScreenToRdf, FailsOnAValueNestedTooDeepOrMalformedWhereverItStandsAndSaysWhere)
{
    for (const auto& [name, where, place] : kValuePlaces) {
        const auto deepest = Hmi::Make<Screen>(SampleTypes());
        place(*deepest, NestedArrays(100));
        Bytes bytes;
        EXPECT_OK(WriteScreen(*deepest, bytes)) << name;
        // Reading into a new screen and comparing descriptions shows that the value was not merely
        // accepted but kept whole.
        const auto read = Hmi::Make<Screen>(SampleTypes());
        EXPECT_OK(ReadScreen(bytes, *read));
        EXPECT_EQ(Describe(*read), Describe(*deepest)) << name;

        // One array level too many, and a text of a single surrogate, which is no valid UTF-16
        // without its partner. The second item of each pair is the kind that the record must show.
        for (const auto& [refused, kind] :
             {std::pair(NestedArrays(101), "0x2030"), std::pair(CCfVariant(std::wstring_view(L"\xD800")), "0x32")}) {
            const auto screen = Hmi::Make<Screen>(SampleTypes());
            place(*screen, refused);
            // Expects a single record: the value is reported where it was met, and no caller adds
            // one of its own.
            EXPECT_THAT(RecordsOf(screen, CF_R_FAILED),
                        ElementsAre("CHmiScreenToRdf::GetRdfScreen: A value of kind " + std::string(kind) +
                                    " is malformed or nested deeper than 100 (in " + where + ")"))
                << name;
        }
    }
}

// Covers texts that are not values: names, code and the texts of resources. A malformed property
// name cannot be shown in the record, which therefore has empty quotes in its place.
TEST_F(ScreenToRdf, FailsOnAMalformedTextAndSaysWhere)
{
    // One lone surrogate, made from a number rather than a literal. It is neither empty nor
    // convertible, so it cannot pass for a missing text.
    const std::wstring malformed(1, wchar_t{0xD800});
    const std::pair<const char*, std::function<void(Screen&)>> places[] = {
        {"property \"\" of screen item 7", [&](Screen& s) { s.AddItem(types::Circle, 7).Set(Key(malformed), 1); }},
        {"script 2 of script module 1", [&](Screen& s) { s.AddModule(1, L"Module").AddScript(2, L"Run", malformed); }},
        {"local tag 1", [&](Screen& s) { s.AddTag(HmiLocalTagKind::Simple, 1, malformed); }},
        {"member 5 of local tag 1",
         [&](Screen& s) { s.AddTag(HmiLocalTagKind::Structure, 1, L"S").Add(HmiLocalTagKind::Simple, 5, malformed); }},
        {"function list 5 of event 1003 of screen item 7",
         [&](Screen& s) { s.AddItem(types::Circle, 7).On(events::Tapped).AddFunctionList(5, malformed).AddCall({}); }},
        {"language 1031 of text resource 6",
         [&](Screen& s) { s.resources->At(HmiResourceKind::Text, 6).texts[1031] = malformed; }},
        {"language 1033 of font resource 6",
         [&](Screen& s) {
             // The sound text in 1031 comes along to show that the record names the language that
             // failed, 1033, and not merely the resource.
             s.resources->At(HmiResourceKind::Font, 6).texts = {{1031, L"Arial"}, {1033, malformed}};
         }},
    };
    for (const auto& [where, place] : places) {
        const auto screen = Hmi::Make<Screen>(SampleTypes());
        place(*screen);
        EXPECT_THAT(RecordsOf(screen, CF_R_FAILED),
                    ElementsAre("CHmiScreenToRdf::GetRdfScreen: A text is malformed (in " + std::string(where) + ")"));
    }
}

// Both parameters lead back to the call itself, so each level doubles the number of paths.
// Following all of them down to level 100 would mean 2 to the power of 100 visits; the test ends
// because the writer stops at the first refusal.
TEST_F(ScreenToRdf, GivesUpOnACallThatHoldsItselfTwice)
{
    const auto screen = Hmi::Make<Screen>();
    FunctionCall& call = screen->On(events::Loaded).AddFunctionList(1, L"Loop").AddCall({});
    // Both entries point to one Parameter, which in turn holds a counted reference to the call
    // that owns it.
    call.parameters.assign(2, Hmi::Make<Parameter>(Ptr<FunctionCall>(&call)));

    EXPECT_EQ(TryWrite(screen), CF_R_FAILED);

    // Breaks the circle of references. Without this the call and its parameter would keep each
    // other alive, and TearDown would report them.
    call.parameters.clear();
}

// What is left out

TEST_F(ScreenToRdf, WritesTheRestAsIfWhatItPassesOverWereNotThere)
{
    // Returns a reference to the list in the screen, not a copy, so a case can change what the
    // screen holds.
    const auto dynamics = [](Screen & screen, std::uint32_t item, std::uint32_t property) -> auto&
    {
        return screen.FindItem(item)->At(property).dynamics;
    };
    // A mishap is paired with a removal done by hand, and both must give the same bytes. For
    // example, a failing GetLocalTags must write what a screen with its tags cleared writes, and
    // leave one note about it.
    const struct {
        Mishap mishap;
        unsigned nth;
        std::function<void(Screen&)> remove;
        // Left empty for answers that merely say there is nothing to give, such as a part that
        // does not exist: the content is passed over without a record.
        std::vector<std::string> records{};
    } cases[] = {
        {{"GetPart", CF_R_NOT_EXISTING}, 2, [](Screen& s) { s.FindItem(PUMP)->At(properties::Font).parts = {}; }},
        {"GetPropertyDynamics",
         4,
         [](Screen& s) { s.At(properties::BackColor).dynamics.clear(); },
         {Noted("GetPropertyDynamics", " (in property 101 of the screen)")}},
        {"Dynamic::GetScript",
         1,
         [&](Screen& s) { dynamics(s, PUMP, properties::Text)[0]->script = nullptr; },
         {Noted("GetScript", " (in dynamic of type 2 of property 205 of screen item 1)")}},
        {"GetLocalTags", 1, [](Screen& s) { s.localTags.clear(); }, {Noted("GetLocalTags")}},
        // A host answers that a tag has no range with a failure.
        {"GetRange", 1, [](Screen& s) { s.localTags[1]->range.reset(); }},
        {"GetValueConverters", 1, [](Screen& s) { s.valueConverters.clear(); }, {Noted("GetValueConverters")}},
        {"GetMappingTable",
         1,
         [](Screen& s) { s.valueConverters.erase(1); },
         {Noted("GetMappingTable", " (in value converter 1)")}},
        {"GetTexts", 1, [](Screen& s) { s.resources->texts.erase(1); }, {Noted("GetTexts", " (in text resource 1)")}},
        {"GetGraphics",
         1,
         [](Screen& s) { s.resources->graphics.clear(); },
         {Noted("GetGraphics", " (in graphic resource 3)")}},
        {{"GetGraphics", CF_SUCCESS}, 1, [](Screen& s) { s.resources->graphics.clear(); }},
        {"ResourceLibrary::GetEntries", 2, [](Screen& s) { s.resources->fonts.clear(); }, {Noted("GetEntries")}},
    };
    const Bytes whole = Written(SampleScreen());
    for (const auto& [mishap, nth, remove, records] : cases) {
        SCOPED_TRACE(mishap.Name());
        const Ptr<Screen> lesser = SampleScreen();
        remove(*lesser);
        // Written before the fault is armed, so the calls of this write do not count towards nth.
        const Bytes expected = Written(lesser);
        // Makes sure that the removal changed the bytes. Otherwise the comparison below would hold
        // even if the mishap had no effect.
        EXPECT_NE(expected, whole);

        const Fault fault = mishap.Strike(nth);
        TraceLog log;
        EXPECT_EQ(Written(SampleScreen()), expected);
        EXPECT_THAT(log.Take(), ElementsAreArray(records));
    }
}

/// Whatever count the host wrote before it failed.
TEST_F(ScreenToRdf, WalksNoItemOfACollectionThatDoesNotGiveItsCount)
{
    const Ptr<Screen> lesser = SampleScreen();
    lesser->At(properties::BackColor).dynamics.clear();
    const Bytes expected = Written(lesser);

    // With Timing::After the host does its work first and the call fails afterwards, so a real
    // count is already in the writer's variable. If the writer used it, the dynamics would appear
    // in the bytes and differ from "expected". The 4th count is that of property 101 of the
    // screen.
    const Fault fault("PropertyDynamics::GetCount", CF_R_FAILED, 4, Fault::Timing::After);
    TraceLog log;
    EXPECT_EQ(Written(SampleScreen()), expected);
    EXPECT_THAT(log.Take(), ElementsAre(Noted("GetCount", " (in property 101 of the screen)")));
}

// The additions must not change a single byte. The two triggers go without any record, while the
// resource-list dynamic leaves one.
TEST_F(ScreenToRdf, LeavesOutTheKindsThatItDoesNotCarry)
{
    const Ptr<Screen> screen = SampleScreen();
    // Has to be written before the additions below, as it is the measure for them.
    const Bytes expected = Written(screen);
    Property& text = screen->FindItem(PUMP)->At(properties::Text);
    text.dynamics[0]->AddTrigger(HmiTriggerType::Alarm, 5);
    text.dynamics[0]->AddTrigger(HmiTriggerType::Recurring, 6);
    text.AddDynamic(HmiDynamicType::ResourceList);

    {
        // This log stays empty where the default one further down receives a record, so leaving
        // out the dynamic is reported as something milder than a failure. The block ends this log
        // before the other starts.
        TraceLog failures(2);
        EXPECT_EQ(Written(screen), expected);
        EXPECT_THAT(failures.Take(), IsEmpty());
    }
    TraceLog log;
    EXPECT_EQ(Written(screen), expected);
    EXPECT_THAT(log.Take(), ElementsAre("CHmiScreenToRdf::ProcessPropertyResourceListDynamic: Left out a resource-list "
                                        "dynamic, which a screen does not carry (in dynamic of type 3 of property 205 "
                                        "of screen item 1)"));
}

// Takes every kind of call that a write of the sample makes and disturbs each of its occurrences
// in turn. TryWrite checks each time that a failure leaves the old bytes alone, and the fixture
// checks at the end that nothing leaked.
TEST_F(ScreenToRdf, SurvivesWhateverOneCallDoesAndNeverSkipsALackOfMemory)
{
    // Recorded from an undisturbed write, so the list follows the writer by itself when it starts
    // to use another getter.
    const std::vector<CallLog::Call> calls = CallsOf(SampleScreen());
    // Any other result, such as one passed through from deep inside, would break this. Both
    // outcomes are allowed because some content may be left out and some may not.
    const auto endsOrderly = Each(testing::AnyOf(CF_SUCCESS, CF_R_FAILED));
    // The set removes repeats, as ResultsOfEach already strikes at each occurrence of a call.
    for (const auto& [className, operation, interfaceId] : std::set(calls.begin(), calls.end())) {
        const std::string call = className + "::" + operation;
        SCOPED_TRACE(call);
        if (operation == "QueryInterface") {
            EXPECT_THAT(ResultsOfEach({interfaceId, className.c_str()}), endsOrderly);
        } else {
            // Success without a result is the case that a check of the return code alone would
            // miss.
            EXPECT_THAT(ResultsOfEach({call.c_str(), CF_SUCCESS}), endsOrderly);
            EXPECT_THAT(ResultsOfEach({call.c_str(), CF_R_FAILED}), endsOrderly);
            // Stricter than the two above: running out of memory must come out unchanged from each
            // call, even from getters whose ordinary failure is merely noted.
            EXPECT_THAT(ResultsOfEach({call.c_str(), CF_R_NO_MEMORY}), Each(CF_R_NO_MEMORY));
        }
    }
}

} // namespace
} // namespace test
