// One invariant over random screens and faceplate types, edited at random through the interfaces that a host
// uses: after any sequence of edits and reads, `WriteToRDF` either fails, leaving the caller's blob and writing a
// record, or what it wrote reads back whole, into a new root and into a host. A write must succeed where nothing
// gives it cause to fail: after a fresh fill, after a read into a root that wrote before it (unless the read
// brought a script module, local tag, value converter or text resource under an id that the root holds), and after
// an element is renumbered onto a fresh id with all that names it re-pointed. A read into a filled root keeps what
// the root held; what it adds is what the blob held, each function list, call and resource list running or naming
// what it did in the blob, whatever id the read gave it; and each thing of the blob that it drops has a record of
// its own. A setter given a number wider than its field, a flag other than 0 and 1, a malformed text or a value that
// no file holds refuses it with a record and leaves the root as it was.
//
// Each test runs GFXVELISTO_RANDOM_CASES cases (by default 500), the first from the seed GFXVELISTO_RANDOM_SEED (by
// default 1) and each next one from the next seed. A failing case prints its seed and its steps; run it alone with
// that seed and a count of 1. A test ends at its first failing case, or at its GFXVELISTO_RANDOM_FAULTS-th. Each test
// makes one family of edits, and the last makes all of them.

#include "gfxvelisto/faceplatetype.h"
#include "tests/conversion/screenreading.h"
#include "tests/support/description.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/randomcases.h"
#include "tests/support/resourcesamples.h"
#include "tests/support/screendescription.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptdescription.h"
#include "tests/support/scriptsamples.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace test::reading {
namespace {

using namespace HmiGfx;
using Hoster = IGfxRDFScreenItemHoster;
using Record = IGfxRdfTarv20ScreenDynamicRecord;
using Simple = IGfxRDFFacePlateSimpleInterfaceProperty;
using Call = IGfxRdfBrenwickFunctionCall;
using List = IGfxRdfBrenwickFunctionList;
using ResourceList = IGfxRDFResourceListObject;
using Library = IGfxRDFResourceLibraryObject;

/// On every type below a property that holds any number of parts of any type, so that a part may hang anywhere.
constexpr std::uint32_t kParts = host::properties::Thresholds;
constexpr std::uint32_t kItemTypes[] = {host::types::Circle, host::types::Rectangle, host::types::Button,
                                        host::types::Gauge};
constexpr std::uint32_t kPartTypes[] = {host::types::FontPart, host::types::ThresholdPart, host::types::TextPart};
constexpr std::uint32_t kValues[] = {host::properties::Width, host::properties::Height, host::properties::BackColor};
constexpr std::uint32_t kEvents[] = {host::events::Activated, host::events::Tapped};
constexpr std::uint32_t kLanguages[] = {1031, 1033};
constexpr std::uint8_t kFunctionListEvent = 2;
constexpr std::uint8_t kResourceListDynamic = 3;
constexpr std::uint8_t kLink = 4;
constexpr std::uint8_t kValueParameter = 1;
constexpr std::uint8_t kCallParameter = 2;
/// The object of a reference to a text list, whose element is the list's id.
constexpr std::uint32_t kTextListObject = 210;
/// The ids below this are looked up for function calls, beside those that lists and calls name.
constexpr std::uint32_t kCallIdsSearched = 16;
/// How deep nested calls are followed in the text of a call.
constexpr unsigned kNestingShown = 4;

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

std::string Sorted(std::vector<std::string> lines)
{
    std::ranges::sort(lines);
    return Join(lines);
}

std::string Name(std::uint32_t id)
{
    return std::to_string(id);
}

std::uint32_t ObjectOf(const CCfREF& ref)
{
    return ref.Get() != nullptr ? ref.Get()->object : 0;
}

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

/// The links of a simple part, as the objects and properties that they name.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Links(const Ptr<Simple>& part)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> links;
    if (part) {
        for (const auto& link :
             All(part, &Simple::GetFirstInterfacePropertyLink, &Simple::GetNextInterfacePropertyLink))
            links.emplace_back(Get(link, &IGfxRDFFacePlateInterfacePropertyLink::GetLinkedObject),
                               Get(link, &IGfxRDFFacePlateInterfacePropertyLink::GetLinkedProperty));
    }
    return links;
}

// What a root's content means, with the ids that a read may give anew resolved: a function list as its name and
// the calls it runs, a call as what it calls and passes, a nested call among that, and a text list as its fields
// and entries.

std::string CallMeaning(const Ptr<Hoster>& root, std::uint32_t id, unsigned depth = 0);

std::string ParameterMeaning(const Ptr<Hoster>& root, const Ptr<IGfxRdfVantorFunctionCallParameter>& parameter,
                             unsigned depth)
{
    using P = IGfxRdfVantorFunctionCallParameter;
    const std::uint32_t type = Get(parameter, &P::GetParameterType);
    const CCfVariant value = Get(parameter, &P::GetValue);
    if (type == kCallParameter && value.vt == CF_VT_SREF && value.sref != nullptr && value.sref->ref != nullptr)
        return "nested[" + CallMeaning(root, value.sref->ref->element, depth + 1) + ']';
    return Name(type) + ':' + Show(value);
}

std::string CallMeaning(const Ptr<Hoster>& root, std::uint32_t id, unsigned depth)
{
    Ptr<Call> call;
    if (Failed(root->GetFunctionListCallById(id, call.Put())))
        return "no call";
    if (depth > kNestingShown)
        return "deeper";
    std::string text = "function" + Fields(call, &Call::GetFunctionToCall, &Call::GetReturnValueTag) + " (";
    for (const auto& parameter : All(call, &Call::GetFirstParameter, &Call::NetxParameter))
        text += ParameterMeaning(root, parameter, depth) + ", ";
    return text + ')';
}

/// The first function list that has the id, as a look-up finds it.
Ptr<List> FindList(const Ptr<Hoster>& root, std::uint32_t id)
{
    for (const auto& list : All(root, &Hoster::GetFirstFunctionList, &Hoster::GetNextFunctionList)) {
        if (Get(list, &List::GetId) == id)
            return list;
    }
    return nullptr;
}

std::string ListMeaning(const Ptr<Hoster>& root, const Ptr<List>& list)
{
    if (!list)
        return "no list";
    std::string text = "list " + Get(list, &List::GetName).GetUtf8String() + " runs";
    for (const std::uint32_t callId : CallIdsOf(list))
        text += " [" + CallMeaning(root, callId) + ']';
    return text;
}

/// Without the list's id, the second of its fields.
std::string WithoutId(const Ptr<ResourceList>& list)
{
    std::string text = Describe(list);
    const std::size_t type = text.find(' ', 5);
    return text.erase(type, text.find(' ', type + 1) - type);
}

Ptr<ResourceList> FindTextList(const Ptr<Hoster>& root, std::uint32_t id)
{
    for (const auto& list : All(root, &Hoster::GetFirstResourceList, &Hoster::GetNextResourceList)) {
        if (Get(list, &ResourceList::GetType) == 1 && Get(list, &ResourceList::GetResourceListID) == id)
            return list;
    }
    return nullptr;
}

std::string TextListMeaning(const Ptr<Hoster>& root, std::uint32_t id)
{
    const auto list = FindTextList(root, id);
    return list ? "text " + WithoutId(list) : "no text list\n";
}

bool NamesTextList(const tagCFVARIANT& value)
{
    return value.vt == CF_VT_REF && value.ref != nullptr && value.ref->object == kTextListObject;
}

std::string ItemMeaning(const Ptr<Hoster>& root, const Ptr<IGfxRDFScreenItem>& item)
{
    using I = IGfxRDFScreenItem;
    std::string text = DescribeHead(item) + '\n';
    for (const auto& property : All(item, &I::GetFirstProperty, &I::GetNextProperty)) {
        const CCfVariant value = Get(property, &IGfxRDFProperty::GetValue);
        text += NamesTextList(value) ? "property" + Fields(property, &IGfxRDFProperty::GetPropertyID) + " names " +
                                           TextListMeaning(root, value.ref->element)
                                     : Describe(property);
    }
    return text;
}

std::string EventMeaning(const Ptr<Hoster>& root, const Ptr<IGfxRdfTarv20ScreenEventRecord>& event)
{
    using E = IGfxRdfTarv20ScreenEventRecord;
    if (Get(event, &E::GetScreenEventType) != kFunctionListEvent)
        return Describe(event);
    return DescribeHead(event) + " runs " +
           ListMeaning(root, FindList(root, ObjectOf(Get(event, &E::GetScreenEventHandler)))) + '\n';
}

std::string DynamicMeaning(const Ptr<Hoster>& root, const Ptr<Record>& record)
{
    if (Get(record, &Record::GetDynamicType) != kResourceListDynamic)
        return Describe(record);
    using D = IGfxRdfTarv20ResourceListDynamic;
    const auto dynamic = Get(record, &Record::GetResourceListDynamic, std::uint8_t{0});
    const CCfREF list = Get(dynamic, &D::GetResourceList);
    return DescribeHead(record) + Fields(dynamic, &D::GetTag) + " names " +
           (list.Get() != nullptr && list.Get()->object == kTextListObject ? TextListMeaning(root, list.Get()->element)
                                                                           : Show(list) + '\n');
}

/// The ids of the calls that the root holds: those that its lists and calls name, `more`, and any below a bound.
std::vector<std::uint32_t> CallIds(const Ptr<Hoster>& root, const std::set<std::uint32_t>& more = {})
{
    std::set<std::uint32_t> ids = more;
    for (std::uint32_t id = 0; id < kCallIdsSearched; ++id)
        ids.insert(id);
    for (const auto& list : All(root, &Hoster::GetFirstFunctionList, &Hoster::GetNextFunctionList)) {
        for (const std::uint32_t callId : CallIdsOf(list))
            ids.insert(callId);
    }
    std::vector<std::uint32_t> found;
    std::vector<std::uint32_t> next(ids.begin(), ids.end());
    std::set<std::uint32_t> seen;
    while (!next.empty()) {
        const std::uint32_t id = next.back();
        next.pop_back();
        Ptr<Call> call;
        if (!seen.insert(id).second || Failed(root->GetFunctionListCallById(id, call.Put())))
            continue;
        found.push_back(id);
        for (const auto& parameter : All(call, &Call::GetFirstParameter, &Call::NetxParameter)) {
            const CCfVariant value = Get(parameter, &IGfxRdfVantorFunctionCallParameter::GetValue);
            if (value.vt == CF_VT_SREF && value.sref != nullptr && value.sref->ref != nullptr)
                next.push_back(value.sref->ref->element);
        }
    }
    std::ranges::sort(found);
    return found;
}

/// One text resource in one language, by its id.
struct TextResource {
    std::uint32_t language;
    std::string id;
    std::string text;
};

std::vector<TextResource> TextResources(const Ptr<Hoster>& root)
{
    std::vector<TextResource> resources;
    for (const auto& library : All(root, &Hoster::GetFirstTextResourceLibrary, &Hoster::GetNextTextResourceLibrary)) {
        const std::uint32_t language = Get(library, &Library::GetLocale);
        const CCfVariant ids = Get(library, &Library::GetResourceIdArray, 0U);
        const CCfVariant texts = Get(library, &Library::GetResourceArray);
        if ((ids.vt & CF_VT_ARRAY) == 0 || (texts.vt & CF_VT_ARRAY) == 0)
            continue;
        const CCfSafeArray idArray(ids.array);
        const CCfSafeArray textArray(texts.array);
        for (std::uint32_t index = 0; index < idArray.GetCount() && index < textArray.GetCount(); ++index) {
            const CCfVariant id = idArray.GetElement(index);
            resources.push_back({language, id.vt == CF_VT_REF && id.ref != nullptr ? Name(id.ref->element) : Show(id),
                                 Show(textArray.GetElement(index))});
        }
    }
    return resources;
}

// What a root holds, one piece for each element, record, function list and call, script module, text resource,
// text list or faceplate property and link: its text as the root holds it, its meaning as above, and for a record
// of its drop, the words and ids that the record carries.

struct Piece {
    std::string text;
    std::string meaning;
    /// What a record of the piece's drop says of its kind.
    std::string kind;
    /// Of an item or a part.
    std::optional<std::uint32_t> elementId;
    /// The elements that it names.
    std::vector<std::uint32_t> names;
    /// One of these stands in the record of its drop.
    std::vector<std::uint32_t> keys;

    friend bool operator==(const Piece& a, const Piece& b) { return a.text == b.text; }
    friend auto operator<=>(const Piece& a, const Piece& b) { return a.text <=> b.text; }
};

/// What a write carries: a faceplate type writes only its items and its properties. The meanings, which only a
/// read's check needs, are left empty unless `meanings` is true.
std::vector<Piece> Pieces(const Ptr<Hoster>& root, bool meanings = false, const std::set<std::uint32_t>& callIds = {})
{
    std::vector<Piece> pieces;
    const auto add = [&pieces](std::string text, std::string meaning, std::string kind,
                               std::optional<std::uint32_t> elementId, std::vector<std::uint32_t> names,
                               std::vector<std::uint32_t> keys) {
        pieces.push_back(
            {std::move(text), std::move(meaning), std::move(kind), elementId, std::move(names), std::move(keys)});
    };
    for (const auto& item : All(root, &Hoster::GetFirstScreenItem, &Hoster::GetNextScreenItem)) {
        const std::uint32_t id = Get(item, &IGfxRDFScreenItem::GetElementId);
        add(Describe(item), meanings ? ItemMeaning(root, item) : std::string(), "screen item of", id, {}, {id});
    }
    if (const auto type = Hmi::Query<IGfxRDFFacePlateType>(root)) {
        const auto parts = SimpleParts(type);
        const auto properties = All(type, &IGfxRDFFacePlateType::GetFirstFacePlateProperty,
                                    &IGfxRDFFacePlateType::GetNextFacePlateProperty);
        for (std::size_t index = 0; index < properties.size(); ++index) {
            std::string text = Describe(properties[index]);
            // A read may drop a link alone; the property stands without its links, and each link on its own.
            std::string property = text.substr(0, text.find("link "));
            add(property, property, "faceplate property of", std::nullopt, {}, {});
            for (const auto& [object, linked] : Links(parts[index])) {
                const std::string link =
                    "link of " + property.substr(0, property.find('\n')) + " to " + Name(object) + ' ' + Name(linked);
                add(link, link, "faceplate property link", std::nullopt, {object}, {object});
            }
        }
        return pieces;
    }
    for (const auto& part : All(root, &Hoster::GetFirstScreenItemPart, &Hoster::GetNextScreenItemPart)) {
        const auto description = Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription);
        const std::uint32_t id = Get(description, &IGfxRDFScreenItem::GetElementId);
        const std::uint32_t parent = Get(part, &IGfxRDFScreenItemPart::GetParentItem);
        add(Describe(part), meanings ? DescribeHead(part) + ' ' + ItemMeaning(root, description) : std::string(),
            "screen item part", id, {parent}, {id, parent});
    }
    for (const auto& event : All(root, &Hoster::GetFirstScreenEvent, &Hoster::GetNextScreenEvent)) {
        const std::uint32_t id = Get(event, &IGfxRdfTarv20ScreenEventRecord::GetScreenElementId);
        add(Describe(event), meanings ? EventMeaning(root, event) : std::string(), "screen event record", std::nullopt,
            {id}, {id});
    }
    for (const auto& record : All(root, &Hoster::GetFirstScreenDynamic, &Hoster::GetNextScreenDynamic)) {
        std::vector<std::uint32_t> names{Get(record, &Record::GetScreenElementId)};
        if (Get(record, &Record::GetDynamicType) == kLink)
            names.push_back(LinkSource(record));
        add(Describe(record), meanings ? DynamicMeaning(root, record) : std::string(), "screen dynamic record",
            std::nullopt, names, names);
    }
    for (const auto& list : All(root, &Hoster::GetFirstFunctionList, &Hoster::GetNextFunctionList))
        add("function " + Describe(list), meanings ? ListMeaning(root, list) + '\n' : std::string(), "function list",
            std::nullopt, {}, {Get(list, &List::GetId)});
    for (const std::uint32_t id : CallIds(root, callIds)) {
        Ptr<Call> call;
        Require(root->GetFunctionListCallById(id, call.Put()));
        add("function " + Describe(call), meanings ? "call " + CallMeaning(root, id) + '\n' : std::string(),
            "function call", std::nullopt, {}, {id});
    }
    for (const auto& module : All(root, &Hoster::GetFirstScriptModule, &Hoster::GetNextScriptModule)) {
        const std::string text = "script " + Describe(module);
        add(text, text, "script module", std::nullopt, {}, {Get(module, &IGfxRdfBrenwickScriptModule::GetModuleId)});
    }
    for (const TextResource& resource : TextResources(root)) {
        const std::string text =
            "text resource " + resource.id + " in " + Name(resource.language) + ' ' + resource.text + '\n';
        add(text, text, "text resource", std::nullopt, {}, {});
    }
    for (const auto& list : All(root, &Hoster::GetFirstResourceList, &Hoster::GetNextResourceList)) {
        if (Get(list, &ResourceList::GetType) == 1)
            add("text " + Describe(list), meanings ? "text " + WithoutId(list) : std::string(), "text list",
                std::nullopt, {}, {});
    }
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

std::string Meanings(const std::vector<Piece>& pieces)
{
    std::vector<std::string> lines;
    for (const Piece& piece : pieces)
        lines.push_back(piece.meaning);
    std::ranges::sort(lines);
    std::string text;
    for (const std::string& line : lines)
        text += line;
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

/// The same by their meanings.
std::vector<Piece> MeaningsWithout(std::vector<Piece> pieces, std::vector<Piece> taken)
{
    const auto byMeaning = [](const Piece& a, const Piece& b) { return a.meaning < b.meaning; };
    std::ranges::sort(pieces, byMeaning);
    std::ranges::sort(taken, byMeaning);
    std::vector<Piece> rest;
    std::ranges::set_difference(pieces, taken, std::back_inserter(rest), byMeaning);
    return rest;
}

/// Whether `text` holds `number` as a number of its own.
bool HoldsNumber(const std::string& text, std::uint32_t number)
{
    const std::string digits = Name(number);
    for (std::size_t at = text.find(digits); at != std::string::npos; at = text.find(digits, at + 1)) {
        const bool before = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])) != 0;
        const std::size_t end = at + digits.size();
        const bool after = end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0;
        if (!before && !after)
            return true;
    }
    return false;
}

/// Whether the record says that the read dropped the piece, or a thing of its kind that bears one of its keys.
bool Tells(const std::string& record, const Piece& piece)
{
    if (record.find("Dropped a " + piece.kind) == std::string::npos)
        return false;
    return piece.keys.empty() ||
           std::ranges::any_of(piece.keys, [&record](std::uint32_t key) { return HoldsNumber(record, key); });
}

/// The pieces that no record of its own tells of, when each record tells of one piece at most.
std::vector<Piece> Untold(const std::vector<Piece>& dropped, const std::vector<std::string>& records)
{
    // A matching that augments along alternating paths, as the pieces and the records are few.
    std::vector<std::optional<std::size_t>> pieceOf(records.size());
    const std::function<bool(std::size_t, std::vector<bool>&)> place = [&](std::size_t piece,
                                                                           std::vector<bool>& tried) {
        for (std::size_t record = 0; record < records.size(); ++record) {
            if (tried[record] || !Tells(records[record], dropped[piece]))
                continue;
            tried[record] = true;
            if (!pieceOf[record] || place(*pieceOf[record], tried)) {
                pieceOf[record] = piece;
                return true;
            }
        }
        return false;
    };
    std::vector<Piece> untold;
    for (std::size_t piece = 0; piece < dropped.size(); ++piece) {
        std::vector<bool> tried(records.size());
        if (!place(piece, tried))
            untold.push_back(dropped[piece]);
    }
    return untold;
}

// What a host should hold after reading a blob, as the new root that read it sees it, and as the host holds it: one
// line for each element, value, event action, dynamic, script module, text and faceplate property. Element 0 is the
// screen itself. A call stands as its function and what it passes, "v" for a value and a nested call as its own.

/// As the host read nests calls: a call of a list stands at the top unless a later call of the list names it, and a
/// nested call is left out where it would contain itself.
std::string HostCall(const Ptr<Hoster>& root, std::uint32_t id, std::vector<std::uint32_t>& path)
{
    Ptr<Call> call;
    if (Failed(root->GetFunctionListCallById(id, call.Put())))
        return {};
    path.push_back(id);
    std::string text = Name(ObjectOf(Get(call, &Call::GetFunctionToCall))) + '(';
    for (const auto& parameter : All(call, &Call::GetFirstParameter, &Call::NetxParameter)) {
        const std::uint32_t type = Get(parameter, &IGfxRdfVantorFunctionCallParameter::GetParameterType);
        const CCfVariant value = Get(parameter, &IGfxRdfVantorFunctionCallParameter::GetValue);
        if (type == kValueParameter) {
            text += 'v';
        } else if (type == kCallParameter && value.vt == CF_VT_SREF && value.sref != nullptr &&
                   value.sref->ref != nullptr) {
            const std::uint32_t nested = value.sref->ref->element;
            Ptr<Call> found;
            if (std::ranges::find(path, nested) == path.end() &&
                Succeeded(root->GetFunctionListCallById(nested, found.Put())))
                text += HostCall(root, nested, path);
        }
    }
    path.pop_back();
    return text + ')';
}

std::string HostCalls(const Ptr<Hoster>& root, const Ptr<List>& list)
{
    std::vector<std::uint32_t> outermost;
    std::set<std::uint32_t> nestedInLater;
    const std::vector<std::uint32_t> ids = CallIdsOf(list);
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        Ptr<Call> call;
        if (Failed(root->GetFunctionListCallById(*id, call.Put())))
            continue;
        if (!nestedInLater.contains(*id))
            outermost.push_back(*id);
        for (const auto& parameter : All(call, &Call::GetFirstParameter, &Call::NetxParameter)) {
            const CCfVariant value = Get(parameter, &IGfxRdfVantorFunctionCallParameter::GetValue);
            if (Get(parameter, &IGfxRdfVantorFunctionCallParameter::GetParameterType) == kCallParameter &&
                value.vt == CF_VT_SREF && value.sref != nullptr && value.sref->ref != nullptr)
                nestedInLater.insert(value.sref->ref->element);
        }
    }
    std::string text;
    for (auto id = outermost.rbegin(); id != outermost.rend(); ++id) {
        std::vector<std::uint32_t> path;
        text += " calls " + HostCall(root, *id, path);
    }
    return text;
}

std::string HostCall(const host::FunctionCall& call)
{
    std::string text = Name(call.function.object) + '(';
    for (const auto& parameter : call.parameters)
        text += parameter->call ? HostCall(*parameter->call) : "v";
    return text + ')';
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
    if (const auto type = Hmi::Query<IGfxRDFFacePlateType>(root)) {
        // The host numbers the properties anew, in their order.
        const auto parts = SimpleParts(type);
        for (std::size_t index = 0; index < parts.size(); ++index) {
            if (!parts[index])
                continue;
            lines.push_back("faceplate property " + Name(10000 + static_cast<std::uint32_t>(index)) + ' ' +
                            Show(Get(parts[index], &Simple::GetDefaultValue)));
            for (const auto& [object, linked] : Links(parts[index]))
                lines.push_back("faceplate link " + Name(10000 + static_cast<std::uint32_t>(index)) + " to " +
                                Name(object) + ' ' + Name(linked));
        }
        return lines;
    }
    for (const auto& part : All(root, &Hoster::GetFirstScreenItemPart, &Hoster::GetNextScreenItemPart)) {
        const auto description = Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription);
        lines.push_back("part " + std::to_string(Get(description, &IGfxRDFScreenItem::GetElementId)) + ' ' +
                        std::to_string(Get(description, &IGfxRDFScreenItem::GetType)) + " on " +
                        std::to_string(Get(part, &IGfxRDFScreenItemPart::GetParentItem)) + ' ' +
                        std::to_string(Get(part, &IGfxRDFScreenItemPart::GetParentProperty)));
        values(description);
    }

    for (const auto& event : All(root, &Hoster::GetFirstScreenEvent, &Hoster::GetNextScreenEvent)) {
        using E = IGfxRdfTarv20ScreenEventRecord;
        std::string line = "event " + std::to_string(Get(event, &E::GetScreenElementId)) + ' ' +
                           std::to_string(Get(event, &E::GetPropertyId)) + ' ' +
                           std::to_string(Get(event, &E::GetScreenEventId)) + " list";
        if (const auto named = FindList(root, ObjectOf(Get(event, &E::GetScreenEventHandler)))) {
            line += ' ' + std::to_string(Get(named, &List::GetId)) + ' ' + Get(named, &List::GetName).GetUtf8String() +
                    HostCalls(root, named);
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
    for (const auto& module : All(root, &Hoster::GetFirstScriptModule, &Hoster::GetNextScriptModule))
        lines.push_back("module " + Name(Get(module, &IGfxRdfBrenwickScriptModule::GetModuleId)) + ' ' +
                        Get(module, &IGfxRdfBrenwickScriptModule::GetName).GetUtf8String());
    for (const TextResource& resource : TextResources(root))
        lines.push_back("text " + resource.id + " in " + Name(resource.language) + ' ' + resource.text);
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
                        line += " calls " + HostCall(*call);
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

/// What a screen holds beside its elements, which the object model shows only in part.
std::vector<std::string> ExtrasOf(const host::Screen& screen)
{
    std::vector<std::string> lines;
    for (const auto& [id, tag] : screen.localTags)
        lines.push_back("tag " + Name(tag->id) + ' ' + CCfString(tag->name.c_str()).GetUtf8String());
    for (const auto& [id, converter] : screen.valueConverters)
        lines.push_back("converter " + Name(converter->id) + ' ' + Name(converter->table->conditionType));
    return lines;
}

std::vector<std::string> HeldByHost(const host::Screen& screen)
{
    std::vector<std::string> lines;
    HeldBy(screen, lines);
    for (const auto& [elementId, item] : screen.items) {
        lines.push_back("item " + std::to_string(elementId) + ' ' + std::to_string(item->type.id));
        HeldBy(*item, lines);
    }
    for (const auto& [id, module] : screen.modules)
        lines.push_back("module " + Name(module->id) + ' ' + CCfString(module->name.c_str()).GetUtf8String());
    for (const auto& [id, resource] : screen.resources->texts) {
        for (const auto& [language, text] : resource->texts)
            lines.push_back("text " + Name(resource->id) + " in " + Name(language) + ' ' +
                            Show(CCfVariant(std::wstring_view(text))));
    }
    std::ranges::move(ExtrasOf(screen), std::back_inserter(lines));
    return lines;
}

std::vector<std::string> HeldByHost(const host::Type& type)
{
    std::vector<std::string> lines;
    for (const auto& [id, property] : type.properties)
        lines.push_back("faceplate property " + Name(id) + ' ' + Show(property->defaultValue));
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

/// A blob that a step read, with what it holds that the object model does not show: its local tags and converters.
struct Blob {
    Bytes bytes;
    std::vector<std::string> extras;
};

class Case : public RandomCase {
public:
    Case(std::uint32_t seed, unsigned families) : RandomCase(seed), m_families(families)
    {
        const bool facePlate = (families & (kRenumbering | kReading | kTyping)) != 0 && Chance(0.25);
        m_root = NewRoot(facePlate);
        Fill(m_root, m_steps);
    }

    /// Empty when the case holds the invariant; otherwise what went wrong, with the seed and the steps.
    std::string Run()
    {
        // A fresh fill writes.
        m_owed = "a fresh fill";
        std::string fault = std::exchange(m_refusalFault, {});
        if (fault.empty())
            fault = Check();
        for (unsigned steps = 1 + Pick(8); fault.empty() && steps > 0; --steps) {
            fault = Step();
            if (fault.empty())
                fault = std::exchange(m_refusalFault, {});
            if (fault.empty())
                fault = Check();
        }
        return fault.empty() ? std::string() : Told(fault);
    }

private:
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

    /// A faceplate type's parts among them, which it does not write.
    static std::vector<Element> Elements(const Ptr<Hoster>& target)
    {
        std::vector<Element> elements;
        for (const auto& item : All(target, &Hoster::GetFirstScreenItem, &Hoster::GetNextScreenItem))
            elements.push_back(
                {Hmi::Query<IGfxRDFScreenItem2>(item), nullptr, Get(item, &IGfxRDFScreenItem::GetElementId)});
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

    /// Those of the written elements.
    static std::vector<std::uint32_t> WrittenIds(const Ptr<Hoster>& target)
    {
        std::vector<std::uint32_t> ids;
        for (const Element& element : Elements(target)) {
            if (!element.part || !IsFacePlate(target))
                ids.push_back(element.id);
        }
        return ids;
    }

    // Values that a setter must refuse, which it is given now and then before the value that it keeps.

    /// Now and then `refused`, a call of a setter of `target` with a value that its field or a file cannot hold,
    /// which must fail with CF_R_INVALID_ARGUMENTS and a record, and leave the root as it was; the first that does
    /// not is the case's fault. What it gives ends the text of the step.
    std::string Refused(const Ptr<Hoster>& target, const std::string& call, const std::function<CfResult()>& refused)
    {
        if (!Chance(0.05))
            return {};
        const std::string before = Text(Pieces(target, false, m_callIds));
        std::vector<std::string> records;
        CfResult result = CF_SUCCESS;
        {
            TraceLog log(Trace2);
            result = refused();
            records = log.Take();
        }
        std::string fault;
        if (result != CF_R_INVALID_ARGUMENTS)
            fault = call + " answers " + Hex(result);
        else if (records.empty())
            fault = call + " is refused with no record";
        else if (const std::string after = Text(Pieces(target, false, m_callIds)); after != before)
            fault = call + ", refused, takes the root from\n" + before + "to\n" + after;
        if (m_refusalFault.empty())
            m_refusalFault = fault;
        return ", refusing " + call;
    }

    /// A number that a field of one byte cannot hold, the least among them now and then.
    std::uint32_t WiderThanAByte() { return Chance(0.5) ? 0x100 : 0x100 + Pick(0xFFFFFF00U); }

    /// A flag byte other than 0 and 1.
    std::uint8_t NoFlag() { return Chance(0.5) ? 2 : static_cast<std::uint8_t>(2 + Pick(254)); }

    /// A value that no file can hold: of an unknown kind, with a malformed text, or nested deeper than 100. `holder`
    /// owns it unless it is of an unknown kind.
    const tagCFVARIANT* Unwritable(CCfVariant& holder, std::string& shown)
    {
        static const tagCFVARIANT unknown = [] {
            tagCFVARIANT value{};
            value.vt = 0x777;
            return value;
        }();
        switch (Pick(3)) {
        case 0:
            shown = "a value of kind 0x777";
            return &unknown;
        case 1:
            shown = "a malformed text";
            holder = CCfVariant(std::wstring(1, wchar_t{0xD800}));
            return &holder;
        default:
            shown = "arrays nested 101 deep";
            holder = NestedArrays(101);
            return &holder;
        }
    }

    /// A text with a lone surrogate.
    static CCfString Malformed() { return CCfString(std::wstring(1, wchar_t{0xD800})); }

    std::wstring Serial(const char* prefix)
    {
        const std::string name = prefix + Name(++m_serial);
        return {name.begin(), name.end()};
    }

    /// One to four items with values. A screen also gets its own item unless `withScreenItem` is false, up to five
    /// parts nested at random, function calls (some nested in others), function lists that run them, events that run
    /// those lists, dynamics, text lists that values and dynamics name, and unless `withModulesAndTexts` is false,
    /// script modules and text resources; a faceplate type gets up to two parts, which it does not write, and
    /// properties that link to its items.
    void Fill(const Ptr<Hoster>& target, std::vector<std::string>& steps, bool withScreenItem = true,
              bool withModulesAndTexts = true)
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
        for (unsigned parts = facePlate ? Pick(3) : Pick(6); parts > 0; --parts) {
            const std::uint32_t type = PickOf(kPartTypes);
            const std::uint32_t parent = PickOf(ElementIds(target));
            const std::uint32_t id = Get(target, &Hoster::AddScreenItemPart, type, parent, kParts);
            steps.push_back("  AddScreenItemPart(" + Name(type) + ", parent " + Name(parent) + ") gives " + Name(id));
        }
        const std::vector<std::uint32_t> ids = facePlate ? WrittenIds(target) : ElementIds(target);
        std::vector<std::uint32_t> textLists;
        if (!facePlate) {
            for (unsigned lists = Pick(3); lists > 0; --lists)
                textLists.push_back(AddTextList(target, steps));
        }
        for (const std::uint32_t id : ids) {
            if (Chance(0.5)) {
                const std::uint32_t property = PickOf(kValues);
                const std::uint32_t value = Pick(1000);
                CCfVariant holder;
                std::string shown;
                const std::string refusal = Refused(target, "SetScreenItemProperty with an unwritable value", [&] {
                    const tagCFVARIANT* unwritable = Unwritable(holder, shown);
                    return target->SetScreenItemProperty(id, property, 0, unwritable, 1);
                });
                Require(SetProperty(target, id, property, CCfVariant(value)));
                steps.push_back("  SetScreenItemProperty(" + Name(id) + ", " + Name(property) + ", " + Name(value) +
                                ")" + refusal + (shown.empty() ? "" : " (" + shown + ')'));
            }
            if (!textLists.empty() && Chance(0.3)) {
                const std::uint32_t list = PickOf(textLists);
                Require(SetProperty(target, id, host::properties::Text,
                                    CCfVariant(CCfREF::RefFromValues(0, kTextListObject, list))));
                steps.push_back("  SetScreenItemProperty(" + Name(id) + ", " + Name(host::properties::Text) +
                                ", {0 210 " + Name(list) + " 0 0 0})");
            }
        }
        if (facePlate) {
            FillInterface(Hmi::Query<IGfxRDFFacePlateType>(target), ids, steps);
            return;
        }
        std::vector<std::uint32_t> calls;
        for (std::uint32_t call = 1 + Pick(3); call > 1; --call) {
            if (AddFunctionCall(target, call - 1, calls, steps))
                calls.push_back(call - 1);
        }
        std::vector<std::uint32_t> lists;
        for (std::uint32_t list = 1 + Pick(3); list > 1; --list) {
            if (AddFunctionList(target, list - 1, calls, steps))
                lists.push_back(list - 1);
        }
        for (unsigned events = lists.empty() ? 0 : Pick(3); events > 0; --events)
            AddEvent(target, PickOf(ids), PickOf(lists), steps);
        for (unsigned dynamics = Pick(4); dynamics > 0; --dynamics)
            AddDynamic(target, PickOf(ids), PickOf(ids), textLists, steps);
        // Each with an id of its own: a root that holds two with one id cannot write.
        if (!withModulesAndTexts)
            return;
        std::vector<std::uint32_t> modules{1, 2, 3};
        Shuffle(modules);
        for (unsigned count = Pick(3); count > 0; --count)
            AddModule(target, modules[count - 1], steps);
        std::vector<std::pair<std::uint32_t, std::uint32_t>> texts;
        for (std::uint32_t id = 1; id <= 3; ++id) {
            for (const std::uint32_t language : kLanguages)
                texts.emplace_back(id, language);
        }
        Shuffle(texts);
        for (unsigned count = Pick(3); count > 0; --count)
            AddText(target, texts[count - 1].first, texts[count - 1].second, steps);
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
            CCfVariant holder;
            std::string shown;
            const std::string refusal = Refused(Ptr<Hoster>(type), "SetDefaultValue with an unwritable value",
                                                [&] { return part->SetDefaultValue(Unwritable(holder, shown)); });
            const CCfVariant value(100 * (m_serial++ % 40) + index);
            Require(part->SetDefaultValue(&value));
            std::string step = "  AddFacePlateProperty() gives " + Name(index) + refusal +
                               (shown.empty() ? "" : " (" + shown + ')') + ", with links to";
            for (unsigned links = 1 + Pick(2); links > 0; --links) {
                const std::uint32_t linked = PickOf(ids);
                Require(part->AddInterfacePropertyLink(linked, host::properties::Width));
                step += ' ' + Name(linked);
            }
            steps.push_back(step);
        }
    }

    void AddEvent(const Ptr<Hoster>& target, std::uint32_t elementId, std::uint32_t list,
                  std::vector<std::string>& steps)
    {
        const std::uint32_t property = Chance(0.5) ? 0 : PickOf(kValues);
        const std::uint32_t eventId = PickOf(kEvents);
        const auto event =
            Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(Get(target, &Hoster::AddScreenItemEvent, elementId, property));
        Require(event->SetScreenEventId(eventId));
        Require(event->SetScreenEventType(kFunctionListEvent));
        Require(event->SetScreenEventHandler(test::Id(list).Get()));
        steps.push_back("  AddScreenItemEvent(" + Name(elementId) + ", " + Name(property) + "): event " +
                        Name(eventId) + " runs function list " + Name(list));
    }

    /// A list runs some of `calls`.
    bool AddFunctionList(const Ptr<Hoster>& target, std::uint32_t id, const std::vector<std::uint32_t>& calls,
                         std::vector<std::string>& steps)
    {
        Ptr<List> list;
        const CfResult result = target->AddFunctionList(id, list.Put());
        std::string step = "  AddFunctionList(" + Name(id) + ") answers " + Hex(result);
        if (Succeeded(result)) {
            const auto editor = Hmi::Query<IGfxRdfBrenwickFunctionList2>(list);
            step += Refused(target, "SetName of a malformed text",
                            [&] { return editor->SetName(Malformed().GetString()); });
            const std::wstring name = Serial("List");
            Require(editor->SetName(CCfString(name).GetString()));
            step += ", named List" + Name(m_serial) + ", calling";
            for (unsigned count = calls.empty() ? 0 : Pick(3); count > 0; --count) {
                const std::uint32_t call = PickOf(calls);
                Require(editor->AddFunctionCall(call));
                step += ' ' + Name(call);
            }
        }
        steps.push_back(step);
        return Succeeded(result);
    }

    /// A call names a function of its own, so that a call lost behind another with its id shows. It may pass a
    /// value, and a call among `nestable`.
    bool AddFunctionCall(const Ptr<Hoster>& target, std::uint32_t id, const std::vector<std::uint32_t>& nestable,
                         std::vector<std::string>& steps)
    {
        Ptr<Call> call;
        const CfResult result = target->AddFunctionCall(id, call.Put());
        std::string step = "  AddFunctionCall(" + Name(id) + ") answers " + Hex(result);
        if (Succeeded(result)) {
            const auto editor = Hmi::Query<IGfxRdfBrenwickFunctionCall2>(call);
            const std::uint32_t function = 100 + ++m_serial;
            Require(editor->SetFunctionToCall(test::Id(function).Get()));
            step += ", calling function " + Name(function);
            if (Chance(0.3)) {
                const auto parameter = Hmi::Query<IGfxRdfVantorFunctionCallParameter2>(
                    Get(editor, &IGfxRdfBrenwickFunctionCall2::AddParameter));
                const CCfVariant value(static_cast<std::int32_t>(m_serial));
                Require(parameter->SetParameterType(kValueParameter));
                CCfVariant holder;
                std::string shown;
                step += Refused(target, "SetValue of a parameter with an unwritable value",
                                [&] { return parameter->SetValue(Unwritable(holder, shown)); });
                Require(parameter->SetValue(&value));
                step += (shown.empty() ? "" : " (" + shown + ')') + ", passing " + Name(m_serial);
            }
            if (!nestable.empty() && Chance(0.4)) {
                const std::uint32_t nested = PickOf(nestable);
                const auto parameter = Hmi::Query<IGfxRdfVantorFunctionCallParameter2>(
                    Get(editor, &IGfxRdfBrenwickFunctionCall2::AddParameter));
                const CCfVariant value(CCfSREF(tagCFREF{0, 1, nested, 0, 0, 0}));
                Require(parameter->SetParameterType(kCallParameter));
                Require(parameter->SetValue(&value));
                step += ", passing call " + Name(nested);
            }
        }
        steps.push_back(step);
        return Succeeded(result);
    }

    void AddDynamic(const Ptr<Hoster>& target, std::uint32_t elementId, std::uint32_t source,
                    const std::vector<std::uint32_t>& textLists, std::vector<std::string>& steps)
    {
        const std::uint32_t property = PickOf(kValues);
        const auto record = Get(target, &Hoster::AddScreenItemDynamic, elementId, property);
        std::string step = "  AddScreenItemDynamic(" + Name(elementId) + ", " + Name(property) + ") ";
        switch (Pick(textLists.empty() ? 3 : 4)) {
        case 0: {
            const auto tag = Hmi::Query<IGfxRdfTarv20TagDynamic2>(Get(record, &Record::GetTagDynamic, std::uint8_t{1}));
            Require(tag->SetTagId(Named(L"Level").Get()));
            step += "on a tag";
            // Each field at its top now and then, which a setter keeps.
            const std::uint32_t direction = Chance(0.2) ? 0xFF : Pick(3);
            const auto isDirect = static_cast<std::uint8_t>(Pick(2));
            const auto affects = static_cast<std::uint8_t>(Pick(2));
            const std::uint32_t wide = WiderThanAByte();
            const std::uint8_t noFlag = NoFlag();
            step += Refused(target, "SetDirection(" + Name(wide) + ')', [&] { return tag->SetDirection(wide); });
            step += Refused(target, "IsDirect(" + Name(noFlag) + ')', [&] { return tag->IsDirect(noFlag); });
            step += Refused(target, "SetAffectsCurrentQuality(" + Name(noFlag) + ')',
                            [&] { return tag->SetAffectsCurrentQuality(noFlag); });
            Require(tag->SetDirection(direction));
            Require(tag->IsDirect(isDirect));
            Require(tag->SetAffectsCurrentQuality(affects));
            step += ", direction " + Name(direction) + ", direct " + Name(isDirect) + ", affecting the quality " +
                    Name(affects);
            break;
        }
        case 1: {
            const auto flashing =
                Hmi::Query<IGfxRdfTarv20FlashingDynamic2>(Get(record, &Record::GetFlashingDynamic, std::uint8_t{1}));
            const CCfVariant value(1U);
            const std::uint32_t rate = Chance(0.2) ? 0xFF : Pick(4);
            const std::uint32_t condition = Chance(0.2) ? 0xFF : Pick(6);
            const std::uint32_t wide = WiderThanAByte();
            CCfVariant holder;
            std::string shown;
            step += "flashing";
            step +=
                Refused(target, "SetFlashingRate(" + Name(wide) + ')', [&] { return flashing->SetFlashingRate(wide); });
            step += Refused(target, "SetFlashingCondition(" + Name(wide) + ')',
                            [&] { return flashing->SetFlashingCondition(wide); });
            step += Refused(target, "SetValue of a flashing dynamic with an unwritable value",
                            [&] { return flashing->SetValue(Unwritable(holder, shown)); });
            Require(flashing->SetValue(&value));
            Require(flashing->SetFlashingRate(rate));
            Require(flashing->SetFlashingCondition(condition));
            step += (shown.empty() ? "" : " (" + shown + ')') + ", at rate " + Name(rate) + " on condition " +
                    Name(condition);
            break;
        }
        case 2: {
            const auto link = Hmi::Query<IGfxRdfTarv20PropertyLinkDynamic2>(
                Get(record, &Record::GetPropertyLinkDynamic, std::uint8_t{1}));
            Require(link->SetSourceScreenElementId(source));
            Require(link->SetSourcePropertyId(host::properties::Width));
            step += "linked to " + Name(source);
            break;
        }
        default: {
            const std::uint32_t list = PickOf(textLists);
            const auto dynamic = Hmi::Query<IGfxRdfTarv20ResourceListDynamic2>(
                Get(record, &Record::GetResourceListDynamic, std::uint8_t{1}));
            Require(dynamic->SetResourceList(CCfREF::RefFromValues(0, kTextListObject, list).Get()));
            step += "on text list " + Name(list);
            break;
        }
        }
        steps.push_back(step);
    }

    void AddModule(const Ptr<Hoster>& target, std::uint32_t id, std::vector<std::string>& steps)
    {
        const auto module =
            Hmi::Query<IGfxRdfBrenwickScriptModule2>(Get(target, &IGfxRdfScriptModuleFile::AddScriptModule, id));
        const std::string refusal =
            Refused(target, "SetName of a malformed text", [&] { return module->SetName(Malformed().GetString()); });
        const std::wstring name = Serial("Module");
        Require(module->SetName(CCfString(name).GetString()));
        steps.push_back("  AddScriptModule(" + Name(id) + ")" + refusal + ", named Module" + Name(m_serial));
    }

    void AddText(const Ptr<Hoster>& target, std::uint32_t id, std::uint32_t language, std::vector<std::string>& steps)
    {
        const std::wstring text = Serial("Text");
        const CfResult result = target->AddTextResource(id, CCfString(text).GetString(), language);
        steps.push_back("  AddTextResource(" + Name(id) + ", Text" + Name(m_serial) + ", " + Name(language) +
                        ") answers " + Hex(result));
    }

    /// Gives the list's id.
    std::uint32_t AddTextList(const Ptr<Hoster>& target, std::vector<std::string>& steps)
    {
        Ptr<ResourceList> list;
        const std::wstring name = Serial("Texts");
        const std::uint32_t index = Get(target, &Hoster::AddTextList, CCfString(name).GetString(), list.Put());
        Require(list->SetUserID(m_serial));
        std::string step = "  AddTextList(Texts" + Name(m_serial) + ") gives " + Name(index) + ", with entries";
        for (unsigned entries = Pick(3); entries > 0; --entries) {
            const auto entry = Get(target, &Hoster::AddTextListEntry, index);
            Require(entry->SetValue(static_cast<std::int32_t>(entries)));
            Require(entry->SetRefElementID(1 + Pick(3)));
            step += ' ' + Name(entries);
        }
        steps.push_back(step);
        return Get(list, &ResourceList::GetResourceListID);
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
            edits.insert(edits.end(), {&Case::AddPartsParentLast, &Case::Rehang, &Case::AddChain});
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
    void Repoint(const Ptr<Hoster>& target, const std::map<std::uint32_t, std::uint32_t>& moves, double share,
                 std::string& step)
    {
        std::vector<std::function<void()>> edits;
        const auto repoint = [&](std::uint32_t named, auto set, const std::string& what) {
            const auto move = moves.find(named);
            if (move == moves.end() || !Chance(share))
                return;
            edits.emplace_back([set, to = move->second] { set(to); });
            step += "; " + what + ' ' + Name(named) + "->" + Name(move->second);
        };
        for (const Element& element : Elements(target)) {
            if (element.part)
                repoint(
                    Get(element.part, &IGfxRDFScreenItemPart::GetParentItem),
                    [part = element.part](std::uint32_t to) { Require(part->SetParentItem(to)); },
                    "parent of part " + Name(element.id));
        }
        if (const auto type = Hmi::Query<IGfxRDFFacePlateType>(target)) {
            for (const auto& edit : edits)
                edit();
            RepointInterface(type, moves, share, step);
            return;
        }
        for (const auto& event : All(target, &Hoster::GetFirstScreenEvent, &Hoster::GetNextScreenEvent)) {
            const auto editor = Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(event);
            repoint(
                Get(event, &IGfxRdfTarv20ScreenEventRecord::GetScreenElementId),
                [editor](std::uint32_t to) { Require(editor->SetScreenElementId(to)); }, "event");
        }
        for (const auto& record : All(target, &Hoster::GetFirstScreenDynamic, &Hoster::GetNextScreenDynamic)) {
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
            auto links = Links(parts[index]);
            bool moved = false;
            for (auto& [object, linked] : links) {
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
            for (const auto& [object, linked] : links)
                Require(part->AddInterfacePropertyLink(object, linked));
            Require(type->SetSimpleInterfaceProperty(index, part.Get()));
        }
    }

    /// Re-points all, some or none of what names the moved ids, and gives the share.
    double RepointSome(const std::map<std::uint32_t, std::uint32_t>& moves, std::string& step)
    {
        const double shares[] = {0.0, 0.5, 1.0, 1.0};
        const double share = PickOf(shares);
        step += share == 0.0 ? ", re-pointing nothing" : share < 1.0 ? ", re-pointing some" : ", re-pointing all";
        Repoint(m_root, moves, share, step);
        return share;
    }

    /// The id that the element carried is left, unless a faceplate type, which writes no parts, holds the element.
    void NoteLeft(const Element& element)
    {
        if (!element.part || !IsFacePlate(m_root))
            m_left.push_back(element.id);
    }

    static bool IsScreen(const Element& element)
    {
        return !element.part && Get(element.item, &IGfxRDFScreenItem::GetType) == kScreenTypeId;
    }

    /// Onto a fresh id, one that an element left, one that another carries, or the screen's; the screen among them.
    void Renumber()
    {
        const std::vector<Element> elements = Elements(m_root);
        if (elements.empty())
            return;
        const Element& element = PickOf(elements);
        std::uint32_t to = 0;
        bool fresh = false;
        switch (Pick(6)) {
        case 0:
            to = m_left.empty() ? 50 : PickOf(m_left);
            break;
        case 1:
            to = PickOf(elements).id;
            break;
        case 2:
            to = 0;
            break;
        default:
            // Above every id that an element carries or has left.
            for (const Element& other : elements)
                m_fresh = std::max(m_fresh, other.id);
            for (const std::uint32_t left : m_left)
                m_fresh = std::max(m_fresh, left);
            to = m_fresh += 10;
            fresh = true;
        }
        const CfResult result = element.item->SetElementId(to);
        std::string step = "SetElementId(" + Name(element.id) + " -> " + Name(to) + ") answers " + Hex(result);
        if (Succeeded(result) && to != element.id) {
            NoteLeft(element);
            // Onto a fresh id, with all that names the element re-pointed, a root that wrote still writes.
            if (RepointSome({{element.id, to}}, step) == 1.0 && fresh && m_wrote && !IsScreen(element))
                m_owed = "renumbering onto a fresh id with all re-pointed";
        }
        m_steps.push_back(step);
    }

    /// Two elements swap their ids, often an element with a part on it.
    void Swap()
    {
        const std::vector<Element> elements = Elements(m_root);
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
        if (Succeeded(one))
            NoteLeft(elements[a]);
        if (Succeeded(other))
            NoteLeft(elements[b]);
        std::string step =
            "swap " + Name(first) + " and " + Name(second) + ": SetElementId answers " + Hex(one) + ", " + Hex(other);
        RepointSome({{first, second}, {second, first}}, step);
        m_steps.push_back(step);
    }

    static bool TryWrite(const Ptr<Hoster>& root, Bytes& bytes)
    {
        const TraceLog quiet(0);
        CCfBlob blob;
        if (Failed(root->WriteToRDF(blob.Put())))
            return false;
        bytes = Bytes(blob);
        return true;
    }

    /// Another blob into the root: a new one whose ids collide with the root's, the root's own, one read before,
    /// one that a host wrote, or a new one that names elements which it lacks.
    void ReadStep()
    {
        Blob blob;
        std::string step;
        const unsigned kind = Pick(5);
        if (kind == 1 && TryWrite(m_root, blob.bytes)) {
            step = "ReadFromRDF of what the root wrote";
            blob.extras = m_extras;
        } else if (kind == 2 && !m_blobs.empty()) {
            const unsigned index = Pick(m_blobs.size());
            blob = m_blobs[index];
            step = "ReadFromRDF of blob " + Name(index) + " again";
        } else if (kind == 3 && !IsFacePlate(m_root)) {
            blob = HostBlob(step);
            step = "ReadFromRDF of " + Name(m_blobs.size()) + ", " + step;
        } else {
            auto source = NewRoot(IsFacePlate(m_root));
            std::vector<std::string> filling;
            // Most bring no script module or text, whose ids the root's would repeat.
            Fill(source, filling, Chance(0.5), Chance(0.3));
            if (kind == 4)
                NameWhatIsLacking(source, filling);
            if (!TryWrite(source, blob.bytes)) {
                m_steps.push_back("a blob that does not write: " + Join(filling));
                return;
            }
            step = "ReadFromRDF of " + Name(m_blobs.size()) + ", " + Join(filling);
            step.pop_back();
        }
        m_blobs.push_back(blob);
        m_steps.push_back(step);
        m_readFault = CheckRead(blob);
    }

    /// Something in `source` may name an element that it lacks: one that the root writes or has left.
    void NameWhatIsLacking(Ptr<Hoster>& source, std::vector<std::string>& steps)
    {
        const std::vector<std::uint32_t> own = ElementIds(source);
        std::vector<std::uint32_t> lacking;
        for (const std::uint32_t id : WrittenIds(m_root)) {
            if (std::ranges::find(own, id) == own.end())
                lacking.push_back(id);
        }
        std::vector<std::uint32_t> left;
        for (const std::uint32_t id : m_left) {
            if (std::ranges::find(own, id) == own.end())
                left.push_back(id);
        }
        // One that the root writes, or one that it has left. What names an id that no element carries is written
        // as it stands and skipped by a host read, as the README says. A left id that the blob carries too moves,
        // with all that names it there, to an id that neither uses.
        const unsigned kind = Pick(2);
        if (kind == 1 && left.empty() && !m_left.empty()) {
            const std::uint32_t id = PickOf(m_left);
            const std::uint32_t to = 200 + id;
            for (const Element& element : Elements(source)) {
                if (element.id == id && Succeeded(element.item->SetElementId(to))) {
                    std::string step = "  SetElementId(" + Name(id) + " -> " + Name(to) + ")";
                    Repoint(source, {{id, to}}, 1.0, step);
                    steps.push_back(step + ", written and read into a new root, which has left nothing");
                    Bytes bytes;
                    if (!TryWrite(source, bytes))
                        return;
                    source = NewRoot(IsFacePlate(source));
                    Require(source->ReadFromRDF(bytes.ToBlob().Get()));
                    left.push_back(id);
                    break;
                }
            }
        }
        if (kind == 0 ? lacking.empty() : left.empty())
            return;
        const std::uint32_t missing = kind == 0 ? PickOf(lacking) : PickOf(left);
        steps.push_back("  and what names " + Name(missing) + ", which it lacks:");
        if (const auto type = Hmi::Query<IGfxRDFFacePlateType>(source))
            return FillInterface(type, {missing}, steps);
        const std::vector<std::uint32_t> written = WrittenIds(source);
        switch (Pick(3)) {
        case 0: {
            // An id above those of both roots, which the part keeps, so that no free id takes the place of the one
            // that the blob lacks.
            const std::uint32_t partType = PickOf(kPartTypes);
            std::uint32_t id = 300 + Pick(50);
            Require(source->AddScreenItemPart(partType, missing, kParts, &id));
            steps.push_back("  AddScreenItemPart(" + Name(partType) + ", parent " + Name(missing) + ") gives " +
                            Name(id));
            break;
        }
        case 1:
            AddDynamic(source, missing, PickOf(written), {}, steps);
            break;
        default:
            AddDynamic(source, PickOf(written), missing, {}, steps);
        }
    }

    /// What a host wrote of a screen of its own: items whose events run function lists, whose calls the write
    /// numbers from 1, a script module, a local tag, a value converter and a text, each with an id that the next
    /// such blob may use too.
    Blob HostBlob(std::string& step)
    {
        const auto screen = Hmi::Make<host::Screen>(Types());
        step = "what a host wrote of a screen with";
        std::set<std::uint32_t> listIds;
        for (unsigned items = 1 + Pick(3); items > 0; --items) {
            const std::uint32_t id = 1 + Pick(6);
            if (screen->FindItem(id) != nullptr)
                continue;
            const std::uint32_t type = PickOf(kItemTypes);
            host::Item& item = screen->AddItem(type, id);
            step += "\n  item " + Name(id) + " of type " + Name(type);
            if (Chance(0.5)) {
                const std::uint32_t property = PickOf(kValues);
                const std::uint32_t value = Pick(1000);
                item.Set(property, value);
                step += ", " + Name(property) + " = " + Name(value);
            }
            // A host screen that holds two different lists under one id does not write.
            if (const std::uint32_t listId = 1 + Pick(3); Chance(0.7) && listIds.insert(listId).second) {
                const std::uint32_t event = PickOf(kEvents);
                host::FunctionList& list = item.On(event).AddFunctionList(listId, Serial("List"));
                step += ", whose event " + Name(event) + " runs list " + Name(listId) + " List" + Name(m_serial) +
                        ", calling";
                for (unsigned calls = 1 + Pick(2); calls > 0; --calls) {
                    const std::uint32_t function = 100 + ++m_serial;
                    host::FunctionCall& call = list.AddCall(tagCFREF{0, function, 0, 0, 0, 0});
                    step += ' ' + Name(function);
                    if (Chance(0.3)) {
                        const std::uint32_t nested = 100 + ++m_serial;
                        call.PassCall(tagCFREF{0, nested, 0, 0, 0, 0});
                        step += '(' + Name(nested) + ')';
                    }
                }
            }
        }
        if (Chance(0.6)) {
            const std::uint32_t id = 1 + Pick(2);
            screen->AddModule(id, Serial("Module"));
            step += "\n  script module " + Name(id) + " Module" + Name(m_serial);
        }
        if (Chance(0.6)) {
            const std::uint32_t id = 1 + Pick(2);
            screen->AddTag(HmiLocalTagKind::Simple, id, Serial("Tag"), 4);
            step += "\n  local tag " + Name(id) + " Tag" + Name(m_serial);
        }
        if (Chance(0.5)) {
            const std::uint32_t id = 1 + Pick(2);
            // A simple entry, which a range table does not take.
            screen->AddConverter(id, HmiConditionType::Discrete + Pick(3)).Map(CCfVariant(0), CCfVariant(L"off"));
            step += "\n  value converter " + Name(id);
        }
        if (Chance(0.6)) {
            const std::uint32_t id = 1 + Pick(2);
            const std::uint32_t language = PickOf(kLanguages);
            screen->resources->At(HmiResourceKind::Text, id).texts = {{language, Serial("Text")}};
            step += "\n  text " + Name(id) + " in " + Name(language) + " Text" + Name(m_serial);
        }
        Blob blob;
        Require(WriteScreen(*screen, blob.bytes));
        blob.extras = ExtrasOf(*screen);
        return blob;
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

    /// Now and then a chain of parts, each on the one before, about as deep as a host takes.
    void AddChain()
    {
        if (!Chance(0.1))
            return AddPartsParentLast();
        std::uint32_t parent = PickOf(ElementIds(m_root));
        const unsigned length = 97 + Pick(6);
        const std::uint32_t first = parent;
        for (unsigned count = 0; count < length; ++count)
            parent = Get(m_root, &Hoster::AddScreenItemPart, PickOf(kPartTypes), parent, kParts);
        m_steps.push_back("AddScreenItemPart " + Name(length) + " times, each on the one before, the first on " +
                          Name(first));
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
        const std::vector<std::uint32_t> calls = CallIds(m_root, m_callIds);
        switch (Pick(3)) {
        case 0:
            AddFunctionList(m_root, 1 + Pick(4), calls, steps);
            break;
        case 1: {
            const std::uint32_t id = 1 + Pick(4);
            const std::size_t before = m_serial;
            if (AddFunctionCall(m_root, id, calls, steps))
                m_calls.emplace_back(id, 100 + static_cast<std::uint32_t>(before) + 1);
            break;
        }
        default:
            AddEvent(m_root, PickOf(ElementIds(m_root)), 1 + Pick(4), steps);
        }
        m_steps.push_back(steps.front().substr(2));
    }

    // The invariant.

    /// The write fails, leaving the blob and writing a record, or what it wrote reads back whole; and it succeeds
    /// where it is owed.
    std::string Check()
    {
        const std::string owed = std::exchange(m_owed, {});
        m_wrote = false;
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
            if (!owed.empty())
                return "the write after " + owed + " fails, with these records:\n" + Join(records);
            return {};
        }
        // A faceplate type says what it holds and does not write, such as its parts.
        if (IsFacePlate(m_root))
            std::erase_if(records, [](const std::string& record) {
                return record.starts_with("HmiGfx::CFacePlateTypeCatalog::WriteData: A faceplate type writes only its "
                                          "screen items and properties, and leaves out its ");
            });
        if (!records.empty())
            return "a write that succeeded wrote records:\n" + Join(records);
        std::string fault = CheckWritten(written);
        m_wrote = fault.empty();
        return fault;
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
        const std::vector<Piece> pieces = Pieces(fresh, false, m_callIds);
        if (const std::string before = Text(Pieces(m_root, false, m_callIds)), after = Text(pieces); before != after)
            return "what the root wrote reads back otherwise; it held\n" + before + "and reads back as\n" + after;

        std::vector<std::uint32_t> ids;
        for (const Piece& piece : pieces) {
            if (piece.elementId)
                ids.push_back(*piece.elementId);
        }
        std::ranges::sort(ids);
        if (const auto twice = std::ranges::adjacent_find(ids); twice != ids.end())
            return "what the root wrote has two elements with the id " + Name(*twice);
        // A faceplate type does not write its parts: a link to an id that only parts have carried is written as it
        // stands, and only one that an item has left is refused.
        const auto isLeft = [this](std::uint32_t id) { return std::ranges::find(m_left, id) != m_left.end(); };
        for (const Piece& piece : pieces) {
            for (const std::uint32_t named : piece.names) {
                if (!std::ranges::binary_search(ids, named) && (!facePlate || isLeft(named)))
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
            if (!listIds.insert(Get(list, &List::GetId)).second)
                return "what the root wrote has two function lists with the id " + Name(Get(list, &List::GetId));
        }
        for (const auto& [id, function] : m_calls) {
            Ptr<Call> call;
            if (Failed(fresh->GetFunctionListCallById(id, call.Put())) ||
                ObjectOf(Get(call, &Call::GetFunctionToCall)) != function)
                return "what the root wrote does not give function call " + Name(id) + ", which calls function " +
                       Name(function);
        }
        return {};
    }

    /// The host holds all that the blob does, on the same elements, and no read of it says it could not.
    std::string CheckHost(const Ptr<Hoster>& fresh, const Bytes& written)
    {
        const auto screen = Hmi::Make<host::Screen>(Types());
        const auto type = Hmi::Make<host::Type>();
        std::vector<std::string> records;
        CfResult result = CF_SUCCESS;
        const bool facePlate = IsFacePlate(fresh);
        {
            TraceLog log;
            result = facePlate ? ReadFaceplateType(written, *type, *screen) : ReadScreen(written, *screen);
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
        std::vector<std::string> expected = ExpectedInHost(fresh);
        std::vector<std::string> held = HeldByHost(*screen);
        if (facePlate)
            std::ranges::move(HeldByHost(*type), std::back_inserter(held));
        else
            expected.insert(expected.end(), m_extras.begin(), m_extras.end());
        // A faceplate type root writes its properties in the catalogs of its own kind, which a faceplate file does
        // not hold, so a host read of its blob gives the host type none, as the README says; the read into a fresh
        // root compares them.
        const auto isProperty = [](const std::string& line) { return line.starts_with("faceplate "); };
        std::erase_if(held, isProperty);
        std::erase_if(expected, isProperty);
        if (const std::string sortedHeld = Sorted(held), sortedExpected = Sorted(expected);
            sortedHeld != sortedExpected)
            return "the host holds\n" + sortedHeld + "where the blob has\n" + sortedExpected;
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

    /// Whether two script modules, local tags, value converters or texts in one language have one id, which a write
    /// must refuse.
    bool RepeatsHostIds() const
    {
        std::set<std::string> keys;
        const auto repeats = [&keys](const std::string& key) { return !keys.insert(key).second; };
        for (const auto& module : All(m_root, &Hoster::GetFirstScriptModule, &Hoster::GetNextScriptModule)) {
            if (repeats("module " + Name(Get(module, &IGfxRdfBrenwickScriptModule::GetModuleId))))
                return true;
        }
        for (const TextResource& resource : TextResources(m_root)) {
            if (repeats("text " + resource.id + ' ' + Name(resource.language)))
                return true;
        }
        for (const std::string& extra : m_extras) {
            if (repeats(extra.substr(0, extra.find(' ', extra.find(' ') + 1))))
                return true;
        }
        return false;
    }

    /// The root keeps what it held; what the read adds means what it meant in the blob; what the read drops has a
    /// record of its own, and so has what names a dropped element.
    std::string CheckRead(const Blob& blob)
    {
        const auto incoming = NewRoot(IsFacePlate(m_root));
        Require(incoming->ReadFromRDF(blob.bytes.ToBlob().Get()));
        const std::vector<Piece> before = Pieces(m_root, false, m_callIds);
        const bool wrote = m_wrote;
        std::vector<std::string> records;
        CfResult result = CF_SUCCESS;
        {
            TraceLog log(Trace2);
            result = m_root->ReadFromRDF(blob.bytes.ToBlob().Get());
            records = log.Take();
        }
        if (Failed(result))
            return "the read fails with " + Hex(result);
        m_extras.insert(m_extras.end(), blob.extras.begin(), blob.extras.end());
        if (wrote && !RepeatsHostIds())
            m_owed = "a read into a root that wrote";
        // A call that the read gave a free id, which no list may name, is found by that id.
        for (const std::string& record : records) {
            static constexpr std::string_view kMoved = "A function call read with the id ";
            static constexpr std::string_view kTakes = "takes the id ";
            if (const std::size_t takes = record.find(kTakes);
                record.find(kMoved) != std::string::npos && takes != std::string::npos)
                m_callIds.insert(static_cast<std::uint32_t>(std::stoul(record.substr(takes + kTakes.size()))));
        }
        const std::vector<Piece> after = Pieces(m_root, true, m_callIds);
        if (const auto lost = Without(before, after); !lost.empty())
            return "the read took from the root\n" + Text(lost);
        const std::vector<Piece> added = Without(after, before);
        // The root's own blob may hold calls under the free ids that earlier reads gave them.
        const std::vector<Piece> held = Pieces(incoming, true, m_callIds);
        if (const auto foreign = MeaningsWithout(added, held); !foreign.empty())
            return "the read added what the blob did not hold, or what now runs or names other than it did:\n" +
                   Meanings(foreign) + "where the blob held\n" + Meanings(held);
        const std::vector<Piece> dropped = MeaningsWithout(held, added);
        if (const auto untold = Untold(dropped, records); !untold.empty())
            return "the read dropped\n" + Text(untold) + "with no record of its own among these:\n" + Join(records);
        // So that what a read leaves can be written, it drops what names an id that a renumbered element has left.
        const std::vector<std::uint32_t> carried = WrittenIds(m_root);
        for (const Piece& piece : added) {
            for (const std::uint32_t named : piece.names) {
                if (std::ranges::find(m_left, named) != m_left.end() &&
                    std::ranges::find(carried, named) == carried.end())
                    return "the read kept what names the id " + Name(named) +
                           ", which a renumbered element has left:\n" + piece.text;
            }
        }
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
    const unsigned m_families;
    std::vector<Blob> m_blobs;
    /// The ids that renumbered elements left.
    std::vector<std::uint32_t> m_left;
    std::uint32_t m_fresh = 40;
    std::uint32_t m_serial = 0;
    /// The calls added to the root, with the function that each calls.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_calls;
    /// The ids of calls that reads gave the root beyond those that `CallIds` looks up by itself.
    std::set<std::uint32_t> m_callIds;
    /// The local tags and value converters that the root holds, as the host holds them.
    std::vector<std::string> m_extras;
    std::string m_readFault;
    /// The first setter that took what it must refuse, or empty.
    std::string m_refusalFault;
    /// Why the next write must succeed, or empty.
    std::string m_owed;
    /// Whether the last write succeeded.
    bool m_wrote = false;
};

class RandomEdits : public ScreenReadingTest, public testing::WithParamInterface<RandomFamily> {};

TEST_P(RandomEdits, HoldTheInvariant)
{
    RunRandomCases([this](std::uint32_t seed) { return Case(seed, GetParam().bits).Run(); });
}

constexpr RandomFamily kFamilies[] = {{kRenumbering, "Renumbering"},     {kReading, "Reading"},
                                      {kPartOrder, "PartOrder"},         {kTyping, "Typing"},
                                      {kFunctionLists, "FunctionLists"}, {kEverything, "Everything"}};

INSTANTIATE_TEST_SUITE_P(, RandomEdits, testing::ValuesIn(kFamilies), FamilyName);

} // namespace
} // namespace test::reading
