// Each entity, filled by the names of its fields, against the bytes of tests/support/entitybytes.cpp.

#include "tests/support/layout.h"
#include "rdf/catalog/creators.h"

namespace test {
namespace {

// Makes a name with bit 0x01 set, in contrast to the 0x80 that the screen item test gives to a
// text it calls not flagged.
CRdfTarv20OptionalName Flagged(std::string_view name)
{
    return {.Text = CRdfFwString(name), .Flags = 0x01};
}

/// Appends a new `Kind` to a list of pointers.
template <class Kind>
Kind& Add(auto& list, auto... arguments)
{
    // The list keeps the object alive once this handle is gone. As it holds pointers, the returned
    // reference also outlasts later growth of the list.
    const auto member = Hmi::Make<Kind>(arguments...);
    list.emplace_back(member);
    return *member;
}

// Jobs and scripts

std::vector<CRdfVantorReferencedObjects> ReferencedObjects()
{
    // Only a constant has its value written.
    return {{.ReferencedObject = RdfNamed("tag"),
             .ObjectType = 1,
             .IOType = 3,
             .ScriptAlias = "t"_rdf,
             .ConstantValue = RdfInt(1)},
            {.ReferencedObject = RdfNamed("pi"),
             .ObjectType = 2,
             .IOType = 4,
             .ScriptAlias = "c"_rdf,
             .ConstantValue = RdfInt(314)}};
}

// The pack `type` is empty for kinds that know their own type and holds one number for the plain
// base trigger, which has to be told, as with the 9 in Triggers.
template <class Kind>
Kind& AddTrigger(rdf::SharedList<CRdfVantorTrigger>& triggers, std::uint32_t id, std::string_view name, auto... type)
{
    auto& trigger = Add<Kind>(triggers, type...);
    trigger.TriggerId = id;
    trigger.Name = CRdfFwString(name);
    return trigger;
}

// Gives six kinds of trigger and one of the plain base class. The job and the script dynamic both
// use this list, so a change here needs the reference bytes of both to follow.
rdf::SharedList<CRdfVantorTrigger> Triggers()
{
    rdf::SharedList<CRdfVantorTrigger> triggers;
    // Eight different bytes, so that a wrong byte order or a lost half shows.
    AddTrigger<CRdfVantorAcyclicTrigger>(triggers, 11, "once").TimeStamp = 0x0102030405060708;
    AddTrigger<CRdfVantorCyclicTrigger>(triggers, 12, "cycle").CycleId = RdfId(21);
    auto& event = AddTrigger<CRdfVantorSystemEventTrigger>(triggers, 13, "event");
    event.EventId = 22;
    event.EventSource = RdfId(23);
    auto& tag = AddTrigger<CRdfVantorTagTrigger>(triggers, 14, "change");
    tag.TagId = RdfId(24);
    tag.Tag = RdfNamed("level");
    auto& alarm = AddTrigger<CRdfVantorAlarmTrigger>(triggers, 15, "alarm");
    alarm.Language = 1033;
    alarm.AlarmFilter = "filter"_rdf;
    alarm.SystemID = {25, 26};
    // Stands before the last trigger on purpose of the layout: if a type without fields of its own
    // took a wrong number of bytes, trigger 16 would no longer match.
    AddTrigger<CRdfVantorTrigger>(triggers, 19, "unknown", 9);
    AddTrigger<CRdfVantorRecurringTrigger>(triggers, 16, "again").RecurrenceId = RdfId(27);
    return triggers;
}

TEST(Layout, Job)
{
    CRdfVantorJob job;
    job.ObjectID = 7;
    job.ReferencedObjects = ReferencedObjects();
    job.Triggers = Triggers();
    job.ActionType = 2;
    job.ActionRef = RdfId(8);
    job.EnableControlTag = RdfNamed("enable");
    job.EnableControlTagBitNumber = 9;
    job.DisabledAtStartup = true;
    job.SchedulerID = -10;
    // The same job is held against the bytes of both versions, so whatever differs between them
    // has to come from the version alone.
    for (const std::uint8_t version : {4, 5})
        ExpectLayout(job, wire::Job(version), version);
    // Without a catalog there is no version to go by, and the job has to come out in the layout of
    // version 5, the newest one that its creator accepts.
    EXPECT_EQ(WrittenBy([&](RdfFwAbstractPersistence& persistence) { return job.Write(persistence, nullptr); }),
              wire::Job(5));
}

// ReferencedObjects gives both objects a value, 1 and 314, so it is the script module's layout
// that leaves the values out, not a lack of input.
TEST(Layout, ScriptModuleWhoseConstantsHaveNoValue)
{
    CRdfVantorScriptModule module;
    module.ModuleId = 3;
    module.Name = "module"_rdf;
    module.ScriptType = 1;
    module.GlobalSection = "let a;"_rdf;
    module.Scripts = {{.ScriptId = 4,
                       .FunctionName = "run"_rdf,
                       .ScriptType = 2,
                       .Code = "a++;"_rdf,
                       .ReferencedObjects = ReferencedObjects()}};
    module.ReferencedScriptLibraries = {RdfNamed("library")};
    ExpectLayout(module, wire::ScriptModule());
}

TEST(Layout, FunctionListAndCall)
{
    CRdfVantorFunctionList list;
    list.Id = 3;
    list.Name = "list"_rdf;
    // The ids descend, so a list that got sorted on its way would show.
    list.FunctionCallIds = {5, 4};
    list.References = {RdfNamed("other")};
    ExpectLayout(list, wire::FunctionList());

    CRdfVantorFunctionCall call;
    call.Id = 5;
    call.FunctionToCall = RdfId(6);
    call.Parameters = {{.ParameterType = 1, .Value = RdfInt(7)}, {.ParameterType = 2, .Value = RdfInt(8)}};
    call.ReturnValueTag = RdfNamed("result");
    ExpectLayout(call, wire::FunctionCall());
}

// Screens

TEST(Layout, ScreenItemAndPart)
{
    CRdfTarv20ScreenItemPart part;
    part.ParentItem = 16;
    part.ParentProperty = 154;
    part.ParentPropertyName = Flagged("font");
    // A reference into the part, so that filling it once serves both checks below: the item alone
    // and the item within its part.
    CRdfTarv20ScreenItem& item = part.Description;
    item.Type = 10012;
    item.TypeName = Flagged("Button");
    item.ElementId = 17;
    // The first property has a number and a text without bit 0x01, the second has the number 0 and
    // only its flagged name to go by. The pair covers both ways to identify a property.
    item.Properties = {{.Value = RdfInt(80), .Name = {.Text = "not flagged"_rdf, .Flags = 0x80}, .PropertyId = 4},
                       {.Value = RdfInt(81), .Name = Flagged("own"), .PropertyId = 0}};
    // The loop ends at 6, the newest version that the creators accept for items and for parts.
    for (const std::uint8_t version : {2, 3, 5, 6}) {
        ExpectLayout(item, wire::ScreenItem(version), version);
        ExpectLayout(part, wire::ScreenItemPart(version), version);
    }
}

// The record holds all five kinds of dynamic at once and only DynamicType changes in the loop at
// the end. A type that brought out the wrong part, or more than one, would therefore differ from
// the reference bytes.
TEST(Layout, DynamicOfEachType)
{
    CRdfTarv20ScreenDynamicRecord record;
    record.ScreenElementId = 17;
    record.PropertyId = 101;
    record.Name = Flagged("back");
    record.ValueConverter = RdfId(39);

    // The assignment stores the pointer in the record, and the dereference gives the object that
    // the record now holds. The other four parts below are made in the same way.
    auto& tag = *(record.TagDynamic = Hmi::Make<CRdfTarv20TagDynamic>());
    tag.Tag = RdfNamed("speed");
    tag.IsDirect = true;
    // The flags alternate between true and false, so that two neighbours in the wrong order would
    // be seen.
    tag.AffectsCurrentQuality = false;
    tag.LegacyDirection = true;
    tag.Direction = 2;
    auto& script = *(record.ScriptDynamic = Hmi::Make<CRdfTarv20ScriptDynamic>());
    script.Triggers = Triggers();
    script.ScriptId = RdfId(31);
    auto& resourceList = *(record.ResourceListDynamic = Hmi::Make<CRdfTarv20ResourceListDynamic>());
    resourceList.ResourceList = RdfId(32);
    resourceList.Tag = RdfId(33);
    auto& link = *(record.PropertyLinkDynamic = Hmi::Make<CRdfTarv20PropertyLinkDynamic>());
    link.SourceScreenElementId = 34;
    link.SourcePropertyId = 35;
    link.SourcePropertyName = Flagged("source");
    auto& flashing = *(record.FlashingDynamic = Hmi::Make<CRdfTarv20FlashingDynamic>());
    flashing.Value = RdfInt(36);
    flashing.AlternateValue = RdfInt(37);
    flashing.FlashingCondition = 2;
    flashing.FlashingRate = 1;

    // Runs from 0 to 7 and so includes a number on each side of the types 1 to 6 that the tests of
    // the file base read. Each type is checked at four versions, which makes 32 comparisons.
    for (std::uint8_t type = 0; type <= 7; ++type) {
        record.DynamicType = type;
        for (const std::uint8_t version : {5, 6, 7, 8})
            ExpectLayout(record, wire::Dynamic(type, version), version);
    }
}

// Reads a tag dynamic in the layout of version 5 and writes it in that of version 8. The old
// direction flag must not turn into a value of the newer Direction field.
TEST(Layout, TheLegacyDirectionDoesNotCarryOver)
{
    CRdfTarv20ScreenDynamicRecord record;
    ASSERT_EQ(ReadInto(record, wire::Dynamic(1, 5), 5), RDF_OK);
    // After the tag come 1, 0 and 0, and the last of these is the direction, still at zero. The
    // zeros before the type 1 and at the very end stand for the name and the last field, which the
    // bytes of version 5 do not supply.
    EXPECT_EQ(Written(record, 8),
              U32(17) + U32(101) + U8(0) + U8(1) + (wire::Named("speed") + U8(1) + U8(0) + U8(0)) + U8(0));
}

TEST(Layout, Event)
{
    CRdfTarv20ScreenEventRecord record;
    record.ScreenElementId = 17;
    record.PropertyId = 205;
    record.Name = Flagged("text");
    record.ScreenEventId = 1003;
    record.ScreenEventName = "Tapped"_rdf;
    record.ScreenEventType = 2;
    record.ScreenEventHandler = RdfId(3);
    // The name has a place at version 3 only. At version 2 the same record has to come out without
    // it, although the flag is set.
    for (const std::uint8_t version : {2, 3})
        ExpectLayout(record, wire::Event(version), version);
}

TEST(Layout, ValueConverter)
{
    CRdfTarv20ValueConverter converter;
    converter.Id = 39;
    converter.MappingTable.ConditionType = 3;
    converter.MappingTable.DefaultValue = RdfInt(1);
    auto& entries = converter.MappingTable.Entries;
    auto& simple = Add<CRdfTarv20SimpleMappingEntry>(entries);
    simple.Value = RdfInt(2);
    simple.ResultValue = RdfInt(3);
    // An entry of type 0 is given its Value and nothing else. It stands between two other entries,
    // so that a byte too many or too few would shift the range entry after it.
    Add<CRdfTarv20MappingEntry>(entries, 0).Value = RdfInt(4);
    auto& range = Add<CRdfTarv20RangeMappingEntry>(entries);
    range.Value = RdfInt(5);
    range.RangeType = 3;
    range.FirstBound = RdfInt(6);
    range.SecondBound = RdfInt(7);
    ExpectLayout(converter, wire::ValueConverter());
}

// Styles

TEST(Layout, Style)
{
    // These properties go into the part of an item's property and into a common part as well, so
    // the same content has to appear at two depths.
    rdf::SharedList<CRdfTarv20StylePropertyBase> inner;
    auto& simple = Add<CRdfTarv20SimpleStyleProperty>(inner);
    simple.PropertyId = 158;
    simple.Value = RdfInt(12);

    rdf::SharedList<CRdfTarv20StylePropertyBase> outer;
    // A property of type 8 as the plain base class, with an id but no value. The complex property
    // after it shows whether the bytes stay in step.
    Add<CRdfTarv20StylePropertyBase>(outer, 8).PropertyId = 9;
    auto& complex = Add<CRdfTarv20ComplexStyleProperty>(outer);
    complex.PropertyId = 154;
    // From here the structure repeats itself: a property holds parts and a part holds properties.
    // The nesting tests build their deep styles out of this same pair.
    auto& part = Add<CRdfTarv20StyleItemPart>(complex.ItemParts);
    part.Type = 20034;
    part.Properties = inner;

    CRdfTarv20StylesData data;
    data.Style.StyleId = 2;
    data.Style.StyleItems = {
        {.Type = 10012, .Name = "flat"_rdf, .RenderingTemplate = RdfId(3), .Flag = true, .Properties = outer}};
    data.Style.RenderingTemplates = {RdfId(4), RdfId(5)};
    data.Style.CommonParts = {{.Type = 35000, .Id = RdfId(6), .Properties = inner}};
    ExpectLayout(data, wire::Styles());
}

// Local tags

/// Gives every aspect a value, whichever of them `flags` lets be written.
void FillAspects(CRdfLocalTagAspects& aspects, std::uint8_t flags)
{
    // Set before the values, but the order does not matter: the fields are plain data, and the
    // flags count only when the entity is written. LocalTags passes 0xFF to get all aspects,
    // Elements passes 0x01 to get the initial value alone.
    aspects.AspectFlags = flags;
    aspects.InitialValue = {RdfInt(41)};
    aspects.SubstituteValue = {.Value = RdfInt(42), .Usage = 3};
    aspects.Range = {.FirstValue = RdfInt(43), .SecondValue = RdfInt(44), .RangeNumber = 45};
    aspects.LinearScaling = {.FirstFactor = 1.5, .SecondFactor = -2.5};
    aspects.Thresholds = {
        {.ThresholdId = 46, .Name = "high"_rdf, .Mode = 1, .Value = RdfInt(47), .Reference = RdfId(48)}};
    aspects.LoggingInfos = {{.EntryId = 49, .Name = "log"_rdf}};
}

// Takes a member of whichever kind, as long as it has these three fields, and returns it, so that
// the call can be wrapped around Add and the result passed on to FillAspects.
auto& WithId(auto& member, std::uint32_t id)
{
    member.MemberId = id;
    member.Name = "m"_rdf;
    member.DataType = 8;
    return member;
}

std::vector<CRdfTarv20LocalSimpleTagMember> Elements()
{
    // Has its final size from the start, so the references that WithId returns stay valid.
    std::vector<CRdfTarv20LocalSimpleTagMember> elements(2);
    FillAspects(WithId(elements[0], 61), 0x01);
    // Replaces the 41 from FillAspects, so that an element's initial value cannot be mistaken for
    // that of a member.
    elements[0].InitialValue.Value = RdfInt(62);
    // Elements are held by value, not by pointer to a derived class, so another type has to be set
    // as a number. No aspect flags are set for this one.
    WithId(elements[1], 63).MemberType = 3;
    return elements;
}

rdf::SharedList<CRdfTarv20LocalTagMember> Members()
{
    rdf::SharedList<CRdfTarv20LocalTagMember> members;
    FillAspects(WithId(Add<CRdfTarv20LocalSimpleTagMember>(members), 64), 0xFF);
    // A member of the plain base class with type 4, left without id, name or data type.
    Add<CRdfTarv20LocalTagMember>(members, 4);
    auto& structure = WithId(Add<CRdfTarv20LocalStructureTagMember>(members), 65);
    // Three levels in one line: the structure 65 holds the array 66, which in turn holds the
    // elements 61 and 63.
    WithId(Add<CRdfTarv20LocalArrayTagMember>(structure.Members), 66).Members = Elements();
    auto& enumeration = WithId(Add<CRdfTarv20LocalEnumerationTagMember>(members), 67);
    FillAspects(enumeration, 0x08);
    // With the flags 0x08 only the linear scaling is written, and 3 and 4 replace the 1.5 and -2.5
    // from FillAspects to tell it from that of member 64.
    enumeration.LinearScaling = {.FirstFactor = 3, .SecondFactor = 4};
    enumeration.EnumerationId = RdfId(68);
    return members;
}

// Like AddTrigger, takes a type number only for the plain base class, as for tag 74 with its type
// 9. The remaining fields are the same for all tags, so the id is what tells them apart.
template <class Kind>
Kind& AddTag(CRdfTarv20LocalTagsData& data, std::uint32_t id, auto... type)
{
    auto& tag = Add<Kind>(data.LocalTags, type...);
    tag.LocalTagId = id;
    tag.Name = "tag"_rdf;
    tag.DataType = 10;
    tag.LocalTagFlag = true;
    return tag;
}

TEST(Layout, LocalTags)
{
    CRdfTarv20LocalTagsData data;
    FillAspects(AddTag<CRdfTarv20LocalSimpleTag>(data, 71), 0xFF);
    AddTag<CRdfTarv20LocalStructureTag>(data, 72).Members = Members();
    AddTag<CRdfTarv20LocalArrayTag>(data, 73).Members = Elements();
    AddTag<CRdfTarv20LocalTag>(data, 74, 9);
    auto& enumeration = AddTag<CRdfTarv20LocalEnumerationTag>(data, 75);
    // 0x50 is 0x10 and 0x40, the thresholds and the logging infos. Both lists are empty here, so
    // the flags are set without any entries behind them.
    enumeration.AspectFlags = 0x50;
    enumeration.EnumerationId = RdfId(76);
    AddTag<CRdfTarv20LocalMultiplexTag>(data, 77).MultiplexId = RdfId(78);
    ExpectLayout(data, wire::LocalTags());
}

TEST(Layout, EachFlagBringsItsOwnAspect)
{
    using namespace wire;
    // Each row pairs a flag with the bytes that it adds, in the values from FillAspects. 0x01 and
    // 0x08 have no row, as Elements and Members use each of them alone. 0xA0 is 0x80 and 0x20,
    // which add nothing.
    const std::pair<std::uint8_t, Bytes> aspects[] = {
        {0x02, Int(42) + U8(3)},
        {0x04, Int(43) + Int(44) + U32(45)},
        {0x10, List({U32(46) + Text("high") + U8(1) + Int(47) + Id(48)})},
        {0x40, List({U32(49) + Text("log")})},
        {0xA0, {}},
    };
    for (const auto& [flags, bytes] : aspects) {
        CRdfTarv20LocalTagsData data;
        // All aspects have values whatever the flag, so an aspect written without its flag would
        // add bytes and fail the comparison.
        FillAspects(Add<CRdfTarv20LocalSimpleTag>(data.LocalTags), flags);
        ExpectLayout(data, List({U32(12) + U8(0) + U32(0) + Text("") + U8(0) + U8(0) + U8(flags) + bytes}));
    }
}

// Faceplates

TEST(Layout, FaceplateInterfaceAndCustomType)
{
    CRdfTarv20FaceplateInterfaceData data;
    auto& item = Add<CRdfTarv20FaceplateProperty>(data.Properties);
    item.Name = "colour"_rdf;
    item.TypeSpecifier = 0x502;
    item.TypeDescriptorId = 51;
    item.InfoText = "info"_rdf;
    item.DefaultValue = RdfInt(52);
    item.PropertyRange = "0..9"_rdf;
    item.PartMultiplicityFlag = true;
    // Type 7 has no class of its own here and carries only what the base class has. It stands
    // between two known kinds, so that the tag property after it shows whether the right number of
    // bytes was taken.
    Add<CRdfTarv20FaceplatePropertyBase>(data.Properties, 7).Name = "unknown"_rdf;
    auto& tag = Add<CRdfTarv20FaceplateTagProperty>(data.Properties);
    tag.Name = "motor"_rdf;
    tag.DataType = 30;
    tag.TagPropertyType = 2;
    tag.TagReference = RdfId(53);
    tag.TagNumber = 54;
    ExpectLayout(data, wire::FaceplateInterface());

    CRdfTarv20FaceplateCustomInterfaceType type;
    type.Name = "Drive"_rdf;
    // The interface and the custom type take the same properties, so both layouts have to treat
    // such a list alike.
    type.Properties = data.Properties;
    ExpectLayout(type, wire::CustomType());
}

TEST(Layout, DcsPropertyOfEachType)
{
    CRdfTarv20DcsFaceplateProperty property;
    property.PropertyID = 10001;
    property.ParentInterfaceProperty = -1;
    property.InterfacePropertyName = "flow"_rdf;
    property.ComplexInterfaceProperty = Hmi::Make<CRdfTarv20DcsFaceplateComplexInterfaceProperty>();
    property.ComplexInterfaceProperty->TagTypeOrigin = RdfNamed("origin");
    auto& simple = *(property.SimpleInterfaceProperty = Hmi::Make<CRdfTarv20DcsFaceplateSimpleInterfaceProperty>());
    simple.DefaultValue = RdfInt(2);
    simple.TagTypeElement = RdfNamed("element");
    simple.GroupID = 3;
    simple.InterfacePropertyLinks = {{.LinkedObject = 17, .LinkedProperty = 199},
                                     {.LinkedObject = 18, .LinkedProperty = 6}};
    // Both parts stay set while the type changes, so only the type can decide which part is
    // written. The two links also differ in both numbers, which would show a swap of object and
    // property.
    for (const std::uint32_t type : {0, 1, 5}) {
        property.FacePlatePropertyType = type;
        ExpectLayout(property, wire::DcsProperty(type));
    }
}

// What cannot be written

TEST(Layout, AMissingElementOrPartFailsTheWriteWithItsFamilysError)
{
    CRdfVantorJob job;
    // Resizing a list of pointers adds a null pointer, so the job has one trigger that is not
    // there. The lists below are prepared in the same way.
    job.Triggers.resize(1);
    EXPECT_EQ(WriteError(job), 1U);

    CRdfTarv20FaceplateInterfaceData faceplate;
    faceplate.Properties.resize(1);
    EXPECT_EQ(WriteError(faceplate), 1U);

    CRdfTarv20LocalTagsData tags;
    tags.LocalTags.resize(1);
    EXPECT_EQ(WriteError(tags), 17U);

    CRdfTarv20ScreenDynamicRecord dynamic;
    // The type calls for a part, but the record has none.
    dynamic.DynamicType = 6;
    EXPECT_EQ(WriteError(dynamic), 17U);
    // A property as constructed fails too: its default type already calls for a part, so callers
    // have to set one before they write.
    EXPECT_EQ(WriteError(CRdfTarv20DcsFaceplateProperty()), 17U);
}

} // namespace
} // namespace test
