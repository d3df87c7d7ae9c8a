/*
 * Checks how one faceplate property passes between its file entity and a host type, in both
 * directions. `Add` hands an item or a tag property to the conversion, which asks the host type
 * for a property info, numbers it from `nextId` and fills it in; the tests then look at the host
 * object through `Last`, or convert it back. A `Fault` changes how a chosen host call or interface
 * query answers while it lives, and a `TraceLog` collects the records that result.
 */
#include "gfxvelisto/faceplateconversions.h"
#include "host/host.h"
#include "rdf/entity/faceplateproperties.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"

namespace test {
namespace {

using namespace HmiGfx;
using namespace conversions::faceplateProperty;
using host::Fault;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class FaceplateProperty : public testing::Test {
protected:
    static constexpr std::uint32_t kFirstId = 50;

    CfResult Add(Ptr<CRdfTarv20FaceplatePropertyBase> property)
    {
        return GetHmiPropertyFromTarv20FaceplateProperty(property, *type, nextId, *info.Put());
    }

    // The property added last, since the conversion moves `nextId` on by one for each id it uses.
    // Valid only after an `Add` for which the host made an object, as an id can be used up without
    // one.
    host::PropertyInfo& Last() const { return *type->properties.at(nextId - 1); }

    const Ptr<CRdfTarv20FaceplateProperty> item = Hmi::Make<CRdfTarv20FaceplateProperty>();
    const Ptr<CRdfTarv20FaceplateTagProperty> tag = Hmi::Make<CRdfTarv20FaceplateTagProperty>();
    const Ptr<host::Type> type = Hmi::Make<host::Type>();
    std::uint32_t nextId = kFirstId;
    Ptr<IHmiPropertyInfo> info;
};

/// A text of neither kind reaches the host as no range, which a record says.
TEST_F(FaceplateProperty, ARangeTextIsClassifiedByTheFirstTestThatHolds)
{
    using namespace HmiRangeType;
    // Some texts could pass for both kinds: "a.b,c" and "1,2,3" contain commas and still count as
    // intervals, while "-1,2" is a list.
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"", None},          {"0..100", Interval}, {"*", Interval}, {"1,2,3", Interval}, {"9", Interval},
        {"a.b,c", Interval}, {"low,high", List},   {"-1,2", List},  {"low1", None},      {"1\xFF", None}};
    for (const auto& [text, rangeType] : cases) {
        item->PropertyRange = CRdfFwString(text);
        TraceLog log(2);
        ASSERT_OK(Add(item));
        EXPECT_EQ(Last().rangeType, rangeType) << text;
        // A text that is classified as no range is not handed on either: "low1" arrives as an
        // empty range.
        EXPECT_EQ(CCfString(Last().range).GetUtf8String(), rangeType != None ? text : "");
        std::vector<std::string> records;
        if (text == "low1")
            records.emplace_back("The range \"low1\" is neither an interval nor a list, and the host gets none");
        if (text == "1\xFF")
            records.emplace_back("A text of 2 bytes that is not well-formed UTF-8 reaches the host empty");
        EXPECT_EQ(log.Take(), records);
    }
}

TEST_F(FaceplateProperty, TheHostsRangeIsNotTaken)
{
    host::PropertyInfo& level = type->AddProperty(1, L"Level");
    level.rangeType = HmiRangeType::Interval;
    level.range = L"0..100";
    const auto property = GetTarv20FaceplatePropertyFromHmiPropertyInfo(level);
    EXPECT_EQ(property->Name.View(), "Level");
    EXPECT_TRUE(dynamic_cast<CRdfTarv20FaceplateProperty&>(*property).PropertyRange.IsEmpty());
}

TEST_F(FaceplateProperty, OnlyAPropertyThatHoldsNoPartsGetsADefaultValue)
{
    // Answers with success, so that it counts the calls without making the conversion fail.
    const Fault defaults("SetDefaultValue", CF_SUCCESS);
    item->TypeSpecifier = HmiTypeSpecifier::ScreenModelPart;
    ASSERT_OK(Add(item));
    EXPECT_EQ(defaults.Matches(), 0U);

    item->TypeSpecifier = HmiTypeSpecifier::Ref;
    item->PartMultiplicityFlag = true;
    ASSERT_OK(Add(item));
    EXPECT_EQ(defaults.Matches(), 1U);
    EXPECT_EQ(Last().multiplicity, HmiMultiplicity::Multiple);
}

TEST_F(FaceplateProperty, AnUnknownTagKindIsSimpleInAFileAndUnknownInTheHost)
{
    // Each side falls back in its own way: the file's 3 becomes `Unknown` in the host, and the
    // host's 3 becomes 1 in the file.
    tag->TagPropertyType = 3;
    ASSERT_OK(Add(tag));
    EXPECT_EQ(info, Last().As<IHmiPropertyInfo>());
    EXPECT_EQ(Last().tagKind, HmiTagPropertyKind::Unknown);

    Last().tagKind = 3;
    const auto property = GetTarv20FaceplatePropertyFromHmiPropertyInfo(Last());
    EXPECT_EQ(dynamic_cast<CRdfTarv20FaceplateTagProperty&>(*property).TagPropertyType, 1);
}

/// With one record, that of the call, which names it.
TEST_F(FaceplateProperty, AFailingCallIsTracedAndStillUsesUpTheId)
{
    // Counts as an interval, so that `SetRange` has something to set and can fail in the last
    // case.
    item->PropertyRange = CRdfFwString("*");
    const struct {
        std::string call;
        std::string operation;
    } cases[] = {
        {"AddPropertyInfo", "IHmiType::AddPropertyInfo"}, {"Initialize", "IHmiPropertyInfo::Initialize"},
        {"SetName", "IHmiPropertyInfo::SetName"},         {"SetDefaultValue", "IHmiPropertyInfo::SetDefaultValue"},
        {"SetRange", "IHmiPropertyInfo::SetRange"},
    };
    for (const auto& [call, operation] : cases) {
        const Fault fault(call, CF_R_NOT_SUPPORTED);
        TraceLog log;
        EXPECT_EQ(Add(item), CF_R_NOT_SUPPORTED);
        // Once the host has made the object, it is handed out even if a later call on it fails.
        EXPECT_EQ(info == nullptr, call == "AddPropertyInfo");
        EXPECT_THAT(log.Take(), ElementsAre("The host's " + operation + " failed: 0x80000013 (CF_R_NOT_SUPPORTED)"));
    }
    EXPECT_EQ(nextId, kFirstId + std::size(cases));
}

TEST_F(FaceplateProperty, WhatCannotBeAddedUsesAnIdOnlyWhenTheHostWasAsked)
{
    TraceLog log;
    EXPECT_EQ(Add(nullptr), CF_R_INVALID_POINTER);
    // The type byte alone does not make a property convertible: a bare base object is refused for
    // each of these values, and without a record.
    for (const std::uint8_t typeByte : {1, 2, 3})
        EXPECT_EQ(Add(Hmi::Make<CRdfTarv20FaceplatePropertyBase>(typeByte)), CF_R_FAILED);
    {
        const Fault fault(IHmiType2::IID);
        EXPECT_EQ(Add(tag), CF_R_FAILED);
    }
    EXPECT_EQ(nextId, kFirstId);

    // The faults from here on stay in force together, but each `Add` fails at its own: the later
    // two end before an object is asked for `IHmiPropertyInfo`. The three use up ids 50, 51 and
    // 52.
    const Fault noInfo(IHmiPropertyInfo::IID);
    EXPECT_EQ(Add(tag), CF_R_NO_INTERFACE);
    const Fault noTag("AddTagPropertyInfo", CF_R_NOT_SUPPORTED);
    EXPECT_EQ(Add(tag), CF_R_FAILED);
    const Fault noItem("AddPropertyInfo", CF_SUCCESS);
    EXPECT_EQ(Add(item), CF_R_FAILED);
    EXPECT_EQ(nextId, kFirstId + 3);
    EXPECT_THAT(log.Take(), ElementsAre("The host's object does not answer IHmiType2",
                                        "The host's object does not answer IHmiPropertyInfo",
                                        "The host's IHmiType2::AddTagPropertyInfo failed: 0x80000013 "
                                        "(CF_R_NOT_SUPPORTED)",
                                        "The host's IHmiType::AddPropertyInfo succeeded but handed out nothing"));
}

TEST_F(FaceplateProperty, AnUncheckedCallFailsOnlyWhenMemoryRunsOut)
{
    for (const CfResult result : {CF_R_FAILED, CF_R_NO_MEMORY}) {
        const Fault typeName("SetTypeName", result);
        const Fault tagRef("SetTagRef", result);
        const Fault name("GetName", result);
        const CfResult expected = result == CF_R_NO_MEMORY ? result : CF_SUCCESS;
        EXPECT_EQ(Add(item), expected);
        EXPECT_EQ(Add(tag), expected);
        // `Last` is the tag property here, and the way back meets the fault on `GetName`.
        EXPECT_EQ(GetTarv20FaceplatePropertyFromHmiPropertyInfo(Last()) == nullptr, result == CF_R_NO_MEMORY);
    }
}

} // namespace
} // namespace test
