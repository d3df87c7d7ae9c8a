/*
 * Writes host styles to RDF bytes, reads them back, and checks results, descriptions and trace
 * records on the way. Round trips go through Copy, which reads what Written gives into a new
 * style, so equal descriptions show that neither direction lost anything. Other tests build their
 * bytes from Property and StyleWith, to fix the layout or to feed input that a write does not
 * give. Failures come from Fault objects, which act on host calls or interface queries while they
 * are in scope, so the place of a Fault or TraceLog decides what it sees.
 */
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
using host::Style;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A code that only a `Fault` gives.
constexpr CfResult kHostFailure = CF_R_NOT_SUPPORTED;

Bytes Written(Style& style)
{
    Bytes bytes;
    Require(WriteStyle(style, bytes));
    return bytes;
}

// Reads into a newly made style, so what the copy holds comes from the bytes and not from the
// original object.
Ptr<Style> Copy(Style& style)
{
    auto copy = Hmi::Make<Style>();
    Require(ReadStyle(Written(style), *copy));
    return copy;
}

// The start of a property, to which the caller adds the rest. After type 1 comes a value, as in
// Property(1, 5) + U8(6) + U8(9), a kind and its content. After type 2 come a count of parts and
// the parts, as in Property(2, 4) + U32(1) + part. A read refuses type 3.
Bytes Property(std::uint8_t type, std::uint32_t id)
{
    return U32(9) + U8(type) + U32(id);
}

/// A style that has one common part with one property.
Bytes StyleWith(std::uint32_t styleId, const Bytes& property, std::uint32_t instanceId = 0)
{
    // In order: the style's id, no items, no rendering templates, one common part with id 20, a
    // zero byte, and a count of one property. A part inside a property has no such zero byte;
    // there the count follows the id directly.
    const Bytes style = U32(styleId) + U32(0) + U32(0) + U32(1) + U32(20) + U8(0) + U32(1) + property;
    return Leaf(305, 1, 304, instanceId) + Level(305, {Entity(style)}, instanceId);
}

/// The innermost of `depth` new parts, each inside the one before.
host::StyleElement& Nest(host::StyleElement& element, unsigned depth)
{
    // Each step adds a part with id 2 to property 1, so a depth of 100 gives a chain of 100 parts,
    // and a depth of 0 gives the element itself.
    return depth == 0 ? element : Nest(element.At(1).AddPart(2), depth - 1);
}

TEST(Style, ComesBackAsItWasAndWritesTheSameBytes)
{
    const auto style = SampleStyle();
    TraceLog log(2);
    const auto copy = Copy(*style);
    EXPECT_EQ(Describe(*copy), Describe(*style));
    EXPECT_EQ(Written(*copy), Written(*style));
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(Style, LosesTheValueOfAPropertyThatHasParts)
{
    const auto style = SampleStyle();
    host::StyleProperty& font = style->items.at(0)->At(host::properties::Font);
    // The font has parts, so it is written in the complex form, which has no place for a value.
    font.value = CCfVariant(7U);
    const auto copy = Copy(*style);
    // Takes the value out of the original again, so that the descriptions agree if nothing but the
    // value was lost.
    font.value = CCfVariant();
    EXPECT_EQ(Describe(*copy), Describe(*style));
}

/// A host's property is complex when it has parts, so a complex one that a file gives without any has no value.
TEST(Style, AComplexPropertyWithoutPartsComesBackAsASimpleOneWithoutAValue)
{
    const auto style = Hmi::Make<Style>();
    ASSERT_OK(ReadStyle(Stream(StyleWith(1, Property(2, 4) + U32(0))), *style));
    const host::StyleProperty& property = *style->commonParts.at(0)->properties.at(4);
    EXPECT_TRUE(property.value.IsEmpty());
    EXPECT_TRUE(property.parts.empty());
    EXPECT_EQ(Describe(*Copy(*style)), Describe(*style));
}

// Compares with bytes put together by hand. A round trip alone would still pass if writer and
// reader changed their layout together.
TEST(Style, HasItsLayoutAndItsRenderingTemplates)
{
    const auto style = Hmi::Make<Style>();
    style->id = 7;
    style->renderingTemplates = {CCfVariant(CCfREF::RefFromValues(0, 70, 0)), CCfVariant(CCfREF(tagCFREF{}))};
    host::StyleItem& item = style->AddItem(11, L"a");
    // A reference is written as one byte with a bit for each field in use, then those fields. Here
    // the third of six is set, which gives 1 << 2 = 0x04 and then 71. The 70 above stands second
    // and gives 0x02, and the reference without fields is a single 0.
    item.renderingTemplate = {0, 0, 71, 0, 0, 0};
    item.flag = true;
    item.At(4).AddPart(12).Set(5, std::uint8_t{9});
    style->AddCommonPart(13).At(6);

    const Bytes part = U32(12) + U32(1) + Property(1, 5) + U8(6) + U8(9);
    const Bytes items =
        U32(1) + U32(11) + Text("a") + U8(0x04) + U32(71) + U8(1) + U32(1) + Property(2, 4) + U32(1) + part;
    const Bytes templates = U32(2) + U8(0x02) + U32(70) + U8(0);
    const Bytes commonParts = U32(1) + U32(13) + U8(0) + U32(1) + Property(1, 6) + U8(0);
    EXPECT_EQ(Written(*style), Stream(Catalog(304, 1) + Leaf(305, 1, 304) +
                                      Level(305, {Entity(U32(7) + items + templates + commonParts)})));

    // An id without fields still arrives as a reference, which the next write keeps.
    EXPECT_EQ(Describe(*Copy(*style)), Describe(*style));
}

// Runs one write for each place where a call can fail: nth moves the fault along the calls of one
// name. The write has to return the host's own code and leave the caller's bytes alone.
TEST(StyleToRdf, AFailureAnywhereFailsTheWriteAndLeavesTheBlob)
{
    const auto style = SampleStyle();
    for (const char* call :
         {"GetStyleItems", "StyleItems::GetItem", "GetCommonParts", "StyleItem::GetProperties",
          "StylePart::GetProperties", "Properties::GetItem", "GetValue", "GetParts", "Parts::GetItem"}) {
        for (unsigned nth = 1;; ++nth) {
            const Fault fault(call, kHostFailure, nth);
            TraceLog log(2);
            Bytes bytes = Text("before");
            const CfResult result = WriteStyle(*style, bytes);
            // Fewer matches than nth mean that the fault did not strike, so the calls of this name
            // are used up; with three calls the loop ends at nth 4. The first round is exempt, so
            // that a name that is not called at all fails the assertion below instead of passing
            // unnoticed.
            if (nth > 1 && fault.Matches() < nth)
                break;
            ASSERT_EQ(result, kHostFailure) << call << ' ' << nth;
            EXPECT_EQ(bytes, Text("before"));
            // Records name the method without its collection: "StyleItems::GetItem" becomes
            // "GetItem". For a name without a colon rfind gives npos, and npos + 1 wraps to 0,
            // which keeps the whole name.
            const std::string operation(std::string_view(call).substr(std::string_view(call).rfind(':') + 1));
            EXPECT_THAT(log.Take(), ElementsAre(testing::StartsWith("CHmiStyleToRdf::GetRdfStyle: " + operation +
                                                                    " failed with 0x80000013"),
                                                FailureRecord("CRdfFwFileStyle::SetStyle", kHostFailure)));
        }
    }
}

TEST(StyleToRdf, WalksOnPastAFailureAndReportsTheFirst)
{
    // Both faults act on the same write but give different codes, so the result tells which
    // failure was kept.
    const Fault first("GetValue", kHostFailure, 1);
    const Fault last("GetCommonParts", CF_R_FAILED);
    Bytes bytes;
    EXPECT_EQ(WriteStyle(*SampleStyle(), bytes), kHostFailure);
    // Seven calls although the first one failed, so the walk went on. They come from the items,
    // since GetCommonParts fails and leaves no common parts to walk.
    EXPECT_EQ(first.Matches(), 7U);
    EXPECT_EQ(last.Matches(), 1U);
}

// Hides an interface from one query, so that a collection has an element that does not answer as
// its kind. The write is then left with a null pointer, which the precondition of the next method
// turns into CF_R_INVALID_POINTER.
TEST(StyleToRdf, AnElementOfTheWrongKindFailsItsPrecondition)
{
    const struct {
        CfUUID hidden;
        // Counts the queries for the hidden interface. The first item starts with properties 101
        // and 154, so the third query for a property falls into part 0 of property 154.
        unsigned nth;
        std::string operation;
        std::string pointer;
        // The holder as the records name it. It is empty for a style item, which fails before a
        // holder has been entered.
        std::string where;
    } cases[] = {
        {IHmiStyleItem::IID, 1, "GetRdfStyleItem", "ptrStyleItem", ""},
        {IHmiStyleProperty::IID, 1, "AddPropertyToStyleItem", "ptrStyleProperty",
         " (in style item \"Gr\u00FCner Knopf\")"},
        {IHmiStyleProperty::IID, 3, "AddPropertyToStyleItemPart", "ptrStyleProperty",
         " (in part 0 of property 154 of style item \"Gr\u00FCner Knopf\")"},
        {IHmiStylePart::IID, 1, "AddItemPartToProperty", "ptrItemPart",
         " (in property 154 of style item \"Gr\u00FCner Knopf\")"},
    };
    for (const auto& [hidden, nth, operation, pointer, where] : cases) {
        const Fault fault(hidden, nth);
        TraceLog log(2);
        Bytes bytes;
        EXPECT_EQ(WriteStyle(*SampleStyle(), bytes), CF_R_INVALID_POINTER);
        const std::string interface = hidden == IHmiStyleItem::IID       ? "IHmiStyleItem"
                                      : hidden == IHmiStyleProperty::IID ? "IHmiStyleProperty"
                                                                         : "IHmiStylePart";
        EXPECT_THAT(log.Take(), ElementsAre("CHmiStyleToRdf::GetRdfStyle: An object that has to answer " + interface +
                                                " does not" + where,
                                            PreconditionRecord("CHmiStyleToRdf::" + operation, "nullptr != " + pointer,
                                                               CF_R_INVALID_POINTER) +
                                                where,
                                            FailureRecord("CRdfFwFileStyle::SetStyle", CF_R_INVALID_POINTER)));
    }
}

// The write does without what these calls would give. Running out of memory is different: passing
// over it would drop data that the host does have.
TEST(StyleToRdf, PassesOverWhatIsOptionalUnlessMemoryRunsOut)
{
    const auto style = SampleStyle();
    for (const char* call : {"GetRenderingTemplates", "GetName", "GetPropertyValue", "GetFlag", "GetCount"}) {
        for (const CfResult result : {kHostFailure, CF_R_NO_MEMORY}) {
            const Fault fault(call, result);
            Bytes bytes;
            EXPECT_EQ(WriteStyle(*style, bytes), result == CF_R_NO_MEMORY ? result : CF_SUCCESS) << call;
        }
    }
}

TEST(Style, WithoutItsSecondInterfaceIsWrittenWithoutTemplatesAndNotRead)
{
    const auto style = SampleStyle();
    const auto untouched = Hmi::Make<Style>();
    Bytes bytes;
    {
        // The fault has to end with this block. If it were still active, Written below would leave
        // the templates out by itself, and the comparison would show nothing about them.
        const Fault fault(IHmiStyle2::IID);
        EXPECT_OK(WriteStyle(*style, bytes));
        EXPECT_OK(ReadStyle(bytes, *untouched));
    }
    style->renderingTemplates.clear();
    EXPECT_EQ(bytes, Written(*style));
    EXPECT_EQ(Describe(*untouched), Describe(*Hmi::Make<Style>()));
}

TEST(StyleToRdf, RefusesPartsDeeperThanAStreamHoldsAndCyclesAndSaysWhere)
{
    const auto style = Hmi::Make<Style>();
    // The deepest part gets a property, so that the comparison also covers content at the limit.
    host::StyleElement& innermost = Nest(style->AddItem(1, L"deep"), 100).Set(3, true);
    Nest(style->AddCommonPart(1), 100);
    EXPECT_EQ(Describe(*Copy(*style)), Describe(*style));

    Bytes bytes;
    // This is the 101st part below the item. The chain in the common part stays at 100, so the
    // refusal concerns the item alone.
    host::StylePart& part = innermost.At(1).AddPart(2);
    TraceLog log;
    EXPECT_EQ(WriteStyle(*style, bytes), CF_R_FAILED);
    const std::string tooDeep = "CHmiStyleToRdf::AddItemPartToProperty: Parts are nested deeper than 100 (in ";
    EXPECT_THAT(log.Take(), testing::Contains(tooDeep + "property 1 of part 0 of property 1 of part 0 of ... of "
                                                        "property 1 of part 0 of property 1 of part 0 of property 1 "
                                                        "of style item \"deep\")"));

    // It holds itself twice, so that a walk to the limit on every path would never end.
    part.At(1).parts = {&part, &part};
    // The part hangs in the chain below the item, so the common parts take hold of it before the
    // items are cleared.
    style->commonParts = {&part};
    style->items.clear();
    // With two ways down at each level, 100 levels make 2^100 paths. Other failures let the walk
    // go on, but this one has to end it.
    EXPECT_EQ(WriteStyle(*style, bytes), CF_R_FAILED);
    EXPECT_THAT(log.Take(), testing::Contains(tooDeep + "property 1 of part 0 of property 1 of part 0 of ... of "
                                                        "property 1 of part 0 of property 1 of part 0 of property 1 "
                                                        "of common part 0)"));
    // Breaks the cycle, since a part that holds counted references to itself would not be released
    // with the style.
    part.properties.clear();
}

TEST(StyleToRdf, FailsOnAValueNestedTooDeepOrMalformedAndSaysWhere)
{
    // Each function adds an element to the style and returns it; the name is how records describe
    // property 4 of that element. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    const std::pair<const char*, host::StyleElement& (*)(Style&)> holders[] = {
        {"property 4 of style item \"Item\"",
         [](Style& style) -> host::StyleElement& { return style.AddItem(1, L"Item"); }},
        {"property 4 of common part 1",
         [](Style& style) -> host::StyleElement& {
             // Puts another part in front, so that the returned one has id 2 but index 1. The
             // records use the index.
             style.AddCommonPart(1);
             return style.AddCommonPart(2);
         }},
        {"property 4 of part 0 of property 3 of style item \"Item\"",
         [](Style& style) -> host::StyleElement& { return style.AddItem(1, L"Item").At(3).AddPart(2); }},
    };
    for (const auto& [name, holder] : holders) {
        const auto deepest = Hmi::Make<Style>();
        holder(*deepest).Set(4, NestedArrays(100));
        EXPECT_EQ(Describe(*Copy(*deepest)), Describe(*deepest)) << name;

        // Two values that are refused, each with the kind that its record shows: arrays one level
        // deeper than the 100 that just passed, and a text made of a lone surrogate, which is not
        // valid UTF-16.
        for (const auto& [refused, kind] :
             {std::pair(NestedArrays(101), "0x2030"), std::pair(CCfVariant(std::wstring_view(L"\xD800")), "0x32")}) {
            const auto style = Hmi::Make<Style>();
            holder(*style).Set(4, refused);
            TraceLog log;
            Bytes bytes = Text("before");
            EXPECT_EQ(WriteStyle(*style, bytes), CF_R_FAILED) << name;
            EXPECT_EQ(bytes, Text("before"));
            EXPECT_THAT(log.Take(),
                        testing::Contains("CHmiStyleToRdf::GetRdfStyle: A value of kind " + std::string(kind) +
                                          " is malformed or nested deeper than 100 (in " + name + ")"));
        }
    }
}

TEST(StyleToRdf, NamesAStyleItemByItsIndexWhenItsNameIsEmptyOrMalformed)
{
    const auto style = Hmi::Make<Style>();
    style->AddItem(1, L"First");
    // Gives two records: one for the malformed name, and one for the value, whose holder then
    // cannot be named by that name. The index 1 is used instead, not the id 2.
    style->AddItem(2, L"\xD800").Set(4, NestedArrays(101));
    // An empty name is no failure and has no record, but it identifies nothing, so the item
    // appears by its index 2.
    style->AddItem(3, L"").Set(4, NestedArrays(101));
    TraceLog log;
    Bytes bytes;
    EXPECT_EQ(WriteStyle(*style, bytes), CF_R_FAILED);
    const std::string tooDeep = "CHmiStyleToRdf::GetRdfStyle: A value of kind 0x2030 is malformed or nested deeper "
                                "than 100 (in property 4 of style item ";
    EXPECT_THAT(log.Take(),
                ElementsAre("CHmiStyleToRdf::GetRdfStyle: A text is malformed (in style item 1)", tooDeep + "1)",
                            tooDeep + "2)", FailureRecord("CRdfFwFileStyle::SetStyle", CF_R_FAILED)));
}

TEST(RdfToStyle, StopsAtTheFirstFailureAndTracesEveryLevelOnTheWayOut)
{
    const Bytes bytes = Written(*SampleStyle());
    const std::string button = "style item \"Gr\u00FCner Knopf\"";
    const std::string font = "property 154 of " + button;
    const struct {
        const char* call;
        unsigned nth;
        // What the host style holds after the failed read, which takes nothing back. A failing
        // CreateCommonPart leaves 0 common parts, while a SetValue that fails inside common part 0
        // leaves 1, because the part was created before.
        std::size_t items;
        std::size_t commonParts;
        std::string operation;
        std::string where;
        /// Each with the holder that it stands in.
        std::vector<std::pair<std::string, std::string>> levels;
    } cases[] = {
        {"CreateStyleItem", 2, 1, 0, "IHmiStyle2::CreateStyleItem", "style item \"Gauge\"", {}},
        {"SetPropertyValue", 1, 1, 0, "IHmiStyleItem2::SetPropertyValue", button, {{"GetHmiStyleItem", button}}},
        {"CreateProperty",
         1,
         1,
         0,
         "IHmiStyleItem2::CreateProperty",
         "property 101 of " + button,
         {{"AddPropertyToStyleItem", button}, {"GetHmiStyleItem", button}}},
        {"CreatePart",
         1,
         1,
         0,
         "IHmiStyleProperty2::CreatePart",
         "part 0 of " + font,
         {{"SetComplexProperty", font}, {"AddPropertyToStyleItem", button}, {"GetHmiStyleItem", button}}},
        {"SetValue",
         2,
         1,
         0,
         "IHmiStyleProperty2::SetValue",
         "property 158 of part 0 of " + font,
         {{"AddPropertyToStyleItemPart", "part 0 of " + font},
          {"SetComplexProperty", font},
          {"AddPropertyToStyleItem", button},
          {"GetHmiStyleItem", button}}},
        {"CreateCommonPart", 1, 2, 0, "IHmiStyle2::CreateCommonPart", "common part 0", {}},
        {"SetValue",
         7,
         2,
         1,
         "IHmiStyleProperty2::SetValue",
         "property 2 of common part 0",
         {{"AddPropertyToStyleItem", "common part 0"}, {"GetHmiCommonPart", "common part 0"}}},
    };
    for (const auto& [call, nth, items, commonParts, operation, where, levels] : cases) {
        SCOPED_TRACE(call);
        // The records run from the inside out: the host call, each level that the failure passes,
        // and three outer methods that name no holder. For the second SetValue that makes 1 + 4 +
        // 3 = 8.
        std::vector<std::string> records = {"The host's " + operation +
                                            " failed: 0x80000013 (CF_R_NOT_SUPPORTED) (in " + where + ")"};
        for (const auto& [level, holder] : levels)
            records.push_back(FailureRecord("CRdfStyleToHmi::" + level, kHostFailure) + " (in " + holder + ")");
        for (const char* outer :
             {"CRdfStyleToHmi::GetHmiStyle", "CRdfFwFileStyle::GetStyle", "HmiGfx::CVelisto::ReadStyle"})
            records.push_back(FailureRecord(outer, kHostFailure));

        const auto style = Hmi::Make<Style>();
        const Fault fault(call, kHostFailure, nth);
        TraceLog log(2);
        EXPECT_EQ(ReadStyle(bytes, *style), kHostFailure);
        EXPECT_THAT(log.Take(), ElementsAreArray(records));
        ASSERT_EQ(style->items.size(), items);
        // The flag is set after an item's properties, so the first item lacks it exactly when the
        // failure lay inside that item. With two items the first was finished. The second
        // CreateStyleItem fails with one item but without levels, so there the first was finished,
        // too.
        EXPECT_EQ(style->items[0]->flag, items == 2 || levels.empty());
        EXPECT_EQ(style->commonParts.size(), commonParts);
    }
}

/// For the sweeps: a read of `bytes` into a new host style, kept in `style`, and its description.
std::pair<std::function<CfResult()>, std::function<std::string()>> ReadingAnew(const Bytes& bytes, Ptr<Style>& style)
{
    // Both functions hold references, so the bytes and the pointer have to outlive them. Each read
    // puts a new style into the pointer, which keeps the remains of a failed run out of the next
    // one.
    return {[&bytes, &style] {
                style = Hmi::Make<Style>();
                return ReadStyle(bytes, *style);
            },
            [&style] { return Describe(*style); }};
}

TEST(RdfToStyle, RecordsEachHostCallThatFailsAndEndsAtItUnlessTheStyleCanDoWithout)
{
    const Bytes bytes = Written(*SampleStyle());
    const std::set<std::string> optional = {"Style::SetId", "Style::SetRenderingTemplates", "StyleItem::SetFlag"};
    auto style = Hmi::Make<Style>();
    const auto [read, describe] = ReadingAnew(bytes, style);
    const auto failed = FailEachCallOnce(read, describe, [&](Bytes& again) { return WriteStyle(*style, again); });
    // A style that the host makes nothing of fails with the precondition of what it was to fill.
    const auto calls = ExpectEachCostsOnlyWhatItGives(
        failed, [&](const std::string& call) { return !optional.contains(call); }, false);
    // The exempted calls have to be among those that failed, or the exemption would not have been
    // put to the test.
    EXPECT_THAT(calls, testing::IsSupersetOf(optional));
}

/// Its host calls create and set, and ask for nothing that a getter would have to give.
TEST(RdfToStyle, CallsNoGetterOfTheHost)
{
    const Bytes bytes = Written(*SampleStyle());
    auto style = Hmi::Make<Style>();
    const auto [read, describe] = ReadingAnew(bytes, style);
    EXPECT_THAT(FailEachGetterOnce(read, describe, [&](Bytes& again) { return WriteStyle(*style, again); }),
                testing::IsEmpty());
}

TEST(RdfToStyle, RecordsAStyleThatLacksTheInterfaceOfItsKind)
{
    const Bytes bytes = Written(*SampleStyle());
    auto style = Hmi::Make<Style>();
    const auto [read, describe] = ReadingAnew(bytes, style);
    const auto hidden = HideEachInterfaceOnce(read, describe, [&](Bytes& again) { return WriteStyle(*style, again); });
    for (const HiddenInterface& one : hidden) {
        SCOPED_TRACE(one.className + " without " + one.interface);
        EXPECT_THAT(one.records, testing::Contains(RecordOfLacking(one.interface)));
    }
    // Without this, a sweep that hid nothing would pass, as the loop would have no rounds.
    EXPECT_FALSE(hidden.empty());
}

TEST(RdfToStyle, FailsWhenTheHostCreatesNothing)
{
    const Bytes bytes = Written(*SampleStyle());
    // The first CreateProperty makes property 101, a simple one, and the second makes property
    // 154, which has parts, so both forms meet a missing object.
    const std::pair<const char*, unsigned> cases[] = {{"CreateStyleItem", 1},
                                                      {"CreateCommonPart", 1},
                                                      {"CreatePart", 1},
                                                      {"CreateProperty", 1},
                                                      {"CreateProperty", 2}};
    for (const auto& [call, nth] : cases) {
        // With CF_SUCCESS the call reports success but creates nothing, so the read has to notice
        // the null pointer itself.
        const Fault fault(call, CF_SUCCESS, nth);
        EXPECT_EQ(ReadStyle(bytes, *Hmi::Make<Style>()), CF_R_INVALID_POINTER) << call << ' ' << nth;
    }
}

TEST(RdfToStyle, SetsNeitherAMissingValueNorAClearFlagAndIgnoresTheOptionalSetters)
{
    const Bytes bytes = Written(*SampleStyle());
    const Fault id("SetId");
    const Fault templates("SetRenderingTemplates");
    const Fault flags("SetFlag");
    // These last two faults report success and serve to count the calls; the three before them
    // fail, and the read still has to succeed.
    const Fault values("SetValue", CF_SUCCESS);
    const Fault renderingTemplates("SetPropertyValue", CF_SUCCESS);
    const auto style = Hmi::Make<Style>();
    ASSERT_OK(ReadStyle(bytes, *style));
    // One of the two items has its flag set. The setter is not called for the other.
    EXPECT_EQ(flags.Matches(), 1U);
    EXPECT_EQ(renderingTemplates.Matches(), 2U) << "an item without a template gets one of zeros";
    EXPECT_EQ(values.Matches(), 9U);
    // A property without a value is still created in the host, although SetValue is not called for
    // it.
    EXPECT_TRUE(style->items.at(1)->properties.contains(host::properties::Width));
}

TEST(StyleFile, ConvertsEveryStyleAndReportsTheFirstFailure)
{
    const Bytes unknownType = StyleWith(1, Property(3, 4));
    // The byte 0xFF does not occur in UTF-8, so this style fails on its text, after the one before
    // has failed on its property type.
    const Bytes malformedText = StyleWith(2, Property(1, 4) + U8(14) + Text("\xFF"), 1);
    const Bytes sound = StyleWith(3, Property(1, 4) + U8(1) + U8(1), 2);
    const Bytes foreign = Leaf(321, 1) + Level(321, {Entity(U32(0))});

    const auto style = Hmi::Make<Style>();
    TraceLog log(3);
    // The result is that of the unknown property type. The later CF_R_INVALID_ARGUMENTS is
    // recorded, but does not replace it.
    EXPECT_EQ(ReadStyle(Stream(foreign + unknownType + malformedText + sound), *style), CF_R_NOT_IMPLEMENTED);
    // One host style receives all three, so it ends with the id of the last. Each has added its
    // common part, also the two that failed, since a part is created before its properties are
    // read.
    EXPECT_EQ(style->id, 3U);
    EXPECT_EQ(style->commonParts.size(), 3U);
    EXPECT_THAT(log.Take(), testing::IsSupersetOf<std::string>(
                                {"CRdfFwFileStyle::OnDataItem: Received unexpected data for catalog 321",
                                 "CRdfStyleToHmi::AddPropertyToStyleItem: style property type '3' is not supported "
                                 "(in property 4 of common part 0)",
                                 FailureRecord("CRdfStyleToHmi::GetHmiStyle", CF_R_INVALID_ARGUMENTS),
                                 FailureRecord("CRdfFwFileStyle::GetStyle", CF_R_NOT_IMPLEMENTED)}));
}

} // namespace
} // namespace test
