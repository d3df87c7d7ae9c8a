/*
 * Checks the write of a whole faceplate type, which is a host type with its properties plus a host
 * screen, into one blob, and the read back. `Written` turns the fixture's two objects into bytes,
 * and `Read` replaces both with fresh ones filled from bytes, so a test that compares must
 * describe or keep the originals before it reads. Other tests build blobs by hand, or make host
 * calls fail, to see what result, records and objects remain. The properties are read before the
 * screen, which decides what a failed read leaves behind.
 */
#include "tests/support/faceplatesamples.h"
#include "tests/support/failingcalls.h"
#include "tests/support/hostdescription.h"
#include "tests/support/hostfiles.h"
#include "tests/support/hostsamples.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"

#include <set>

namespace test {
namespace {

using namespace HmiGfx;
using host::Fault;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class HostFaceplateType : public testing::Test {
protected:
    // For tests in which the write has to succeed; those that expect a failure call
    // `WriteFaceplateType` themselves, to see its result and what became of the bytes.
    Bytes Written()
    {
        Bytes bytes;
        Require(WriteFaceplateType(*type, *screen, bytes));
        return bytes;
    }

    /// Into a new `type` and `screen`.
    CfResult Read(const Bytes& bytes)
    {
        // Fresh objects, so that nothing of the written ones can pass for something read. This
        // happens before the read, so a failed one leaves the new, partly filled objects in place.
        type = Hmi::Make<host::Type>();
        screen = Hmi::Make<host::Screen>(SampleTypes());
        return ReadFaceplateType(bytes, *type, *screen);
    }

    // Declared before the host objects, so it is constructed before them and destroyed after them.
    const host::Classes classes;
    Ptr<host::Type> type = SampleFaceplateType();
    Ptr<host::Screen> screen = SampleScreen();
};

// Matches the record that the file's own layer adds when a step fails, after the more precise one.
// The result code is fixed, so it fits only faults that answer `CF_R_NOT_SUPPORTED`.
auto IsCallRecord(const std::string& call, const std::string& operation)
{
    return AllOf(
        StartsWith("Call " + call + "(m_faceplateInterfaceDatas, type) returned Error. ResultCode: 0x80000013"),
        HasSubstr("rdffwfilefaceplate"), HasSubstr("Func: CRdfFwFileFaceplate::" + operation + ")"));
}

// The bytes of one tag property. The leading length counts itself and the base, but not the fields
// behind the base: a base of 10 bytes gives 14. On reading, 30 becomes the data type, 2 the kind
// `Complex`, 80 the object of the tag reference and 5 the tag number.
Bytes TagProperty(std::string_view name)
{
    const Bytes base = U8(2) + Text(name);
    return U32(4 + base.size()) + base + U8(30) + U8(2) + U8(0x02) + U32(80) + U32(5);
}

// One interface that holds a single property. The leaf and the level carry the same instance id,
// so a second interface in a stream takes another one.
Bytes Interface(const Bytes& property, std::uint32_t instanceId = 0)
{
    return Leaf(321, 1, 0, instanceId) + Level(321, {Entity(U32(1) + property)}, instanceId);
}

TEST_F(HostFaceplateType, ComesBackAsItWasAndWritesTheSameBytes)
{
    const std::string original = Describe(*type) + Describe(*screen);
    const Bytes bytes = Written();
    ASSERT_OK(Read(bytes));
    EXPECT_EQ(Describe(*type) + Describe(*screen), original);
    // The second write starts from the objects that were read, so it also shows a difference that
    // `Describe` would not.
    EXPECT_EQ(Written(), bytes);
}

/// Each change made to the type after the read is one that the README names.
TEST_F(HostFaceplateType, LosesOnlyWhatTheReadmeNames)
{
    // Keeps the written type alive, since `Read` puts a new one into `type`. The test later edits
    // it into what the read should give.
    const auto original = type;
    host::PropertyInfo& caption = *original->properties.at(10002);
    caption.defaultValue = CCfVariant(L"Pump");
    caption.multiplicity = HmiMultiplicity::None;
    host::PropertyInfo& single = original->AddProperty(10005, L"Single");
    single.multiplicity = HmiMultiplicity::Single;
    host::PropertyInfo& unknown = original->AddTagProperty(10006, L"Unknown");
    unknown.tagKind = HmiTagPropertyKind::Unknown;
    host::PropertyInfo& level = *original->properties.at(10004);
    level.defaultValue = CCfVariant(50U);
    level.typeName = L"Level";
    level.typeSpecifier = 0xB;
    level.typeDescriptorId = 12;
    host::PropertyInfo& setpoint = *original->properties.at(10000);
    setpoint.rangeType = HmiRangeType::Interval;
    setpoint.range = L"0..100";
    // Leaves a gap in the ids, which the read closes: what was 10005 comes back as 10004.
    original->properties.erase(10001);

    // These losses are silent: no record of level 2 or below tells of them.
    TraceLog log(2);
    ASSERT_OK(Read(Written()));
    EXPECT_THAT(log.Take(), IsEmpty());

    // From here on `original` is changed into the expected outcome. The multiplicity comes back
    // differently for the two properties: `None` as `Single` on the caption, but `Single` as
    // `None` on the other.
    caption.defaultValue = CCfVariant();
    caption.multiplicity = HmiMultiplicity::Single;
    single.multiplicity = HmiMultiplicity::None;
    unknown.tagKind = HmiTagPropertyKind::Simple;
    // A file's tag property has no field for what only an item property needs.
    level.defaultValue = CCfVariant();
    level.typeName.clear();
    level.typeSpecifier = 0;
    level.typeDescriptorId = 0;
    setpoint.rangeType = HmiRangeType::None;
    setpoint.range.clear();
    // The file has no place for a property's id: a read numbers them from 10000 in their order.
    std::uint32_t next = 10000;
    // Built as a second table and moved in afterwards, since changing the ids in place would
    // disturb the walk over the properties.
    host::Table<host::PropertyInfo> renumbered;
    for (const auto& [id, info] : original->properties)
        renumbered.emplace(next++, info);
    original->properties = std::move(renumbered);
    EXPECT_EQ(Describe(*type), Describe(*original));
}

TEST_F(HostFaceplateType, ReadsOfAFaceplateTypeRootsBlobItsItemsAndNoProperties)
{
    // Not the fixture's `SampleFaceplateType`, from which this name differs by one capital: this
    // one gives a root that `Write` serialises, not a host type.
    const auto root = SampleFacePlateType();
    ASSERT_EQ(Read(Write(root)), CF_SUCCESS);
    // Its two items, numbered as it added them, with the value that it set on each under a name.
    const auto expected = Hmi::Make<host::Screen>(SampleTypes());
    // The type comes first and the id second, so these are item 1 of type 30 and item 2 of type
    // 31.
    expected->AddItem(30, 1).Set(L"Left", std::uint8_t{9});
    expected->AddItem(31, 2).Set(L"Left", std::uint8_t{9});
    EXPECT_EQ(Describe(*screen), Describe(*expected));
    EXPECT_TRUE(type->properties.empty());
}

TEST_F(HostFaceplateType, WithoutPropertyInfosIsWrittenAsItsScreen)
{
    Bytes screenAlone;
    ASSERT_OK(WriteScreen(*screen, screenAlone));
    // Shows that the sample's properties do reach the bytes; otherwise the two equalities below
    // would prove nothing.
    EXPECT_NE(Written(), screenAlone);
    {
        // The host reports success but gives no collection, which counts as having no properties,
        // not as a failure. The block ends the fault before the next case.
        const Fault nothingHandedOut("GetPropertyInfos", CF_SUCCESS);
        EXPECT_EQ(Written(), screenAlone);
    }
    type->properties.clear();
    EXPECT_EQ(Written(), screenAlone);
}

TEST_F(HostFaceplateType, NumbersItsPropertiesAcrossInterfacesAndPassesOverCustomTypes)
{
    // Stands between the two interfaces and holds a property of its own, "inner", which must
    // neither appear in the type nor use up a number.
    const Bytes customTypes = Leaf(322, 1) + Level(322, {Entity(Text("Custom") + U32(1) + TagProperty("inner"))});
    TraceLog log(3);
    // "b" comes before "a", so the numbers 10000 and 10001 show that the order of the stream
    // counts, not that of the names.
    ASSERT_OK(Read(Stream(Interface(TagProperty("b")) + customTypes + Interface(TagProperty("a"), 1))));
    EXPECT_THAT(log.Take(), IsEmpty());

    const auto expected = Hmi::Make<host::Type>();
    for (host::PropertyInfo* info : {&expected->AddTagProperty(10000, L"b"), &expected->AddTagProperty(10001, L"a")}) {
        info->tagDataType = 30;
        info->tagKind = HmiTagPropertyKind::Complex;
        info->tagRef.object = 80;
        info->tagNumber = 5;
    }
    EXPECT_EQ(Describe(*type), Describe(*expected));

    // No host object has a place for them, so a write has none to give.
    const Bytes withCustomTypes = Written();
    // The same stream without the custom types: equal bytes after a new write mean that they left
    // no trace in the host objects.
    ASSERT_OK(Read(Stream(Interface(TagProperty("b")) + Interface(TagProperty("a"), 1))));
    EXPECT_EQ(Written(), withCustomTypes);
}

TEST_F(HostFaceplateType, ReadsTheEntriesOfItsLists)
{
    // Wraps one entry in a list: the entry's level lies inside the list's entity and carries the
    // same number, 514.
    const auto listWith = [](const Bytes& entry) {
        const Bytes list = Entity(U32(1) + Text("States") + U32(0) + U32(0) + U32(0));
        return Stream(Leaf(514, 1) + Level(514, {list + Level(514, {Entity(entry)})}));
    };
    // One field short: these are 17 bytes, and the entry is whole only with 4 more. The pair shows
    // that the reader goes through the entries, although nothing of them is compared in the host
    // objects.
    const Bytes cutEntry = U32(1) + U8(0) + U32(2) + U32(3) + U32(4);
    EXPECT_OK(Read(listWith(cutEntry + U32(5))));
    EXPECT_EQ(Read(listWith(cutEntry)), CF_R_FAILED);
}

TEST_F(HostFaceplateType, ThatCannotBeWalkedFailsTheWriteAndLeavesTheBlob)
{
    // The third value says which of the matching calls fails. For `GetItem` it is the second, so
    // the walk breaks off after a property has already been handed out.
    const std::tuple<const char*, const char*, unsigned> cases[] = {{"GetPropertyInfos", "GetPropertyInfos", 1},
                                                                    {"PropertyInfos::GetCount", "GetCount", 1},
                                                                    {"PropertyInfos::GetItem", "GetItem", 2}};
    for (const auto& [call, operation, nth] : cases) {
        const Fault fault(call, CF_R_NOT_SUPPORTED, nth);
        TraceLog log;
        // Contents that a failed write must leave alone; an empty blob would not show whether it
        // had been cleared.
        Bytes bytes = Text("before");
        EXPECT_EQ(WriteFaceplateType(*type, *screen, bytes), CF_R_NOT_SUPPORTED) << call;
        EXPECT_EQ(bytes, Text("before"));
        EXPECT_THAT(log.Take(), ElementsAre("SerializeType: " + std::string(operation) + " failed with 0x80000013",
                                            IsCallRecord("SerializeType", "SetFaceplate")));
    }

    // A getter on a single property, not part of the walk: when it runs out of memory, that
    // becomes the result of the whole write.
    const Fault fault("GetTagNumber", CF_R_NO_MEMORY);
    Bytes bytes;
    EXPECT_EQ(WriteFaceplateType(*type, *screen, bytes), CF_R_NO_MEMORY);
}

/// A host text that does not convert to UTF-8 fails the write, as in the other writes, rather than reaching the blob
/// empty.
TEST_F(HostFaceplateType, FailsOnAMalformedNameAndSaysWhere)
{
    // 0xD800 is half of a surrogate pair, which has no UTF-8 form on its own. Id 10005 is the
    // sixth property, hence index 5 in the record.
    type->AddProperty(10005, std::wstring(1, wchar_t{0xD800}), 0xB);
    TraceLog log;
    Bytes bytes = Text("before");
    EXPECT_EQ(WriteFaceplateType(*type, *screen, bytes), CF_R_FAILED);
    EXPECT_EQ(bytes, Text("before"));
    EXPECT_THAT(log.Take(), testing::Contains("SerializeType: A text is malformed (in faceplate property 5)"));
}

TEST_F(HostFaceplateType, FailsOnADefaultValueNestedTooDeepAndSaysWhere)
{
    host::PropertyInfo& deep = type->AddProperty(10005, L"Deep", 0xB);
    // One level more than the limit of 100. The case below takes exactly 100, which must come back
    // whole, so the two pin the limit from both sides.
    deep.defaultValue = NestedArrays(101);
    TraceLog log;
    Bytes bytes = Text("before");
    EXPECT_EQ(WriteFaceplateType(*type, *screen, bytes), CF_R_FAILED);
    EXPECT_EQ(bytes, Text("before"));
    EXPECT_THAT(log.Take(), ElementsAre("SerializeType: A value of kind 0x2030 is malformed or nested deeper than 100 "
                                        "(in faceplate property 5)",
                                        StartsWith("Call SerializeType(m_faceplateInterfaceDatas, type) "
                                                   "returned Error. ResultCode: 0x80000000")));

    deep.defaultValue = NestedArrays(100);
    const std::string original = Describe(*type);
    ASSERT_OK(Read(Written()));
    EXPECT_EQ(Describe(*type), original);
}

/// As a flag of any other host object that a file holds as 0 or 1.
TEST_F(HostFaceplateType, FailsOnAMultiplePartsFlagOtherThanZeroOrOne)
{
    host::PropertyInfo& parts = type->AddProperty(10005, L"Parts", HmiTypeSpecifier::ScreenModelPart);
    // The smallest and the largest byte that are not a flag; the record gives them in hexadecimal,
    // hence "FF" for 255.
    for (const auto& [flag, text] : {std::pair<std::uint8_t, std::string>{2, "2"}, {255, "FF"}}) {
        parts.multiplePartsByte = flag;
        TraceLog log;
        Bytes bytes;
        EXPECT_EQ(WriteFaceplateType(*type, *screen, bytes), CF_R_FAILED);
        EXPECT_THAT(log.Take(), testing::Contains("SerializeType: The multiple-parts flag 0x" + text +
                                                  " is neither 0 nor 1 (in faceplate property 5)"));
    }
    // The failed writes did not change the property, so the same object now serves for the valid
    // case. The check after it looks at the new type that `Read` made.
    parts.multiplePartsByte = 1;
    ASSERT_OK(Read(Written()));
    EXPECT_EQ(type->properties.at(10005)->multiplicity, HmiMultiplicity::Multiple);
}

TEST_F(HostFaceplateType, FailsOnAValueOfItsScreenAndSaysWhere)
{
    // The properties are in order here, so the failure comes from the screen's part of the write,
    // and the record names its operation and the item's id, 70, instead of a faceplate property.
    screen->AddItem(host::types::Circle, 70).Set(host::properties::Width, NestedArrays(101));
    TraceLog log;
    Bytes bytes = Text("before");
    EXPECT_EQ(WriteFaceplateType(*type, *screen, bytes), CF_R_FAILED);
    EXPECT_EQ(bytes, Text("before"));
    EXPECT_THAT(log.Take(), testing::Contains("CHmiScreenToRdf::GetRdfScreen: A value of kind 0x2030 is malformed or "
                                              "nested deeper than 100 (in property 4 of screen item 70)"));
}

TEST_F(HostFaceplateType, AFailingPropertyEndsTheReadBeforeTheScreen)
{
    const Bytes bytes = Written();
    // The second `SetName` call falls on property 2, not 1, so one of the two properties before it
    // took no such call.
    const Fault fault("SetName", CF_R_NOT_SUPPORTED, 2);
    TraceLog log;
    EXPECT_EQ(Read(bytes), CF_R_NOT_SUPPORTED);
    // The property whose name failed stays in the type: it had been added before it was named. The
    // screen's turn had not come, so it has no items.
    EXPECT_EQ(type->properties.size(), 3U);
    EXPECT_THAT(screen->items, IsEmpty());
    EXPECT_THAT(
        log.Take(),
        ElementsAre("The host's IHmiPropertyInfo::SetName failed: 0x80000013 (CF_R_NOT_SUPPORTED) (in faceplate "
                    "property 2)",
                    IsCallRecord("DeserializeType", "GetFaceplate")));
}

/// Only a property that the host cannot add, start, name or give its default value or range ends the read, as does
/// a part of the screen that it cannot make.
TEST_F(HostFaceplateType, RecordsEachHostCallThatFailsAndGoesOnUnlessItEndsTheRead)
{
    // Written before any call is made to fail, so each read below starts from a whole blob.
    const Bytes bytes = Written();
    // Calls whose failure is the result of the read. After any other one, the read goes on and
    // loses only what that call would have set.
    const std::set<std::string> endTheRead = {"Type::AddPropertyInfo",         "Type::AddTagPropertyInfo",
                                              "PropertyInfo::Initialize",      "PropertyInfo::SetName",
                                              "PropertyInfo::SetDefaultValue", "PropertyInfo::SetRange",
                                              "Property::CreatePart",          "Parts::CreatePart",
                                              "Parts::CreatePartByTypeName"};
    // The three functions read the blob, describe the outcome, and write the objects again.
    const auto failed =
        FailEachCallOnce([&] { return Read(bytes); }, [&] { return Describe(*type) + Describe(*screen); },
                         [&](Bytes& again) { return WriteFaceplateType(*type, *screen, again); });
    const auto calls =
        ExpectEachCostsOnlyWhatItGives(failed, [&](const std::string& call) { return endTheRead.contains(call); });
    // Makes sure that the sample reaches these setters; if it stopped using one, the check above
    // would pass without having tried it.
    EXPECT_THAT(calls, testing::IsSupersetOf({"PropertyInfo::SetTagKind", "PropertyInfo::SetTagRef",
                                              "PropertyInfo::SetTagNumber", "PropertyInfo::SetTagDataType",
                                              "PropertyInfo::SetTypeName", "Item::SetPropertyValueByName"}));
}

/// As a screen's read does, with the type's objects among them.
TEST_F(HostFaceplateType, RecordsEachObjectThatLacksTheInterfaceOfItsKind)
{
    const Bytes bytes = Written();
    ASSERT_OK(Read(bytes));
    // Taken from an undisturbed read, as what each read with a hidden interface is compared with.
    const std::string whole = Describe(*type) + Describe(*screen);
    const auto hidden =
        HideEachInterfaceOnce([&] { return Read(bytes); }, [&] { return Describe(*type) + Describe(*screen); },
                              [&](Bytes& again) { return WriteFaceplateType(*type, *screen, again); });
    ExpectEachLackRecorded(hidden, whole);
    // A set, since the same interface may be hidden on several objects of one class.
    std::set<std::string> queries;
    for (const HiddenInterface& one : hidden)
        queries.insert(one.className + "::" + one.interface);
    EXPECT_THAT(queries, testing::IsSupersetOf({"Type::IHmiType2", "PropertyInfo::IHmiPropertyInfo"}));
}

/// As a screen's read does: the type's part of the read calls no getter.
TEST_F(HostFaceplateType, RecordsEachGetterThatGivesNothingAndLosesOnlyWhatItNames)
{
    const Bytes bytes = Written();
    ASSERT_OK(Read(bytes));
    const std::string whole = Describe(*type) + Describe(*screen);
    const auto failed =
        FailEachGetterOnce([&] { return Read(bytes); }, [&] { return Describe(*type) + Describe(*screen); },
                           [&](Bytes& again) { return WriteFaceplateType(*type, *screen, again); });
    const auto calls = ExpectEachGetterCostsOnlyWhatItNames(failed, whole);
    // Without a getter that was really made to fail, the loop over the getters would prove
    // nothing.
    EXPECT_THAT(calls, testing::Contains("Screen::GetResourceLibrary"));
}

TEST_F(HostFaceplateType, NamesTheCallThatFailedAndWhere)
{
    const Bytes bytes = Written();
    // The records show how a place is told: a property of the type by its index, 0 or 1, and a
    // value set by name on the screen itself by that name, "Plant".
    const std::pair<const char*, std::string> cases[] = {
        {"SetTypeName", "IHmiPropertyInfo::SetTypeName failed: 0x80000000 (CF_R_FAILED) (in faceplate property 0)"},
        {"SetTagKind", "IHmiTagPropertyInfo::SetTagKind failed: 0x80000000 (CF_R_FAILED) (in faceplate property 1)"},
        {"SetTagRef", "IHmiTagPropertyInfo::SetTagRef failed: 0x80000000 (CF_R_FAILED) (in faceplate property 1)"},
        {"SetTagNumber",
         "IHmiTagPropertyInfo::SetTagNumber failed: 0x80000000 (CF_R_FAILED) (in faceplate property 1)"},
        {"SetTagDataType",
         "IHmiTagPropertyInfo::SetTagDataType failed: 0x80000000 (CF_R_FAILED) (in faceplate property 1)"},
        {"SetPropertyValueByName", "IHmiScreenObject::SetPropertyValueByName failed: 0x80000000 (CF_R_FAILED) (in "
                                   "property \"Plant\" of the screen)"},
    };
    for (const auto& [call, record] : cases) {
        // Only the first matching call fails, and not for want of memory, so the read still
        // succeeds and leaves exactly one record.
        const Fault fault(call, CF_R_FAILED, 1);
        TraceLog log(2);
        EXPECT_OK(Read(bytes)) << call;
        EXPECT_THAT(log.Take(), ElementsAre("The host's " + record)) << call;
    }
}

TEST_F(HostFaceplateType, AFailureOfItsScreenIsTheResultBothWays)
{
    // Written before either fault exists. The failed write below leaves it as it was, so the read
    // after it still gets a whole blob.
    Bytes bytes = Written();
    const Fault items("GetScreenItems");
    EXPECT_EQ(WriteFaceplateType(*type, *screen, bytes), CF_R_FAILED);
    const Fault parts("CreatePart");
    EXPECT_EQ(Read(bytes), CF_R_FAILED);
}

} // namespace
} // namespace test
