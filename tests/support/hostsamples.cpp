/*
 * Fills host objects with fixed content: a screen, a style, a faceplate type and nested arrays.
 * SampleScreen makes a screen with the declarations of SampleTypes and passes it through the Add
 * functions, of which AddModules comes first because the items look up its scripts through
 * ScriptOf. Element ids are written out by hand, so a new item or part needs a number not yet in
 * use.
 */
#include "hostsamples.h"

#include "tests/support/library.h"

#include <array>

namespace test {

using namespace host;

namespace {

constexpr std::uint32_t GERMAN = 1031;
constexpr std::uint32_t ENGLISH = 1033;
constexpr std::uint32_t GAUGE = 2;
constexpr std::uint32_t LAMP = 3;
constexpr std::uint32_t VALVE = 4;

tagCFREF Ref(std::uint32_t object, std::uint32_t element = 0)
{
    return {1, object, element, 0, 0, 0};
}

void AddModules(Screen& screen)
{
    ScriptModule& handlers = screen.AddModule(1, L"Handlers");
    handlers.globalSection = L"let starts = 0;";
    handlers.libraries = {CCfVariant(Named(L"Plant.Library")), CCfVariant(CCfSREF(Ref(40)))};
    handlers.AddScript(1, L"OnLoaded", L"export function OnLoaded() {}");
    handlers.AddScript(2, L"OnTapped", L"export function OnTapped() {\n    ++starts;\n}");

    ScriptModule& dynamics = screen.AddModule(2, L"Dynamics");
    dynamics.scriptType = HmiScriptType::VbScript;
    dynamics.AddScript(1, L"Caption", L"export function Caption() { return 'Süd'; }");
}

// Finds and does not add: AddModules must have run, and the pair of ids must be one of its
// scripts, which are 1/1, 1/2 and 2/1.
Script& ScriptOf(const Screen& screen, std::uint32_t moduleId, std::uint32_t scriptId)
{
    return *screen.modules.at(moduleId)->scripts.at(scriptId);
}

// Nests calls three deep. The first call takes, in this order, a tag name, the call held in limit,
// and a flag; limit itself takes 0.5 and a call without parameters.
void AddCalls(FunctionList& list)
{
    FunctionCall& setTag = list.AddCall(Ref(50, 1)).Pass(Named(L"Pump1.Speed"));
    setTag.returnValueTag = Named(L"Pump1.Result");
    FunctionCall& limit = setTag.PassCall(Ref(50, 2)).Pass(0.5);
    limit.returnValueTag = CCfSREF(Ref(7, 3));
    limit.PassCall(Ref(50, 3));
    setTag.Pass(true);
    list.AddCall(Ref(50, 4));
}

void AddPump(Screen& screen, std::uint32_t pumpId)
{
    Item& pump = screen.AddItem(types::Button, pumpId);
    // U+1F6B0 lies beyond the 16-bit range: where wchar_t has 16 bits it takes a pair of units,
    // while the ü before it takes one.
    pump.Set(properties::Name, L"Pumpe Süd \U0001F6B0").Set(properties::Width, 120U).Set(properties::Visible, true);
    pump.Set(properties::Graphic, CCfSREF(Ref(30, 3))).Set(L"Speed", 1450.5);
    pump.At(properties::Font).SetPart(100).Set(properties::Name, L"Sans").Set(properties::Size, 11.5F);

    Event& tapped = pump.On(events::Tapped);
    tapped.AddScript(ScriptOf(screen, 1, 2));
    AddCalls(tapped.AddFunctionList(1, L"Start"));
    pump.On(L"Tripped").AddFunctionList(2, L"Nothing yet");

    Dynamic& caption = pump.At(properties::Text).AddDynamic(HmiDynamicType::Script);
    caption.script = &ScriptOf(screen, 2, 1);
    // This number needs more than 32 bits, so a time stamp cut to half its width would not compare
    // equal.
    caption.AddTrigger(HmiTriggerType::Acyclic, 1).timeStamp = 132'000'000'000'000'000;
    caption.AddTrigger(HmiTriggerType::Cyclic, 2).cycleId = Ref(20);
    Trigger& onEvent = caption.AddTrigger(HmiTriggerType::SystemEvent, 3);
    onEvent.eventSource = Ref(21);
    onEvent.eventId = 9;
    Trigger& onTag = caption.AddTrigger(HmiTriggerType::Tag, 4);
    onTag.cycleId = Ref(22);
    onTag.tag = Named(L"Pump1.Running");
}

void AddGauge(Screen& screen)
{
    Item& gauge = screen.AddItem(types::Gauge, GAUGE);
    gauge.At(properties::ProcessValue).BindTo(L"Tank1.Pressure");
    gauge.At(properties::ProcessValue).On(events::StateChanged).AddScript(ScriptOf(screen, 1, 2));

    // Each SetPart gives the new part, so the chain descends: 101 is the scale, 102 its label, and
    // 103 below is the font of that label.
    Part& label = gauge.At(properties::CurvedScale).SetPart(101).At(properties::Label).SetPart(102);
    label.Set(properties::Text, L"bar").On(events::Activated).AddScript(ScriptOf(screen, 1, 1));
    label.At(properties::Font).SetPart(103).At(properties::Size).BindTo(L"Panel.FontSize");

    Property& thresholds = gauge.At(properties::Thresholds);
    // AddPart appends to a list, where SetPart fills a single place. The first threshold has no
    // label and the second has one, so a label given to the wrong neighbour shows.
    thresholds.AddPart(types::ThresholdPart, 104).Set(properties::Value, -2);
    Part& high = thresholds.AddPart(types::ThresholdPart, 105);
    high.Set(properties::Value, 16).At(properties::Label).SetPart(106).Set(properties::Text, L"High");
}

void AddLamp(Screen& screen, std::uint32_t pumpId)
{
    Item& lamp = screen.AddItem(types::Circle, LAMP);
    lamp.Set(properties::BackColor, 0xFF00FF00U);

    Dynamic& flashing = lamp.At(properties::BackColor).AddDynamic(HmiDynamicType::Flashing);
    flashing.value = CCfVariant(0xFFFF0000U);
    flashing.alternateValue = CCfVariant(0xFF400000U);
    flashing.flashingCondition = 1;
    flashing.flashingRate = 2;

    Dynamic& visible = lamp.At(properties::Visible).AddDynamic(HmiDynamicType::Tag);
    visible.tag = CCfSREF(Ref(7, 1));
    visible.isDirect = true;
    visible.direction = HmiTagDirection::ToTag;

    // The link names the pump by element id, so this must be the id that AddPump got. Its source
    // may be a numbered property or, as with Speed, a name.
    const auto link = [&lamp, pumpId](std::uint32_t property, const Key& source) {
        Dynamic& dynamic = lamp.At(property).AddDynamic(HmiDynamicType::PropertyLink);
        dynamic.sourceElementId = pumpId;
        dynamic.sourceProperty = source;
    };
    link(properties::Width, properties::Width);
    link(properties::Height, L"Speed");
}

/// All that goes by name.
void AddValve(Screen& screen)
{
    Item& valve = screen.AddItem(types::WidgetContainer, VALVE);
    valve.Set(properties::ContainedType, Named(L"Widgets.Valve")).Set(L"Medium", L"Steam");
    valve.At(L"Position").BindTo(L"Valve1.Position").affectsCurrentQuality = true;
    valve.At(L"Position").On(L"Tripped").AddScript(ScriptOf(screen, 1, 2));
    valve.At(L"Medium").On(events::StateChanged).AddFunctionList(3, L"Log").AddCall(Ref(50, 5)).Pass(L"changed");

    Part& port = valve.At(L"Ports").AddPart(L"Port", 107);
    port.Set(L"Diameter", std::uint16_t{80}).At(L"Flange").SetPart(108).Set(L"Bolts", std::uint8_t{8});
}

// Derives the values from the id, so that aspects swapped between two variables show. Id 30 gives
// the initial value 30, a range from -30 to 130, the substitute 31, a scaling of 2.5 and -300, and
// watched limits of 120 and 40. The id must therefore be set before the call.
void AddAspects(Variable& variable)
{
    const auto seed = static_cast<std::int32_t>(variable.id);
    variable.initialValue = CCfVariant(seed);
    variable.range = Variable::Range{CCfVariant(-seed), CCfVariant(seed + 100), 2};
    variable.substitute = Variable::Substitute{CCfVariant(seed + 1), 3};
    variable.linearScaling = Variable::Scaling{2.5, -10.0 * seed};
    variable.Log(1, L"Hourly");
    variable.Log(2, L"Daily");
    variable.Watch(1, L"High", 1, CCfVariant(seed + 90), Ref(60, 1));
    variable.Watch(2, L"Low", 2, CCfVariant(seed + 10));
}

void AddLocalTags(Screen& screen)
{
    using namespace HmiLocalTagKind;
    constexpr std::uint32_t DINT = 4;
    constexpr std::uint32_t STRUCT = 30;

    LocalTag& level = screen.AddTag(Simple, 1, L"Level", DINT);
    level.flag = true;
    AddAspects(level);

    LocalTag& mode = screen.AddTag(Enumeration, 2, L"Mode", DINT);
    mode.enumerationId = Ref(61);
    AddAspects(mode);

    LocalTag& history = screen.AddTag(Array, 3, L"History", DINT);
    // Add gives the new element, so the aspects go to element 30 and not to the array; element 31
    // stays bare.
    AddAspects(history.Add(Simple, 30, L"[0]", DINT));
    history.Add(Simple, 31, L"[1]", DINT);

    LocalTag& motor = screen.AddTag(Structure, 4, L"Motor", STRUCT);
    AddAspects(motor.Add(Simple, 40, L"Current", DINT));
    Variable& status = motor.Add(Structure, 41, L"Status", STRUCT);
    Variable& state = status.Add(Enumeration, 42, L"State", DINT);
    state.enumerationId = Ref(62);
    AddAspects(state);
    // The aspects land on element 44, three levels below Motor, and not on the array Faults.
    AddAspects(status.Add(Array, 43, L"Faults", DINT).Add(Simple, 44, L"[0]", DINT));
}

void AddConverters(Screen& screen)
{
    MappingTable& states = screen.AddConverter(1, HmiConditionType::Discrete);
    states.defaultValue = CCfVariant(L"unknown");
    states.Map(CCfVariant(0), CCfVariant(L"off"));
    states.Map(CCfVariant(1), CCfVariant(L"on"));

    MappingTable& levels = screen.AddConverter(2, HmiConditionType::Range);
    // 80 ends the first range and starts the second. The second has an empty variant in place of
    // an upper bound, and this table gets no default value.
    levels.MapRange(1, CCfVariant(0.0), CCfVariant(80.0), CCfVariant(L"normal"));
    levels.MapRange(2, CCfVariant(80.0), CCfVariant(), CCfVariant(L"high"));
}

void AddResources(ResourceLibrary& library)
{
    // The zero in second place would cut short anything that treats the bytes as text. The English
    // graphic takes only the first three bytes, so its size differs from the German one's.
    constexpr std::array<std::uint8_t, 4> PICTURE{0x89, 0x00, 0x50, 0xFF};

    library.At(HmiResourceKind::Text, 1).texts = {{GERMAN, L"Füllstand"}, {ENGLISH, L"Level"}};
    library.At(HmiResourceKind::Text, 4).texts = {{ENGLISH, L"Stop"}};
    library.At(HmiResourceKind::Font, 2).texts = {{GERMAN, L"Sans,11"}, {ENGLISH, L"Serif,12"}};
    library.At(HmiResourceKind::Graphic, 3).graphics = {{GERMAN, {1, CCfBlob(PICTURE.data(), 4)}},
                                                        {ENGLISH, {2, CCfBlob(PICTURE.data(), 3)}}};
}

} // namespace

// Declares the part properties that the sample screen fills, with DeclarePart for a single part
// and DeclareParts for a list. A part added to the sample in a new place needs its declaration
// here as well.
Ptr<TypeRepository> SampleTypes()
{
    auto repository = Hmi::Make<TypeRepository>();
    repository->DeclareParts(types::Screen, properties::Layers);
    repository->DeclarePart(types::Button, properties::Font, types::FontPart);
    repository->DeclareReference(types::Button, properties::Graphic);
    repository->DeclarePart(types::Gauge, properties::CurvedScale, types::CurvedScalePart);
    repository->DeclareParts(types::Gauge, properties::Thresholds);
    repository->DeclarePart(types::CurvedScalePart, properties::Label, types::TextPart);
    repository->DeclarePart(types::ThresholdPart, properties::Label, types::TextPart);
    repository->DeclarePart(types::TextPart, properties::Font, types::FontPart);
    repository->DeclareParts(types::WidgetContainer, L"Ports");
    repository->DeclarePart(L"Port", L"Flange", L"Flange");
    repository->DeclareEvent(L"Tripped", HMI_FIRST_NAMED_EVENT_ID);
    return repository;
}

// The pump and the lamp that links to it both get pumpId. It must not be 2, 3 or 4, which the
// other items have, nor one of the part ids 100 to 109.
Ptr<Screen> SampleScreen(std::uint32_t pumpId)
{
    auto screen = Hmi::Make<Screen>(SampleTypes());
    AddModules(*screen);
    screen->Set(properties::Name, L"Pump station").Set(properties::Width, 1920U).Set(L"Plant", L"South");
    screen->At(properties::Layers).AddPart(types::LayerPart, 109).Set(properties::Visible, false);
    screen->At(properties::BackColor).BindTo(L"Panel.Background");
    screen->On(events::Loaded).AddScript(ScriptOf(*screen, 1, 1));
    AddPump(*screen, pumpId);
    AddGauge(*screen);
    AddLamp(*screen, pumpId);
    AddValve(*screen);
    AddLocalTags(*screen);
    AddConverters(*screen);
    AddResources(*screen->resources);
    return screen;
}

Ptr<Style> SampleStyle()
{
    auto style = Hmi::Make<Style>();
    style->id = 7;
    style->renderingTemplates = {CCfVariant(CCfREF(Ref(70))), CCfVariant(CCfREF(Ref(71, 2)))};

    StyleItem& button = style->AddItem(types::Button, L"Grüner Knopf");
    button.flag = true;
    button.renderingTemplate = Ref(70);
    button.Set(properties::BackColor, 0xFF008000U)
        .At(properties::Font)
        .AddPart(types::FontPart)
        .Set(properties::Size, 11.5F);

    StyleItem& gauge = style->AddItem(types::Gauge, L"Gauge");
    StylePart& scale = gauge.At(properties::CurvedScale).AddPart(types::CurvedScalePart);
    StylePart& label = scale.Set(properties::Visible, true).At(properties::Label).AddPart(types::TextPart);
    label.At(properties::Font).AddPart(types::FontPart).Set(properties::Name, L"Sans");
    // Two AddPart calls on one property make a list of two, told apart by their values 10 and 90,
    // as style parts are given no element id.
    gauge.At(properties::Thresholds).AddPart(types::ThresholdPart).Set(properties::Value, 10);
    gauge.At(properties::Thresholds).AddPart(types::ThresholdPart).Set(properties::Value, 90);
    gauge.At(properties::Width); // without a value

    style->AddCommonPart(types::FontPart).Set(properties::Name, L"Serif").Set(properties::Size, 9.0F);
    style->AddCommonPart(types::TextPart).At(properties::Font).AddPart(types::FontPart).Set(properties::Size, 8.0F);
    return style;
}

Ptr<Type> SampleFaceplateType()
{
    constexpr std::uint32_t LREAL = 0xB;
    auto type = Hmi::Make<Type>();

    PropertyInfo& setpoint = type->AddProperty(10000, L"Setpoint", LREAL);
    setpoint.typeDescriptorId = 12;
    setpoint.typeName = L"Temperature";
    setpoint.defaultValue = CCfVariant(21.5);

    // This tag property has four tag fields set, while Füllstand below sets just the data type and
    // leaves the others at their defaults.
    PropertyInfo& motor = type->AddTagProperty(10001, L"Motor");
    motor.tagKind = HmiTagPropertyKind::Complex;
    motor.tagDataType = 30;
    motor.tagRef = Ref(80, 1);
    motor.tagNumber = 5;

    type->AddProperty(10002, L"Caption", HmiTypeSpecifier::ScreenModelPart);
    type->AddProperty(10003, L"Ports", HmiTypeSpecifier::ScreenModelPart).multiplicity = HmiMultiplicity::Multiple;
    type->AddTagProperty(10004, L"Füllstand").tagDataType = 4;
    return type;
}

// Wraps from the inside out: each round puts the value so far into a new array of one element.
// Depth 0 gives the plain true, depth 2 an array that holds an array that holds true.
CCfVariant NestedArrays(unsigned depth)
{
    CCfVariant value(true);
    while (depth-- > 0) {
        CCfSafeArray array(CF_VT_VARIANT, 1);
        Require(array.PutElement(0, value));
        value = CCfVariant(std::move(array));
    }
    return value;
}

} // namespace test
