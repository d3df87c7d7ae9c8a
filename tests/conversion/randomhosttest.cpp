// One invariant over random host screens, styles and faceplate types, as the in-memory host holds them:
// `WriteScreen`, `WriteStyle` or `WriteFaceplateType` either fails, leaving the caller's blob and writing a record that
// refuses what the host object holds, or what it wrote comes back through `ReadScreen`, `ReadStyle` or
// `ReadFaceplateType` as a host object equal to the one written, apart from what the README says the conversions do not
// carry (`Carried`, below, is the one list of those exceptions). A host object that holds nothing which a write may
// refuse is written.
//
// Some content only the object model holds: a blob that a host screen wrote is read into a screen root at times, and
// given such content. Then the root's write fails with a record that refuses it, or the host read takes what the
// object model finds, or it writes a record for what it does not take (`Detour`, below).
//
// Some host objects misbehave while a write reads them: a getter fails, or an object hides an interface of its kind
// (`Mishap`, below). The write then fails with a record that names what misbehaved, or, for a getter that does not
// identify, notes it and writes the rest as if the getter had given its preset output. So do host objects while a read
// fills them: one of the getters that it calls fails, or hands out nothing, at one of its first three calls. The read
// then writes a record that names the getter and what it leaves out, and the host lacks only that, or it gives what
// it gives without the fault (`CheckReadWith`, below).
//
// Each test runs GFXVELISTO_RANDOM_CASES cases (by default 500) from the seed GFXVELISTO_RANDOM_SEED (by default 1) on,
// and ends at its first failing case or at its GFXVELISTO_RANDOM_FAULTS-th, as `RandomEdits` does
// (tests/support/randomcases.h). A failing case prints its host objects and what in them a write may refuse. Each test
// makes one kind of host object, and the last mixes them: in it, a host also edits what it has read and writes it
// again.

#include "tests/conversion/screenreading.h"
#include "tests/support/failingcalls.h"
#include "tests/support/randomcases.h"
#include "tests/support/screensamples.h"

#include <algorithm>

#include <bit>
#include <cstring>
#include <map>
#include <random>
#include <set>

namespace test::randomhost {
namespace {

using namespace host;
using Hoster = IGfxRDFScreenItemHoster;

// The types of a random screen. Every type holds any number of parts of any type in `kParts` and in `kNamedParts`,
// one font part in `kPart`, and a reference in `kReference`.

constexpr std::uint32_t kItemTypes[] = {types::Circle, types::Rectangle, types::Button, types::Gauge};
constexpr std::uint32_t kPartTypes[] = {types::FontPart, types::ThresholdPart, types::TextPart};
constexpr std::uint32_t kParts = properties::Thresholds;
constexpr std::uint32_t kPart = properties::Font;
constexpr std::uint32_t kReference = properties::Graphic;
const wchar_t kNamedParts[] = L"Ports";
const wchar_t kNamedPartType[] = L"Port";
const wchar_t kNamedEvent[] = L"Tripped";
constexpr std::uint32_t kValueIds[] = {properties::Name,    properties::Width,        properties::Height,
                                       properties::Visible, properties::Value,        properties::BackColor,
                                       properties::Text,    properties::ProcessValue, 300};
const wchar_t* const kValueNames[] = {L"Speed", L"Medium", L"Füllstand"};
constexpr std::uint32_t kEventIds[] = {events::Activated, events::Tapped, events::Loaded, events::StateChanged};
constexpr std::uint32_t kLanguages[] = {1031, 1033, 1036};

Ptr<TypeRepository> HostTypes()
{
    auto repository = Hmi::Make<TypeRepository>();
    std::vector<Key> owners{Key(types::Screen), Key(kNamedPartType)};
    owners.insert(owners.end(), std::begin(kItemTypes), std::end(kItemTypes));
    owners.insert(owners.end(), std::begin(kPartTypes), std::end(kPartTypes));
    for (const Key& owner : owners) {
        repository->DeclareParts(owner, kParts);
        repository->DeclareParts(owner, Key(kNamedParts));
        repository->DeclarePart(owner, kPart, types::FontPart);
        repository->DeclareReference(owner, kReference);
    }
    repository->DeclareEvent(kNamedEvent, HMI_FIRST_NAMED_EVENT_ID);
    return repository;
}

std::string Name(std::uint32_t number)
{
    return std::to_string(number);
}

// Walks over a host screen.

template <class Visit>
void ForEachElement(Element& element, const Visit& visit)
{
    visit(element);
    for (const auto& property : element.properties) {
        for (const auto& part : property->parts)
            ForEachElement(*part, visit);
    }
}

/// The screen, its items and all parts.
template <class Visit>
void ForEachElement(Screen& screen, const Visit& visit)
{
    ForEachElement(static_cast<Element&>(screen), visit);
    for (const auto& [id, item] : screen.items)
        ForEachElement(*item, visit);
}

/// The element and its properties.
template <class Visit>
void ForEachEventSource(Screen& screen, const Visit& visit)
{
    ForEachElement(screen, [&](Element& element) {
        visit(element);
        for (const auto& property : element.properties)
            visit(*property);
    });
}

template <class Visit>
void ForEachAction(Screen& screen, const Visit& visit)
{
    ForEachEventSource(screen, [&](EventSource& source) {
        for (const auto& event : source.events) {
            for (const auto& action : event->actions)
                visit(*action);
        }
    });
}

/// The dynamics of every property.
template <class Visit>
void ForEachDynamic(Screen& screen, const Visit& visit)
{
    ForEachElement(screen, [&](Element& element) {
        for (const auto& property : element.properties)
            std::ranges::for_each(property->dynamics, [&](const Ptr<Dynamic>& dynamic) { visit(*dynamic); });
    });
}

/// Null when the screen has no such element.
Element* FindElement(Screen& screen, std::uint32_t id)
{
    Element* found = nullptr;
    ForEachElement(screen, [&](Element& element) {
        if (found == nullptr && element.elementId == id)
            found = &element;
    });
    return found;
}

// The exceptions: what comes back of a host object that was written is all that it held, apart from what the
// README's "What it does not do" names. Each change below quotes its line there.

/// "A script action or a script dynamic without a script is written as one bound to script 0 of module 0, and comes
/// back bound to that script when the screen has one. A script dynamic whose script the screen lacks comes back
/// without its triggers."
Script* ScriptZero(const Screen& screen)
{
    const ScriptModule* module = Find(screen.modules, 0);
    return module != nullptr ? Find(module->scripts, 0) : nullptr;
}

bool IsMissing(const tagCFSREF* reference)
{
    return reference == nullptr || (reference->ref == nullptr && reference->name == nullptr);
}

/// The code of a script as it comes back, where that is not the code that it has: the maker knows where "export "
/// goes.
using Exported = std::map<const Script*, std::wstring>;

void Carried(Screen& screen, const Exported& exported)
{
    Script* const scriptZero = ScriptZero(screen);
    ForEachElement(screen, [scriptZero](Element& element) {
        for (const auto& property : element.properties) {
            // "A host property that holds parts is written without a value of its own."
            if (property->type.HoldsParts())
                property->value = CCfVariant();
            // "A screen does not carry resource-list dynamics (type 3), alarm triggers (type 5), recurring triggers
            // (type 6), or a dynamic's link to its value converter: a write leaves them out and succeeds."
            std::erase_if(property->dynamics,
                          [](const Ptr<Dynamic>& dynamic) { return dynamic->type == HmiDynamicType::ResourceList; });
            for (const auto& dynamic : property->dynamics) {
                dynamic->valueConverterId = {};
                dynamic->valueConverter = nullptr;
                std::erase_if(dynamic->triggers, [](const Ptr<Trigger>& trigger) {
                    return trigger->type == HmiTriggerType::Alarm || trigger->type == HmiTriggerType::Recurring;
                });
                if (dynamic->type == HmiDynamicType::Script && !dynamic->script) {
                    dynamic->script = scriptZero;
                    if (!scriptZero)
                        dynamic->triggers.clear();
                }
                // "A tag dynamic on the process value, property 199, is written as one in both directions that
                // affects the current quality."
                if (dynamic->type == HmiDynamicType::Tag && property->key == Key(properties::ProcessValue)) {
                    dynamic->direction = HmiTagDirection::Both;
                    dynamic->affectsCurrentQuality = true;
                }
                // "A tag trigger without a tag ... come[s] back as a reference whose six ids are all 0."
                for (const auto& trigger : dynamic->triggers) {
                    if (trigger->type == HmiTriggerType::Tag && IsMissing(trigger->tag.Get()))
                        trigger->tag = CCfSREF(tagCFREF{});
                }
            }
        }
    });
    ForEachAction(screen, [&](Action& action) {
        if (action.type == HmiActionType::Script && !action.script)
            action.script = scriptZero;
    });
    for (const auto& [id, module] : screen.modules) {
        // "... and a script module's library that is a null reference, come back as a reference whose six ids are
        // all 0. A library entry that holds no value at all comes back as a reference with an empty name."
        for (CCfVariant& library : module->libraries) {
            if (library.vt == CF_VT_SREF && IsMissing(library.sref))
                library = CCfVariant(CCfSREF(tagCFREF{}));
            else if (library.vt == CF_VT_EMPTY)
                library = CCfVariant(Named(L""));
        }
        // "A script whose code exports no function comes back with `export ` before the first `function` that begins
        // a line."
        for (const auto& [scriptId, script] : module->scripts) {
            if (const auto code = exported.find(script.Get()); code != exported.end())
                script->code = code->second;
        }
    }
    // "A font whose description is empty is written as the default font, and comes back as that font's text,
    // `,12,0,0,0,400`."
    for (const auto& [id, font] : screen.resources->fonts) {
        for (auto& [language, description] : font->texts) {
            if (description.empty())
                description = L",12,0,0,0,400";
        }
    }
}

void Carried(Style& style)
{
    const auto carried = [](auto& self, StyleElement& element) -> void {
        for (const auto& [id, property] : element.properties) {
            // "A style property that has parts is written without its value."
            if (!property->parts.empty())
                property->value = CCfVariant();
            for (const auto& part : property->parts)
                self(self, *part);
        }
    };
    for (const auto& item : style.items)
        carried(carried, *item);
    for (const auto& part : style.commonParts)
        carried(carried, *part);
}

void Carried(Type& type)
{
    Table<PropertyInfo> renumbered;
    std::uint32_t id = 10000;
    for (auto& [oldId, info] : type.properties) {
        if (!info->isTag) {
            // "A faceplate property's value range is not written: a host property info written and read back has
            // no range."
            info->rangeType = HmiRangeType::None;
            info->range.clear();
            // "A faceplate property that holds parts comes back without a default value."
            const bool holdsParts = info->typeSpecifier == HmiTypeSpecifier::ScreenModelPart;
            if (holdsParts)
                info->defaultValue = CCfVariant();
            // "Of a faceplate property's multiplicity only `Multiple` is written: any other comes back as `Single` on
            // a property whose type holds parts, and as none on any other."
            if (info->multiplicity != HmiMultiplicity::Multiple)
                info->multiplicity = holdsParts ? HmiMultiplicity::Single : HmiMultiplicity::None;
        } else if (info->tagKind != HmiTagPropertyKind::Complex) {
            // "A tag property of unknown kind comes back as a simple one."
            info->tagKind = HmiTagPropertyKind::Simple;
        }
        // "A faceplate type's property ids are not carried, since the file has no place for them: a read numbers
        // the properties from 10000 in their order".
        renumbered.emplace(id++, info);
    }
    type.properties = std::move(renumbered);
}

// Content made at random. The maker builds a host object as a host holds it, so it keeps to what the in-memory host
// says of its objects: it sets only the fields that count for an object's type or kind ("Its type tells which of its
// fields count"), a local tag's flag to 0 or 1 ("0 only means that the flag is clear"), a named event's id at
// HMI_FIRST_NAMED_EVENT_ID or higher, and a module under its own id, apart from what it plants to be refused.

enum Family : unsigned {
    kScreens = 1,
    kStyles = 2,
    kFaceplateTypes = 4,
    kEverything = 7,
};

// What a write may refuse, with what the record of its refusal says. Each host object holds one of these or none,
// so that each is seen alone, and a write that fails must say that it refuses what the object holds.

struct Trouble {
    const char* what;
    const char* record;

    friend bool operator==(const Trouble&, const Trouble&) = default;
};

constexpr Trouble kMalformedText{"a malformed text", "malformed"};
constexpr Trouble kDeepValue{"a value nested deeper than 100", "nested deeper than 100"};
constexpr Trouble kSrefTemplate{"a rendering template that is an SREF with an id", ", not a REF"};
constexpr Trouble kNamedTemplate{"a rendering template that is an SREF by name", ", not a REF"};
constexpr Trouble kOtherTemplate{"a rendering template that is no reference", ", not a REF"};
constexpr Trouble kRepeatedElementId{"two elements with one element id", "have the element id"};
constexpr Trouble kScreenTypedItem{"an item of the screen's type", "have the screen's type"};
constexpr Trouble kWideScriptType{"a script type beyond a byte", "The script type"};
constexpr Trouble kRepeatedScriptId{"two scripts with one id in a module", "Two scripts of the script module"};
constexpr Trouble kRepeatedModuleId{"two script modules with one id", "Two script modules have the id"};
constexpr Trouble kDeepParts{"parts nested deeper than 100", "are nested deeper than 100"};
constexpr Trouble kUnknownDynamic{"a dynamic of an unknown type", "A dynamic of the unknown type"};
constexpr Trouble kWideDirection{"a tag dynamic's direction beyond a byte", "The direction"};
constexpr Trouble kWideCondition{"a flashing condition beyond a byte", "The flashing condition"};
constexpr Trouble kWideRate{"a flashing rate beyond a byte", "The flashing rate"};
constexpr Trouble kUnknownTrigger{"a trigger of an unknown type", "A trigger of the unknown type"};
constexpr Trouble kUnknownAction{"an action of an unknown type", "Unknown screen event type"};
constexpr Trouble kDifferentLists{"two different function lists with one id", "Two different function lists"};
constexpr Trouble kDeepCalls{"function calls nested deeper than 100", "are nested deeper than 100"};
constexpr Trouble kWideDataType{"a local tag's data type beyond a byte", "The data type"};
constexpr Trouble kUnknownTag{"a local tag of an unknown kind", "A local tag of the unknown kind"};
constexpr Trouble kUnknownMember{"a tag member of an unknown kind", "A member of the unknown kind"};
constexpr Trouble kDeepMembers{"tag members nested deeper than 100", "are nested deeper than 100"};
constexpr Trouble kOtherElement{"an array element that is not simple", "An element of an array is not simple"};
constexpr Trouble kWideConditionType{"a table's condition type beyond a byte", "The condition type"};
constexpr Trouble kOtherEntry{"a mapping entry of the other kind for its table", "not of the kind of its table"};

/// Only a screen root can hold this.
constexpr Trouble kRepeatedText{"two texts of one resource and language", " resources of the library "};

constexpr Trouble kStyleTroubles[] = {kMalformedText, kDeepValue, kSrefTemplate, kNamedTemplate, kOtherTemplate};
constexpr Trouble kScreenTroubles[] = {
    kMalformedText,    kDeepValue,     kRepeatedElementId, kScreenTypedItem,   kWideScriptType, kRepeatedScriptId,
    kRepeatedModuleId, kDeepParts,     kUnknownDynamic,    kWideDirection,     kWideCondition,  kWideRate,
    kUnknownTrigger,   kUnknownAction, kDifferentLists,    kDeepCalls,         kWideDataType,   kUnknownTag,
    kUnknownMember,    kDeepMembers,   kOtherElement,      kWideConditionType, kOtherEntry};

// Host objects that misbehave while a write reads them: a getter that fails, or an interface that a kind must answer
// hidden, on every object of a class or at one call. A write fails, with a record that names the getter or the
// interface, on a getter of what identifies an element or a property and on a hidden interface. It passes over any
// other failing getter with a note that names it, and writes the rest as if the getter had given its preset output
// (0, false or empty): the host object then comes back as its `preset` makes it. Each host object that holds no
// trouble may hold one of these.

template <class Object>
struct Mishap {
    /// "Class::Operation" of a getter, or the class whose interface is hidden.
    const char* call;
    /// Null where the write must fail; otherwise what the host object comes back as.
    void (*preset)(Object&) = nullptr;
    std::optional<CfUUID> hidden = std::nullopt;
    const char* interfaceName = nullptr;

    /// What a record of it names: the getter's operation, or the interface.
    const char* Named() const { return hidden ? interfaceName : std::strstr(call, "::") + 2; }
};

/// Gives `Field` of each of the objects its preset: 0, false or empty.
template <auto Field>
void Preset(const auto& objects)
{
    for (const auto& entry : objects) {
        if constexpr (requires { entry.second; })
            (*entry.second).*Field = {};
        else
            (*entry).*Field = {};
    }
}

const Mishap<Screen> kScreenMishaps[] = {
    {"Item::GetTypeId"},
    {"Part::GetTypeId"},
    {"Item::GetElementId"},
    {"Part::GetElementId"},
    {"Property::GetPropertyId"},
    {"Trigger", nullptr, IHmiAcyclicTrigger::IID, "IHmiAcyclicTrigger"},
    {"Trigger", nullptr, IHmiCyclicTrigger::IID, "IHmiCyclicTrigger"},
    {"Trigger", nullptr, IHmiSystemEventTrigger::IID, "IHmiSystemEventTrigger"},
    {"Trigger", nullptr, IHmiTagTrigger::IID, "IHmiTagTrigger"},
    {"Parameter", nullptr, IHmiValueParameter::IID, "IHmiValueParameter"},
    {"Parameter", nullptr, IHmiCallParameter::IID, "IHmiCallParameter"},
    {"Dynamic", nullptr, IHmiTagDynamic::IID, "IHmiTagDynamic"},
    {"Dynamic", nullptr, IHmiScriptDynamic::IID, "IHmiScriptDynamic"},
    {"Dynamic", nullptr, IHmiFlashingDynamic::IID, "IHmiFlashingDynamic"},
    {"Dynamic", nullptr, IHmiPropertyLinkDynamic::IID, "IHmiPropertyLinkDynamic"},
    {"Screen::GetLocalTags", [](Screen& screen) { screen.localTags.clear(); }},
    {"Screen::GetValueConverters", [](Screen& screen) { screen.valueConverters.clear(); }},
    {"LocalTag::GetName", [](Screen& screen) { Preset<&LocalTag::name>(screen.localTags); }},
    {"ScriptModule::GetName", [](Screen& screen) { Preset<&ScriptModule::name>(screen.modules); }},
    {"ScriptModule::GetReferencedScriptLibraries",
     [](Screen& screen) { Preset<&ScriptModule::libraries>(screen.modules); }},
    {"MappingTable::GetDefaultValue",
     [](Screen& screen) {
         for (const auto& [id, converter] : screen.valueConverters)
             converter->table->defaultValue = CCfVariant();
     }},
    {"FunctionList::GetName",
     [](Screen& screen) {
         ForEachAction(screen, [](Action& action) {
             if (action.functionList)
                 action.functionList->name.clear();
         });
     }},
    {"Dynamic::GetDirection", [](Screen& screen) { ForEachDynamic(screen, [](Dynamic& d) { d.direction = 0; }); }},
    {"Dynamic::GetFlashingRate",
     [](Screen& screen) { ForEachDynamic(screen, [](Dynamic& d) { d.flashingRate = 0; }); }},
    {"Dynamic::GetSourceScreenElementId",
     [](Screen& screen) { ForEachDynamic(screen, [](Dynamic& d) { d.sourceElementId = 0; }); }},
    {"Trigger::GetTriggerId",
     [](Screen& screen) { ForEachDynamic(screen, [](Dynamic& d) { Preset<&Trigger::id>(d.triggers); }); }},
};

const Mishap<Style> kStyleMishaps[] = {
    {"StyleItem::GetTypeId"},
    {"StylePart::GetTypeId"},
    {"StyleProperty::GetPropertyId"},
    {"Style::GetId", [](Style& style) { style.id = 0; }},
    {"Style::GetRenderingTemplates", [](Style& style) { style.renderingTemplates.clear(); }},
    {"StyleItem::GetName", [](Style& style) { Preset<&StyleItem::name>(style.items); }},
    {"StyleItem::GetFlag", [](Style& style) { Preset<&StyleItem::flag>(style.items); }},
};

/// Not `GetTypeSpecifier`, which the write asks of the property infos of the screen's properties too, nor a hidden
/// `IHmiTagPropertyInfo`, whose absence is all that tells an item property from a tag property.
const Mishap<Type> kTypeMishaps[] = {
    {"PropertyInfo::GetName"},
    {"PropertyInfo::GetTagKind"},
    {"PropertyInfo", nullptr, IHmiPropertyInfo::IID, "IHmiPropertyInfo"},
    {"PropertyInfo::GetDefaultValue", [](Type& type) { Preset<&PropertyInfo::defaultValue>(type.properties); }},
    {"PropertyInfo::GetTypeName", [](Type& type) { Preset<&PropertyInfo::typeName>(type.properties); }},
    {"PropertyInfo::GetTypeDescriptorId", [](Type& type) { Preset<&PropertyInfo::typeDescriptorId>(type.properties); }},
    {"PropertyInfo::GetTagDataType", [](Type& type) { Preset<&PropertyInfo::tagDataType>(type.properties); }},
    {"PropertyInfo::GetTagNumber", [](Type& type) { Preset<&PropertyInfo::tagNumber>(type.properties); }},
    {"PropertyInfo::GetTagRef", [](Type& type) { Preset<&PropertyInfo::tagRef>(type.properties); }},
};

/// A host object, and what in it a write may refuse.
class Maker {
public:
    /// Draws from `random`, which outlives it.
    explicit Maker(Random& random) : m_random(random) {}

    /// Half the time, the next host object holds one of `troubles` here and there; otherwise none.
    template <std::size_t N>
    void Plant(const Trouble (&troubles)[N])
    {
        m_focus = m_random.Chance(0.5) ? std::optional(m_random.PickOf(troubles)) : std::nullopt;
    }

    /// Whether the host object is to hold `what`.
    bool Focus(const Trouble& what) const noexcept { return m_focus == what; }

    /// Whether to make `what`, which a write may refuse, where it may be: with the chance `p` if the host object is
    /// to hold it.
    bool Rare(const Trouble& what, double p = 0.3)
    {
        if (!Focus(what) || !m_random.Chance(p))
            return false;
        Planted(what);
        return true;
    }

    /// The host object holds `what`.
    void Planted(const Trouble& what)
    {
        if (std::ranges::find(m_troubles, what) == m_troubles.end())
            m_troubles.push_back(what);
    }

    const std::vector<Trouble>& Troubles() const noexcept { return m_troubles; }
    const Exported& ExportedCodes() const noexcept { return m_exported; }
    /// For another round.
    void Forget()
    {
        m_troubles.clear();
        m_exported.clear();
    }

    // Plain values

    std::wstring Text()
    {
        static const wchar_t* const texts[] = {L"", L"Pump", L"Füllstand", L"Süd \U0001F6B0", L"a, b", L"Level 2"};
        if (Rare(kMalformedText, 0.1))
            return std::wstring(1, wchar_t{0xD800});
        return m_random.PickOf(texts);
    }

    tagCFREF Ref()
    {
        return {m_random.Pick(3), 1 + m_random.Pick(90), m_random.Pick(4),
                m_random.Pick(2), m_random.Pick(2),      m_random.Pick(2)};
    }

    /// By a name that is not empty, or by a reference.
    CCfSREF Reference()
    {
        static const wchar_t* const names[] = {L"Tank1.Level", L"Pump1.Speed", L"Süd.Stand"};
        return m_random.Chance(0.5) ? Named(m_random.PickOf(names)) : CCfSREF(Ref());
    }

    CCfVariant Value(unsigned depth = 0)
    {
        if (depth == 0 && Rare(kDeepValue, 0.1))
            return NestedArrays(101);
        switch (m_random.Pick(depth < 2 ? 20 : 18)) {
        case 0:
            return CCfVariant(m_random.Chance(0.5));
        case 1:
            return CCfVariant(static_cast<std::int8_t>(m_random.Pick(256)));
        case 2:
            return CCfVariant(static_cast<std::int16_t>(m_random.Pick(65536)));
        case 3:
            return CCfVariant(static_cast<std::int32_t>(m_random.Number()));
        case 4:
            return CCfVariant(static_cast<std::int64_t>(m_random.Wide()));
        case 5:
            return CCfVariant(static_cast<std::uint8_t>(m_random.Pick(256)));
        case 6:
            return CCfVariant(static_cast<std::uint16_t>(m_random.Pick(65536)));
        case 7:
            return CCfVariant(static_cast<std::uint32_t>(m_random.Number()));
        case 8:
            return CCfVariant(m_random.Wide());
        case 9:
            return CCfVariant(static_cast<float>(static_cast<int>(m_random.Pick(4001)) - 2000) / 8.0F);
        case 10:
            return CCfVariant(static_cast<double>(m_random.Number()) / 7.0 - 1e8);
        case 11:
        case 12: {
            CCfVariant time(static_cast<std::int64_t>(m_random.Wide() >> 1U));
            time.vt = m_random.Pick(2) == 0 ? CF_VT_TIME_SPAN : CF_VT_TIME_POINT;
            return time;
        }
        case 13:
            return CCfVariant(std::wstring_view(Text()));
        case 14: {
            std::vector<std::uint8_t> bytes(m_random.Pick(5));
            for (std::uint8_t& byte : bytes)
                byte = static_cast<std::uint8_t>(m_random.Pick(256));
            return CCfVariant(CCfBlob(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
        }
        case 15:
            return CCfVariant(CCfREF(Ref()));
        case 16:
            return CCfVariant(Reference());
        case 17:
            return CCfVariant();
        case 18: {
            static constexpr CfVarType kinds[] = {CF_VT_U32, CF_VT_STRING, CF_VT_F64, CF_VT_BOOL};
            const CfVarType kind = m_random.PickOf(kinds);
            CCfSafeArray array(kind, m_random.Pick(4));
            for (std::uint32_t index = 0; index < array.GetCount(); ++index) {
                const CCfVariant element = kind == CF_VT_U32 ? CCfVariant(static_cast<std::uint32_t>(m_random.Pick(99)))
                                           : kind == CF_VT_STRING ? CCfVariant(std::wstring_view(Text()))
                                           : kind == CF_VT_F64    ? CCfVariant(m_random.Pick(99) / 4.0)
                                                                  : CCfVariant(m_random.Chance(0.5));
                Require(array.PutElement(index, element));
            }
            return CCfVariant(std::move(array));
        }
        default: {
            CCfSafeArray array(CF_VT_VARIANT, m_random.Pick(4));
            for (std::uint32_t index = 0; index < array.GetCount(); ++index)
                Require(array.PutElement(index, Value(depth + 1)));
            return CCfVariant(std::move(array));
        }
        }
    }

    // Screens

    /// Adds to what the screen holds, perhaps one that was read.
    void Fill(Screen& screen)
    {
        Collect(screen);
        AddModules(screen);
        FillElement(screen, 0);
        for (unsigned items = m_random.Pick(4); items > 0; --items)
            AddItem(screen);
        AddLocalTags(screen);
        AddConverters(screen);
        AddResources(*screen.resources);
    }

    // Styles

    void Fill(Style& style)
    {
        style.id = m_random.Pick(100);
        for (unsigned templates = m_random.Pick(3); templates > 0; --templates) {
            if (Rare(kSrefTemplate, 0.5))
                style.renderingTemplates.emplace_back(CCfSREF(Ref()));
            else if (Rare(kNamedTemplate, 0.5))
                style.renderingTemplates.emplace_back(Named(L"Template"));
            else if (Rare(kOtherTemplate, 0.5))
                style.renderingTemplates.push_back(Value());
            else
                style.renderingTemplates.emplace_back(CCfREF(Ref()));
        }
        for (unsigned items = m_random.Pick(4); items > 0; --items) {
            StyleItem& item = style.AddItem(m_random.PickOf(kItemTypes), Text());
            item.flag = m_random.Chance(0.5);
            if (m_random.Chance(0.6))
                item.renderingTemplate = Ref();
            FillStyleElement(item, 0);
        }
        for (unsigned parts = m_random.Pick(3); parts > 0; --parts)
            FillStyleElement(style.AddCommonPart(m_random.PickOf(kPartTypes)), 0);
    }

    // Faceplate types

    void Fill(Type& type)
    {
        std::vector<std::uint32_t> ids{10000, 10001, 10002, 10003, 10005, 10008, 10013};
        m_random.Shuffle(ids);
        for (unsigned properties = m_random.Pick(5); properties > 0; --properties) {
            const std::uint32_t id = ids[properties];
            if (m_random.Chance(0.4)) {
                PropertyInfo& info = type.AddTagProperty(id, Text());
                static constexpr std::uint32_t kinds[] = {HmiTagPropertyKind::Unknown, HmiTagPropertyKind::Simple,
                                                          HmiTagPropertyKind::Complex, 3};
                info.tagKind = m_random.PickOf(kinds);
                info.tagDataType = static_cast<std::uint8_t>(m_random.Pick(256));
                info.tagRef = Ref();
                info.tagNumber = m_random.Pick(1000);
                continue;
            }
            static constexpr std::uint32_t specifiers[] = {0, 0xB, HmiTypeSpecifier::Ref,
                                                           HmiTypeSpecifier::ScreenModelPart, 77};
            PropertyInfo& info = type.AddProperty(id, Text(), m_random.PickOf(specifiers));
            info.typeDescriptorId = m_random.Pick(50);
            info.typeName = Text();
            static constexpr std::uint32_t multiplicities[] = {HmiMultiplicity::None, HmiMultiplicity::Single,
                                                               HmiMultiplicity::Multiple, 2};
            info.multiplicity = m_random.PickOf(multiplicities);
            if (m_random.Chance(0.7))
                info.defaultValue = Value();
            if (m_random.Chance(0.3)) {
                static const wchar_t* const ranges[] = {L"0..100", L"a,b,c", L"1,2,3", L"*"};
                info.rangeType = 1 + m_random.Pick(2);
                info.range = m_random.PickOf(ranges);
            }
        }
    }

private:
    // Screens

    /// What the screen holds already.
    void Collect(Screen& screen)
    {
        m_elementIds = {0};
        m_scripts.clear();
        m_lists.clear();
        ForEachElement(screen, [this](Element& element) { m_elementIds.insert(element.elementId); });
        for (const auto& [id, module] : screen.modules) {
            for (const auto& [scriptId, script] : module->scripts)
                m_scripts.push_back(script.Get());
        }
        ForEachAction(screen, [this](Action& action) {
            if (action.functionList)
                m_lists.push_back(action.functionList);
        });
        m_elementCount = 0;
    }

    /// New unless a write may refuse it.
    std::uint32_t ElementId(std::uint32_t from)
    {
        if (Rare(kRepeatedElementId, 0.2))
            return *std::next(m_elementIds.begin(), m_random.Pick(m_elementIds.size()));
        std::uint32_t id = from + m_random.Pick(20);
        while (m_elementIds.contains(id))
            ++id;
        m_elementIds.insert(id);
        return id;
    }

    void AddModules(Screen& screen)
    {
        for (unsigned modules = m_random.Pick(4); modules > 0; --modules) {
            std::uint32_t id = m_random.Pick(4);
            while (screen.modules.contains(id))
                ++id;
            ScriptModule& module = screen.AddModule(id, Text());
            static constexpr std::uint32_t scriptTypes[] = {HmiScriptType::JavaScript, HmiScriptType::VbScript};
            module.scriptType = m_random.PickOf(scriptTypes);
            if (Rare(kWideScriptType, 0.6))
                module.scriptType += 0x100;
            module.globalSection = Text();
            for (unsigned libraries = m_random.Pick(3); libraries > 0; --libraries) {
                switch (m_random.Pick(4)) {
                case 0:
                    module.libraries.emplace_back(CCfSREF());
                    break;
                case 1:
                    module.libraries.emplace_back();
                    break;
                default:
                    module.libraries.emplace_back(Reference());
                }
            }
            for (unsigned scripts = m_random.Pick(4); scripts > 0; --scripts) {
                std::uint32_t scriptId = m_random.Pick(3);
                while (module.scripts.contains(scriptId))
                    ++scriptId;
                AddScript(module, scriptId);
            }
            if (!module.scripts.empty() && Rare(kRepeatedScriptId, 0.6)) {
                // The table files one under the key of another.
                const auto moved = module.scripts.begin();
                const Ptr<Script> script = moved->second;
                module.scripts.erase(moved);
                std::uint32_t key = 10;
                while (module.scripts.contains(key))
                    ++key;
                module.scripts.emplace(key, script);
                AddScript(module, script->id);
            }
        }
        if (screen.modules.size() >= 2 && Rare(kRepeatedModuleId, 0.9))
            std::next(screen.modules.begin())->second->id = screen.modules.begin()->second->id;
    }

    void AddScript(ScriptModule& module, std::uint32_t id)
    {
        static const wchar_t* const names[] = {L"OnLoaded", L"Caption", L"Süd"};
        const std::wstring name = m_random.PickOf(names);
        const std::wstring function = L"function " + name + L"() { return 1; }";
        Script& script = module.AddScript(id, name, L"");
        switch (m_random.Pick(4)) {
        case 0:
            script.code = L"let starts = 0;";
            break;
        case 1:
            script.code = function;
            m_exported[&script] = L"export " + function;
            break;
        case 2:
            script.code = L"// " + name + L"\n" + function;
            m_exported[&script] = L"// " + name + L"\nexport " + function;
            break;
        default:
            script.code = L"export " + function;
        }
        m_scripts.push_back(&script);
    }

    void AddItem(Screen& screen)
    {
        const std::uint32_t id = ElementId(1);
        const std::uint32_t type = Rare(kScreenTypedItem) ? types::Screen : m_random.PickOf(kItemTypes);
        FillElement(screen.AddItem(type, id), 0);
    }

    /// Up to 8 elements, nested up to 3 parts deep.
    void FillElement(Element& element, unsigned depth)
    {
        ++m_elementCount;
        for (unsigned properties = m_random.Pick(4); properties > 0; --properties) {
            Property& property = element.At(PropertyKey());
            if (property.type.HoldsParts()) {
                if (property.parts.empty())
                    AddParts(property, depth);
                if (m_random.Chance(0.1))
                    property.value = Value();
            } else if (m_random.Chance(0.8)) {
                property.value = Value();
            }
            if (m_random.Chance(0.3))
                AddDynamic(property);
            if (m_random.Chance(0.15))
                AddEvent(property);
        }
        if (m_random.Chance(0.3))
            AddEvent(element);
    }

    Key PropertyKey()
    {
        switch (m_random.Pick(10)) {
        case 0:
            return kParts;
        case 1:
            return kPart;
        case 2:
            return Key(kNamedParts);
        case 3:
            return kReference;
        case 4:
        case 5:
            return Key(m_random.PickOf(kValueNames));
        default:
            return m_random.PickOf(kValueIds);
        }
    }

    void AddParts(Property& property, unsigned depth)
    {
        if (Rare(kDeepParts, 0.5)) {
            Property* chain = &property;
            for (unsigned level = 0; level < 101 && chain->type.HoldsParts(); ++level) {
                Part& part = chain->type.multiple ? chain->AddPart(types::FontPart, ElementId(100))
                                                  : chain->SetPart(ElementId(100));
                chain = &part.At(kPart);
            }
            return;
        }
        if (depth >= 3 || m_elementCount >= 8)
            return;
        if (!property.type.multiple) {
            FillElement(property.SetPart(ElementId(100)), depth + 1);
            return;
        }
        for (unsigned parts = 1 + m_random.Pick(2); parts > 0; --parts) {
            const Key type = m_random.Chance(0.25) ? Key(kNamedPartType) : Key(m_random.PickOf(kPartTypes));
            FillElement(property.AddPart(type, ElementId(100)), depth + 1);
        }
    }

    Script* SomeScript() { return m_scripts.empty() || m_random.Chance(0.15) ? nullptr : m_random.PickOf(m_scripts); }

    void AddDynamic(Property& property)
    {
        static constexpr std::uint32_t known[] = {HmiDynamicType::Tag, HmiDynamicType::Tag, HmiDynamicType::Script,
                                                  HmiDynamicType::Flashing, HmiDynamicType::PropertyLink};
        std::uint32_t type = m_random.Chance(0.05) ? HmiDynamicType::ResourceList : m_random.PickOf(known);
        if (Focus(kWideCondition) || Focus(kWideRate))
            type = m_random.Chance(0.5) ? HmiDynamicType::Flashing : type;
        else if (Focus(kUnknownTrigger))
            type = m_random.Chance(0.5) ? HmiDynamicType::Script : type;
        if (Rare(kUnknownDynamic, 0.4)) {
            static constexpr std::uint32_t unknown[] = {HmiDynamicType::BindingSource, 7, 0, 0x104};
            type = m_random.PickOf(unknown);
        }
        Dynamic& dynamic = property.AddDynamic(type);
        switch (type) {
        case HmiDynamicType::Tag:
            dynamic.tag = Reference();
            dynamic.isDirect = m_random.Chance(0.5);
            dynamic.affectsCurrentQuality = m_random.Chance(0.5);
            dynamic.direction = m_random.Pick(3);
            if (Rare(kWideDirection, 0.6))
                dynamic.direction += 0x100;
            break;
        case HmiDynamicType::Script:
            // Without a script at times, which the README names.
            dynamic.script = SomeScript();
            for (unsigned triggers = m_random.Pick(4); triggers > 0; --triggers)
                AddTrigger(dynamic);
            break;
        case HmiDynamicType::Flashing:
            dynamic.value = Value();
            dynamic.alternateValue = Value();
            dynamic.flashingCondition = m_random.Pick(6);
            dynamic.flashingConditionFlag = m_random.Pick(3);
            dynamic.flashingRate = m_random.Pick(4);
            if (Rare(kWideCondition, 0.6))
                dynamic.flashingCondition += 0x100;
            if (Rare(kWideRate, 0.6))
                dynamic.flashingRate += 0x100;
            break;
        case HmiDynamicType::PropertyLink:
            dynamic.sourceElementId = *std::next(m_elementIds.begin(), m_random.Pick(m_elementIds.size()));
            dynamic.sourceProperty =
                m_random.Chance(0.3) ? Key(m_random.PickOf(kValueNames)) : Key(m_random.PickOf(kValueIds));
            break;
        case HmiDynamicType::ResourceList:
            dynamic.tag = Reference();
            dynamic.resourceList = Reference();
            break;
        default:
            break;
        }
        if (m_random.Chance(0.15))
            dynamic.valueConverterId = Ref();
    }

    void AddTrigger(Dynamic& dynamic)
    {
        static constexpr std::uint32_t known[] = {HmiTriggerType::Acyclic, HmiTriggerType::Cyclic,
                                                  HmiTriggerType::SystemEvent, HmiTriggerType::Tag};
        static constexpr std::uint32_t uncarried[] = {HmiTriggerType::Alarm, HmiTriggerType::Recurring};
        static constexpr std::uint32_t unknown[] = {0, 7, 0x104};
        std::uint32_t type = m_random.Chance(0.05) ? m_random.PickOf(uncarried) : m_random.PickOf(known);
        if (Rare(kUnknownTrigger, 0.5))
            type = m_random.PickOf(unknown);
        Trigger& trigger = dynamic.AddTrigger(type, m_random.Pick(10));
        switch (type) {
        case HmiTriggerType::Acyclic:
            trigger.timeStamp = m_random.Wide();
            break;
        case HmiTriggerType::Cyclic:
            trigger.cycleId = Ref();
            break;
        case HmiTriggerType::SystemEvent:
            trigger.eventSource = Ref();
            trigger.eventId = m_random.Pick(100);
            break;
        case HmiTriggerType::Tag:
            trigger.cycleId = Ref();
            trigger.tag = m_random.Chance(0.2) ? CCfSREF() : Reference();
            break;
        default:
            break;
        }
    }

    void AddEvent(EventSource& source)
    {
        Event& event = m_random.Chance(0.2) ? source.On(kNamedEvent) : source.On(m_random.PickOf(kEventIds));
        for (unsigned actions = 1 + m_random.Pick(2); actions > 0; --actions)
            AddAction(event);
    }

    void AddAction(Event& event)
    {
        if (Rare(kUnknownAction)) {
            Append(event.actions, std::uint8_t{3});
            return;
        }
        if (m_random.Chance(0.3)) {
            Append(event.actions, HmiActionType::Script).script = SomeScript();
            return;
        }
        if (!m_lists.empty() && m_random.Chance(0.3)) {
            const Ptr<FunctionList> other = m_random.PickOf(m_lists);
            switch (m_random.Pick(3)) {
            case 0: // the same list
                Append(event.actions, HmiActionType::FunctionList).functionList = other;
                return;
            case 1: // a copy of it
                Append(event.actions, HmiActionType::FunctionList).functionList = Copy(*other);
                m_lists.push_back(event.actions.back()->functionList);
                return;
            default:
                if (Rare(kDifferentLists, 0.6)) {
                    FunctionList& list = *Append(event.actions, HmiActionType::FunctionList).functionList;
                    list.id = other->id;
                    FillList(list);
                    File(event.actions.back()->functionList);
                    return;
                }
            }
        }
        if (m_random.Chance(0.2)) {
            // As a host makes it through the interface, with the id 0.
            Ptr<IHmiEventAction> action;
            Require(event.CreateAction(HmiActionType::FunctionList, action.Put()));
            if (Rare(kDifferentLists, 0.3))
                FillList(*event.actions.back()->functionList);
            File(event.actions.back()->functionList);
            return;
        }
        FunctionList& list = *Append(event.actions, HmiActionType::FunctionList).functionList;
        list.id = 1 + m_random.Pick(1000);
        FillList(list);
        File(event.actions.back()->functionList);
    }

    void FillList(FunctionList& list)
    {
        list.name = Text();
        for (unsigned calls = m_random.Pick(3); calls > 0; --calls)
            FillCall(list.AddCall(Ref()), 0);
    }

    void FillCall(FunctionCall& call, unsigned depth)
    {
        if (m_random.Chance(0.5))
            call.returnValueTag = Reference();
        if (depth == 0 && Rare(kDeepCalls, 0.5)) {
            FunctionCall* chain = &call;
            for (unsigned level = 0; level < 101; ++level)
                chain = &chain->PassCall(Ref());
            return;
        }
        for (unsigned parameters = m_random.Pick(3); parameters > 0; --parameters) {
            if (depth < 2 && m_random.Chance(0.3))
                FillCall(call.PassCall(Ref()), depth + 1);
            else
                call.Pass(Value());
        }
    }

    static Ptr<FunctionCall> Copy(const FunctionCall& call)
    {
        auto copy = Hmi::Make<FunctionCall>(call.function);
        copy->returnValueTag = call.returnValueTag;
        for (const auto& parameter : call.parameters) {
            if (parameter->kind == HmiParameterKind::Call)
                copy->parameters.push_back(Hmi::Make<Parameter>(Copy(*parameter->call)));
            else
                copy->parameters.push_back(Hmi::Make<Parameter>(parameter->value));
        }
        return copy;
    }

    static Ptr<FunctionList> Copy(const FunctionList& list)
    {
        auto copy = Hmi::Make<FunctionList>();
        copy->id = list.id;
        copy->name = list.name;
        for (const auto& call : list.calls)
            copy->calls.push_back(Copy(*call));
        return copy;
    }

    /// What of a list a write compares with another of its id: all but the ids of its calls.
    static std::string Content(const FunctionCall& call)
    {
        const tagCFREF& f = call.function;
        std::string text = "call " + Name(f.system) + ',' + Name(f.object) + ',' + Name(f.element) + ',' +
                           Name(f.subElement) + ',' + Name(f.instance) + ',' + Name(f.attribute) + " returns ";
        const tagCFSREF* tag = call.returnValueTag.Get();
        if (tag == nullptr)
            text += "nothing";
        else if (tag->ref != nullptr)
            text += Describe(CCfVariant(CCfREF(*tag->ref)));
        else
            text += Describe(CCfVariant(std::wstring_view(CfStringView(tag->name))));
        for (const auto& parameter : call.parameters)
            text += " (" + (parameter->call ? Content(*parameter->call) : Describe(parameter->value)) + ')';
        return text;
    }

    static std::string Content(const FunctionList& list)
    {
        std::string text = CCfString(list.name.c_str()).GetUtf8String();
        for (const auto& call : list.calls)
            text += '\n' + Content(*call);
        return text;
    }

    /// A list that differs from another of its id is something that a write may refuse.
    void File(const Ptr<FunctionList>& list)
    {
        for (const auto& other : m_lists) {
            if (other->id == list->id && Content(*other) != Content(*list))
                Planted(kDifferentLists);
        }
        m_lists.push_back(list);
    }

    std::uint32_t DataType()
    {
        const std::uint32_t dataType = m_random.Pick(40);
        return Rare(kWideDataType, 0.5) ? dataType + 0x100 : dataType;
    }

    std::uint32_t VariableKind(const Trouble& unknown)
    {
        static constexpr std::uint32_t kinds[] = {HmiLocalTagKind::Simple, HmiLocalTagKind::Structure,
                                                  HmiLocalTagKind::Enumeration, HmiLocalTagKind::Array};
        static constexpr std::uint32_t unknownKinds[] = {0, 5, 0x103};
        return Rare(unknown, 0.5) ? m_random.PickOf(unknownKinds) : m_random.PickOf(kinds);
    }

    void AddLocalTags(Screen& screen)
    {
        for (unsigned tags = m_random.Pick(4); tags > 0; --tags) {
            std::uint32_t id = 1 + m_random.Pick(6);
            while (screen.localTags.contains(id))
                ++id;
            LocalTag& tag = screen.AddTag(VariableKind(kUnknownTag), id, Text(), DataType());
            // A host may keep any byte, but a file keeps only whether it is set.
            tag.flag = m_random.Chance(0.5) ? 1 : 0;
            FillVariable(tag, 0);
        }
    }

    /// With what counts for its kind.
    void FillVariable(Variable& variable, unsigned depth)
    {
        switch (variable.kind) {
        case HmiLocalTagKind::Enumeration:
            variable.enumerationId = Ref();
            [[fallthrough]];
        case HmiLocalTagKind::Simple:
            AddAspects(variable);
            break;
        case HmiLocalTagKind::Structure:
            if (depth == 0 && Rare(kDeepMembers, 0.7)) {
                Variable* chain = &variable;
                for (unsigned level = 0; level < 101; ++level)
                    chain = &chain->Add(HmiLocalTagKind::Structure, level, L"Inner", 30);
                break;
            }
            for (unsigned members = depth < 2 ? m_random.Pick(3) : 0; members > 0; --members) {
                Variable& member = variable.Add(VariableKind(kUnknownMember), m_random.Pick(50), Text(), DataType());
                FillVariable(member, depth + 1);
            }
            break;
        case HmiLocalTagKind::Array:
            for (unsigned elements = depth < 2 ? m_random.Pick(3) : 0; elements > 0; --elements) {
                static constexpr std::uint32_t others[] = {HmiLocalTagKind::Structure, HmiLocalTagKind::Enumeration,
                                                           HmiLocalTagKind::Array, 0, 0x105};
                const std::uint32_t kind = Rare(kOtherElement, 0.5) ? m_random.PickOf(others) : HmiLocalTagKind::Simple;
                Variable& element = variable.Add(kind, m_random.Pick(50), Text(), DataType());
                FillVariable(element, depth + 1);
            }
            break;
        default:
            break;
        }
    }

    void AddAspects(Variable& variable)
    {
        if (m_random.Chance(0.4))
            variable.initialValue = Value();
        if (m_random.Chance(0.4))
            variable.range = Variable::Range{Value(), Value(), m_random.Pick(5)};
        if (m_random.Chance(0.3))
            variable.substitute = Variable::Substitute{Value(), static_cast<std::uint8_t>(m_random.Pick(4))};
        if (m_random.Chance(0.3))
            variable.linearScaling = Variable::Scaling{m_random.Pick(9) / 4.0, m_random.Pick(99) - 50.0};
        for (unsigned entries = m_random.Chance(0.3) ? 1 + m_random.Pick(2) : 0; entries > 0; --entries)
            variable.Log(m_random.Pick(10), Text());
        for (unsigned thresholds = m_random.Chance(0.3) ? 1 + m_random.Pick(2) : 0; thresholds > 0; --thresholds)
            variable.Watch(m_random.Pick(10), Text(), static_cast<std::uint8_t>(m_random.Pick(4)), Value(), Ref());
    }

    void AddConverters(Screen& screen)
    {
        for (unsigned converters = m_random.Pick(3); converters > 0; --converters) {
            std::uint32_t id = 1 + m_random.Pick(6);
            while (screen.valueConverters.contains(id))
                ++id;
            std::uint32_t condition = m_random.Pick(6);
            const bool range = condition == HmiConditionType::Range;
            if (Rare(kWideConditionType, 0.7))
                condition += 0x100;
            MappingTable& table = screen.AddConverter(id, condition);
            if (m_random.Chance(0.7))
                table.defaultValue = Value();
            for (unsigned entries = m_random.Pick(4); entries > 0; --entries) {
                const bool asRange = Rare(kOtherEntry, 0.5) ? !range : range;
                if (asRange)
                    table.MapRange(static_cast<std::uint8_t>(m_random.Pick(4)), Value(), Value(), Value());
                else
                    table.Map(Value(), Value());
            }
        }
    }

    void AddResources(ResourceLibrary& library)
    {
        static const wchar_t* const fonts[] = {L"", L"Sans,11", L"Serif,12,1,0,0,700"};
        for (const std::uint32_t kind : {HmiResourceKind::Text, HmiResourceKind::Font, HmiResourceKind::Graphic}) {
            for (unsigned resources = m_random.Pick(3); resources > 0; --resources) {
                Resource& resource = library.At(kind, 1 + m_random.Pick(6));
                for (const std::uint32_t language : kLanguages) {
                    if (!m_random.Chance(0.5))
                        continue;
                    if (kind == HmiResourceKind::Text) {
                        resource.texts[language] = Text();
                    } else if (kind == HmiResourceKind::Font) {
                        resource.texts[language] = m_random.PickOf(fonts);
                    } else {
                        std::vector<std::uint8_t> bytes(m_random.Pick(6));
                        for (std::uint8_t& byte : bytes)
                            byte = static_cast<std::uint8_t>(m_random.Pick(256));
                        resource.graphics[language] = {m_random.Pick(4),
                                                       CCfBlob(bytes.data(), static_cast<std::uint32_t>(bytes.size()))};
                    }
                }
            }
        }
    }

    // Styles

    void FillStyleElement(StyleElement& element, unsigned depth)
    {
        static constexpr std::uint32_t ids[] = {properties::Width,      properties::Visible, properties::BackColor,
                                                properties::Font,       properties::Label,   properties::Thresholds,
                                                properties::CurvedScale};
        for (unsigned properties = m_random.Pick(4); properties > 0; --properties) {
            StyleProperty& property = element.At(m_random.PickOf(ids));
            if (depth < 3 && m_random.Chance(0.3)) {
                for (unsigned parts = 1 + m_random.Pick(2); parts > 0; --parts)
                    FillStyleElement(property.AddPart(m_random.PickOf(kPartTypes)), depth + 1);
                if (m_random.Chance(0.2))
                    property.value = Value();
            } else if (m_random.Chance(0.85)) {
                property.value = Value();
            }
        }
    }

    Random& m_random;
    std::optional<Trouble> m_focus;
    std::vector<Trouble> m_troubles;
    std::set<std::uint32_t> m_elementIds;
    unsigned m_elementCount = 0;
    std::vector<Script*> m_scripts;
    std::vector<Ptr<FunctionList>> m_lists;
    Exported m_exported;
};

// The invariant

/// Any value, to see that a failed write leaves it.
const Bytes kOldBlob = U32(7);

/// The records that say that a write refuses one of `troubles`.
std::vector<std::string> Refusals(const std::vector<std::string>& records, const std::vector<Trouble>& troubles)
{
    std::vector<std::string> refusals;
    for (const std::string& record : records) {
        if (std::ranges::any_of(troubles, [&record](const Trouble& trouble) {
                return record.find(trouble.record) != std::string::npos;
            }))
            refusals.push_back(record);
    }
    return refusals;
}

std::vector<std::string> Whats(const std::vector<Trouble>& troubles)
{
    std::vector<std::string> whats;
    for (const Trouble& trouble : troubles)
        whats.emplace_back(trouble.what);
    return whats;
}

/// A write holds the invariant unless this gives a fault: it fails only with a record that refuses one of `troubles`.
/// Without a fault, `written` holds what it wrote, or nothing when it failed.
std::string CheckWrite(const std::function<CfResult(Bytes&)>& write, const std::vector<Trouble>& troubles,
                       std::optional<Bytes>& written)
{
    Bytes bytes = kOldBlob;
    std::vector<std::string> records;
    CfResult result = CF_SUCCESS;
    {
        TraceLog log(2);
        result = write(bytes);
        records = log.Take();
    }
    if (Failed(result)) {
        if (bytes != kOldBlob)
            return "a write that failed with " + Hex(result) + " changed the caller's blob";
        if (records.empty())
            return "a write failed with " + Hex(result) + " and no record";
        if (troubles.empty())
            return "a write failed with " + Hex(result) + ", though nothing in the host object calls for it:\n" +
                   Join(records);
        if (Refusals(records, troubles).empty())
            return "a write failed with " + Hex(result) + ", and no record says that it refuses " +
                   Join(Whats(troubles)) + "but these:\n" + Join(records);
        return {};
    }
    if (!records.empty())
        return "a write that succeeded wrote records:\n" + Join(records);
    written = std::move(bytes);
    return {};
}

/// A read that succeeded with `records` of level 2 gives the host nothing that the write of its kind refuses, unless
/// it says what went wrong: what it made is written again, through `write`.
std::string CheckWrittenBack(const std::vector<std::string>& records, const std::function<CfResult(Bytes&)>& write)
{
    if (!records.empty())
        return {};
    TraceLog log(2);
    Bytes bytes;
    if (const CfResult result = write(bytes); Failed(result))
        return "what a host read made without a record does not write: " + Hex(result) + ":\n" + Join(log.Take());
    return {};
}

/// The read succeeds and gives the host objects that `expected` describes, which `write` writes again. Its records
/// may say that it passes over copies of a list, say, which the comparison shows to be no loss.
std::string CheckRead(const std::function<CfResult()>& read, const std::function<std::string()>& describe,
                      const std::string& expected, const std::function<CfResult(Bytes&)>& write)
{
    std::vector<std::string> records;
    CfResult result = CF_SUCCESS;
    {
        TraceLog log(2);
        result = read();
        records = log.Take();
    }
    if (Failed(result))
        return "the host read of what was written fails with " + Hex(result) + ":\n" + Join(records);
    if (const std::string held = describe(); held != expected)
        return "what was written comes back as\n" + held + "where the host object, as it is carried, is\n" + expected;
    return CheckWrittenBack(records, write);
}

class Case : public RandomCase {
public:
    Case(std::uint32_t seed, unsigned families) : RandomCase(seed), m_families(families), m_maker(*this) {}

    /// Empty when the case holds the invariant; otherwise what went wrong, with the seed and the host objects.
    std::string Run()
    {
        std::string fault;
        const bool mixed = std::popcount(m_families) > 1;
        for (unsigned rounds = mixed ? 1 + Pick(2) : 1; fault.empty() && rounds > 0; --rounds) {
            std::vector<Family> families;
            for (const Family family : {kScreens, kStyles, kFaceplateTypes}) {
                if ((m_families & family) != 0)
                    families.push_back(family);
            }
            m_maker.Forget();
            m_steps.clear();
            switch (PickOf(families)) {
            case kScreens:
                m_maker.Plant(kScreenTroubles);
                fault = ScreenRound(mixed);
                break;
            case kStyles:
                m_maker.Plant(kStyleTroubles);
                fault = StyleRound();
                break;
            default:
                m_maker.Plant(kScreenTroubles);
                fault = FaceplateRound(mixed);
            }
        }
        if (fault.empty())
            return {};
        std::string text = Told(fault, "The host objects, as they were made:");
        if (!m_maker.Troubles().empty())
            text += "What in them a write may refuse:\n" + Join(Whats(m_maker.Troubles()));
        return text;
    }

private:
    /// For a host object that holds no trouble, now and then one of `mishaps`; otherwise null.
    template <class Object, std::size_t N>
    const Mishap<Object>* MishapOf(const Mishap<Object> (&mishaps)[N])
    {
        return m_maker.Troubles().empty() && Chance(0.3) ? &mishaps[Pick(N)] : nullptr;
    }

    /// `CheckWrite` while `mishap`, if there is one, strikes: a preset getter or a hidden interface on every call, a
    /// getter that identifies at one of its first three. It then fails only with a record that names what struck,
    /// and a write that passes over a getter notes it. `struck` says whether it struck.
    template <class Object>
    std::string CheckWriteWith(const Mishap<Object>* mishap, const std::function<CfResult(Bytes&)>& write,
                               std::optional<Bytes>& written, bool& struck)
    {
        struck = false;
        if (mishap == nullptr)
            return CheckWrite(write, m_maker.Troubles(), written);
        const unsigned nth = mishap->preset || mishap->hidden ? Fault::EVERY : 1 + Pick(3);
        std::string what = mishap->call;
        if (mishap->hidden)
            what += std::string(" hiding ") + mishap->Named();
        else
            what += nth == Fault::EVERY ? " failing" : " failing at call " + Name(nth);
        m_steps.push_back("written with " + what);
        std::vector<Trouble> troubles;
        const auto misbehaving = [&](Bytes& bytes) {
            std::optional<Fault> fault;
            if (mishap->hidden)
                fault.emplace(*mishap->hidden, nth, mishap->call);
            else
                fault.emplace(mishap->call, CF_R_FAILED, nth);
            const CfResult result = write(bytes);
            struck = fault->Matches() >= std::max(nth, 1U);
            if (struck) {
                // A record may say that a dynamic or a trigger lacks the interface of its type, as it names no
                // interface.
                troubles = {{mishap->call, mishap->Named()}};
                if (mishap->hidden)
                    troubles.push_back({mishap->call, "lacks the interface"});
            }
            return result;
        };
        if (std::string fault = CheckWrite(misbehaving, troubles, written); !fault.empty() || !struck || !written)
            return fault;
        if (!mishap->preset)
            return "a write succeeded with " + what;
        std::vector<std::string> notes;
        {
            TraceLog log(3);
            Bytes again;
            misbehaving(again);
            notes = log.Take();
        }
        if (Refusals(notes, troubles).empty())
            return "a write with " + what + " notes nothing of it:\n" + Join(notes);
        return {};
    }

    /// `CheckRead`, and now and then the read again with one of the getters that it calls failing, or handing out
    /// nothing, at one of its first three calls: then it owes what `CostsOnlyWhatItNames` says. `planted` says whether
    /// such a fault struck.
    std::string CheckReadWith(const std::function<CfResult()>& read, const std::function<std::string()>& describe,
                              const std::string& expected, const std::function<CfResult(Bytes&)>& write, bool& planted)
    {
        planted = false;
        if (std::string fault = CheckRead(read, describe, expected, write); !fault.empty() || !Chance(0.3))
            return fault;
        std::set<std::string> called;
        {
            const CallLog log;
            read();
            for (const CallLog::Call& call : log.Calls()) {
                if (IsGetter(call.operation))
                    called.insert(call.className + "::" + call.operation);
            }
        }
        if (called.empty())
            return {};
        FailedGetter one;
        one.call = PickOf(std::vector(called.begin(), called.end()));
        one.operation = one.call.substr(one.call.find("::") + 2);
        one.answer = Chance(0.5) ? CF_R_FAILED : CF_SUCCESS;
        const unsigned nth = one.nth = 1 + Pick(3);
        m_steps.push_back("read with " + one.call + (one.answer == CF_SUCCESS ? " handing out nothing" : " failing") +
                          " at call " + Name(nth));
        {
            const Fault fault(one.call, one.answer, nth);
            TraceLog log(2);
            one.result = read();
            one.records = log.Take();
            one.content = describe();
            planted = fault.Matches() >= nth;
        }
        if (std::string fault = planted ? CostsOnlyWhatItNames(one, expected) : std::string(); !fault.empty())
            return "the host read with " + m_steps.back().substr(10) + ' ' + fault;
        return {};
    }

    /// Onto the screen that the last round read back, at times.
    Ptr<Screen> NextScreen(bool grow)
    {
        if (grow && m_last && Chance(0.6)) {
            m_steps.emplace_back("(the screen that the round before read back, with more)");
            return std::exchange(m_last, nullptr);
        }
        return Hmi::Make<Screen>(m_types);
    }

    std::string ScreenRound(bool grow)
    {
        const Ptr<Screen> screen = NextScreen(grow);
        m_maker.Fill(*screen);
        m_steps.push_back(Describe(*screen));
        const Mishap<Screen>* mishap = MishapOf(kScreenMishaps);
        std::optional<Bytes> written;
        bool struck = false;
        if (std::string fault = CheckWriteWith(
                mishap, [&](Bytes& bytes) { return WriteScreen(*screen, bytes); }, written, struck);
            !fault.empty() || !written)
            return fault;
        if (struck)
            mishap->preset(*screen);

        Carried(*screen, m_maker.ExportedCodes());
        auto back = Hmi::Make<Screen>(m_types);
        bool planted = false;
        if (std::string fault = CheckReadWith(
                [&] {
                    back = Hmi::Make<Screen>(m_types);
                    return ReadScreen(*written, *back);
                },
                [&] { return Describe(*back); }, Describe(*screen),
                [&](Bytes& bytes) { return WriteScreen(*back, bytes); }, planted);
            !fault.empty())
            return fault;
        if (planted)
            return {};
        m_last = back;
        return Chance(0.4) ? Detour(*written, *back) : std::string();
    }

    std::string StyleRound()
    {
        const auto style = Hmi::Make<Style>();
        m_maker.Fill(*style);
        m_steps.push_back(Describe(*style));
        const Mishap<Style>* mishap = MishapOf(kStyleMishaps);
        std::optional<Bytes> written;
        bool struck = false;
        if (std::string fault = CheckWriteWith(
                mishap, [&](Bytes& bytes) { return WriteStyle(*style, bytes); }, written, struck);
            !fault.empty() || !written)
            return fault;
        if (struck)
            mishap->preset(*style);
        Carried(*style);
        const auto back = Hmi::Make<Style>();
        return CheckRead([&] { return ReadStyle(*written, *back); }, [&] { return Describe(*back); }, Describe(*style),
                         [&](Bytes& bytes) { return WriteStyle(*back, bytes); });
    }

    std::string FaceplateRound(bool grow)
    {
        const auto type = Hmi::Make<Type>();
        m_maker.Fill(*type);
        const Ptr<Screen> screen = NextScreen(grow);
        m_maker.Fill(*screen);
        m_steps.push_back(Describe(*type) + Describe(*screen));
        const Mishap<Type>* mishap = MishapOf(kTypeMishaps);
        std::optional<Bytes> written;
        bool struck = false;
        if (std::string fault = CheckWriteWith(
                mishap, [&](Bytes& bytes) { return WriteFaceplateType(*type, *screen, bytes); }, written, struck);
            !fault.empty() || !written)
            return fault;
        if (struck)
            mishap->preset(*type);
        Carried(*type);
        Carried(*screen, m_maker.ExportedCodes());
        auto backType = Hmi::Make<Type>();
        auto backScreen = Hmi::Make<Screen>(m_types);
        bool planted = false;
        const std::string fault = CheckReadWith(
            [&] {
                backType = Hmi::Make<Type>();
                backScreen = Hmi::Make<Screen>(m_types);
                return ReadFaceplateType(*written, *backType, *backScreen);
            },
            [&] { return Describe(*backType) + Describe(*backScreen); }, Describe(*type) + Describe(*screen),
            [&](Bytes& bytes) { return WriteFaceplateType(*backType, *backScreen, bytes); }, planted);
        if (fault.empty() && !planted)
            m_last = backScreen;
        return fault;
    }

    // Through the object model

    /// What a screen root can hold but a host screen cannot, each an edit of what a host screen wrote.
    enum class Edit {
        SecondValue,
        SecondPart,
        UnnamedTagDynamic,
        SecondModule,
        SecondScript,
        SecondText,
        UnwrittenAction,
        GraphicNotBytes
    };

    /// What of the screen root each edit may take.
    struct Targets {
        /// Element and property ids of values.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> values;
        /// Elements that hold a part on `kPart`.
        std::vector<std::uint32_t> parents;
        std::vector<std::uint32_t> elements;
        std::vector<std::uint32_t> modules;
        /// Module and script ids.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> scripts;
        /// Resource ids and languages.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> texts;
    };

    static Targets TargetsOf(const Ptr<IGfxRDFScreen>& root, Screen& back)
    {
        Targets targets;
        const auto values = [&](const Ptr<IGfxRDFScreenItem>& item) {
            targets.elements.push_back(Get(item, &IGfxRDFScreenItem::GetElementId));
            for (const auto& property :
                 All(item, &IGfxRDFScreenItem::GetFirstProperty, &IGfxRDFScreenItem::GetNextProperty)) {
                if (const std::uint32_t id = Get(property, &IGfxRDFProperty::GetPropertyID); id != 0)
                    targets.values.emplace_back(targets.elements.back(), id);
            }
        };
        for (const auto& item : All(root, &Hoster::GetFirstScreenItem, &Hoster::GetNextScreenItem))
            values(item);
        for (const auto& part : All(root, &Hoster::GetFirstScreenItemPart, &Hoster::GetNextScreenItemPart)) {
            values(Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription));
            if (Get(part, &IGfxRDFScreenItemPart::GetParentProperty) == kPart)
                targets.parents.push_back(Get(part, &IGfxRDFScreenItemPart::GetParentItem));
        }
        if (targets.elements.empty())
            targets.elements.push_back(0);
        for (const auto& module :
             All(root, &IGfxRdfScriptModuleFile::GetFirstScriptModule, &IGfxRdfScriptModuleFile::GetNextScriptModule))
            targets.modules.push_back(Get(module, &IGfxRdfBrenwickScriptModule::GetModuleId));
        for (const auto& [moduleKey, module] : back.modules) {
            for (const auto& [scriptKey, script] : module->scripts)
                targets.scripts.emplace_back(module->id, script->id);
        }
        for (const auto& [id, resource] : back.resources->texts) {
            for (const auto& [language, text] : resource->texts)
                targets.texts.emplace_back(id, language);
        }
        return targets;
    }

    /// `written` is what a host screen wrote, and `back` what the host read gave back, all that the screen held.
    /// Empty when the edit holds the invariant.
    std::string Detour(const Bytes& written, Screen& back)
    {
        const auto root = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScreenInstance);
        {
            TraceLog log(2);
            if (const CfResult result = root->ReadFromRDF(written.ToBlob().Get()); Failed(result))
                return "a screen root does not read what a host screen wrote: " + Hex(result);
            // "Of two function lists ... with one id, a read keeps the first and drops the other with a record":
            // the copies of a list that a host screen shares, which a host read gives back, the root holds once.
            std::vector<std::string> records = log.Take();
            const auto copies = std::ranges::partition(records, [](const std::string& record) {
                return record.find("Dropped a function list whose id") == std::string::npos;
            });
            if (!copies.empty())
                return {};
            if (!records.empty())
                return "a screen root's read of what a host screen wrote writes records:\n" + Join(records);
        }
        const Targets targets = TargetsOf(root, back);
        std::vector<Edit> edits{Edit::UnnamedTagDynamic, Edit::SecondModule, Edit::UnwrittenAction,
                                Edit::GraphicNotBytes};
        if (!targets.values.empty())
            edits.insert(edits.end(), 2, Edit::SecondValue);
        if (!targets.parents.empty())
            edits.insert(edits.end(), 2, Edit::SecondPart);
        if (!targets.scripts.empty())
            edits.push_back(Edit::SecondScript);
        if (!targets.texts.empty())
            edits.push_back(Edit::SecondText);
        const Edit edit = PickOf(edits);

        std::string step;
        CfResult result = CF_SUCCESS;
        // What the host should hold after the edit, or else what it may hold as well.
        const std::string expected = Describe(back);
        std::optional<std::string> alternative;
        // What the root's write must refuse, if anything.
        std::vector<Trouble> refused;
        switch (edit) {
        case Edit::SecondValue: {
            // A look-up finds the first.
            const auto [elementId, propertyId] = PickOf(targets.values);
            result = SetProperty(root, elementId, propertyId, CCfVariant(std::uint32_t{77777}));
            step = "SetScreenItemProperty(" + Name(elementId) + ", " + Name(propertyId) + ", 77777) without replace";
            break;
        }
        case Edit::SecondPart: {
            // The host read may keep either part, and says that it leaves the other.
            const std::uint32_t parent = PickOf(targets.parents);
            const std::uint32_t id = 900 + Pick(50);
            result = root->AddScreenItemPartWithNames(types::FontPart, nullptr, parent, kPart, nullptr, id);
            step = "AddScreenItemPartWithNames(" + Name(types::FontPart) + ", parent " + Name(parent) + ", property " +
                   Name(kPart) + ", " + Name(id) + ')';
            const auto other = Hmi::Make<Screen>(m_types);
            Require(ReadScreen(written, *other));
            FindElement(*other, parent)->At(kPart).SetPart(id);
            alternative = Describe(*other);
            break;
        }
        case Edit::UnnamedTagDynamic: {
            // On property 0 without a name, which no host property is: the host read says that it leaves it.
            const std::uint32_t elementId = PickOf(targets.elements);
            const auto record = Get(root, &Hoster::AddScreenItemDynamic, elementId, 0U);
            result = Hmi::Query<IGfxRdfTarv20TagDynamic2>(
                         Get(record, &IGfxRdfTarv20ScreenDynamicRecord::GetTagDynamic, std::uint8_t{1}))
                         ->SetTagId(Named(L"Level").Get());
            step = "AddScreenItemDynamic(" + Name(elementId) + ", 0) with a tag dynamic";
            break;
        }
        case Edit::UnwrittenAction: {
            // Of a type that a host screen's write refuses: the host read says that it leaves it.
            const std::uint32_t elementId = PickOf(targets.elements);
            static constexpr std::uint8_t kUnwritten[] = {0, 3, 129, 255};
            const std::uint8_t type = PickOf(kUnwritten);
            const auto record = Get(root, &Hoster::AddScreenItemEvent, elementId, 0U);
            result = Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(record)->SetScreenEventType(type);
            step = "AddScreenItemEvent(" + Name(elementId) + ", 0) of the type " + Name(type);
            break;
        }
        case Edit::GraphicNotBytes: {
            // The host holds bytes alone: the host read gives it no graphic for a file name and an empty one for a
            // number, and says so.
            const std::uint32_t id = 900 + Pick(50);
            const std::uint32_t language = PickOf(kLanguages);
            const bool isFile = Chance(0.5);
            Ptr<IGfxRdfBinaryResourceEntry> entry;
            result = root->AddGraphicResource(id, entry.Put(), language);
            if (Succeeded(result))
                result = isFile ? entry->SetResourceFile(CCfString(L"pump.png").GetString()) : entry->SetValue(7);
            step = "AddGraphicResource(" + Name(id) + ", " + Name(language) + ") of " +
                   (isFile ? "the file \"pump.png\"" : "the number 7");
            const auto other = Hmi::Make<Screen>(m_types);
            Require(ReadScreen(written, *other));
            Resource& resource = other->resources->At(HmiResourceKind::Graphic, id);
            if (!isFile)
                resource.graphics[language] = {};
            alternative = Describe(*other);
            break;
        }
        case Edit::SecondModule: {
            const std::uint32_t id = targets.modules.empty() ? 0 : PickOf(targets.modules);
            Ptr<IGfxRdfBrenwickScriptModule> module;
            if (targets.modules.empty())
                result = root->AddScriptModule(id, module.Put());
            if (Succeeded(result))
                result = root->AddScriptModule(id, module.Put());
            step = "AddScriptModule(" + Name(id) + ')' + (targets.modules.empty() ? " twice" : "");
            refused = {kRepeatedModuleId};
            break;
        }
        case Edit::SecondScript: {
            const auto [moduleId, scriptId] = PickOf(targets.scripts);
            Ptr<IGfxRdfBrenwickScript> script;
            result = root->AddScript(moduleId, scriptId, script.Put());
            step = "AddScript(" + Name(moduleId) + ", " + Name(scriptId) + ')';
            refused = {kRepeatedScriptId};
            break;
        }
        case Edit::SecondText: {
            const auto [id, language] = PickOf(targets.texts);
            result = root->AddTextResource(id, CCfString(L"again").GetString(), language);
            step = "AddTextResource(" + Name(id) + ", \"again\", " + Name(language) + ')';
            refused = {kRepeatedText};
            break;
        }
        }
        m_steps.push_back("read into a screen root, " + step + " answers " + Hex(result));
        // An edit that is refused holds the invariant.
        if (Failed(result))
            return {};

        std::optional<Bytes> rewritten;
        if (std::string fault = CheckWrite(
                [&](Bytes& bytes) {
                    CCfBlob blob = bytes.ToBlob();
                    CfBlob handle = blob.Detach();
                    const CfResult wrote = root->WriteToRDF(&handle);
                    *blob.Put() = handle;
                    bytes = Bytes(blob);
                    return wrote;
                },
                refused, rewritten);
            !fault.empty() || !rewritten)
            return fault.empty() ? std::string() : "the screen root: " + fault;
        switch (edit) {
        case Edit::SecondModule:
            return "a screen root with two script modules of one id writes";
        case Edit::SecondScript:
            return "a screen root with two scripts of one id in a module writes";
        case Edit::SecondText:
            return "a screen root with two texts of one resource and language writes";
        default:
            break;
        }

        const auto host = Hmi::Make<Screen>(m_types);
        std::vector<std::string> records;
        {
            TraceLog log(2);
            result = ReadScreen(*rewritten, *host);
            records = log.Take();
        }
        if (Failed(result))
            return "the host read of what the screen root wrote fails with " + Hex(result) + ":\n" + Join(records);
        const bool leaves = edit != Edit::SecondValue;
        if (leaves && records.empty())
            return "the host read of what the screen root wrote takes less than it holds without a record";
        if (!leaves && !records.empty())
            return "the host read of what the screen root wrote writes records:\n" + Join(records);
        if (const std::string held = Describe(*host); held != expected && held != alternative)
            return "what the screen root wrote comes back to a host as\n" + held + "where the object model holds\n" +
                   expected + (alternative ? "or\n" + *alternative : "");
        return CheckWrittenBack(records, [&](Bytes& bytes) { return WriteScreen(*host, bytes); });
    }
    const unsigned m_families;
    Maker m_maker;
    const Ptr<TypeRepository> m_types = HostTypes();
    Ptr<Screen> m_last;
};

/// Every test ends by showing that the library has kept no host object.
class RandomHostObjects : public testing::TestWithParam<RandomFamily> {
protected:
    ~RandomHostObjects() override { EXPECT_EQ(host::LiveObjects(), m_liveBefore); }

private:
    const std::size_t m_liveBefore = host::LiveObjects();
    const host::Classes m_classes;
};

TEST_P(RandomHostObjects, HoldTheInvariant)
{
    RunRandomCases([this](std::uint32_t seed) { return Case(seed, GetParam().bits).Run(); });
}

constexpr RandomFamily kFamilies[] = {
    {kScreens, "Screens"}, {kStyles, "Styles"}, {kFaceplateTypes, "FaceplateTypes"}, {kEverything, "Everything"}};

INSTANTIATE_TEST_SUITE_P(, RandomHostObjects, testing::ValuesIn(kFamilies), FamilyName);

} // namespace
} // namespace test::randomhost
