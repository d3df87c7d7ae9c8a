/*
 * Checks the writes of screens, styles and faceplate types from host objects to bytes, with
 * objects that the format cannot carry and with host calls that fail. `Refusal` pairs a write with
 * the record it has to leave; `Sample` pairs one with its read and the getters it needs. The fault
 * tests write a sample under a `CallLog` to learn its calls, then write again with a `Fault` on
 * them. A failed write must leave the buffer as it was; the bytes of a successful one are compared
 * with those of another write or read back.
 */
#include "tests/support/hostdescription.h"
#include "tests/support/hostfiles.h"
#include "tests/support/hostsamples.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

// A host write carries what it is given or fails: no number cut to its field, nothing that the host holds left
// out while the write succeeds, and no two different function lists under one id.

namespace test {
namespace {

using namespace host;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a record of a refused screen begins with, but for one of a function list.
const std::string kScreen = "CHmiScreenToRdf::GetRdfScreen: ";

/// A host object with something that a write cannot carry, and the record of the write's refusal.
struct Refusal {
    // The record in full, place included: the test looks for an equal one in the log, not for one
    // that contains this text.
    std::string record;
    // Makes the host object, writes it and gives the result of the write. The object is made
    // within the call and not when the table of refusals is filled, so the `Classes` and the
    // `Fault` of the test are in place by then.
    std::function<CfResult(Bytes&)> write;
    /// Hidden during the write, on every object.
    std::optional<CfUUID> lacking{};
};

// Takes the record as it stands, and callers add `kScreen` themselves, because the record of two
// different function lists comes without that beginning.
Refusal OnScreen(const std::string& record, std::function<void(Screen&)> change,
                 std::optional<CfUUID> lacking = std::nullopt)
{
    // Captured by value: the write is run long after this function has returned and its parameter
    // is gone.
    const auto write = [change](Bytes& bytes) {
        const auto screen = Hmi::Make<Screen>(SampleTypes());
        change(*screen);
        return WriteScreen(*screen, bytes);
    };
    return {record, write, lacking};
}

/// The same as the content of a faceplate type.
Refusal OnFaceplate(const std::string& record, std::function<void(Screen&)> change)
{
    // The type is the plain sample and only the screen is changed, so the refusal has to come from
    // the content.
    const auto write = [change](Bytes& bytes) {
        const auto screen = Hmi::Make<Screen>(SampleTypes());
        change(*screen);
        return WriteFaceplateType(*SampleFaceplateType(), *screen, bytes);
    };
    return {record, write};
}

// Puts the beginning of the record in front itself, unlike `OnScreen`. The change is made to the
// sample style and not to an empty one, so positions in a record count what the sample holds: a
// template appended to its two is rendering template 2, while one that replaces them all is
// rendering template 0.
Refusal OnStyle(const std::string& record, std::function<void(Style&)> change)
{
    const auto write = [change](Bytes& bytes) {
        const auto style = SampleStyle();
        change(*style);
        return WriteStyle(*style, bytes);
    };
    return {"CHmiStyleToRdf::GetRdfStyle: " + record, write};
}

// The fixed item and property are why the records of these cases end in "property 4 of screen item
// 7".
Dynamic& DynamicOf(Screen& screen, std::uint32_t type)
{
    return screen.AddItem(types::Circle, 7).At(properties::Width).AddDynamic(type);
}

// The list hangs on the Tapped event of a circle, which the records call event 1003; the caller
// chooses the item and the list id, so that two items can hold lists of one id.
FunctionList& ListOf(Screen& screen, std::uint32_t item, std::uint32_t listId, std::wstring name)
{
    return screen.AddItem(types::Circle, item).On(events::Tapped).AddFunctionList(listId, std::move(name));
}

/// A list of an action that the host has made through `CreateAction`, and so has not numbered.
FunctionList& UnnumberedListOf(Screen& screen, std::uint32_t item)
{
    // The id of such a list stays 0, and 0 is compared like every other id: two unnumbered lists
    // that differ are refused, and two that are equal are written.
    Event& event = screen.AddItem(types::Circle, item).On(events::Tapped);
    Ptr<HmiGfx::IHmiEventAction> action;
    Require(event.CreateAction(HmiActionType::FunctionList, action.Put()));
    // `CreateAction` hands out an interface, while the tests fill the object behind it. The new
    // action is the last of the event, so the list is reached from there.
    return *event.actions.back()->functionList;
}

// References made here differ in the element alone, which is enough to make two calls, and with
// them two lists, different.
constexpr tagCFREF Function(std::uint32_t element)
{
    return {1, 50, element, 0, 0, 0};
}

/// Two lists of the id 5 that differ in what `change` does to the second; "Start" calls f(1, g(2)), then h().
Refusal TwoListsWhere(std::function<void(FunctionList&)> change)
{
    // The changes reach into the filled list by position. calls[0] is f, with the value 1 as
    // parameter 0 and the call of g as parameter 1; calls[1] is h, whose return value goes to the
    // tag "Result". A change to this order has to be followed in `Nested` and in the table of
    // refusals.
    const auto fill = [](FunctionList& list) {
        FunctionCall& outer = list.AddCall(Function(1)).Pass(1);
        outer.PassCall(Function(2)).Pass(2);
        list.AddCall(Function(3)).returnValueTag = Named(L"Result");
    };
    // The list of item 1 is met first and stands; the record names the place of the second, on
    // item 3.
    return OnScreen("Two different function lists have the id 5 (in function list 5 of event 1003 of screen item 3)",
                    [=](Screen& s) {
                        fill(ListOf(s, 1, 5, L"Start"));
                        // Filled like the first before the change is made, so that the change is
                        // the one difference between the two. Without it the lists would be equal
                        // copies, which a write accepts.
                        FunctionList& second = ListOf(s, 3, 5, L"Start");
                        fill(second);
                        change(second);
                    });
}

/// Two lists of the id 5 whose one call passes `first` in one and `second` in the other.
Refusal TwoListsPassing(const CCfVariant& first, const CCfVariant& second)
{
    // The lists agree in id, name, function and number of parameters, so a comparison that stopped
    // at the shape of a value would take them for copies.
    return OnScreen("Two different function lists have the id 5 (in function list 5 of event 1003 of screen item 3)",
                    [=](Screen& s) {
                        ListOf(s, 1, 5, L"Start").AddCall(Function(1)).Pass(first);
                        ListOf(s, 3, 5, L"Start").AddCall(Function(1)).Pass(second);
                    });
}

// The array gets its size at the start and its elements by index, from 0 up. Two arrays of the
// same length thus differ in their elements alone, as {1, 2} and {1, 3} do.
CCfVariant Numbers(std::initializer_list<std::int32_t> numbers)
{
    CCfSafeArray array(CF_VT_I32, static_cast<std::uint32_t>(numbers.size()));
    std::uint32_t index = 0;
    for (const std::int32_t number : numbers)
        Require(array.PutElement(index++, CCfVariant(number)));
    return CCfVariant(std::move(array));
}

// The call of g in a list that `TwoListsWhere` has filled. It follows the positions without a
// check, so it does not fit a list whose first call has fewer than two parameters, or a value as
// its second.
FunctionCall& Nested(FunctionList& list)
{
    return *list.calls[0]->parameters[1]->call;
}

// Each refusal has to show three things at once: the write fails, the buffer keeps what it held,
// and the log has the record with the place of the trouble, told from the inside out. To add a
// case, add an entry to the table; the loop needs no change.
TEST(HostWrite, FailsOnWhatItCannotCarryLeavesTheBlobAndSaysWhere)
{
    using namespace HmiLocalTagKind;
    // The numbers lie just past 8 bits, where a cut would pass unseen: 0x102 would become 2, 0x101
    // would become 1 and 0x100 would become 0, each of which looks like an ordinary small value.
    // 0x1A5 would become 0xA5.
    const Refusal refusals[] = {
        // A number beyond its field
        OnScreen(kScreen +
                     "The direction 0x102 does not fit in 8 bits (in dynamic of type 1 of property 4 of screen item 7)",
                 [](Screen& s) { s.AddItem(types::Circle, 7).At(properties::Width).BindTo(L"A").direction = 0x102; }),
        OnScreen(
            kScreen +
                "The flashing rate 0x101 does not fit in 8 bits (in dynamic of type 6 of property 4 of screen item 7)",
            [](Screen& s) { DynamicOf(s, HmiDynamicType::Flashing).flashingRate = 0x101; }),
        OnScreen(
            kScreen +
                "The flashing rate 0x100 does not fit in 8 bits (in dynamic of type 6 of property 4 of screen item 7)",
            [](Screen& s) { DynamicOf(s, HmiDynamicType::Flashing).flashingRate = 0x100; }),
        OnScreen(
            kScreen +
                "The flashing condition 0x101 does not fit in 8 bits (in dynamic of type 6 of property 4 of screen "
                "item 7)",
            [](Screen& s) { DynamicOf(s, HmiDynamicType::Flashing).flashingCondition = 0x101; }),
        OnScreen(kScreen + "The condition type 0x101 does not fit in 8 bits (in value converter 1)",
                 [](Screen& s) { s.AddConverter(1, 0x101).Map(CCfVariant(1), CCfVariant(2)); }),
        OnScreen(kScreen + "The script type 0x102 does not fit in 8 bits (in script module 1)",
                 [](Screen& s) { s.AddModule(1, L"Module").scriptType = 0x102; }),
        OnScreen(kScreen + "The script type 0x102 does not fit in 8 bits (in script 2 of script module 1)",
                 [](Screen& s) {
                     // The same script type as in the case before, but now the module holds a
                     // script. The refusal then comes at the script, so the place in the record is
                     // one step deeper.
                     ScriptModule& module = s.AddModule(1, L"Module");
                     module.scriptType = 0x102;
                     module.AddScript(2, L"Run", L"");
                 }),
        OnScreen(kScreen + "The data type 0x1A5 does not fit in 8 bits (in local tag 1)",
                 [](Screen& s) { s.AddTag(Simple, 1, L"Level", 0x1A5); }),
        OnScreen(kScreen + "The data type 0x1A5 does not fit in 8 bits (in member 5 of local tag 1)",
                 [](Screen& s) { s.AddTag(Structure, 1, L"Motor").Add(Simple, 5, L"Current", 0x1A5); }),
        // A type or kind that the write does not know
        OnScreen(kScreen +
                     "A dynamic of the unknown type 5 cannot be written (in dynamic of type 5 of property 4 of screen "
                     "item 7)",
                 [](Screen& s) { DynamicOf(s, HmiDynamicType::BindingSource); }),
        OnScreen(kScreen +
                     "A dynamic of the unknown type 7 cannot be written (in dynamic of type 7 of property 4 of screen "
                     "item 7)",
                 [](Screen& s) { DynamicOf(s, 7); }),
        OnScreen(kScreen +
                     "A trigger of the unknown type 7 cannot be written (in dynamic of type 2 of property 4 of screen "
                     "item 7)",
                 [](Screen& s) { DynamicOf(s, HmiDynamicType::Script).AddTrigger(7, 1); }),
        OnScreen(kScreen +
                     "A trigger of the unknown type 0 cannot be written (in dynamic of type 2 of property 4 of screen "
                     "item 7)",
                 [](Screen& s) { DynamicOf(s, HmiDynamicType::Script).AddTrigger(0, 1); }),
        OnScreen(kScreen + "A local tag of the unknown kind 9 cannot be written (in local tag 5)",
                 [](Screen& s) { s.AddTag(9, 5, L"Odd"); }),
        OnScreen(kScreen + "A member of the unknown kind 8 cannot be written (in member 45 of local tag 1)",
                 [](Screen& s) { s.AddTag(Structure, 1, L"Motor").Add(8, 45, L"Odd"); }),
        OnScreen(kScreen + "An element of an array is not simple (in member 32 of local tag 1)",
                 [](Screen& s) { s.AddTag(Array, 1, L"History").Add(Structure, 32, L"[0]"); }),
        OnScreen(kScreen + "An element of an array is not simple (in member 33 of local tag 1)",
                 [](Screen& s) { s.AddTag(Array, 1, L"History").Add(Enumeration, 33, L"[0]"); }),
        OnScreen(
            kScreen + "An element of an array is not simple (in member 32 of member 31 of local tag 1)",
            [](Screen& s) { s.AddTag(Structure, 1, L"Motor").Add(Array, 31, L"Faults").Add(Structure, 32, L"[0]"); }),
        OnScreen(
            kScreen +
                "An entry that is not of the kind of its table cannot be written (in entry 1 of value converter 1)",
            [](Screen& s) {
                // Entry 0 is a range and fits the table, entry 1 is a single value and does not.
                // The record has to name the odd entry, counted from 0, and not the table alone.
                MappingTable& table = s.AddConverter(1, HmiConditionType::Range);
                table.MapRange(3, CCfVariant(1), CCfVariant(2), CCfVariant(3));
                table.Map(CCfVariant(4), CCfVariant(5));
            }),
        OnScreen(
            kScreen +
                "An entry that is not of the kind of its table cannot be written (in entry 0 of value converter 1)",
            [](Screen& s) {
                // The reverse of the case above: a range in a table of single values, refused at
                // its first entry.
                s.AddConverter(1, HmiConditionType::Discrete).MapRange(3, CCfVariant(1), CCfVariant(2), CCfVariant(3));
            }),
        // An object that says it is of a kind but lacks the interface of that kind
        OnScreen(
            kScreen +
                "A dynamic of type 1 lacks the interface of its type (in dynamic of type 1 of property 4 of screen "
                "item 7)",
            [](Screen& s) { DynamicOf(s, HmiDynamicType::Tag); }, HmiGfx::IHmiTagDynamic::IID),
        OnScreen(
            kScreen +
                "A dynamic of type 2 lacks the interface of its type (in dynamic of type 2 of property 4 of screen "
                "item 7)",
            [](Screen& s) { DynamicOf(s, HmiDynamicType::Script); }, HmiGfx::IHmiScriptDynamic::IID),
        OnScreen(
            kScreen +
                "A dynamic of type 4 lacks the interface of its type (in dynamic of type 4 of property 4 of screen "
                "item 7)",
            [](Screen& s) { DynamicOf(s, HmiDynamicType::PropertyLink); }, HmiGfx::IHmiPropertyLinkDynamic::IID),
        OnScreen(
            kScreen +
                "A dynamic of type 6 lacks the interface of its type (in dynamic of type 6 of property 4 of screen "
                "item 7)",
            [](Screen& s) { DynamicOf(s, HmiDynamicType::Flashing); }, HmiGfx::IHmiFlashingDynamic::IID),
        OnScreen(
            kScreen +
                "A trigger of type 1 lacks the interface of its type (in dynamic of type 2 of property 4 of screen "
                "item 7)",
            [](Screen& s) { DynamicOf(s, HmiDynamicType::Script).AddTrigger(HmiTriggerType::Acyclic, 1); },
            HmiGfx::IHmiAcyclicTrigger::IID),
        OnScreen(
            kScreen +
                "A parameter of kind 2 lacks the interface of its kind (in parameter 0 of call 0 of function list 1 "
                "of event 1018 of the screen)",
            [](Screen& s) { s.On(events::Loaded).AddFunctionList(1, L"Set").AddCall({}).PassCall({}).Pass(1); },
            HmiGfx::IHmiCallParameter::IID),
        // Two different function lists of one id
        OnScreen("Two different function lists have the id 5 (in function list 5 of event 1003 of screen item 3)",
                 [](Screen& s) {
                     // The lists differ in name and in function here, and stand on items of
                     // different types. The cases after this one change one thing at a time, so
                     // that each part of the comparison is needed for some case to pass.
                     s.AddItem(types::Button, 1).On(events::Tapped).AddFunctionList(5, L"Start").AddCall(Function(1));
                     s.AddItem(types::Circle, 3).On(events::Tapped).AddFunctionList(5, L"Stop").AddCall(Function(9));
                 }),
        TwoListsWhere([](FunctionList& list) { list.name = L"Stop"; }),
        TwoListsWhere([](FunctionList& list) { list.calls[1]->function = Function(4); }),
        TwoListsWhere([](FunctionList& list) { list.calls[1]->returnValueTag = Named(L"Other"); }),
        TwoListsWhere([](FunctionList& list) { list.calls[1]->returnValueTag = {}; }),
        TwoListsWhere([](FunctionList& list) { list.calls[0]->parameters[0]->value = CCfVariant(1U); }),
        TwoListsWhere([](FunctionList& list) { Nested(list).function = Function(4); }),
        TwoListsWhere([](FunctionList& list) { Nested(list).Pass(3); }),
        TwoListsWhere([](FunctionList& list) { Nested(list).PassCall(Function(2)).Pass(2); }),
        TwoListsWhere([](FunctionList& list) { list.calls[0]->parameters[1] = Hmi::Make<Parameter>(CCfVariant(2)); }),
        TwoListsWhere([](FunctionList& list) { list.calls.pop_back(); }),
        TwoListsWhere([](FunctionList& list) { list.AddCall(Function(3)); }),
        // Values of one shape that differ only in what they hold
        TwoListsPassing(CCfVariant(1), CCfVariant(7)),
        TwoListsPassing(CCfVariant(std::wstring_view(L"two")), CCfVariant(std::wstring_view(L"too"))),
        TwoListsPassing(Numbers({1, 2}), Numbers({1, 3})),
        TwoListsPassing(CCfVariant(Named(L"Level")), CCfVariant(Named(L"Speed"))),
        OnScreen("Two different function lists have the id 0 (in function list 0 of event 1003 of screen item 2)",
                 [](Screen& s) {
                     // Neither list was given an id, so both have 0. That they were never numbered
                     // does not excuse them: writing both under one id would lose one of them.
                     UnnumberedListOf(s, 1).AddCall(Function(1));
                     UnnumberedListOf(s, 2).AddCall(Function(2));
                 }),
        OnFaceplate("Two different function lists have the id 5 (in function list 5 of event 1003 of screen item 3)",
                    [](Screen& s) {
                        // The record is the same as for a screen, although the write is that of a
                        // faceplate type.
                        ListOf(s, 1, 5, L"Start").AddCall(Function(1));
                        ListOf(s, 3, 5, L"Start").AddCall(Function(2));
                    }),
        OnFaceplate(
            kScreen + "A dynamic of the unknown type 5 cannot be written (in dynamic of type 5 of property 4 of screen "
                      "item 7)",
            [](Screen& s) { DynamicOf(s, HmiDynamicType::BindingSource); }),
        // A rendering template that is no REF
        OnStyle("Rendering template 2 is a value of kind 0x34, not a REF",
                [](Style& s) { s.renderingTemplates.emplace_back(Named(L"Template")); }),
        OnStyle("Rendering template 0 is a value of kind 0x32, not a REF",
                [](Style& s) { s.renderingTemplates = {CCfVariant(std::wstring_view(L"Template"))}; }),
    };
    const Classes classes;
    for (const auto& [record, write, lacking] : refusals) {
        SCOPED_TRACE(record);
        // Made anew in each turn and only for a refusal that names an interface, so that the
        // interface is hidden for its own case and is back for the next.
        std::optional<Fault> fault;
        if (lacking)
            fault.emplace(*lacking);
        // A content that the test can tell from an empty buffer and from a half-written blob, so
        // the comparison after the write shows whether the buffer was touched at all.
        const Bytes before = Text("before");
        Bytes bytes = before;
        TraceLog log(2);
        EXPECT_EQ(write(bytes), CF_R_FAILED);
        EXPECT_EQ(bytes, before);
        EXPECT_THAT(log.Take(), Contains(record));
    }
}

/// One past it is refused, above.
TEST(HostWrite, CarriesANumberAtTheTopOfItsField)
{
    const Classes classes;
    const auto screen = Hmi::Make<Screen>(SampleTypes());
    DynamicOf(*screen, HmiDynamicType::Flashing).flashingRate = 0xFF;
    TraceLog log(2);
    Bytes bytes;
    ASSERT_OK(WriteScreen(*screen, bytes));
    // Read into a screen of its own, so that the 0xFF found below can have come from the bytes
    // alone.
    const auto read = Hmi::Make<Screen>(SampleTypes());
    ASSERT_OK(ReadScreen(bytes, *read));
    EXPECT_EQ(read->FindItem(7)->At(properties::Width).dynamics.at(0)->flashingRate, 0xFFU);
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

// Every call that a write makes on the host, failing in turn: what identifies an element or a property, its type
// or kind, and what the write cannot go on without, fail the write; every other getter is left out, as if the host
// had given nothing, with a note.

/// The getters whose failure fails the write, with that of every collection's `GetItem`: what identifies an element
/// or a property, or names the element that a dynamic or an event binds; of what type or kind it is; and what the
/// write cannot go on without.
const std::set<std::string> kRequiredOfScreens = {
    "Item::GetElementId", "Item::GetTypeId", "Part::GetElementId", "Part::GetTypeId", "Part::GetTypeName",
    "Property::GetPropertyId", "PropertyInfo::HasPropertyId", "PropertyInfo::GetName", "Event::GetEventTypeId",
    "Event::GetEventName", "LocalTag::GetId", "ScriptModule::GetModuleId", "Script::GetScriptId",
    "ValueConverter::GetId", "FunctionList::GetId",
    //
    "PropertyInfo::GetTypeSpecifier", "PropertyInfo::HasMultipleParts", "Action::GetActionType",
    "Trigger::GetTriggerType", "Parameter::GetKind", "LocalTag::GetKind", "LocalTagMember::GetKind",
    "MappingTable::GetConditionType",
    //
    "Screen::GetProperties", "Screen::GetEvents", "Screen::GetScreenItems", "Screen::GetScriptModules",
    "Screen::GetResourceLibrary", "Item::GetProperties", "Item::GetEvents", "Part::GetProperties", "Part::GetEvents",
    "Property::GetPropertyInfo", "Property::GetPart", "Property::GetEvents", "Event::GetActions",
    "Action::GetFunctionList", "FunctionList::GetFunctionCalls", "FunctionCall::GetParameters",
    "Parameter::GetFunctionCall", "ScriptModule::GetScripts", "LocalTag::GetMember", "LocalTagMember::GetMember",
    "ScreenItems::GetCount", "Properties::GetCount", "Parts::GetCount", "Events::GetCount", "Actions::GetCount",
    "FunctionCalls::GetCount", "Parameters::GetCount", "ScriptModules::GetCount", "Scripts::GetCount"};
// In the groups of the set above: what identifies, what tells the kind, and what the write cannot
// go on without.
const std::set<std::string> kRequiredOfStyles = {
    "Style::GetId", "StyleItem::GetTypeId", "StylePart::GetTypeId", "StyleProperty::GetPropertyId",
    //
    "StyleProperty::IsComplex",
    //
    "Style::GetStyleItems", "Style::GetCommonParts", "StyleItem::GetProperties", "StylePart::GetProperties",
    "StyleProperty::GetValue", "StyleProperty::GetParts"};
/// With those of an empty screen.
const std::set<std::string> kRequiredOfTypes = {
    "PropertyInfo::GetName",
    //
    "PropertyInfo::GetTagKind",
    //
    "Type::GetPropertyInfos", "PropertyInfos::GetCount", "Screen::GetProperties", "Screen::GetEvents",
    "Screen::GetScreenItems", "Screen::GetScriptModules", "Screen::GetResourceLibrary", "Properties::GetCount",
    "Events::GetCount", "ScreenItems::GetCount", "ScriptModules::GetCount"};

/// One of the accessor's writes of a sample, and the read of what it wrote into new host objects.
struct Sample {
    // The last test finds its sample by this name, so a new name has to be used there as well.
    const char* name;
    /// The write, with a change to the sample first.
    std::function<CfResult(Bytes&, const std::function<void(Screen&)>&)> write;
    // Reads into objects that it makes itself and gives back the result alone: it tells whether
    // the blob can be read, not what came out.
    std::function<CfResult(const Bytes&)> read;
    // Refers to one of the sets above, which live as long as the program. The names are
    // "class::operation" as the call log spells them, and a name that the sample's write never
    // calls fails the test, so no entry can go stale.
    const std::set<std::string>& required;
};

// Each write makes its sample anew, so neither a change nor a fault leaves anything behind for the
// next write. The change is applied by the screen's write alone; the other two accept it and do
// nothing with it.
std::vector<Sample> Samples()
{
    return {
        {"screen",
         [](Bytes& bytes, const auto& change) {
             const auto screen = SampleScreen();
             change(*screen);
             return WriteScreen(*screen, bytes);
         },
         [](const Bytes& bytes) { return ReadScreen(bytes, *Hmi::Make<Screen>(SampleTypes())); }, kRequiredOfScreens},
        {"style", [](Bytes& bytes, const auto&) { return WriteStyle(*SampleStyle(), bytes); },
         [](const Bytes& bytes) { return ReadStyle(bytes, *Hmi::Make<Style>()); }, kRequiredOfStyles},
        // Of a type alone: its screen is that of the screen's write.
        {"faceplate type",
         [](Bytes& bytes, const auto&) {
             return WriteFaceplateType(*SampleFaceplateType(), *Hmi::Make<Screen>(), bytes);
         },
         [](const Bytes& bytes) {
             return ReadFaceplateType(bytes, *Hmi::Make<Type>(), *Hmi::Make<Screen>(SampleTypes()));
         },
         kRequiredOfTypes},
    };
}

/// The interfaces that a host object may lack: the write goes on without what they give, with a note.
const std::set<std::string> kOffered = {"IHmiScreen2", "IHmiLocalTagContainer", "IHmiValueConverterContainer",
                                        "IHmiStyle2"};

/// What a host answers with a failure when a local tag or member has no such aspect.
const std::set<std::string> kAspects = {"GetRange", "GetInitialValue", "GetSubstituteValue", "GetLinearScaling"};

// Knows the interfaces whose loss a write survives. Any other id gets no name, is therefore not
// found in `kOffered`, and counts as an interface that the write has to get. An interface that
// becomes optional needs an entry here as well as in that set.
std::string InterfaceName(const CfUUID& id)
{
    using namespace HmiGfx;
// Takes the id and the text from one word, so the two cannot come apart in the table.
#define NAME_OF(Interface)         \
    {                              \
        Interface::IID, #Interface \
    }
    const std::pair<CfUUID, const char*> names[] = {NAME_OF(IHmiScreen2), NAME_OF(IHmiLocalTagContainer),
                                                    NAME_OF(IHmiValueConverterContainer), NAME_OF(IHmiStyle2),
                                                    NAME_OF(IHmiTagPropertyInfo)};
#undef NAME_OF
    for (const auto& [interfaceId, name] : names) {
        if (interfaceId == id)
            return name;
    }
    return {};
}

/// The sample screen without the aspect on any of its tags, or members, when `ofMembers`.
void DropAspect(Screen& screen, const std::string& operation, bool ofMembers)
{
    // A std::function, because the lambda has to call itself for the members. `isMember` is false
    // for a tag of the screen and true at every depth below it, so one run strips either the tags
    // or all their members, never both.
    const std::function<void(host::Variable&, bool)> drop = [&](host::Variable& variable, bool isMember) {
        if (isMember == ofMembers) {
            // The last branch takes every name that is not tested for, so a further entry in
            // `kAspects` needs a branch of its own here.
            if (operation == "GetRange")
                variable.range.reset();
            else if (operation == "GetInitialValue")
                variable.initialValue.reset();
            else if (operation == "GetSubstituteValue")
                variable.substitute.reset();
            else
                variable.linearScaling.reset();
        }
        // Visited also when the variable itself was left alone: with `ofMembers` the tags are
        // passed over, and their members are what the run is for.
        for (const auto& member : variable.members)
            drop(*member, true);
    };
    for (const auto& [id, tag] : screen.localTags)
        drop(*tag, false);
}

MATCHER_P(Names, text, "")
{
    return arg.find(text) != std::string::npos;
}

// One write without faults tells which calls there are; then each different call is made to fail
// wherever it occurs. A call ends in one of four ways: it is a question that may go unanswered, it
// fails the write, it is an aspect that silently counts as absent, or it is left out with a note.
TEST(HostWrite, FailsOnAnyCallThatItCannotGoWithoutAndNotesEveryOtherFailingGetter)
{
    const Classes classes;
    const auto nothing = [](Screen&) {};
    for (const Sample& sample : Samples()) {
        // A copy from which each call that is seen gets struck. What remains at the end are names
        // that the sample's write did not call, and these fail the test.
        std::set<std::string> required = sample.required;
        std::vector<CallLog::Call> calls;
        {
            // The log lives in a block of its own and the calls are copied out of it, so that the
            // writes with faults below are not logged too.
            const CallLog log;
            Bytes bytes;
            Require(sample.write(bytes, nothing));
            calls = log.Calls();
        }
        // The set leaves one turn for each different call, however often the write made it, as the
        // fault strikes at every occurrence. Single occurrences are the matter of the next test.
        for (const auto& [className, operation, interfaceId] : std::set(calls.begin(), calls.end())) {
            const bool isQuery = operation == "QueryInterface";
            const std::string call = className + "::" + operation;
            const std::string interface = InterfaceName(interfaceId);
            SCOPED_TRACE(std::string(sample.name) + ": " + call +
                         (isQuery ? " of " + std::to_string(interfaceId.data1) : ""));
            if (operation.starts_with("Set"))
                continue; // the refresh of a reference, whose failure the write does not see
            required.erase(call);

            const Bytes before = Text("before");
            Bytes bytes = before;
            std::vector<std::string> failures;
            std::vector<std::string> notes;
            CfResult result = CF_SUCCESS;
            // The same write runs under both log levels: at 2 the log holds failures, at 3 notes
            // as well. An optional getter must leave the first empty and show up in the second.
            // After the loop, `result` and `bytes` are those of the run at level 3.
            for (const std::uint32_t level : {2, 3}) {
                // The fault lasts for one turn of the loop, so the writes for comparison further
                // down run without it. A query is picked by interface and class, since its
                // operation has the same name everywhere.
                const Fault fault = isQuery ? Fault(interfaceId, Fault::EVERY, className) : Fault(call);
                TraceLog log(level);
                bytes = before;
                result = sample.write(bytes, nothing);
                (level == 2 ? failures : notes) = log.Take();
            }
            // A question, not a demand: a property info without it is an item property.
            if (interface == "IHmiTagPropertyInfo") {
                EXPECT_OK(result);
                continue;
            }
            // How a record mentions the call: an interface after a space, a getter after a colon.
            // With the separator in front, a longer name that merely ends in this one does not
            // match.
            const std::string named = isQuery ? " " + interface : ": " + operation;
            // The "or" belongs to the last branch of the conditional. A query counts as needed
            // unless its interface is offered; a getter does when the sample lists it, or when it
            // is `GetItem`, which the sets do not repeat for each collection.
            if (isQuery ? !kOffered.contains(interface) : sample.required.contains(call) || operation == "GetItem") {
                EXPECT_TRUE(CfFailed(result));
                EXPECT_EQ(bytes, before);
                if (isQuery)
                    EXPECT_THAT(failures,
                                Contains(AnyOf(HasSubstr("has to answer"), HasSubstr("lacks the interface of its"),
                                               HasSubstr("is not of the kind of its table"))));
                else
                    EXPECT_THAT(failures, Contains(HasSubstr(named + " failed with 0x80000000")));
                continue;
            }
            // Left out, as if the host had given nothing, and noted; but for an aspect, whose failure is the
            // host's word that there is none.
            EXPECT_OK(result);
            // The log at level 2 stays empty, for a getter that may fail is not a failure of the
            // write.
            EXPECT_THAT(failures, IsEmpty());
            // A write that succeeds makes a blob that reads.
            EXPECT_OK(sample.read(bytes));
            if (kAspects.contains(operation)) {
                EXPECT_THAT(notes, IsEmpty());
                Bytes expected;
                // The sample is written again with the aspect taken off, and the bytes have to be
                // the same as with the failing getter. The class of the call decides whether the
                // tags or their members lose it: "LocalTagMember" stands for the members.
                Require(sample.write(expected,
                                     [&](Screen& s) { DropAspect(s, operation, className == "LocalTagMember"); }));
                EXPECT_EQ(bytes, expected);
                continue;
            }
            EXPECT_THAT(notes, Contains(AllOf(HasSubstr(named), HasSubstr("leaves out what it gives"))));
            if (!isQuery) {
                // A fault with CF_SUCCESS: the getter reports success but gives nothing. The blob
                // has to be the one that the failing getter led to, which shows that a failure
                // puts neither a leftover nor a different default into the bytes.
                const Fault nothingGiven(call, CF_SUCCESS);
                Bytes expected;
                Require(sample.write(expected, nothing));
                EXPECT_EQ(bytes, expected);
            }
        }
        // Each that it names is called.
        EXPECT_THAT(required, IsEmpty()) << sample.name;
    }
}

/// A getter or an interface that the write cannot go without, where it is called or asked for in several places,
/// fails the write from each that takes what it gives: as above with every call failing, but one call at a time, so
/// that none hides behind another. A call whose answer the write has no place for, such as the name of an event that
/// goes by its id, may fail and the blob is the same.
TEST(HostWrite, FailsOnEachCallOfAGetterOrInterfaceThatItCannotGoWithout)
{
    const Classes classes;
    const auto nothing = [](Screen&) {};
    for (const Sample& sample : Samples()) {
        // The same rule as in the test above, put the other way round for `IHmiTagPropertyInfo`,
        // which that test handles before it. The two have to be kept in step, or a call is
        // demanded in one test and excused in the other.
        const auto isRequired = [&](const CallLog::Call& call) {
            if (call.operation == "QueryInterface") {
                const std::string interface = InterfaceName(call.interfaceId);
                return !kOffered.contains(interface) && interface != "IHmiTagPropertyInfo";
            }
            return sample.required.contains(call.className + "::" + call.operation) || call.operation == "GetItem";
        };
        // How often the write makes each needed call. `whole` is filled by the same run and is the
        // blob that an undisturbed write gives.
        std::map<CallLog::Call, unsigned> counts;
        Bytes whole;
        {
            const CallLog log;
            Require(sample.write(whole, nothing));
            for (const CallLog::Call& call : log.Calls()) {
                if (isRequired(call))
                    ++counts[call];
            }
        }
        for (const auto& [call, count] : counts) {
            // Counted from 1, as the fault counts. A getter that is called three times gets three
            // writes, and in each of them the other two calls succeed, so a place that ignores the
            // failure cannot hide behind one that heeds it.
            for (unsigned nth = 1; nth <= count; ++nth) {
                const std::string name = call.className + "::" + call.operation;
                SCOPED_TRACE(std::string(sample.name) + ": " + name + " " + std::to_string(call.interfaceId.data1) +
                             ", " + std::to_string(nth) + " of " + std::to_string(count));
                const Fault fault = call.operation == "QueryInterface" ? Fault(call.interfaceId, nth, call.className)
                                                                       : Fault(name, CF_R_FAILED, nth);
                const Bytes before = Text("before");
                Bytes bytes = before;
                const TraceLog quiet(0);
                // Both results are allowed, but each has its own bytes: after a failure the buffer
                // is untouched, and after a success the blob is complete. A write that succeeds
                // with anything else has lost something without saying so, and that is what this
                // test is after.
                const bool failed = CfFailed(sample.write(bytes, nothing));
                EXPECT_EQ(bytes, failed ? before : whole);
            }
        }
    }
}

TEST(HostWrite, FailsOnAHiddenInterfaceOrAFailingGetterOfWhatIdentifiesAndSaysWhere)
{
    const std::string screen = "CHmiScreenToRdf::GetRdfScreen: ";
    const std::string style = "CHmiStyleToRdf::GetRdfStyle: ";
    const std::string type = "SerializeType: ";
    // The place in the sample screen of the script dynamic whose triggers the first three cases
    // strike.
    const std::string inPump = " (in dynamic of type 2 of property 205 of screen item 1)";
    const struct {
        // A function that makes the fault, not the fault itself: a fault is in force from the
        // moment it is made, so faults stored in the table would all strike together, from the
        // first case on.
        std::function<Fault()> fault;
        const char* sample;
        std::string record;
    } cases[] = {
        {[] { return Fault(HmiGfx::IHmiCyclicTrigger::IID); }, "screen",
         screen + "A trigger of type 2 lacks the interface of its type" + inPump},
        {[] { return Fault(HmiGfx::IHmiSystemEventTrigger::IID); }, "screen",
         screen + "A trigger of type 3 lacks the interface of its type" + inPump},
        {[] { return Fault(HmiGfx::IHmiTagTrigger::IID); }, "screen",
         screen + "A trigger of type 4 lacks the interface of its type" + inPump},
        {[] { return Fault(HmiGfx::IHmiValueParameter::IID); }, "screen",
         screen + "A parameter of kind 1 lacks the interface of its kind (in parameter 0 of call 0 of function list 1 "
                  "of event 1003 of screen item 1)"},
        {[] { return Fault(HmiGfx::IHmiScreenItem::IID, 2); }, "screen",
         screen + "An object that has to answer IHmiScreenItem does not"},
        {[] { return Fault("Item::GetTypeId", CF_R_FAILED, 1); }, "screen",
         screen + "GetTypeId failed with 0x80000000 (in screen item 1)"},
        {[] { return Fault("Part::GetElementId", CF_R_FAILED, 1); }, "screen",
         screen + "GetElementId failed with 0x80000000 (in property 201 of the screen)"},
        {[] { return Fault("Property::GetPropertyId", CF_R_FAILED, 1); }, "screen",
         screen + "GetPropertyId failed with 0x80000000 (in the screen)"},
        {[] { return Fault("Style::GetId"); }, "style", style + "GetId failed with 0x80000000"},
        {[] { return Fault("StyleItem::GetTypeId", CF_R_FAILED, 1); }, "style",
         style + "GetTypeId failed with 0x80000000 (in style item \"Gr\u00FCner Knopf\")"},
        {[] { return Fault("StylePart::GetTypeId", CF_R_FAILED, 1); }, "style",
         style + "GetTypeId failed with 0x80000000 (in part 0 of property 154 of style item \"Gr\u00FCner Knopf\")"},
        {[] { return Fault("StyleProperty::GetPropertyId", CF_R_FAILED, 1); }, "style",
         style + "GetPropertyId failed with 0x80000000 (in style item \"Gr\u00FCner Knopf\")"},
        {[] { return Fault(HmiGfx::IHmiPropertyInfo::IID, 1); }, "faceplate type",
         type + "An object that has to answer IHmiPropertyInfo does not (in faceplate property 0)"},
        {[] { return Fault("PropertyInfos::GetItem", CF_SUCCESS, 1); }, "faceplate type",
         type + "An object that has to answer IHmiPropertyInfo does not (in faceplate property 0)"},
        {[] { return Fault("PropertyInfo::GetName", CF_R_FAILED, 1); }, "faceplate type",
         type + "GetName failed with 0x80000000 (in faceplate property 0)"},
        {[] { return Fault("PropertyInfo::GetTagKind", CF_R_FAILED, 1); }, "faceplate type",
         type + "GetTagKind failed with 0x80000000 (in faceplate property 1)"},
    };
    const Classes classes;
    const std::vector<Sample> samples = Samples();
    for (const auto& [fault, sample, record] : cases) {
        SCOPED_TRACE(record);
        // The search compares text because the name is wrapped in a string_view; two plain
        // pointers would be compared by address. The result is used without a check, so each case
        // has to name an existing sample.
        const auto& [name, write, read, required] =
            *std::ranges::find(samples, std::string_view(sample), &Sample::name);
        // In force from here to the end of this turn, so it covers the making of the sample as
        // well as its write.
        const Fault striking = fault();
        const Bytes before = Text("before");
        Bytes bytes = before;
        TraceLog log(2);
        EXPECT_TRUE(CfFailed(write(bytes, [](Screen&) {})));
        EXPECT_EQ(bytes, before);
        EXPECT_THAT(log.Take(), Contains(record));
    }
}

// The counterpart of the refusals of two lists with one id: copies that agree in content are
// written without a failure, and what comes back describes the same screen as the one that was
// written.
TEST(HostWrite, KeepsEqualCopiesOfAListAndWhatItBindsToAScriptThatReadBackWhole)
{
    const std::function<void(Screen&)> screens[] = {
        // The copies' calls have ids of their own, and so have the calls that they pass.
        [](Screen& s) {
            // Both items get the same list, built twice, with values, an array, a tag, a call
            // within a call and a return value. The host objects are separate, so the lists can be
            // found equal by content only.
            for (const std::uint32_t item : {1, 3}) {
                FunctionList& list = ListOf(s, item, 5, L"Start");
                FunctionCall& outer = list.AddCall(Function(1)).Pass(1).Pass(Numbers({1, 2})).Pass(Named(L"Level"));
                outer.PassCall(Function(2)).Pass(L"two").PassCall(Function(3));
                outer.returnValueTag = Named(L"Result");
                list.AddCall(Function(4));
            }
            // A list with an id of its own beside the copies, to show that it is kept apart from
            // them.
            ListOf(s, 4, 6, L"Other").AddCall(Function(1)).Pass(1);
        },
        [](Screen& s) {
            // Equal lists that were never numbered share the id 0 and are copies like any others;
            // in the refusals above, two such lists differ.
            UnnumberedListOf(s, 1).AddCall(Function(1)).Pass(1);
            UnnumberedListOf(s, 2).AddCall(Function(1)).Pass(1);
        },
        // A script dynamic without a script, as a script action without one, is bound to script 0 of module 0,
        // and comes back bound to it.
        [](Screen& s) {
            Dynamic& dynamic = DynamicOf(s, HmiDynamicType::Script);
            dynamic.AddTrigger(HmiTriggerType::Cyclic, 1).cycleId = {0, 20, 0, 0, 0, 0};
            dynamic.AddTrigger(HmiTriggerType::Tag, 2).tag = Named(L"Level");
            // The ids are 0 on purpose: this is the script that the dynamic without one comes back
            // bound to.
            s.AddModule(0, L"Module").AddScript(0, L"Run", L"export function Run() {}");
        },
    };
    const Classes classes;
    for (const auto& fill : screens) {
        const auto screen = Hmi::Make<Screen>(SampleTypes());
        fill(*screen);
        TraceLog log(2);
        Bytes bytes;
        EXPECT_OK(WriteScreen(*screen, bytes));
        // Taken before the read, which leaves records of its own for the copies that it drops.
        EXPECT_THAT(log.Take(), testing::IsEmpty());
        // The read drops the copies, with a record, and gives each action the first.
        const auto read = Hmi::Make<Screen>(SampleTypes());
        EXPECT_OK(ReadScreen(bytes, *read));
        // Binds the dynamic of the written screen by hand, so that it matches what the read gives
        // back. This has to come after the write, which is meant to see a dynamic without a
        // script. Item 7 exists in the third screen only, so the others pass by.
        if (Item* item = screen->FindItem(7))
            item->At(properties::Width).dynamics.at(0)->script = &*screen->modules.at(0)->scripts.at(0);
        EXPECT_EQ(Describe(*read), Describe(*screen));
    }
}

} // namespace
} // namespace test
