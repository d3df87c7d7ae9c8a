/*
 * Checks how the read of a screen file drives the host: in which order it calls, what it leaves
 * out, what it records and what makes it end. Some tests read the sample screen, others read files
 * put together from bytes by the field helpers, and many compare a description of `screen` with
 * that of a screen built by hand. A Fault makes a chosen call or interface fail for as long as it
 * lives, a CallLog notes the calls, and a TraceLog collects the records. Read puts a new `screen`
 * in place, so successive reads do not mix unless a test passes its own screen to ReadScreen or
 * the accessor.
 */
#include "tests/conversion/screenreading.h"
#include "tests/support/failingcalls.h"
#include "tests/support/screensamples.h"

#include <set>

namespace test::reading {
namespace {

using namespace host;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The id under which the tests below give values a name. They also use its neighbours, and 9999
// and 10000 are treated differently when a dynamic is looked up by id alone.
constexpr std::uint32_t kFaceplateProperty = 10000;
constexpr std::uint32_t kUpToHandled = 3;
// The function that the closing record of a failed read names, after the record of the step that
// failed.
const std::string kDriver = "CRdfScreenToHmi::GetHmiScreen";

// The element that the part hangs on comes first and the part's own id last: PartFields(12,
// properties::Font, types::FontPart, 10) is part 10 on the font property of element 12.
Bytes PartFields(std::uint32_t parent, std::uint32_t property, std::uint32_t type, std::uint32_t id)
{
    return U32(parent) + U32(property) + OptionalName({}) + ItemFields(type, id);
}

// The default converter is the single byte 0, for none; a test that wants one passes an Id, as
// Id(5) for the value converter 5.
Bytes DynamicFields(std::uint32_t element, std::uint32_t property, std::string_view name, const Bytes& typeAndSettings,
                    const Bytes& converter = U8(0))
{
    return U32(element) + U32(property) + OptionalName(name) + typeAndSettings + converter;
}

// The event has one action, a script action that refers to ids 1 and 1. The files that use this
// hold no script modules, and the action is made all the same, so tests can count actions without
// supplying a script.
Bytes ScriptEvent(std::uint32_t element, std::uint32_t property, std::string_view eventName = {})
{
    return U32(element) + U32(property) + OptionalName({}) + U32(events::Tapped) + Text(eventName) + U8(1) + Id(1, 1);
}

class ScreenReading : public ScreenReadingTest {
protected:
    // The log is made before the read and ends with this function, so it holds the calls of one
    // whole read and nothing of the reads that the caller makes later. A read that fails throws
    // here, which keeps a caller from working on a shortened list.
    std::vector<CallLog::Call> CallsToReadTheSample()
    {
        const CallLog log;
        Require(Read(sampleFile));
        return log.Calls();
    }

    // Written once for each test and const, so that repeated reads under different faults all
    // start from the same bytes.
    const Bytes sampleFile = FileOf(*SampleScreen());
};

// Joins the operations of the sample's read into strings and looks for runs in them. The strings
// by class show the order within one class, whatever other classes were called in between;
// `allCalls` shows which calls follow each other across classes.
TEST_F(ScreenReading, CallsTheHostInAFixedOrder)
{
    // Each operation is followed by a blank, also the last one. That lets a run end in a blank and
    // so match whole names: "AddMember " is not found in a longer name that begins alike.
    std::map<std::string, std::string> callsByClass;
    std::string allCalls;
    for (const CallLog::Call& call : CallsToReadTheSample()) {
        if (call.operation != "QueryInterface") {
            callsByClass[call.className] += call.operation + ' ';
            allCalls += call.className + "::" + call.operation + ' ';
        }
    }
    // What tags and members are given alike, in the order of the calls. It ends in a blank so that
    // the next operation can be joined to it directly, as in the run of LocalTagMember.
    const std::string aspects = "SetInitialValue SetRange SetSubstituteValue AddLoggingEntry AddLoggingEntry "
                                "AddThreshold AddThreshold SetLinearScaling ";
    // Pairs in an array and not a map, since Dynamic stands here twice: its two runs come from
    // different dynamics and need not follow each other.
    const std::pair<std::string, std::string> runs[] = {
        {"Screen", "AddLocalTag CreateValueConverter AddValueConverter CreateValueConverter AddValueConverter "
                   "GetProperty FindValueConverter"},
        {"ScriptModule", "SetScriptType SetGlobalSection SetModuleId SetName SetReferencedScriptLibraries AddScript"},
        {"TypeProcessor", "ProcessType PostProcessType"},
        {"Property", "GetTypeSpecifier GetMultiplicity GetPart"},
        {"LocalTag", "SetDataType SetName SetFlag " + aspects +
                         "SetDataType SetName SetFlag SetDataType "
                         "SetEnumerationId " +
                         aspects},
        {"LocalTagMember", "SetName SetDataType " + aspects + "SetEnumerationId AddMember"},
        {"MappingTable", "SetDefaultValue SetConditionType AddSimpleEntry"},
        {"Dynamic", "SetValueConverterId SetValueConverterId SetTag SetDirect SetAffectsCurrentQuality SetDirection"},
        {"Dynamic", "SetValue SetAlternateValue SetFlashingCondition SetFlashingConditionFlag SetFlashingRate"},
        {"Trigger", "SetTimeStamp SetCycleId SetEventId SetEventSource SetCycleId SetTag"},
        {"FunctionList", "SetId SetName CreateFunctionCall"},
        {"FunctionCall", "SetReturnValueTag SetFunctionToCall AddValueParameter AddCallParameter SetReturnValueTag"},
        {"Resource", "SetText SetFont SetFont SetGraphic"},
    };
    // A class that was never called gets an empty string from the index operator, so its run is
    // reported as not found and nothing is thrown.
    for (const auto& [className, run] : runs)
        EXPECT_THAT(callsByClass[className], HasSubstr(run));
    // A script is marked as a handler before it is handed to its action, and a tag is added once it is
    // filled, bottom-up: an element into its array member, that into a structure member, and so on.
    EXPECT_THAT(allCalls, HasSubstr("Script::SetScriptUsage Action::SetScript "));
    // The script is set before the triggers are made, and no other host call but a query for an
    // interface comes between these three.
    EXPECT_THAT(allCalls, HasSubstr("Dynamic::SetScript Dynamic::CreateTrigger Trigger::SetTimeStamp "));
    EXPECT_THAT(allCalls, HasSubstr("LocalTagMember::SetLinearScaling LocalTagMember::AddElement "
                                    "LocalTagMember::AddMember LocalTag::AddMember Screen::AddLocalTag "));
    // The script modules go to the host before anything else is asked of the screen, as dynamics
    // and events refer to their scripts later. The resources come last, which is why a host
    // without a resource library still has all the rest.
    EXPECT_THAT(callsByClass["Screen"], testing::StartsWith("SetScriptModules "));
    EXPECT_THAT(callsByClass["Screen"], testing::EndsWith("GetScriptModule GetResourceLibrary "));
    // Script 2 of module 1 is the action of an event, and the read of that event is what marks it.
    EXPECT_EQ(screen->modules.at(1)->scripts.at(2)->usage, HmiScriptUsage::EventHandler);
    EXPECT_EQ(screen->modules.at(2)->scripts.at(1)->usage, 0U) << "it serves a dynamic";
}

// Lets each distinct call of the sample's read fail, one kind at a time and at every occurrence,
// and checks the result of the read. What stands in neither table must leave it at CF_SUCCESS.
TEST_F(ScreenReading, FailsOnlyForAPartAStorageOrTheResourceLibrary)
{
    // The values are what the read returns, not what the host answered: a host that says
    // CF_R_NOT_SUPPORTED to GetResourceLibrary makes the read end with CF_R_NOT_EXISTING.
    const std::map<std::string, CfResult> fatalCalls = {
        {"Property::GetTypeSpecifier", CF_R_FAILED},
        {"Property::GetMultiplicity", CF_R_FAILED},
        {"Property::GetPart", CF_R_FAILED},
        {"Property::CreatePart", CF_R_FAILED},
        {"Parts::CreatePart", CF_R_FAILED},
        {"Parts::CreatePartByTypeName", CF_R_FAILED},
        {"Screen::GetResourceLibrary", CF_R_NOT_EXISTING},
    };
    // The class belongs to the key because the same interface can matter in one place and not in
    // another: a Part that does not answer IHmiScreenObject ends the read, while an Item that does
    // not answer it costs that item's content and the read succeeds.
    const std::map<std::pair<std::string, CfUUID>, CfResult> fatalInterfaces = {
        {{"Screen", IHmiScreen2::IID}, CF_R_INVALID_ARGUMENTS},
        {{"Screen", IHmiLocalTagStorage::IID}, CF_R_INVALID_ARGUMENTS},
        {{"Screen", IHmiValueConverterStorage::IID}, CF_R_INVALID_ARGUMENTS},
        {{"Parts", IHmiScreenItemPartCollection::IID}, CF_R_FAILED},
        {{"Part", IHmiScreenItemPart::IID}, CF_R_FAILED},
        {{"Part", IHmiScreenObject::IID}, CF_R_FAILED},
    };
    // Generic, as the two tables have keys of different types. A key that is missing stands for a
    // call whose failure the read survives.
    const auto expected = [](const auto& fatal, const auto& key) {
        return fatal.contains(key) ? fatal.at(key) : CF_SUCCESS;
    };

    // Gathered before the first fault exists, so that the list is that of an undisturbed read.
    const std::vector<CallLog::Call> calls = CallsToReadTheSample();
    // The set drops repeats, so a call made for many items is tried once. It is the range
    // expression itself, and so lives until the loop ends.
    for (const auto& [className, operation, interfaceId] : std::set(calls.begin(), calls.end())) {
        const std::string name = className + "::" + operation;
        SCOPED_TRACE(testing::Message() << name << ' ' << std::hex << interfaceId.data1);
        if (operation == "QueryInterface") {
            // Restricted to the class, since other classes answer the same interface and would
            // fail along with it.
            const Fault fault(interfaceId, Fault::EVERY, className);
            EXPECT_EQ(Read(sampleFile), expected(fatalInterfaces, std::pair(className, interfaceId)));
            continue;
        }
        // With success, the host hands out nothing.
        for (const CfResult answer : {CF_R_NOT_SUPPORTED, CF_SUCCESS, CF_R_NO_MEMORY}) {
            // The three answers cover a plain refusal, a success that brings no object, and lack
            // of memory. Lack of memory ends the read with that very result whichever call gives
            // it. For the other two the table decides, so Property::GetPart that succeeds without
            // a part gives CF_R_FAILED just as a refusal does.
            const Fault fault(name, answer);
            EXPECT_EQ(Read(sampleFile), answer == CF_R_NO_MEMORY ? answer : expected(fatalCalls, name));
        }
    }
}

/// A call that fails costs only what it was to give the host, as if the host had taken it without a word, and
/// says so: the read goes on, and ends only where a part cannot be made.
TEST_F(ScreenReading, RecordsEachHostCallThatFailsAndGoesOnWithoutIt)
{
    // The calls that make a part. A part is the parent of others and of dynamics and events, and
    // the read gives up when it cannot have one.
    const std::set<std::string> endTheRead = {"Property::CreatePart", "Parts::CreatePart",
                                              "Parts::CreatePartByTypeName"};
    // The three functions read the sample, describe what the host then holds, and write that back
    // to a file. They share `screen`, which Read replaces, so the description and the write belong
    // to the latest read.
    const auto failed = FailEachCallOnce([&] { return Read(sampleFile); }, [&] { return Describe(*screen); },
                                         [&](Bytes& again) { return WriteScreen(*screen, again); });
    const auto calls =
        ExpectEachCostsOnlyWhatItGives(failed, [&](const std::string& call) { return endTheRead.contains(call); });
    // A part that cannot be made ends the read, and costs no more than one that the host makes nothing of.
    for (const FailedCall& one : failed)
        EXPECT_EQ(one.content, one.contentWithoutIt) << one.call;
    EXPECT_THAT(calls, testing::IsSupersetOf({"FunctionCall::AddValueParameter", "FunctionCall::AddCallParameter"}));
    // The loop above would pass on an empty list; this floor shows that faults did strike, and in
    // good number.
    EXPECT_GT(failed.size(), 80U);
}

/// An object that does not answer the interface through which the read gives it content costs what it was to take,
/// with a record that names the interface and where; but for those whose lack loses nothing.
TEST_F(ScreenReading, RecordsEachObjectThatLacksTheInterfaceOfItsKind)
{
    // Described before anything is hidden and kept as text, because the reads that follow replace
    // `screen`.
    ASSERT_OK(Read(sampleFile));
    const std::string whole = Describe(*screen);
    const auto hidden = HideEachInterfaceOnce([&] { return Read(sampleFile); }, [&] { return Describe(*screen); },
                                              [&](Bytes& again) { return WriteScreen(*screen, again); });
    ExpectEachLackRecorded(hidden, whole);
    // As above, a floor that keeps the test from passing when hardly any interface was hidden.
    EXPECT_GT(hidden.size(), 50U);
}

/// A getter that fails, or hands out nothing, costs what the read was to find with it, and a record names the getter
/// and that; the read ends only where it cannot place a part, or has no library for the resources.
TEST_F(ScreenReading, RecordsEachGetterThatGivesNothingAndLosesOnlyWhatItNames)
{
    ASSERT_OK(Read(sampleFile));
    const std::string whole = Describe(*screen);
    // Takes the same three functions as the tests of failing calls and hidden interfaces, but
    // strikes the calls by which the read asks the host for something.
    const auto failed = FailEachGetterOnce([&] { return Read(sampleFile); }, [&] { return Describe(*screen); },
                                           [&](Bytes& again) { return WriteScreen(*screen, again); });
    const auto calls = ExpectEachGetterCostsOnlyWhatItNames(failed, whole);
    EXPECT_THAT(calls, IsSupersetOf({"Screen::GetEvent", "Item::GetEvent", "Part::GetEvent", "Property::GetEvent",
                                     "Item::GetEventByName", "Property::GetEventByName", "Action::GetFunctionList",
                                     "Parameter::GetFunctionCall", "Screen::GetScriptModule", "ScriptModule::GetScript",
                                     "ValueConverter::GetMappingTable", "Screen::FindValueConverter",
                                     "SomProcessor::GetTypeProcessor", "Item::GetTypeId", "Item::GetPropertyValue"}));
    // The list above names 15 getters and need not be complete, but this count is exact. A read
    // that comes to use one more kind of getter, or one fewer, changes it, and the new getter then
    // wants a look at what it costs.
    EXPECT_EQ(calls.size(), 24U);
}

// Hides an interface from one object at a time, the first of the class to be asked for it, and
// looks for the record that names both the interface and the place.
TEST_F(ScreenReading, NamesTheInterfaceThatAnObjectLacksAndWhere)
{
    // The place is written from the file's ids, so a maintainer who changes the ids of the sample
    // has to change these records too.
    const auto lacking = [](const std::string& interface, const std::string& where) {
        return "The host's object does not answer " + interface + " (in " + where + ")";
    };
    const struct {
        CfUUID interfaceId;
        const char* className;
        std::string record;
    } cases[] = {
        {IHmiScreenObject::IID, "Item", lacking("IHmiScreenObject", "screen item 1")},
        {IHmiEvent2::IID, "Event", lacking("IHmiEvent2", "event 1018 of the screen")},
        {IHmiProperty2::IID, "Property", lacking("IHmiProperty2", "part 109")},
        {IHmiScriptModule2::IID, "ScriptModule", lacking("IHmiScriptModule2", "script module 1")},
        {IHmiValueConverterStorage::IID, "Screen", lacking("IHmiValueConverterStorage", "the screen")},
    };
    for (const auto& [interfaceId, className, record] : cases) {
        const Fault fault(interfaceId, 1, className);
        TraceLog log(2);
        // The result is not checked, as it differs by case: without IHmiValueConverterStorage on
        // the screen the read ends with CF_R_INVALID_ARGUMENTS, while an item without
        // IHmiScreenObject leaves it successful.
        Read(sampleFile);
        EXPECT_THAT(log.Take(), Contains(record)) << className;
    }
    // A success without an object is told apart from a failure. It gives exactly one record here:
    // the settings that the missing dynamic would have taken add none of their own.
    const Fault nothing("CreateDynamic", CF_SUCCESS, 1);
    TraceLog log(2);
    Read(sampleFile);
    EXPECT_THAT(log.Take(), ElementsAre("The host's IHmiProperty2::CreateDynamic succeeded but handed out nothing (in "
                                        "dynamic of type 1 of property 101 of the screen)"));
}

// Fails one chosen call and looks for a record with the interface, the operation, the result and
// the place. The places run from the innermost object outwards, as in "member 42 of member 41 of
// local tag 4".
TEST_F(ScreenReading, NamesTheCallThatFailedAndWhere)
{
    // Without a place the bracket is left out, which the case of GetResourceLibrary uses to put a
    // different ending after the result.
    const auto failure = [](const std::string& operation, const std::string& where) {
        const std::string record = "The host's " + operation + " failed: 0x80000000 (CF_R_FAILED)";
        return where.empty() ? record : record + " (in " + where + ")";
    };
    // `call` is an operation, with its class in front where the operation alone would not say
    // which object is meant, as AddMember of a tag and of a member. `nth` counts the matching
    // calls from 1: module 1 has two scripts, so the third AddScript is that of script 1 of module
    // 2.
    const struct {
        const char* call;
        unsigned nth;
        std::string record;
    } cases[] = {
        {"SetScriptModules", 1, failure("IHmiScreen2::SetScriptModules", "the screen")},
        {"AddScript", 3, failure("IHmiScriptModule2::AddScript", "script 1 of script module 2")},
        {"AddLocalTag", 3, failure("IHmiLocalTagStorage::AddLocalTag", "local tag 3")},
        {"LocalTagMember::AddMember", 1,
         failure("IHmiLocalStructureTagMember2::AddMember", "member 42 of member 41 of local tag 4")},
        {"AddValueConverter", 2, failure("IHmiValueConverterStorage::AddValueConverter", "value converter 2")},
        {"AddSimpleEntry", 1, failure("IHmiMappingTable2::AddSimpleEntry", "entry 0 of value converter 1")},
        {"CreateDynamic", 1,
         failure("IHmiProperty2::CreateDynamic", "dynamic of type 1 of property 101 of the screen")},
        {"SetEventSource", 1,
         failure("IHmiSystemEventTrigger2::SetEventSource", "dynamic of type 2 of property 205 of screen item 1")},
        {"Item::SetPropertyValue", 1, failure("IHmiScreenObject::SetPropertyValue", "property 2 of screen item 1")},
        {"Item::SetPropertyValueByName", 1,
         failure("IHmiScreenObject::SetPropertyValueByName", "property \"Speed\" of screen item 1")},
        {"Part::SetPropertyValueByName", 1,
         failure("IHmiScreenObject::SetPropertyValueByName", "property \"Diameter\" of part 107")},
        {"Parts::CreatePartByTypeName", 1, failure("IHmiScreenItemPartCollection::CreatePartByTypeName", "part 107")},
        {"SetFunctionToCall", 2,
         failure("IHmiFunctionCall2::SetFunctionToCall",
                 "parameter 1 of call 0 of function list 1 of event 1003 of screen item 1")},
        {"SetFont", 2, failure("IHmiFontResource::SetFont", "language 1033 of font resource 2")},
        {"Parameter::SetValue", 1,
         failure("IHmiValueParameter::SetValue",
                 "parameter 0 of call 0 of function list 1 of event 1003 of screen item 1")},
        {"AddCallParameter", 1,
         failure("IHmiFunctionCall2::AddCallParameter",
                 "parameter 1 of call 0 of function list 1 of event 1003 of screen item 1")},
        {"SetGraphic", 1, failure("IHmiGraphicResource::SetGraphic", "language 1031 of graphic resource 3")},
        {"LocalTag::AddElement", 1, failure("IHmiLocalArrayTag2::AddElement", "member 30 of local tag 3")},
        {"CreateScreenItem", 2, failure("IHmiScreen2::CreateScreenItem", "screen item 2")},
        {"PostProcessType", 1, failure("IHmiTypeProcessor::PostProcessType", "screen item 4")},
        {"GetResourceLibrary", 1,
         failure("IHmiScreen2::GetResourceLibrary", "") + ", and the read leaves out the resources"},
    };
    for (const auto& [call, nth, record] : cases) {
        const Fault fault(call, CF_R_FAILED, nth);
        TraceLog log(2);
        // The result is left aside, since some of these calls, such as CreatePartByTypeName and
        // GetResourceLibrary, end the read and others do not. The record must be there either way.
        Read(sampleFile);
        EXPECT_THAT(log.Take(), Contains(record)) << call;
    }
    // A host whose class of script modules fails loses that module alone.
    const Fault modules(IHmiScriptModule::IID, 2);
    TraceLog log(2);
    EXPECT_OK(Read(sampleFile));
    // The one record in this log: the scripts of module 2, and what refers to them, add none.
    EXPECT_THAT(log.Take(), ElementsAre("Cannot create CLSID_HmiScriptModule (in script module 2)"));
    EXPECT_THAT(screen->modules, ElementsAre(testing::Key(1)));
}

/// As the guide for hosts says.
TEST_F(ScreenReading, IntoAFilledScreenCreatesItsItemsAgainAndTakesThePlaceOfWhatGoesByIdOrKey)
{
    // Starts from a screen that already has all that the file holds, so that each change below
    // shows whether the read replaces, merges or leaves alone.
    screen = SampleScreen();
    // The file gives the screen a name but no height, so "Before" gives way to "Pump station" and
    // 1080 stays.
    screen->Set(properties::Name, L"Before").Set(properties::Height, 1080U);
    // Has no counterpart in the file. It is gone after the read, which leaves two modules, since
    // the modules are handed over as one collection and not one by one.
    screen->AddModule(3, L"Own");
    screen->localTags.at(1)->name = L"Own";
    // Used again after the read, so the reference rests on the read filling the resource that is
    // there and not putting another in its place.
    host::Resource& text = screen->resources->At(HmiResourceKind::Text, 1);
    // Language 1033 is in the file and gets its text back, while 1036 is not and keeps "Niveau":
    // the texts of a resource are merged by language.
    text.texts[1033] = L"Own";
    text.texts[1036] = L"Niveau";

    // Calls ReadScreen itself, because Read of the fixture would begin with a new and empty
    // screen.
    ASSERT_OK(ReadScreen(sampleFile, *screen));

    EXPECT_EQ(Describe(CCfVariant(screen->At(properties::Name).value)), Describe(CCfVariant(L"Pump station")));
    EXPECT_EQ(Describe(CCfVariant(screen->At(properties::Height).value)), Describe(CCfVariant(1080U)));
    EXPECT_THAT(screen->modules, testing::SizeIs(2));
    EXPECT_EQ(screen->localTags.at(1)->name, L"Level");
    EXPECT_THAT(text.texts, ElementsAre(testing::Pair(1031, L"F\u00FCllstand"), testing::Pair(1033, L"Level"),
                                        testing::Pair(1036, L"Niveau")));
    // Items are not matched by id but created once more, so the id 1 is there twice, and the write
    // below refuses the screen for it.
    EXPECT_EQ(screen->items.count(1), 2U);
    Bytes bytes;
    TraceLog log;
    EXPECT_EQ(WriteScreen(*screen, bytes), CF_R_FAILED);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("Two screen items or parts have the element id 1")));
}

// Hides a storage at a chosen query and checks three things: the result, the records of the failed
// step and of the driver, and how many items the host has by then.
TEST_F(ScreenReading, TracesWhyItEndsAndKeepsWhatItMade)
{
    const auto unsatisfied = [](const std::string& step, const std::string& condition) {
        return UnsatisfiedRecord("CRdfScreenToHmi::" + step, condition, CF_R_INVALID_ARGUMENTS);
    };
    const struct {
        CfUUID hidden;
        // Which query for the interface goes unanswered, counted from 1 over the whole read. The
        // case with 6 changes when the sample gets another item.
        unsigned nth;
        CfResult result;
        std::string record;
        // The items made by the time the read ends. It is 0 when the screen itself is not answered
        // at the start, and 4 once the read has come as far as the tags, converters or resources:
        // nothing made before is taken back.
        std::size_t items;
    } cases[] = {
        {IHmiScreen2::IID, 1, CF_R_INVALID_ARGUMENTS, unsatisfied("ProcessScreenItemParts", "nullptr != pScreen"), 0},
        {IHmiLocalTagStorage::IID, 1, CF_R_INVALID_ARGUMENTS,
         unsatisfied("ProcessLocalTags", "localTagStorage != nullptr"), 4},
        {IHmiValueConverterStorage::IID, 1, CF_R_INVALID_ARGUMENTS,
         unsatisfied("ProcessValueConverters", "ptrValueConverterStorage != nullptr"), 4},
        // Asked at the start, for each of the four items, and for the resources.
        {IHmiScreen2::IID, 6, CF_R_NOT_EXISTING, "Failed tp process resources", 4},
    };
    for (const auto& [hidden, nth, result, record, items] : cases) {
        const Fault fault(hidden, nth);
        TraceLog log;
        EXPECT_EQ(Read(sampleFile), result) << record;
        // The step gives the reason and the driver the result, so a log of a failed read holds
        // both.
        EXPECT_THAT(log.Take(), IsSupersetOf({record, FailureRecord(kDriver, result)}));
        EXPECT_EQ(screen->items.size(), items) << record;
    }
}

// A missing reader is noticed before the host is touched, a missing repository only when the items
// are due. The same screen serves both reads, so the first must leave it empty for the second to
// show what it made.
TEST_F(ScreenReading, NeedsAConfigReaderAtOnceAndATypeRepositoryAfterTheScripts)
{
    screen = Hmi::Make<Screen>();
    // Goes to the accessor directly, as Read of the fixture has no way to pass a null reader or
    // repository. The origin and version are handed out to locals that nobody looks at.
    const auto read = [&](IHmiConfigReader* pReader, IHmiTypeRepository* pRepository) {
        std::uint8_t origin = 0;
        std::uint32_t version = 0;
        // The blob is a temporary that lives until the call has returned, which is long enough as
        // the read is over by then.
        return Accessor()->ReadScreen(pReader, pRepository, screen.Get(), sampleFile.ToBlob().Get(), &origin, &version);
    };
    TraceLog log;

    EXPECT_EQ(read(nullptr, SampleTypes().Get()), CF_R_INVALID_POINTER);
    EXPECT_THAT(log.Take(), Contains(PreconditionRecord(kDriver, "nullptr != pConfigReader", CF_R_INVALID_POINTER)));
    // The check of the reader comes first, so not even the script modules have been set.
    EXPECT_THAT(screen->modules, IsEmpty());

    EXPECT_EQ(read(Hmi::Make<ConfigReader>().Get(), nullptr), CF_R_INVALID_ARGUMENTS);
    EXPECT_THAT(log.Take(), Contains(UnsatisfiedRecord("CRdfScreenToHmi::ProcessScreenItems",
                                                       "nullptr != pTypeRepository", CF_R_INVALID_ARGUMENTS)));
    // The modules come before the items, so both are there although the read failed.
    EXPECT_EQ(screen->modules.size(), 2U);
    EXPECT_THAT(screen->items, IsEmpty());
}

// Five things fail in one read, and the result must be the sample less those five. It shows that
// the losses do not add up to more, and that the read still succeeds.
TEST_F(ScreenReading, LosesOnlyWhatTheHostRefuses)
{
    // The first item to be created is the one with the id 1. Its parts, dynamics and events go
    // with it, so erasing that item is all that the expected screen needs.
    const Fault pump("CreateScreenItem", CF_R_FAILED, 1);
    const Fault history("CreateArrayTag");
    const Fault converter("CreateValueConverter", CF_R_FAILED, 2);
    const Fault fonts(IHmiFontResource::IID);
    // The third script to be added is script 1 of module 2, after the two of module 1. The module
    // itself stays, without scripts.
    const Fault caption("AddScript", CF_R_FAILED, 3);
    TraceLog log;

    ASSERT_OK(Read(sampleFile));

    const auto expected = SampleScreen();
    expected->items.erase(1);
    expected->localTags.erase(3);
    expected->valueConverters.erase(2);
    expected->resources->fonts.clear();
    expected->modules.at(2)->scripts.clear();
    EXPECT_EQ(Describe(*screen), Describe(*expected));
    // The second record comes from a step that finds its map empty and returns; the read counts
    // that as no failure.
    EXPECT_THAT(log.Take(), IsSupersetOf({"Could not create script! (in script 1 of script module 2)",
                                          "Precondition unsatisfied. Function: "
                                          "CRdfScreenToHmi::ResolveLegacySomRefProperties, Condition: 0 != "
                                          "m_mapLegacySomRefProperties.size(). Will return."}));
}

// Neither the type processor nor the script classes are to be had from the host, and the read goes
// on with one record for each.
TEST_F(ScreenReading, DoesWithoutTheHostsClasses)
{
    const Fault processors(IGfxSomProcessor::IID);
    const Fault scripts(IHmiScriptSupport::IID);
    TraceLog log(kUpToHandled);

    ASSERT_OK(Read(sampleFile));

    EXPECT_THAT(log.Take(), ElementsAre("Cannot create CLSID_GfxSomProcessor", RecordOfModulesLeftOut()));
    // The contained type reaches an item through the type processor, so item 4 is there but has
    // none.
    EXPECT_FALSE(ItemOf(4).containedType);
    EXPECT_THAT(screen->modules, IsEmpty());
    // The dynamic itself is made; what it lacks are the triggers, which are not created for a
    // script that cannot be found.
    const Dynamic& caption = *ItemOf(1).At(properties::Text).dynamics.at(0);
    EXPECT_THAT(caption.triggers, IsEmpty()) << "its script is missing";
}

// Follows four items through the type processor. Item 1 is prepared and finished, item 2 is a
// faceplate and is only prepared, item 3 names no type and so has nothing to finish, and item 4 is
// a circle and never gets there.
TEST_F(ScreenReading, FinishesContainersWhoseTypeWasPreparedExceptFaceplates)
{
    const Bytes contained = PropertyFields(properties::ContainedType, NameValue("Valve"));
    // Set to strike at the 99th call, which does not come: the fault is here to count the calls
    // and fails none.
    const Fault finish("PostProcessType", CF_R_FAILED, 99);
    TraceLog log(4);

    ASSERT_OK(Read(Stream(ItemCatalog({ItemFields(types::WidgetContainer, 1, {contained}),
                                       ItemFields(types::FaceplateContainer, 2, {contained}),
                                       ItemFields(types::WidgetContainer, 3), ItemFields(types::Circle, 4)}))));

    // One call for four items, that of item 1.
    EXPECT_EQ(finish.Matches(), 1U);
    EXPECT_EQ(Describe(CCfVariant(ItemOf(1).containedType)), Describe(CCfVariant(Named(L"Valve"))));
    // The subtype is the type of the container, 100002 for the widgets 1 and 3 and 100004 for the
    // faceplate 2. The third record has an empty type id, so item 3 was tried although it names no
    // type.
    EXPECT_THAT(log.Take(), ElementsAre("TypeProcessor->ProcessType typeID:Valve subtype:100002",
                                        "TypeProcessor->ProcessType typeID:Valve subtype:100004",
                                        "TypeProcessor->ProcessType typeID: subtype:100002"));
}

TEST_F(ScreenReading, SkipsAPartWithoutAPlaceButEndsAtOneThatCannotBeMade)
{
    // In order: part 10 hangs on an element 12 that does not exist, part 11 on the property 0,
    // part 13 has a proper place, part 14 is put on a width, which takes no parts, and part 15
    // would be fine. The first two are skipped, 14 ends the read, and 15 is never reached.
    const Bytes parts =
        Filled(0x120, 6,
               {PartFields(12, properties::Font, types::FontPart, 10), PartFields(1, 0, types::FontPart, 11),
                PartFields(1, properties::Thresholds, types::ThresholdPart, 13),
                PartFields(1, properties::Width, types::FontPart, 14),
                PartFields(1, properties::Thresholds, types::ThresholdPart, 15)});
    TraceLog log(kUpToHandled);

    EXPECT_EQ(Read(Stream(ItemCatalog({ItemFields(types::Gauge, 1)}) + parts)), CF_R_FAILED);

    // Part 13 alone. With part 15 there would be two, so this shows that the read stopped at 14
    // and kept what it had made.
    EXPECT_EQ(ItemOf(1).At(properties::Thresholds).parts.size(), 1U);
    std::vector<std::string> records = log.Take();
    // Compares the first eight records and ignores what may follow. A shorter log is filled up
    // with empty strings and so fails the comparison too.
    records.resize(8);
    EXPECT_THAT(records,
                ElementsAre("Could not obtain the property of the parent object of screen model part. Parent Id 12, "
                            "Parent Property 154",
                            "Error reading ScreenItemPart with elementId 10 of type 20034",
                            "The host's IHmiScreenObject::GetProperty found none, and the read leaves out part 11",
                            "Error reading ScreenItemPart with elementId 11 of type 20034",
                            "The host's IHmiProperty2::GetTypeSpecifier gave 0, and the read leaves out part 14",
                            "Could not obtain parent object of screen model part. Parent Id 1, Parent Property 4",
                            "Error reading ScreenItemPart with elementId 14 of type 20034",
                            FailureRecord(kDriver, CF_R_FAILED)));
}

/// A blob may hold a part before the part that it hangs on; the parts of a loop have no place at all.
TEST_F(ScreenReading, BuildsAPartAfterItsParentWhereverTheBlobHoldsIt)
{
    // Part 13 hangs on 12, 12 on 11 and 11 on item 1, and the blob holds them in just the wrong
    // order. Parts 20 and 21 hang on each other, 22 on itself, 23 on the loop, and 24 on an
    // element 99 that is nowhere.
    const Bytes parts = Filled(
        0x120, 6,
        {PartFields(12, properties::Font, types::FontPart, 13), PartFields(11, properties::Label, types::TextPart, 12),
         PartFields(21, properties::Font, types::FontPart, 20),
         PartFields(1, properties::CurvedScale, types::CurvedScalePart, 11),
         PartFields(20, properties::Font, types::FontPart, 21), PartFields(22, properties::Font, types::FontPart, 22),
         PartFields(20, properties::Font, types::FontPart, 23), PartFields(99, properties::Font, types::FontPart, 24)});
    TraceLog log;

    // Succeeds despite the five parts without a place: each costs itself and a record, not the
    // read.
    ASSERT_OK(Read(Stream(ItemCatalog({ItemFields(types::Gauge, 1)}) + parts)));

    // SetPart gives back the part that it makes, so the chain nests: part 12 lies in part 11 and
    // part 13 in part 12.
    const auto expected = Hmi::Make<Screen>(SampleTypes());
    expected->AddItem(types::Gauge, 1)
        .At(properties::CurvedScale)
        .SetPart(11)
        .At(properties::Label)
        .SetPart(12)
        .At(properties::Font)
        .SetPart(13);
    EXPECT_EQ(Describe(*screen), Describe(*expected));
    // The read of the blob drops the parts of loops, and what hangs on them.
    const auto loop = [](std::uint32_t part, std::uint32_t parent) {
        return "HmiGfx::CScreenCatalog::OnDataItem: Dropped a screen item part of type 20034 whose element id " +
               std::to_string(part) + " hangs on " + std::to_string(parent) +
               ", and the chain of its parent items comes back to it";
    };
    const std::string onLoop = "HmiGfx::CScreenCatalog::OnDataItem: Dropped a screen item part that names the "
                               "element id 20, whose element the read dropped";
    const std::string missing = "Could not obtain the property of the parent object of screen model part. Parent Id "
                                "99, Parent Property 154";
    // Three records for the parts on loops, one for part 23, whose parent 20 was dropped, and one
    // for part 24, whose parent the host does not have.
    EXPECT_THAT(log.Take(), IsSupersetOf({loop(20, 21), loop(21, 20), loop(22, 22), onLoop, missing}));
}

/// What a read brings in any order is written in the order that the next read needs.
TEST_F(ScreenReading, WritesWhatItReadBeforeItsParentAfterIt)
{
    // Children before parents, 13, 12 and then 11, as in the test above but without loops.
    const Bytes file = Stream(ItemCatalog({ItemFields(types::Gauge, 1)}) +
                              Filled(0x120, 6,
                                     {PartFields(12, properties::Font, types::FontPart, 13),
                                      PartFields(11, properties::Label, types::TextPart, 12),
                                      PartFields(1, properties::CurvedScale, types::CurvedScalePart, 11)}));

    // Reads the file, writes it and reads it again, and the parts then stand with the parent
    // first.
    EXPECT_THAT(PartIds(test::ReadScreen(Write(test::ReadScreen(file)))), ElementsAre(11, 12, 13));
}

/// By the first name of its id, as the object model's look-up finds it. Properties without a name that stand out of
/// the order of their ids are taken as well.
TEST_F(ScreenReading, FindsAFaceplatesPropertyByTheNameThatItsValueHad)
{
    // Id 10000 has two values with different names, "Speed" first. Id 10001 has a name but no
    // value, and so sets nothing. Id 9999 has a name as well but lies below the ids that are
    // looked up by name. The height stands before the width, out of the order of the ids.
    const std::vector<Bytes> values = {PropertyFields(kFaceplateProperty, NumberValue(1), "Speed"),
                                       PropertyFields(kFaceplateProperty, NumberValue(3), "Load"),
                                       PropertyFields(kFaceplateProperty + 1, U8(0), "Empty"),
                                       PropertyFields(kFaceplateProperty - 1, NumberValue(2), "Ordinary"),
                                       PropertyFields(properties::Height, NumberValue(5)),
                                       PropertyFields(properties::Width, NumberValue(4))};
    const Bytes link = U8(HmiDynamicType::PropertyLink) + U32(0) + U32(0) + OptionalName({});
    // None of the dynamics but the fourth brings a name. On item 1, id 10000 becomes "Speed",
    // while 10001 and 9999 stay ids; "Own" is taken as it stands, before any look-up. The fifth
    // belongs to the screen, and the last to an element 7 that does not exist, so it is lost.
    const Bytes dynamics =
        Filled(0x113, 8,
               {DynamicFields(1, kFaceplateProperty, {}, link), DynamicFields(1, kFaceplateProperty + 1, {}, link),
                DynamicFields(1, kFaceplateProperty - 1, {}, link), DynamicFields(1, kFaceplateProperty, "Own", link),
                DynamicFields(0, kFaceplateProperty, {}, link), DynamicFields(7, kFaceplateProperty, {}, link)});

    ASSERT_OK(Read(Stream(ItemCatalog({ItemFields(types::Screen, 0, values), ItemFields(types::Circle, 1, values)}) +
                          dynamics + EventCatalog({ScriptEvent(1, kFaceplateProperty)}))));

    const auto expected = Hmi::Make<Screen>();
    // The values as both the screen and the item are to have them. "Empty" is missing on purpose.
    const auto setValues = [](Element& element) -> Element& {
        return element.Set(L"Speed", 1U)
            .Set(L"Load", 3U)
            .Set(L"Ordinary", 2U)
            .Set(properties::Height, 5U)
            .Set(properties::Width, 4U);
    };
    // The screen has a value named "Speed" under the same id, yet its dynamic goes by the id: the
    // look-up of names serves items, not the screen.
    setValues(*expected).At(kFaceplateProperty).AddDynamic(HmiDynamicType::PropertyLink);
    Element& item = setValues(expected->AddItem(types::Circle, 1));
    for (const Key& key : {Key(L"Speed"), Key(kFaceplateProperty + 1), Key(kFaceplateProperty - 1), Key(L"Own")})
        item.At(key).AddDynamic(HmiDynamicType::PropertyLink);
    // The event on the id 10000 goes the way of the dynamic and lands on "Speed".
    Append(item.At(L"Speed").On(events::Tapped).actions, HmiActionType::Script);
    EXPECT_EQ(Describe(*screen), Describe(*expected));
}

/// Of the values that the host would set twice, by one name or by one id without a name, the first alone is set,
/// wherever the second stands: before or after a name, in the order of the ids or out of it, next to the first or
/// far from it. A name and an id apart are two properties, even when the named one has the id and the one without a
/// name comes after it, out of the order of the ids.
TEST_F(ScreenReading, SetsTheFirstValueOfEachPropertyIdAndName)
{
    // Thirteen values, of which eight are set. The second 5 (value 4), the second unnamed 10000
    // (value 9) and the second 6 (value 12) fall to their ids. The second "Speed" (value 6) and
    // the second "Flow" (value 11) fall to their names, although their ids differ from the first.
    // The unnamed 10000 with the value 8 is set beside "Speed", which has the same id.
    const std::vector<Bytes> values = {PropertyFields(5, NumberValue(1)),
                                       PropertyFields(7, NumberValue(2)),
                                       PropertyFields(kFaceplateProperty + 5, NumberValue(13)),
                                       PropertyFields(kFaceplateProperty, NumberValue(3), "Speed"),
                                       PropertyFields(5, NumberValue(4)),
                                       PropertyFields(6, NumberValue(5)),
                                       PropertyFields(kFaceplateProperty + 1, NumberValue(6), "Speed"),
                                       PropertyFields(9, NumberValue(7)),
                                       PropertyFields(kFaceplateProperty, NumberValue(8)),
                                       PropertyFields(kFaceplateProperty, NumberValue(9)),
                                       PropertyFields(kFaceplateProperty + 2, NumberValue(10), "Flow"),
                                       PropertyFields(kFaceplateProperty + 3, NumberValue(11), "Flow"),
                                       PropertyFields(6, NumberValue(12))};

    ASSERT_OK(Read(Stream(ItemCatalog({ItemFields(types::Circle, 1, values)}))));

    const auto expected = Hmi::Make<Screen>();
    // The order is that of the first values in the file, and each number is the value that came
    // first.
    expected->AddItem(types::Circle, 1)
        .Set(5, 1U)
        .Set(7, 2U)
        .Set(kFaceplateProperty + 5, 13U)
        .Set(L"Speed", 3U)
        .Set(6, 5U)
        .Set(9, 7U)
        .Set(kFaceplateProperty, 8U)
        .Set(L"Flow", 10U);
    EXPECT_EQ(Describe(*screen), Describe(*expected));
}

// The host finds no property here, so an event on a property has to go to the item itself. Of the
// four events in the file two are made.
TEST_F(ScreenReading, AnEventGoesByItsNameAndToTheObjectWhenThePropertyIsMissing)
{
    const Fault noProperty("GetProperty", CF_R_NOT_EXISTING);

    // In order: an event on the width, one that goes by a name the type knows, one with a name it
    // does not know, and one on an element 2 that does not exist.
    ASSERT_OK(Read(Stream(ItemCatalog({ItemFields(types::Circle, 1)}) +
                          EventCatalog({ScriptEvent(1, properties::Width), ScriptEvent(1, 0, "Tripped"),
                                        ScriptEvent(1, 0, "Unknown"), ScriptEvent(2, 0)}))));

    // One action, from the event on the width. All four events have the id of Tapped, so an
    // unknown name that fell back to the id would make it more.
    EXPECT_EQ(ItemOf(1).On(events::Tapped).actions.size(), 1U);
    EXPECT_EQ(ItemOf(1).On(L"Tripped").actions.size(), 1U);
}

TEST_F(ScreenReading, LeavesOutAnEventThatTheHostsTypeDoesNotKnowAndSaysSo)
{
    // Id and name are both foreign to a circle, and the action is a function list, so the event
    // would have had content to lose.
    const Bytes pressed =
        U32(1) + U32(0) + OptionalName({}) + U32(10001) + Text("Pressed") + U8(HmiActionType::FunctionList) + Id(1);
    TraceLog log(2);

    ASSERT_OK(Read(Stream(ItemCatalog({ItemFields(types::Circle, 1)}) + EventCatalog({pressed}))));

    // Searched by name, but the record gives the id, since places are written with the event's id.
    EXPECT_THAT(log.Take(), ElementsAre("The host's IHmiScreenObject::GetEventByName found none, and the read leaves "
                                        "out event 10001 (in screen item 1)"));
    EXPECT_THAT(ItemOf(1).events, IsEmpty());
}

// Covers a resource list with a converter, a flashing dynamic with the condition 2 and an alarm
// trigger, which the sample does not bring to the host.
TEST_F(ScreenReading, MakesTheDynamicsThatAHostScreenIsNeverWrittenWith)
{
    const Bytes resourceList = U8(HmiDynamicType::ResourceList) + Id(30, 2) + U8(0);
    // A value, an empty alternate value, then the condition 2. The flag must stay 0, as the last
    // expectations show: the condition reaches the host as the enumeration alone.
    const Bytes onViolation = U8(HmiDynamicType::Flashing) + NumberValue(1) + U8(0) + U8(2) + U8(1);
    const Bytes alarm = U32(10) + U8(HmiTriggerType::Alarm) + U32(9) + Text("") + U32(1033) + Text("") + List({});
    const Bytes script = U8(HmiDynamicType::Script) + List({alarm}) + Id(1, 2);
    // Module 1 with the script 2 that the dynamic refers to, and a single referenced library whose
    // value is empty.
    const Bytes module =
        U32(1) + Text("") + U8(1) + Text("") + List({U32(2) + Text("f") + U8(1) + Text("") + List({})}) + List({U8(0)});
    // An entry of the kind 0, neither simple nor range. The converter is made with its table, and
    // the entry is passed over.
    const Bytes bareEntry = U32(6) + U8(0) + U8(0);
    const Bytes converter = U32(5) + U8(HmiConditionType::Discrete) + U8(0) + List({bareEntry});

    ASSERT_OK(Read(Stream(ItemCatalog({ItemFields(types::Circle, 1)}) + Filled(0x115, 1, {module}) +
                          Filled(0x125, 1, {converter}) +
                          Filled(0x113, 8,
                                 {DynamicFields(1, properties::Text, {}, resourceList, Id(5)),
                                  DynamicFields(1, properties::Text, {}, onViolation),
                                  DynamicFields(1, properties::Text, {}, script)}))));

    const Sequence<Dynamic>& dynamics = ItemOf(1).At(properties::Text).dynamics;
    ASSERT_EQ(dynamics.size(), 3U);
    // The list goes to its own reference and the tag stays at zeros, so the two are not mixed up.
    EXPECT_EQ(Describe(CCfVariant(dynamics[0]->resourceList)), "{0 30 2 0 0 0}/52");
    EXPECT_EQ(Describe(CCfVariant(dynamics[0]->tag)), "{0 0 0 0 0 0}/52");
    // The very object that the screen keeps under the id 5, not a copy of it.
    EXPECT_EQ(dynamics[0]->valueConverter, screen->valueConverters.at(5));
    EXPECT_THAT(dynamics[0]->valueConverter->table->entries, IsEmpty());
    EXPECT_EQ(dynamics[1]->flashingCondition, 2U);
    EXPECT_EQ(dynamics[1]->flashingConditionFlag, 0U);
    EXPECT_EQ(dynamics[2]->triggers.at(0)->type, HmiTriggerType::Alarm);
    EXPECT_TRUE(screen->modules.at(1)->libraries.at(0).IsEmpty());
}

/// A read gives the host no action, dynamic or trigger of a kind that the write of a screen refuses, so that what it
/// makes is written back; it says what it leaves out.
TEST_F(ScreenReading, LeavesOutWhatAWriteRefusesAndSaysSo)
{
    // An event of item 1 with one action of the given type. All of them are the same event, so
    // their actions gather in one place.
    const auto event = [](std::uint8_t type) {
        return U32(1) + U32(0) + OptionalName({}) + U32(events::Tapped) + Text("") + U8(type) + Id(1, 2);
    };
    const auto trigger = [](std::uint8_t type) { return U32(10) + U8(type) + U32(9) + Text(""); };
    const Bytes link = U8(HmiDynamicType::PropertyLink) + U32(0) + U32(0) + OptionalName({});
    // Three triggers, none of a kind that a write takes. The dynamic with its script stays and
    // ends up without triggers.
    const Bytes script = U8(HmiDynamicType::Script) + List({trigger(0), trigger(7), trigger(255)}) + Id(1, 2);
    const Bytes module =
        U32(1) + Text("") + U8(1) + Text("") + List({U32(2) + Text("f") + U8(1) + Text("") + List({})}) + List({});
    std::vector<Bytes> dynamics = {DynamicFields(1, properties::Text, {}, script)};
    // These have a type and no settings. The valid link is added after them, so it also shows that
    // an unknown type does not end the read of those that follow.
    for (const std::uint8_t type : {0, 5, 7, 255})
        dynamics.push_back(DynamicFields(1, properties::Width, {}, U8(type)));
    dynamics.push_back(DynamicFields(1, properties::Width, {}, link));
    const Bytes simple = U32(6) + U8(1) + U8(0) + U8(0);
    const Bytes range = U32(6) + U8(2) + U8(0) + U8(1) + U8(0) + U8(0);
    // Each converter gets the entry that does not fit its condition first and the fitting one
    // second. The one left out is thus entry 0 both times, and the other must still arrive.
    const Bytes converters[] = {U32(5) + U8(HmiConditionType::Discrete) + U8(0) + List({range, simple}),
                                U32(6) + U8(HmiConditionType::Range) + U8(0) + List({simple, range})};
    TraceLog log(2);

    // Of the five events the third alone, with the type 1, has an action that is kept.
    ASSERT_OK(Read(Stream(ItemCatalog({ItemFields(types::Circle, 1)}) + Filled(0x115, 1, {module}) +
                          Filled(0x125, 1, {converters[0], converters[1]}) + Filled(0x113, 8, dynamics) +
                          EventCatalog({event(0), event(3), event(1), event(129), event(255)}))));

    const auto leftOut = [](const std::string& what, unsigned type, const std::string& where) {
        return "The read leaves out " + what + " of the unknown type " + std::to_string(type) +
               ", which a write refuses (in " + where + ")";
    };
    const std::string trigger2 =
        "dynamic of type 2 of property " + std::to_string(properties::Text) + " of screen item 1";
    const std::string width = "property " + std::to_string(properties::Width) + " of screen item 1";
    const std::string tapped = "event 1003 of screen item 1";
    const auto entry = [](const std::string& kind, unsigned conditionType, const std::string& converter) {
        return "The read leaves out a " + kind + " entry of a table of the condition type " +
               std::to_string(conditionType) + ", which a write refuses (in entry 0 of value converter " + converter +
               ")";
    };
    // In the order in which the read works: converters, then dynamics, then events. Within a step
    // the records follow the file, so triggers come before the dynamics of the width.
    EXPECT_THAT(log.Take(),
                ElementsAre(entry("range", 2, "5"), entry("simple", 1, "6"), leftOut("a trigger", 0, trigger2),
                            leftOut("a trigger", 7, trigger2), leftOut("a trigger", 255, trigger2),
                            leftOut("a dynamic", 0, width), leftOut("a dynamic", 5, width),
                            leftOut("a dynamic", 7, width), leftOut("a dynamic", 255, width),
                            leftOut("an action", 0, tapped), leftOut("an action", 3, tapped),
                            leftOut("an action", 129, tapped), leftOut("an action", 255, tapped)));
    EXPECT_THAT(ItemOf(1).At(properties::Text).dynamics.at(0)->triggers, IsEmpty());
    EXPECT_EQ(ItemOf(1).At(properties::Width).dynamics.size(), 1U);
    EXPECT_EQ(ItemOf(1).On(events::Tapped).actions.size(), 1U);
    EXPECT_EQ(screen->valueConverters.at(5)->table->entries.size(), 1U);
    EXPECT_EQ(screen->valueConverters.at(6)->table->entries.size(), 1U);
    Bytes written;
    // The point of leaving things out: what the host now holds can be written without a refusal.
    EXPECT_OK(WriteScreen(*screen, written));
}

/// As a write refuses them, with a record of each; a member of such a kind holds no id.
TEST_F(ScreenReading, LeavesOutTagsAndMembersOfOtherKinds)
{
    // The fields that the kinds of tags have in common; what a kind has beyond them is added
    // behind, as the member list of the structure.
    const auto tag = [](std::uint8_t type, std::uint32_t id) {
        return U32(12) + U8(type) + U32(id) + Text("") + U8(4) + U8(0);
    };
    // Ends after its kind and has no id. That is why its record can name no member but just the
    // local tag 3.
    const Bytes bareMember = U32(5) + U8(4);
    const Bytes simpleMember = U32(5) + U8(0) + U32(7) + Text("") + U8(4) + U8(0);
    // Kinds 4 and 9 are unknown and stand before the structure, which must still be read, with its
    // member 7 behind the bare one.
    const Bytes tags = List({tag(4, 1) + Id(1), tag(9, 2), tag(1, 3) + List({bareMember, simpleMember})});
    TraceLog log(2);

    ASSERT_OK(Read(Stream(Filled(0x150, 1, {tags}))));

    const auto expected = Hmi::Make<Screen>();
    expected->AddTag(HmiLocalTagKind::Structure, 3, L"", 4).Add(HmiLocalTagKind::Simple, 7, L"", 4);
    EXPECT_EQ(Describe(*screen), Describe(*expected));
    EXPECT_THAT(
        log.Take(),
        ElementsAre("The read leaves out a local tag of the unknown type 4, which a write refuses (in local tag 1)",
                    "The read leaves out a local tag of the unknown type 9, which a write refuses (in local tag 2)",
                    "The read leaves out a member of the unknown type 4, which a write refuses (in local tag 3)"));
}

/// The host takes only bytes as a graphic; the read says what it cannot give.
TEST_F(ScreenReading, AGraphicThatNamesAFileGetsAnEntryButNoData)
{
    // The format is 3 for all four, so that it can be told whether an entry was made even where no
    // data came.
    const auto graphic = [](std::uint32_t id, const Bytes& value) { return U32(id) + U32(3) + U64(0) + value; };
    TraceLog log(2);

    // One graphic for each kind of value: a file name, a number, bytes, and none. The language
    // 1033 is the instance id of the catalog, not a field of the graphics.
    ASSERT_OK(Read(Stream(Filled(517, 1,
                                 {graphic(1, U8(14) + Text("pump.png")), graphic(2, NumberValue(5)),
                                  graphic(3, U8(21) + Text("\x01\x02")), graphic(4, U8(0))},
                                 1033))));

    // The resource 1 exists but has no graphic for the language, whereas resource 2 below has one
    // with its format and empty data.
    EXPECT_THAT(screen->resources->graphics.at(1)->graphics, IsEmpty());
    const Resource::Graphic& other = screen->resources->graphics.at(2)->graphics.at(1033);
    EXPECT_EQ(other.format, 3U);
    EXPECT_TRUE(other.data.IsEmpty());
    // Two records for four graphics. Bytes are what the host takes, and a graphic without a value
    // has nothing to lose, so neither is worth a record.
    EXPECT_THAT(log.Take(), ElementsAre("A graphic that names the file \"pump.png\" is not embedded, and the host "
                                        "gets none (in language 1033 of graphic resource 1)",
                                        "A graphic that holds a value of kind 8, not bytes, reaches the host empty (in "
                                        "language 1033 of graphic resource 2)"));
}

/// A text of the blob that is not well-formed UTF-8 reaches the host empty, and a record says which and where; the read
/// goes on with the rest.
TEST_F(ScreenReading, SaysWhereATextOrValueReachesTheHostEmpty)
{
    // The byte 0xFF occurs nowhere in UTF-8. The Q behind it is no hexadecimal digit and so ends
    // the escape; a letter from A to F would be drawn into it.
    const std::string bad = "Q\xFFQ";
    const std::string text = "A text of 3 bytes that is not well-formed UTF-8 reaches the host empty";
    const Bytes module = U32(1) + Text("") + U8(1) + Text("") +
                         List({U32(2) + Text("f") + U8(1) + Text(bad) + List({})}) + List({U8(0)});
    // One bad text in each place where a file can hold one. A name value differs: it fails when
    // turned into a value for the host, so its record gives the kind 27 and not the length of the
    // text.
    const struct {
        const char* what;
        Bytes content;
        std::string record;
    } cases[] = {
        {"property name",
         ItemCatalog({ItemFields(types::Circle, 1, {PropertyFields(properties::Text, NumberValue(5), bad)})}),
         text + " (in property 205 of screen item 1)"},
        {"string value",
         ItemCatalog({ItemFields(types::Circle, 1, {PropertyFields(properties::Text, U8(14) + Text(bad))})}),
         text + " (in property 205 of screen item 1)"},
        {"name value", ItemCatalog({ItemFields(types::Circle, 1, {PropertyFields(properties::Text, NameValue(bad))})}),
         "A value of kind 27 that the host cannot take reaches it empty (in property 205 of screen item 1)"},
        {"part's property name",
         ItemCatalog({ItemFields(types::Gauge, 1)}) +
             Filled(
                 0x120, 6,
                 {U32(1) + U32(properties::CurvedScale) + OptionalName(bad) + ItemFields(types::CurvedScalePart, 10)}),
         text + " (in part 10)"},
        {"script code", ItemCatalog({ItemFields(types::Circle, 1)}) + Filled(0x115, 1, {module}),
         text + " (in script 2 of script module 1)"},
        {"text resource",
         ItemCatalog({ItemFields(types::Circle, 1)}) + Filled(513, 1, {U32(9) + U32(1) + Text(bad)}, 1033),
         text + " (in language 1033 of text resource 9)"},
    };
    for (const auto& [what, content, record] : cases) {
        TraceLog log(2);
        // Each content holds an item 1, and a single record is allowed, so neither the bad text
        // nor anything near it may cause a second loss.
        ASSERT_OK(Read(Stream(content))) << what;
        EXPECT_THAT(log.Take(), ElementsAre(record)) << what;
        EXPECT_NE(screen->FindItem(1), nullptr) << what;
    }
}

} // namespace
} // namespace test::reading
