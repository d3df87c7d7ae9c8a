// One invariant over random screens and faceplate types, edited at random through the interfaces that a host
// uses: after any sequence of edits and reads, `WriteToRDF` either fails, leaving the caller's blob and writing a
// record, or what it wrote reads back whole, into a new root and into a host. A read into a filled root keeps what
// the root held, and writes a record for each thing that it drops.
//
// Each test runs GFXVELISTO_RANDOM_CASES cases (by default 500), the first from the seed GFXVELISTO_RANDOM_SEED (by
// default 1) and each next one from the next seed. A failing case prints its seed and its steps; run it alone with
// that seed and a count of 1. A test ends at its first failing case, or at its GFXVELISTO_RANDOM_FAULTS-th. Each test
// makes one family of edits, and the last makes all of them.

#include "gfxvelisto/faceplatetype.h"
#include "tests/conversion/screenreading.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/randomcases.h"
#include "tests/support/screendescription.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptdescription.h"
#include "tests/support/scriptsamples.h"

#include <algorithm>
#include <optional>
#include <random>
#include <regex>
#include <set>

namespace test::reading {
namespace {

using namespace HmiGfx;
using Hoster = IGfxRDFScreenItemHoster;
using Record = IGfxRdfTarv20ScreenDynamicRecord;
using Simple = IGfxRDFFacePlateSimpleInterfaceProperty;

/// On every type below a property that holds any number of parts of any type, so that a part may hang anywhere.
constexpr std::uint32_t kParts = host::properties::Thresholds;
constexpr std::uint32_t kItemTypes[] = {host::types::Circle, host::types::Rectangle, host::types::Button,
                                        host::types::Gauge};
constexpr std::uint32_t kPartTypes[] = {host::types::FontPart, host::types::ThresholdPart, host::types::TextPart};
constexpr std::uint32_t kValues[] = {host::properties::Width, host::properties::Height, host::properties::BackColor};
constexpr std::uint32_t kEvents[] = {host::events::Activated, host::events::Tapped};
constexpr std::uint8_t kFunctionListEvent = 2;
constexpr std::uint8_t kLink = 4;

Ptr<host::TypeRepository> Types()
{
    auto repository = Hmi::Make<host::TypeRepository>();
    repository->DeclareParts(kScreenTypeId, kParts);
    for (const std::uint32_t type : kItemTypes)
        repository->DeclareParts(type, kParts);
    for (const std::uint32_t type : kPartTypes)
        repository->DeclareParts(type, kParts);
    return repository;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

std::string Sorted(std::vector<std::string> lines)
{
    std::ranges::sort(lines);
    return Join(lines);
}

// What a root holds, one piece for each element, record, function list or faceplate property, with the ids of the
// elements that it names.

struct Piece {
    std::string text;
    /// Of an item or a part.
    std::optional<std::uint32_t> elementId;
    std::vector<std::uint32_t> names;

    friend bool operator==(const Piece& a, const Piece& b) { return a.text == b.text; }
    friend auto operator<=>(const Piece& a, const Piece& b) { return a.text <=> b.text; }
};

bool IsFacePlate(const Ptr<Hoster>& root)
{
    return Hmi::Query<IGfxRDFFacePlateType>(root) != nullptr;
}

std::uint32_t LinkSource(const Ptr<Record>& record)
{
    if (Get(record, &Record::GetDynamicType) != kLink)
        return 0;
    return Get(Get(record, &Record::GetPropertyLinkDynamic, std::uint8_t{0}),
               &IGfxRdfTarv20PropertyLinkDynamic::GetSourceScreenElementId);
}

std::vector<Ptr<Simple>> SimpleParts(const Ptr<IGfxRDFFacePlateType>& type)
{
    std::vector<Ptr<Simple>> parts;
    for (const auto& property :
         All(type, &IGfxRDFFacePlateType::GetFirstFacePlateProperty, &IGfxRDFFacePlateType::GetNextFacePlateProperty)) {
        Ptr<Simple> part;
        parts.push_back(Succeeded(property->GetSimpleInterfaceProperty(0, part.Put())) ? part : nullptr);
    }
    return parts;
}

/// The objects that the links of a simple part name.
std::vector<std::uint32_t> LinkedObjects(const Ptr<Simple>& part)
{
    std::vector<std::uint32_t> objects;
    if (part) {
        for (const auto& link :
             All(part, &Simple::GetFirstInterfacePropertyLink, &Simple::GetNextInterfacePropertyLink))
            objects.push_back(Get(link, &IGfxRDFFacePlateInterfacePropertyLink::GetLinkedObject));
    }
    return objects;
}

/// The function lists and calls that a read gave new ids, from the blob's id to the new one, as its records say.
struct Moves {
    std::map<std::uint32_t, std::uint32_t> lists;
    std::map<std::uint32_t, std::uint32_t> calls;

    static std::uint32_t Of(const std::map<std::uint32_t, std::uint32_t>& moves, std::uint32_t id)
    {
        const auto move = moves.find(id);
        return move != moves.end() ? move->second : id;
    }
};

Moves MovesIn(const std::vector<std::string>& records)
{
    static const std::regex kMoved(
        R"(A function (list|call) read with the id (\d+), which another \1 has, takes the id (\d+))");
    Moves moves;
    for (const std::string& record : records) {
        if (std::smatch match; std::regex_search(record, match, kMoved))
            (match[1] == "list" ? moves.lists : moves.calls)
                .emplace(std::stoul(match[2].str()), std::stoul(match[3].str()));
    }
    return moves;
}

/// As a read that made `moves` brings it: under its new id, naming the new ids of its calls.
std::string DescribeList(const Ptr<IGfxRdfBrenwickFunctionList>& list, const Moves& moves)
{
    std::string text = "function list " +
                       std::to_string(Moves::Of(moves.lists, Get(list, &IGfxRdfBrenwickFunctionList::GetId))) + " \"" +
                       Get(list, &IGfxRdfBrenwickFunctionList::GetName).GetUtf8String() + '"';
    std::uint32_t callId = 0;
    for (CfResult result = list->GetFirstFunctionCall(&callId); Succeeded(result);
         result = list->GetNextFunctionCall(&callId))
        text += ' ' + std::to_string(Moves::Of(moves.calls, callId));
    return text + '\n';
}

std::uint32_t ObjectOf(const CCfREF& ref);

/// What a write carries: a faceplate type writes only its items and its properties. With `moves`, as a read that
/// made them brings it; this re-points the events of `root`.
std::vector<Piece> Pieces(const Ptr<Hoster>& root, const Moves& moves = {})
{
    for (const auto& event : moves.lists.empty()
                                 ? std::vector<Ptr<IGfxRdfTarv20ScreenEventRecord>>()
                                 : All(root, &Hoster::GetFirstScreenEvent, &Hoster::GetNextScreenEvent)) {
        const std::uint32_t list = ObjectOf(Get(event, &IGfxRdfTarv20ScreenEventRecord::GetScreenEventHandler));
        if (Get(event, &IGfxRdfTarv20ScreenEventRecord::GetScreenEventType) == kFunctionListEvent &&
            moves.lists.contains(list))
            Require(Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(event)->SetScreenEventHandler(
                test::Id(Moves::Of(moves.lists, list)).Get()));
    }
    std::vector<Piece> pieces;
    for (const auto& item : All(root, &Hoster::GetFirstScreenItem, &Hoster::GetNextScreenItem))
        pieces.push_back({Describe(item), Get(item, &IGfxRDFScreenItem::GetElementId), {}});
    const bool facePlate = IsFacePlate(root);
    for (const auto& part : All(root, &Hoster::GetFirstScreenItemPart, &Hoster::GetNextScreenItemPart)) {
        if (facePlate)
            break;
        pieces.push_back(
            {Describe(part),
             Get(Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription), &IGfxRDFScreenItem::GetElementId),
             {Get(part, &IGfxRDFScreenItemPart::GetParentItem)}});
    }
    if (const auto type = Hmi::Query<IGfxRDFFacePlateType>(root)) {
        const auto parts = SimpleParts(type);
        const auto properties = All(type, &IGfxRDFFacePlateType::GetFirstFacePlateProperty,
                                    &IGfxRDFFacePlateType::GetNextFacePlateProperty);
        for (std::size_t index = 0; index < properties.size(); ++index)
            pieces.push_back({Describe(properties[index]), std::nullopt, LinkedObjects(parts[index])});
        return pieces;
    }
    for (const auto& event : All(root, &Hoster::GetFirstScreenEvent, &Hoster::GetNextScreenEvent))
        pieces.push_back(
            {Describe(event), std::nullopt, {Get(event, &IGfxRdfTarv20ScreenEventRecord::GetScreenElementId)}});
    for (const auto& record : All(root, &Hoster::GetFirstScreenDynamic, &Hoster::GetNextScreenDynamic)) {
        Piece piece{Describe(record), std::nullopt, {Get(record, &Record::GetScreenElementId)}};
        if (Get(record, &Record::GetDynamicType) == kLink)
            piece.names.push_back(LinkSource(record));
        pieces.push_back(std::move(piece));
    }
    for (const auto& list : All(root, &Hoster::GetFirstFunctionList, &Hoster::GetNextFunctionList))
        pieces.push_back({DescribeList(list, moves), std::nullopt, {}});
    return pieces;
}

std::string Text(std::vector<Piece> pieces)
{
    std::ranges::sort(pieces);
    std::string text;
    for (const Piece& piece : pieces)
        text += piece.text;
    return text;
}

/// Those of `pieces` that `taken` does not hold, each as often as it holds it.
std::vector<Piece> Without(std::vector<Piece> pieces, std::vector<Piece> taken)
{
    std::ranges::sort(pieces);
    std::ranges::sort(taken);
    std::vector<Piece> rest;
    std::ranges::set_difference(pieces, taken, std::back_inserter(rest));
    return rest;
}

// What a host should hold after reading a blob, as the new root that read it sees it, and as the host holds it: one
// line for each element, value, event action and dynamic. Element 0 is the screen itself.

std::string Show(const tagCFVARIANT& value)
{
    return test::Describe(value);
}

std::uint32_t ObjectOf(const CCfREF& ref)
{
    return ref.Get() != nullptr ? ref.Get()->object : 0;
}

std::vector<std::string> ExpectedInHost(const Ptr<Hoster>& root)
{
    std::vector<std::string> lines;
    const auto values = [&](const Ptr<IGfxRDFScreenItem>& item) {
        const std::uint32_t elementId = Get(item, &IGfxRDFScreenItem::GetElementId);
        for (const auto& property :
             All(item, &IGfxRDFScreenItem::GetFirstProperty, &IGfxRDFScreenItem::GetNextProperty))
            lines.push_back("value " + std::to_string(elementId) + ' ' +
                            std::to_string(Get(property, &IGfxRDFProperty::GetPropertyID)) + ' ' +
                            Show(Get(property, &IGfxRDFProperty::GetValue)));
    };
    for (const auto& item : All(root, &Hoster::GetFirstScreenItem, &Hoster::GetNextScreenItem)) {
        const std::uint32_t type = Get(item, &IGfxRDFScreenItem::GetType);
        if (type != kScreenTypeId || Get(item, &IGfxRDFScreenItem::GetElementId) != 0)
            lines.push_back("item " + std::to_string(Get(item, &IGfxRDFScreenItem::GetElementId)) + ' ' +
                            std::to_string(type));
        values(item);
    }
    for (const auto& part : All(root, &Hoster::GetFirstScreenItemPart, &Hoster::GetNextScreenItemPart)) {
        const auto description = Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription);
        lines.push_back("part " + std::to_string(Get(description, &IGfxRDFScreenItem::GetElementId)) + ' ' +
                        std::to_string(Get(description, &IGfxRDFScreenItem::GetType)) + " on " +
                        std::to_string(Get(part, &IGfxRDFScreenItemPart::GetParentItem)) + ' ' +
                        std::to_string(Get(part, &IGfxRDFScreenItemPart::GetParentProperty)));
        values(description);
    }
    if (IsFacePlate(root))
        return lines;

    for (const auto& event : All(root, &Hoster::GetFirstScreenEvent, &Hoster::GetNextScreenEvent)) {
        using E = IGfxRdfTarv20ScreenEventRecord;
        std::string line = "event " + std::to_string(Get(event, &E::GetScreenElementId)) + ' ' +
                           std::to_string(Get(event, &E::GetPropertyId)) + ' ' +
                           std::to_string(Get(event, &E::GetScreenEventId)) + " list";
        Ptr<IGfxRdfBrenwickFunctionList> named;
        for (const auto& list : All(root, &Hoster::GetFirstFunctionList, &Hoster::GetNextFunctionList)) {
            if (!named &&
                Get(list, &IGfxRdfBrenwickFunctionList::GetId) == ObjectOf(Get(event, &E::GetScreenEventHandler)))
                named = list;
        }
        if (named) {
            line += ' ' + std::to_string(Get(named, &IGfxRdfBrenwickFunctionList::GetId)) + ' ' +
                    Get(named, &IGfxRdfBrenwickFunctionList::GetName).GetUtf8String();
            std::uint32_t callId = 0;
            for (CfResult result = named->GetFirstFunctionCall(&callId); Succeeded(result);
                 result = named->GetNextFunctionCall(&callId)) {
                Ptr<IGfxRdfBrenwickFunctionCall> call;
                if (Succeeded(root->GetFunctionListCallById(callId, call.Put())))
                    line += " calls " +
                            std::to_string(ObjectOf(Get(call, &IGfxRdfBrenwickFunctionCall::GetFunctionToCall)));
            }
        } else {
            line += " 0 ";
        }
        lines.push_back(line);
    }
    for (const auto& record : All(root, &Hoster::GetFirstScreenDynamic, &Hoster::GetNextScreenDynamic)) {
        const std::uint8_t type = Get(record, &Record::GetDynamicType);
        lines.push_back("dynamic " + std::to_string(Get(record, &Record::GetScreenElementId)) + ' ' +
                        std::to_string(Get(record, &Record::GetPropertyId)) + ' ' + std::to_string(type) +
                        (type == kLink ? " from " + std::to_string(LinkSource(record)) : ""));
    }
    return lines;
}

void HeldBy(const host::Element& element, std::vector<std::string>& lines)
{
    const std::string id = std::to_string(element.elementId);
    const auto actions = [&](const host::EventSource& source, std::uint32_t propertyId) {
        for (const auto& event : source.events) {
            for (const auto& action : event->actions) {
                std::string line = "event " + id + ' ' + std::to_string(propertyId) + ' ' + std::to_string(event->id) +
                                   " list " + std::to_string(action->functionList ? action->functionList->id : 0) + ' ';
                if (action->functionList) {
                    line += CCfString(action->functionList->name.c_str()).GetUtf8String();
                    for (const auto& call : action->functionList->calls)
                        line += " calls " + std::to_string(call->function.object);
                }
                lines.push_back(line);
            }
        }
    };
    actions(element, 0);
    for (const auto& property : element.properties) {
        if (!property->value.IsEmpty())
            lines.push_back("value " + id + ' ' + std::to_string(property->key.id) + ' ' + Show(property->value));
        for (const auto& part : property->parts) {
            lines.push_back("part " + std::to_string(part->elementId) + ' ' + std::to_string(part->type.id) + " on " +
                            id + ' ' + std::to_string(property->key.id));
            HeldBy(*part, lines);
        }
        for (const auto& dynamic : property->dynamics)
            lines.push_back("dynamic " + id + ' ' + std::to_string(property->key.id) + ' ' +
                            std::to_string(dynamic->type) +
                            (dynamic->type == kLink ? " from " + std::to_string(dynamic->sourceElementId) : ""));
        actions(*property, property->key.id);
    }
}

std::vector<std::string> HeldByHost(const host::Screen& screen)
{
    std::vector<std::string> lines;
    HeldBy(screen, lines);
    for (const auto& [elementId, item] : screen.items) {
        lines.push_back("item " + std::to_string(elementId) + ' ' + std::to_string(item->type.id));
        HeldBy(*item, lines);
    }
    return lines;
}

// The edits.

enum Family : unsigned {
    kRenumbering = 1,
    kReading = 2,
    kPartOrder = 4,
    kTyping = 8,
    kFunctionLists = 16,
    kEverything = 31,
};

class Case {
public:
    Case(std::uint32_t seed, unsigned families) : m_seed(seed), m_random(seed), m_families(families)
    {
        // A faceplate type has neither parts nor function lists to edit.
        const bool facePlate = (families & (kRenumbering | kReading | kTyping)) != 0 && Chance(0.25);
        m_root = NewRoot(facePlate);
        Fill(m_root, m_steps);
    }

    /// Empty when the case holds the invariant; otherwise what went wrong, with the seed and the steps.
    std::string Run()
    {
        std::string fault = Check();
        for (unsigned steps = 1 + Pick(8); fault.empty() && steps > 0; --steps) {
            fault = Step();
            if (fault.empty())
                fault = Check();
        }
        if (fault.empty())
            return {};
        return "seed " + std::to_string(m_seed) + ": " + fault + "\nafter these steps:\n" + Join(m_steps);
    }

private:
    unsigned Pick(std::size_t count) { return std::uniform_int_distribution<unsigned>(0, count - 1)(m_random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    template <class T, std::size_t N>
    T PickOf(const T (&values)[N])
    {
        return values[Pick(N)];
    }
    template <class T>
    const T& PickOf(const std::vector<T>& values)
    {
        return values[Pick(values.size())];
    }

    Ptr<Hoster> NewRoot(bool facePlate) const
    {
        if (facePlate)
            return Ptr<Hoster>(Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance));
        return Ptr<Hoster>(Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScreenInstance));
    }

    struct Element {
        Ptr<IGfxRDFScreenItem2> item;
        /// Null for an item.
        Ptr<IGfxRDFScreenItemPart2> part;
        std::uint32_t id;
    };

    static std::vector<Element> Elements(const Ptr<Hoster>& target)
    {
        std::vector<Element> elements;
        for (const auto& item : All(target, &Hoster::GetFirstScreenItem, &Hoster::GetNextScreenItem))
            elements.push_back(
                {Hmi::Query<IGfxRDFScreenItem2>(item), nullptr, Get(item, &IGfxRDFScreenItem::GetElementId)});
        if (IsFacePlate(target))
            return elements;
        for (const auto& part : All(target, &Hoster::GetFirstScreenItemPart, &Hoster::GetNextScreenItemPart)) {
            const auto description = Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription);
            elements.push_back({Hmi::Query<IGfxRDFScreenItem2>(description), Hmi::Query<IGfxRDFScreenItemPart2>(part),
                                Get(description, &IGfxRDFScreenItem::GetElementId)});
        }
        return elements;
    }

    static std::vector<std::uint32_t> ElementIds(const Ptr<Hoster>& target)
    {
        std::vector<std::uint32_t> ids;
        for (const Element& element : Elements(target))
            ids.push_back(element.id);
        return ids;
    }

    static std::string Name(std::uint32_t id) { return std::to_string(id); }

    /// One to four items with values. A screen also gets its own item unless `withScreenItem` is false, up to five
    /// parts nested at random, events, function lists, calls and dynamics; a faceplate type, which writes no parts,
    /// gets properties that link to its items.
    void Fill(const Ptr<Hoster>& target, std::vector<std::string>& steps, bool withScreenItem = true)
    {
        const bool facePlate = IsFacePlate(target);
        steps.push_back(facePlate ? "a faceplate type:" : "a screen:");
        if (!facePlate && withScreenItem) {
            Require(target->AddScreenItemWithoutId(kScreenTypeId, 0));
            steps.push_back("  AddScreenItemWithoutId(" + Name(kScreenTypeId) + ")");
        }
        for (unsigned items = 1 + Pick(4); items > 0; --items) {
            const std::uint32_t type = PickOf(kItemTypes);
            const std::uint32_t id = Get(target, &Hoster::AddScreenItem, type);
            steps.push_back("  AddScreenItem(" + Name(type) + ") gives " + Name(id));
        }
        for (unsigned parts = facePlate ? 0 : Pick(6); parts > 0; --parts) {
            const std::uint32_t type = PickOf(kPartTypes);
            const std::uint32_t parent = PickOf(ElementIds(target));
            const std::uint32_t id = Get(target, &Hoster::AddScreenItemPart, type, parent, kParts);
            steps.push_back("  AddScreenItemPart(" + Name(type) + ", parent " + Name(parent) + ") gives " + Name(id));
        }
        const std::vector<std::uint32_t> ids = ElementIds(target);
        for (const std::uint32_t id : ids) {
            if (Chance(0.5)) {
                const std::uint32_t property = PickOf(kValues);
                const std::uint32_t value = Pick(1000);
                Require(SetProperty(target, id, property, CCfVariant(value)));
                steps.push_back("  SetScreenItemProperty(" + Name(id) + ", " + Name(property) + ", " + Name(value) +
                                ")");
            }
        }
        if (facePlate) {
            FillInterface(Hmi::Query<IGfxRDFFacePlateType>(target), ids, steps);
            return;
        }
        for (unsigned events = Pick(3); events > 0; --events)
            AddEvent(target, PickOf(ids), steps);
        for (std::uint32_t list = 1 + Pick(3); list > 1; --list)
            AddFunctionList(target, list - 1, steps);
        for (std::uint32_t call = 1 + Pick(3); call > 1; --call)
            AddFunctionCall(target, call - 1, steps);
        for (unsigned dynamics = Pick(4); dynamics > 0; --dynamics)
            AddDynamic(target, PickOf(ids), PickOf(ids), steps);
    }

    void FillInterface(const Ptr<IGfxRDFFacePlateType>& type, const std::vector<std::uint32_t>& ids,
                       std::vector<std::string>& steps)
    {
        for (unsigned properties = 1 + Pick(2); properties > 0; --properties) {
            Ptr<IGfxRDFFacePlateProperty> property;
            const std::uint32_t index = Get(type, &IGfxRDFFacePlateType::AddFacePlateProperty, property.Put());
            Require(property->SetPropertyID(10000 + index));
            Require(property->SetParentInterfaceProperty(0xFFFFFFFF));
            const auto part = Get(property, &IGfxRDFFacePlateProperty::GetSimpleInterfaceProperty, std::uint8_t{1});
            const CCfVariant value(index);
            Require(part->SetDefaultValue(&value));
            std::string step = "  AddFacePlateProperty() gives " + Name(index) + ", with links to";
            for (unsigned links = 1 + Pick(2); links > 0; --links) {
                const std::uint32_t linked = PickOf(ids);
                Require(part->AddInterfacePropertyLink(linked, host::properties::Width));
                step += ' ' + Name(linked);
            }
            steps.push_back(step);
        }
    }

    void AddEvent(const Ptr<Hoster>& target, std::uint32_t elementId, std::vector<std::string>& steps)
    {
        const std::uint32_t property = Chance(0.5) ? 0 : PickOf(kValues);
        const std::uint32_t eventId = PickOf(kEvents);
        const std::uint32_t list = 1 + Pick(4);
        const auto event =
            Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(Get(target, &Hoster::AddScreenItemEvent, elementId, property));
        Require(event->SetScreenEventId(eventId));
        Require(event->SetScreenEventType(kFunctionListEvent));
        Require(event->SetScreenEventHandler(test::Id(list).Get()));
        steps.push_back("  AddScreenItemEvent(" + Name(elementId) + ", " + Name(property) + "): event " +
                        Name(eventId) + " runs function list " + Name(list));
    }

    void AddFunctionList(const Ptr<Hoster>& target, std::uint32_t id, std::vector<std::string>& steps)
    {
        Ptr<IGfxRdfBrenwickFunctionList> list;
        const CfResult result = target->AddFunctionList(id, list.Put());
        std::string step = "  AddFunctionList(" + Name(id) + ") answers " + Hex(result);
        if (Succeeded(result)) {
            const auto editor = Hmi::Query<IGfxRdfBrenwickFunctionList2>(list);
            const std::string name = "List" + Name(++m_serial);
            Require(editor->SetName(CCfString(std::wstring(name.begin(), name.end()).c_str()).GetString()));
            step += ", named " + name + ", calling";
            for (unsigned calls = Pick(3); calls > 0; --calls) {
                const std::uint32_t call = 1 + Pick(3);
                Require(editor->AddFunctionCall(call));
                step += ' ' + Name(call);
            }
        }
        steps.push_back(step);
    }

    /// A call names a function of its own, so that a call lost behind another with its id shows.
    void AddFunctionCall(const Ptr<Hoster>& target, std::uint32_t id, std::vector<std::string>& steps)
    {
        Ptr<IGfxRdfBrenwickFunctionCall> call;
        const CfResult result = target->AddFunctionCall(id, call.Put());
        std::string step = "  AddFunctionCall(" + Name(id) + ") answers " + Hex(result);
        if (Succeeded(result)) {
            const std::uint32_t function = 100 + ++m_serial;
            Require(Hmi::Query<IGfxRdfBrenwickFunctionCall2>(call)->SetFunctionToCall(test::Id(function).Get()));
            step += ", calling function " + Name(function);
            if (target == m_root)
                m_calls.emplace_back(id, function);
        }
        steps.push_back(step);
    }

    void AddDynamic(const Ptr<Hoster>& target, std::uint32_t elementId, std::uint32_t source,
                    std::vector<std::string>& steps)
    {
        const std::uint32_t property = PickOf(kValues);
        const auto record = Get(target, &Hoster::AddScreenItemDynamic, elementId, property);
        std::string step = "  AddScreenItemDynamic(" + Name(elementId) + ", " + Name(property) + ") ";
        switch (Pick(3)) {
        case 0: {
            const auto tag = Hmi::Query<IGfxRdfTarv20TagDynamic2>(Get(record, &Record::GetTagDynamic, std::uint8_t{1}));
            Require(tag->SetTagId(Named(L"Level").Get()));
            step += "on a tag";
            break;
        }
        case 1: {
            const auto flashing =
                Hmi::Query<IGfxRdfTarv20FlashingDynamic2>(Get(record, &Record::GetFlashingDynamic, std::uint8_t{1}));
            const CCfVariant value(1U);
            Require(flashing->SetValue(&value));
            step += "flashing";
            break;
        }
        default: {
            const auto link = Hmi::Query<IGfxRdfTarv20PropertyLinkDynamic2>(
                Get(record, &Record::GetPropertyLinkDynamic, std::uint8_t{1}));
            Require(link->SetSourceScreenElementId(source));
            Require(link->SetSourcePropertyId(host::properties::Width));
            step += "linked to " + Name(source);
            break;
        }
        }
        steps.push_back(step);
    }

    /// One edit of an enabled family.
    std::string Step()
    {
        std::vector<void (Case::*)()> edits;
        if ((m_families & kRenumbering) != 0)
            edits.insert(edits.end(), {&Case::Renumber, &Case::Renumber, &Case::Swap});
        if ((m_families & kReading) != 0)
            edits.push_back(&Case::ReadStep);
        if ((m_families & kPartOrder) != 0 && !IsFacePlate(m_root))
            edits.insert(edits.end(), {&Case::AddPartsParentLast, &Case::Rehang});
        if ((m_families & kTyping) != 0)
            edits.push_back(&Case::Retype);
        if ((m_families & kFunctionLists) != 0 && !IsFacePlate(m_root))
            edits.push_back(&Case::EditFunctionLists);
        if (edits.empty())
            return {};
        (this->*PickOf(edits))();
        return std::exchange(m_readFault, {});
    }

    /// What names the element ids in `moves`, each with the chance `share`, names the id they move to.
    void Repoint(const std::map<std::uint32_t, std::uint32_t>& moves, double share, std::string& step)
    {
        std::vector<std::function<void()>> edits;
        const auto repoint = [&](std::uint32_t named, auto set, const std::string& what) {
            const auto move = moves.find(named);
            if (move == moves.end() || !Chance(share))
                return;
            edits.emplace_back([set, to = move->second] { set(to); });
            step += "; " + what + ' ' + Name(named) + "->" + Name(move->second);
        };
        for (const Element& element : Elements(m_root)) {
            if (element.part)
                repoint(
                    Get(element.part, &IGfxRDFScreenItemPart::GetParentItem),
                    [part = element.part](std::uint32_t to) { Require(part->SetParentItem(to)); },
                    "parent of part " + Name(element.id));
        }
        if (const auto type = Hmi::Query<IGfxRDFFacePlateType>(m_root)) {
            RepointInterface(type, moves, share, step);
            return;
        }
        for (const auto& event : All(m_root, &Hoster::GetFirstScreenEvent, &Hoster::GetNextScreenEvent)) {
            const auto editor = Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(event);
            repoint(
                Get(event, &IGfxRdfTarv20ScreenEventRecord::GetScreenElementId),
                [editor](std::uint32_t to) { Require(editor->SetScreenElementId(to)); }, "event");
        }
        for (const auto& record : All(m_root, &Hoster::GetFirstScreenDynamic, &Hoster::GetNextScreenDynamic)) {
            const auto editor = Hmi::Query<IGfxRdfTarv20ScreenDynamicRecord2>(record);
            repoint(
                Get(record, &Record::GetScreenElementId),
                [editor](std::uint32_t to) { Require(editor->SetScreenElementId(to)); }, "dynamic");
            if (Get(record, &Record::GetDynamicType) == kLink) {
                const auto link = Hmi::Query<IGfxRdfTarv20PropertyLinkDynamic2>(
                    Get(record, &Record::GetPropertyLinkDynamic, std::uint8_t{0}));
                repoint(
                    LinkSource(record), [link](std::uint32_t to) { Require(link->SetSourceScreenElementId(to)); },
                    "link source");
            }
        }
        for (const auto& edit : edits)
            edit();
    }

    /// A property's links are re-pointed by a new simple part, made on a property of another faceplate type.
    void RepointInterface(const Ptr<IGfxRDFFacePlateType>& type, const std::map<std::uint32_t, std::uint32_t>& moves,
                          double share, std::string& step)
    {
        const auto parts = SimpleParts(type);
        for (std::uint32_t index = 0; index < parts.size(); ++index) {
            std::vector<std::uint32_t> objects = LinkedObjects(parts[index]);
            bool moved = false;
            for (std::uint32_t& object : objects) {
                if (const auto move = moves.find(object); move != moves.end() && Chance(share)) {
                    step +=
                        "; link of faceplate property " + Name(index) + ' ' + Name(object) + "->" + Name(move->second);
                    object = move->second;
                    moved = true;
                }
            }
            if (!moved)
                continue;
            Ptr<IGfxRDFFacePlateProperty> scratch;
            Get(Get(Accessor(), &IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance),
                &IGfxRDFFacePlateType::AddFacePlateProperty, scratch.Put());
            const auto part = Get(scratch, &IGfxRDFFacePlateProperty::GetSimpleInterfaceProperty, std::uint8_t{1});
            const CCfVariant value = Get(parts[index], &Simple::GetDefaultValue);
            Require(part->SetDefaultValue(&value));
            for (const std::uint32_t object : objects)
                Require(part->AddInterfacePropertyLink(object, host::properties::Width));
            Require(type->SetSimpleInterfaceProperty(index, part.Get()));
        }
    }

    /// Re-points all, some or none of what names the moved ids.
    void RepointSome(const std::map<std::uint32_t, std::uint32_t>& moves, std::string& step)
    {
        const double shares[] = {0.0, 0.5, 1.0, 1.0};
        const double share = PickOf(shares);
        step += share == 0.0 ? ", re-pointing nothing" : share < 1.0 ? ", re-pointing some" : ", re-pointing all";
        Repoint(moves, share, step);
    }

    /// Onto a fresh id, one that an element left, or one that another carries.
    void Renumber()
    {
        std::vector<Element> elements = Elements(m_root);
        std::erase_if(elements, [](const Element& element) { return !element.part && element.id == 0; });
        if (elements.empty())
            return;
        const Element& element = PickOf(elements);
        std::uint32_t to = 0;
        switch (Pick(4)) {
        case 0:
            to = m_left.empty() ? 50 : PickOf(m_left);
            break;
        case 1:
            to = PickOf(elements).id;
            break;
        default:
            to = m_fresh += 10;
        }
        const CfResult result = element.item->SetElementId(to);
        std::string step = "SetElementId(" + Name(element.id) + " -> " + Name(to) + ") answers " + Hex(result);
        if (Succeeded(result)) {
            m_left.push_back(element.id);
            RepointSome({{element.id, to}}, step);
        }
        m_steps.push_back(step);
    }

    /// Two elements swap their ids, often an element with a part on it.
    void Swap()
    {
        std::vector<Element> elements = Elements(m_root);
        std::erase_if(elements, [](const Element& element) { return !element.part && element.id == 0; });
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        for (std::size_t a = 0; a < elements.size(); ++a) {
            for (std::size_t b = 0; b < elements.size(); ++b) {
                if (a != b && elements[b].part &&
                    Get(elements[b].part, &IGfxRDFScreenItemPart::GetParentItem) == elements[a].id)
                    pairs.emplace_back(a, b);
            }
        }
        if (pairs.empty() || Chance(0.3)) {
            if (elements.size() < 2)
                return;
            const std::size_t a = Pick(elements.size());
            pairs = {{a, (a + 1 + Pick(elements.size() - 1)) % elements.size()}};
        }
        const auto [a, b] = PickOf(pairs);
        const std::uint32_t first = elements[a].id;
        const std::uint32_t second = elements[b].id;
        const CfResult one = elements[a].item->SetElementId(second);
        const CfResult other = elements[b].item->SetElementId(first);
        std::string step =
            "swap " + Name(first) + " and " + Name(second) + ": SetElementId answers " + Hex(one) + ", " + Hex(other);
        RepointSome({{first, second}, {second, first}}, step);
        m_steps.push_back(step);
    }

    /// Another blob into the root: a new one whose ids collide with the root's, the root's own, or one written before.
    void ReadStep()
    {
        Bytes blob;
        std::string step;
        const unsigned kind = Pick(3);
        if (kind == 1 && TryWriteRoot(blob)) {
            step = "ReadFromRDF of what the root wrote";
        } else if (kind == 2 && !m_blobs.empty()) {
            const unsigned index = Pick(m_blobs.size());
            blob = m_blobs[index];
            step = "ReadFromRDF of blob " + Name(index) + " again";
        } else {
            const auto source = NewRoot(IsFacePlate(m_root));
            std::vector<std::string> filling;
            Fill(source, filling, Chance(0.5));
            blob = Write(source);
            step = "ReadFromRDF of " + Name(m_blobs.size()) + ", " + Join(filling);
            step.pop_back();
        }
        m_blobs.push_back(blob);
        m_steps.push_back(step);
        m_readFault = CheckRead(blob);
    }

    bool TryWriteRoot(Bytes& bytes)
    {
        const TraceLog quiet(0);
        CCfBlob blob;
        if (Failed(m_root->WriteToRDF(blob.Put())))
            return false;
        bytes = Bytes(blob);
        return true;
    }

    /// A part added on a parent part that is added only afterwards.
    void AddPartsParentLast()
    {
        const std::vector<std::uint32_t> ids = ElementIds(m_root);
        const std::uint32_t child = std::ranges::max(ids) + 1 + Pick(3);
        const std::uint32_t parent = child + 1 + Pick(3);
        const std::uint32_t grandParent = PickOf(ids);
        const std::uint32_t childType = PickOf(kPartTypes);
        const std::uint32_t parentType = PickOf(kPartTypes);
        const CfResult first = m_root->AddScreenItemPartWithNames(childType, nullptr, parent, kParts, nullptr, child);
        const CfResult second =
            m_root->AddScreenItemPartWithNames(parentType, nullptr, grandParent, kParts, nullptr, parent);
        m_steps.push_back("AddScreenItemPartWithNames(" + Name(childType) + ", parent " + Name(parent) + ", " +
                          Name(child) + ") answers " + Hex(first) + ", then AddScreenItemPartWithNames(" +
                          Name(parentType) + ", parent " + Name(grandParent) + ", " + Name(parent) + ") answers " +
                          Hex(second));
    }

    /// A part onto another element, most often one that comes later, perhaps onto itself or a part on it.
    void Rehang()
    {
        const std::vector<Element> elements = Elements(m_root);
        std::vector<std::size_t> parts;
        for (std::size_t index = 0; index < elements.size(); ++index) {
            if (elements[index].part)
                parts.push_back(index);
        }
        if (parts.empty())
            return;
        const std::size_t moved = PickOf(parts);
        std::vector<std::size_t> later;
        for (const std::size_t index : parts) {
            if (index > moved)
                later.push_back(index);
        }
        const std::size_t onto = !later.empty() && Chance(0.7) ? PickOf(later) : Pick(elements.size());
        const CfResult result = elements[moved].part->SetParentItem(elements[onto].id);
        m_steps.push_back("SetParentItem(part " + Name(elements[moved].id) + " -> " + Name(elements[onto].id) +
                          ") answers " + Hex(result));
    }

    /// An item, a part or the screen itself takes another type, the screen's among them.
    void Retype()
    {
        const std::vector<Element> elements = Elements(m_root);
        const Element& element = PickOf(elements);
        std::vector<std::uint32_t> types(std::begin(kItemTypes), std::end(kItemTypes));
        types.insert(types.end(), std::begin(kPartTypes), std::end(kPartTypes));
        types.insert(types.end(), 3, kScreenTypeId);
        const std::uint32_t type = PickOf(types);
        const CfResult result = element.item->SetType(type);
        m_steps.push_back("SetType(" + Name(element.id) + " -> " + Name(type) + ") answers " + Hex(result));
    }

    /// Lists and calls onto ids in use or new, and events that run them.
    void EditFunctionLists()
    {
        std::vector<std::string> steps;
        switch (Pick(3)) {
        case 0:
            AddFunctionList(m_root, 1 + Pick(4), steps);
            break;
        case 1:
            AddFunctionCall(m_root, 1 + Pick(4), steps);
            break;
        default:
            AddEvent(m_root, PickOf(ElementIds(m_root)), steps);
        }
        m_steps.push_back(steps.front().substr(2));
    }

    // The invariant.

    /// The write fails, leaving the blob and writing a record, or what it wrote reads back whole.
    std::string Check()
    {
        const Bytes old = U32(7);
        CCfBlob blob = old.ToBlob();
        CfBlob handle = blob.Detach();
        std::vector<std::string> records;
        CfResult result = CF_SUCCESS;
        {
            TraceLog log(Trace2);
            result = m_root->WriteToRDF(&handle);
            records = log.Take();
        }
        *blob.Put() = handle;
        const Bytes written(blob);
        if (Failed(result)) {
            if (result != CF_R_FAILED)
                return "a write failed with " + Hex(result);
            if (written != old)
                return "a write that failed changed the caller's blob";
            if (records.empty())
                return "a write failed with no record";
            return {};
        }
        if (!records.empty())
            return "a write that succeeded wrote records:\n" + Join(records);
        return CheckWritten(written);
    }

    static constexpr std::uint32_t Trace2 = 2;

    std::string CheckWritten(const Bytes& written)
    {
        const bool facePlate = IsFacePlate(m_root);
        const auto fresh = NewRoot(facePlate);
        {
            TraceLog log(Trace2);
            if (const CfResult result = fresh->ReadFromRDF(written.ToBlob().Get()); Failed(result))
                return "what the root wrote does not read: " + Hex(result);
            if (const auto records = log.Take(); !records.empty())
                return "a read of what the root wrote dropped:\n" + Join(records);
        }
        const std::vector<Piece> pieces = Pieces(fresh);
        if (const std::string before = Text(Pieces(m_root)), after = Text(pieces); before != after)
            return "what the root wrote reads back otherwise; it held\n" + before + "and reads back as\n" + after;

        std::vector<std::uint32_t> ids;
        for (const Piece& piece : pieces) {
            if (piece.elementId)
                ids.push_back(*piece.elementId);
        }
        std::ranges::sort(ids);
        if (const auto twice = std::ranges::adjacent_find(ids); twice != ids.end())
            return "what the root wrote has two elements with the id " + Name(*twice);
        for (const Piece& piece : pieces) {
            for (const std::uint32_t named : piece.names) {
                if (!std::ranges::binary_search(ids, named))
                    return "what the root wrote names the element " + Name(named) + ", which none carries:\n" +
                           piece.text;
            }
        }
        if (std::string fault = CheckLists(fresh); !fault.empty())
            return fault;
        if (Write(fresh) != written)
            return "what the root wrote is written otherwise once it is read";
        return CheckHost(fresh, written);
    }

    std::string CheckLists(const Ptr<Hoster>& fresh) const
    {
        if (IsFacePlate(fresh))
            return {};
        std::set<std::uint32_t> listIds;
        for (const auto& list : All(fresh, &Hoster::GetFirstFunctionList, &Hoster::GetNextFunctionList)) {
            if (!listIds.insert(Get(list, &IGfxRdfBrenwickFunctionList::GetId)).second)
                return "what the root wrote has two function lists with the id " +
                       Name(Get(list, &IGfxRdfBrenwickFunctionList::GetId));
        }
        for (const auto& [id, function] : m_calls) {
            Ptr<IGfxRdfBrenwickFunctionCall> call;
            if (Failed(fresh->GetFunctionListCallById(id, call.Put())) ||
                ObjectOf(Get(call, &IGfxRdfBrenwickFunctionCall::GetFunctionToCall)) != function)
                return "what the root wrote does not give function call " + Name(id) + ", which calls function " +
                       Name(function);
        }
        return {};
    }

    /// The host holds all that the blob does, on the same elements, and no read of it says it could not.
    std::string CheckHost(const Ptr<Hoster>& fresh, const Bytes& written) const
    {
        const auto screen = Hmi::Make<host::Screen>(Types());
        std::vector<std::string> records;
        CfResult result = CF_SUCCESS;
        {
            TraceLog log;
            if (IsFacePlate(fresh)) {
                const auto type = Hmi::Make<host::Type>();
                result = ReadFaceplateType(written, *type, *screen);
            } else {
                result = ReadScreen(written, *screen);
            }
            records = log.Take();
        }
        if (Failed(result))
            return "the host read fails with " + Hex(result);
        std::erase_if(records, [](const std::string& record) {
            return record.find("Could not") == std::string::npos && record.find("Error reading") == std::string::npos;
        });
        if (!records.empty())
            return "the host read skips something:\n" + Join(records) +
                   "The blob has the parts, in order:" + PartOrder(fresh);
        const std::string expected = Sorted(ExpectedInHost(fresh));
        if (const std::string held = Sorted(HeldByHost(*screen)); held != expected)
            return "the host holds\n" + held + "where the blob has\n" + expected;
        return {};
    }

    static std::string PartOrder(const Ptr<Hoster>& fresh)
    {
        std::string text;
        for (const auto& part : All(fresh, &Hoster::GetFirstScreenItemPart, &Hoster::GetNextScreenItemPart))
            text += ' ' +
                    Name(Get(Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription),
                             &IGfxRDFScreenItem::GetElementId)) +
                    " on " + Name(Get(part, &IGfxRDFScreenItemPart::GetParentItem)) + ',';
        if (text.empty())
            return " none\n";
        text.back() = '\n';
        return text;
    }

    /// The root keeps what it held; what the read drops has a record, and so has what names a dropped element.
    std::string CheckRead(const Bytes& blob)
    {
        const auto incoming = NewRoot(IsFacePlate(m_root));
        Require(incoming->ReadFromRDF(blob.ToBlob().Get()));
        const std::vector<Piece> before = Pieces(m_root);
        std::vector<std::string> records;
        CfResult result = CF_SUCCESS;
        {
            TraceLog log(Trace2);
            result = m_root->ReadFromRDF(blob.ToBlob().Get());
            records = log.Take();
        }
        if (Failed(result))
            return "the read fails with " + Hex(result);
        const std::vector<Piece> after = Pieces(m_root);
        if (const auto lost = Without(before, after); !lost.empty())
            return "the read took from the root\n" + Text(lost);
        const std::vector<Piece> added = Without(after, before);
        // A list or call that takes a new id arrives under it, and so does what names it.
        const std::vector<Piece> dropped = Without(Pieces(incoming, MovesIn(records)), added);
        if (dropped.size() > records.size())
            return "the read dropped\n" + Text(dropped) + "with only these records:\n" + Join(records);
        std::set<std::uint32_t> droppedIds;
        for (const Piece& piece : dropped) {
            if (piece.elementId)
                droppedIds.insert(*piece.elementId);
        }
        for (const Piece& piece : added) {
            for (const std::uint32_t named : piece.names) {
                if (droppedIds.contains(named))
                    return "the read dropped the element " + Name(named) + " and kept what names it in the blob:\n" +
                           piece.text;
            }
        }
        return {};
    }

    Ptr<Hoster> m_root;
    const std::uint32_t m_seed;
    std::mt19937 m_random;
    const unsigned m_families;
    std::vector<std::string> m_steps;
    std::vector<Bytes> m_blobs;
    /// The ids that renumbered elements left.
    std::vector<std::uint32_t> m_left;
    std::uint32_t m_fresh = 40;
    std::uint32_t m_serial = 0;
    /// The calls added to the root, with the function that each calls.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_calls;
    std::string m_readFault;
};

class RandomEdits : public ScreenReadingTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomEdits, HoldTheInvariant)
{
    RunRandomCases([this](std::uint32_t seed) { return Case(seed, GetParam()).Run(); });
}

std::string FamilyName(const testing::TestParamInfo<unsigned>& info)
{
    switch (info.param) {
    case kRenumbering:
        return "Renumbering";
    case kReading:
        return "Reading";
    case kPartOrder:
        return "PartOrder";
    case kTyping:
        return "Typing";
    case kFunctionLists:
        return "FunctionLists";
    default:
        return "Everything";
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomEdits,
                         testing::Values(kRenumbering, kReading, kPartOrder, kTyping, kFunctionLists, kEverything),
                         FamilyName);

} // namespace
} // namespace test::reading
