#include "tests/support/failingcalls.h"

#include "hmi/hmi.h"
#include "host/host.h"
#include "tests/support/tracelog.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace test {
namespace {

constexpr std::uint32_t kUpToFailures = 2;

bool GivesContent(std::string_view operation)
{
    return operation.starts_with("Set") || operation.starts_with("Add") || operation.starts_with("Create") ||
           operation.starts_with("GetOrCreate");
}

/// "IHmiScreenObject" of its id; empty for one that `HmiGfx` does not declare.
std::string InterfaceName(const CfUUID& id)
{
    using namespace HmiGfx;
#define NAME_OF(Interface)         \
    {                              \
        Interface::IID, #Interface \
    }
    static const std::pair<CfUUID, const char*> names[] = {
        NAME_OF(IGfxSomProcessor),
        NAME_OF(IHmiAcyclicTrigger),
        NAME_OF(IHmiAcyclicTrigger2),
        NAME_OF(IHmiCallParameter),
        NAME_OF(IHmiCollection),
        NAME_OF(IHmiConfigReader),
        NAME_OF(IHmiCyclicTrigger),
        NAME_OF(IHmiCyclicTrigger2),
        NAME_OF(IHmiDynamic),
        NAME_OF(IHmiEvent),
        NAME_OF(IHmiEvent2),
        NAME_OF(IHmiEventAction),
        NAME_OF(IHmiFlashingDynamic),
        NAME_OF(IHmiFlashingDynamic2),
        NAME_OF(IHmiFontResource),
        NAME_OF(IHmiFunctionCall),
        NAME_OF(IHmiFunctionCall2),
        NAME_OF(IHmiFunctionList),
        NAME_OF(IHmiFunctionList2),
        NAME_OF(IHmiFunctionListAction),
        NAME_OF(IHmiFunctionParameter),
        NAME_OF(IHmiGraphicResource),
        NAME_OF(IHmiLocalArrayTag),
        NAME_OF(IHmiLocalArrayTag2),
        NAME_OF(IHmiLocalArrayTagMember),
        NAME_OF(IHmiLocalArrayTagMember2),
        NAME_OF(IHmiLocalEnumerationTag),
        NAME_OF(IHmiLocalEnumerationTag2),
        NAME_OF(IHmiLocalEnumerationTagMember),
        NAME_OF(IHmiLocalEnumerationTagMember2),
        NAME_OF(IHmiLocalSimpleTag),
        NAME_OF(IHmiLocalSimpleTag2),
        NAME_OF(IHmiLocalSimpleTagMember),
        NAME_OF(IHmiLocalSimpleTagMember2),
        NAME_OF(IHmiLocalStructureTag),
        NAME_OF(IHmiLocalStructureTag2),
        NAME_OF(IHmiLocalStructureTagMember),
        NAME_OF(IHmiLocalStructureTagMember2),
        NAME_OF(IHmiLocalTag),
        NAME_OF(IHmiLocalTagContainer),
        NAME_OF(IHmiLocalTagLoggingEntry),
        NAME_OF(IHmiLocalTagMember),
        NAME_OF(IHmiLocalTagStorage),
        NAME_OF(IHmiLocalTagThreshold),
        NAME_OF(IHmiMappingTable),
        NAME_OF(IHmiMappingTable2),
        NAME_OF(IHmiProperty),
        NAME_OF(IHmiProperty2),
        NAME_OF(IHmiPropertyInfo),
        NAME_OF(IHmiPropertyLinkDynamic),
        NAME_OF(IHmiPropertyLinkDynamic2),
        NAME_OF(IHmiRangeMappingEntry),
        NAME_OF(IHmiResourceEntry),
        NAME_OF(IHmiResourceLibrary),
        NAME_OF(IHmiResourceListDynamic2),
        NAME_OF(IHmiScreen),
        NAME_OF(IHmiScreen2),
        NAME_OF(IHmiScreenItem),
        NAME_OF(IHmiScreenItemPart),
        NAME_OF(IHmiScreenItemPartCollection),
        NAME_OF(IHmiScreenObject),
        NAME_OF(IHmiScript),
        NAME_OF(IHmiScript2),
        NAME_OF(IHmiScriptAction),
        NAME_OF(IHmiScriptDynamic),
        NAME_OF(IHmiScriptDynamic2),
        NAME_OF(IHmiScriptModule),
        NAME_OF(IHmiScriptModule2),
        NAME_OF(IHmiScriptSupport),
        NAME_OF(IHmiSimpleMappingEntry),
        NAME_OF(IHmiStyle),
        NAME_OF(IHmiStyle2),
        NAME_OF(IHmiStyleItem),
        NAME_OF(IHmiStyleItem2),
        NAME_OF(IHmiStylePart),
        NAME_OF(IHmiStylePart2),
        NAME_OF(IHmiStyleProperty),
        NAME_OF(IHmiStyleProperty2),
        NAME_OF(IHmiSystemEventTrigger),
        NAME_OF(IHmiSystemEventTrigger2),
        NAME_OF(IHmiTagDynamic),
        NAME_OF(IHmiTagDynamic2),
        NAME_OF(IHmiTagPropertyInfo),
        NAME_OF(IHmiTagTrigger),
        NAME_OF(IHmiTagTrigger2),
        NAME_OF(IHmiTextResource),
        NAME_OF(IHmiTrigger),
        NAME_OF(IHmiType),
        NAME_OF(IHmiType2),
        NAME_OF(IHmiTypeProcessor),
        NAME_OF(IHmiTypeRepository),
        NAME_OF(IHmiValueConverter),
        NAME_OF(IHmiValueConverter2),
        NAME_OF(IHmiValueConverterContainer),
        NAME_OF(IHmiValueConverterStorage),
        NAME_OF(IHmiValueParameter),
        NAME_OF(IHmiVariantCollection),
    };
#undef NAME_OF
    for (const auto& [interfaceId, name] : names) {
        if (interfaceId == id)
            return name;
    }
    return {};
}

/// A read gives the host nothing that the write of its kind refuses, unless it says what went wrong.
void ExpectWrittenBack(CfResult result, const std::vector<std::string>& records, const WriteBack& write)
{
    if (Failed(result) || !records.empty())
        return;
    TraceLog log(kUpToFailures);
    Bytes bytes;
    EXPECT_EQ(write(bytes), CF_SUCCESS) << "what a read made without a record does not write:\n"
                                        << testing::PrintToString(log.Take());
}

/// Reads as the fault that stands lets it, into `one`'s result, records and content.
void ReadInto(auto& one, const std::function<CfResult()>& read, const std::function<std::string()>& describe,
              const WriteBack& write)
{
    {
        TraceLog log(kUpToFailures);
        one.result = read();
        one.records = log.Take();
        one.content = describe();
    }
    ExpectWrittenBack(one.result, one.records, write);
}

/// The calls that `read` makes on host objects.
std::vector<host::CallLog::Call> CallsOf(const std::function<CfResult()>& read)
{
    const host::CallLog log;
    read();
    return log.Calls();
}

/// One operation of a class that a read calls, as a `host::Fault` names it, and how often the read calls it.
struct Called {
    std::string name;
    std::string operation;
    unsigned count = 0;
};

/// Those of the calls that `read` makes whose operation is `kind`, in the order in which it first calls them.
std::vector<Called> CallsOf(const std::function<CfResult()>& read, bool (*kind)(std::string_view operation))
{
    std::vector<Called> calls;
    std::map<std::string, std::size_t> indexes;
    for (const host::CallLog::Call& call : CallsOf(read)) {
        if (!kind(call.operation))
            continue;
        const std::string name = call.className + "::" + call.operation;
        const auto [at, added] = indexes.try_emplace(name, calls.size());
        if (added)
            calls.push_back({name, call.operation});
        ++calls[at->second].count;
    }
    return calls;
}

} // namespace

std::vector<FailedCall> FailEachCallOnce(const std::function<CfResult()>& read,
                                         const std::function<std::string()>& describe, const WriteBack& write)
{
    std::vector<FailedCall> failed;
    for (const auto& [name, operation, count] : CallsOf(read, GivesContent)) {
        for (const unsigned nth : std::set{1U, count}) {
            FailedCall& one = failed.emplace_back();
            one.call = name;
            one.operation = operation;
            one.nth = nth;
            const std::string at = " at call " + std::to_string(nth);
            {
                SCOPED_TRACE(name + " doing nothing" + at);
                const host::Fault nothing(name, CF_SUCCESS, nth);
                CfResult result = CF_SUCCESS;
                {
                    TraceLog log(kUpToFailures);
                    result = read();
                    one.contentWithoutIt = describe();
                    one.recordsWithoutIt = log.Take();
                }
                // A table whose condition type the host drops while it says it set it keeps its own, which the
                // entries of the blob's kind, that the read goes on to add, do not fit: the read cannot see that.
                if (operation != "SetConditionType")
                    ExpectWrittenBack(result, one.recordsWithoutIt, write);
            }
            {
                const host::Fault outOfMemory(name, CF_R_NO_MEMORY, nth);
                one.resultWhenMemoryRunsOut = read();
            }
            SCOPED_TRACE(name + " failing" + at);
            const host::Fault fault(name, CF_R_FAILED, nth);
            ReadInto(one, read, describe, write);
        }
    }
    return failed;
}

testing::Matcher<std::string> RecordOfFailed(const std::string& operation)
{
    using namespace testing;
    return AllOf(StartsWith("The host's I"), HasSubstr("::" + operation + " failed: 0x80000000 (CF_R_FAILED) (in "),
                 EndsWith(")"));
}

testing::Matcher<std::string> RecordOfNothingCreated(const std::string& operation)
{
    using namespace testing;
    return AllOf(StartsWith("The host's I"), HasSubstr("::" + operation + " succeeded but handed out nothing (in "),
                 EndsWith(")"));
}

bool HandsOut(std::string_view operation)
{
    return operation.starts_with("Create") || operation.starts_with("GetOrCreate") || operation == "AddPropertyInfo" ||
           operation == "AddScript" || operation == "AddTagPropertyInfo" || operation == "AddValueParameter" ||
           operation == "AddCallParameter";
}

std::set<std::string> ExpectEachCostsOnlyWhatItGives(const std::vector<FailedCall>& failed,
                                                     const std::function<bool(const std::string&)>& endsTheRead,
                                                     bool namesNothingCreated)
{
    std::set<std::string> calls;
    for (const FailedCall& one : failed) {
        SCOPED_TRACE(one.call + " at call " + std::to_string(one.nth));
        calls.insert(one.call);
        EXPECT_THAT(one.records, testing::Contains(RecordOfFailed(one.operation)));
        EXPECT_EQ(one.resultWhenMemoryRunsOut, CF_R_NO_MEMORY);
        if (endsTheRead(one.call))
            EXPECT_EQ(one.result, CF_R_FAILED);
        else
            EXPECT_EQ(std::tie(one.result, one.content), std::tie(CF_SUCCESS, one.contentWithoutIt));
        if (namesNothingCreated && HandsOut(one.operation)) {
            EXPECT_THAT(one.recordsWithoutIt, testing::Contains(RecordOfNothingCreated(one.operation)));
        }
    }
    return calls;
}

bool IsGetter(std::string_view operation)
{
    const bool asks = operation.starts_with("Get") || operation.starts_with("Find") || operation.starts_with("Has") ||
                      operation.starts_with("Is");
    return asks && !GivesContent(operation);
}

std::vector<FailedGetter> FailEachGetterOnce(const std::function<CfResult()>& read,
                                             const std::function<std::string()>& describe, const WriteBack& write)
{
    std::vector<FailedGetter> failed;
    for (const auto& [name, operation, count] : CallsOf(read, IsGetter)) {
        for (const unsigned nth : std::set{1U, count}) {
            for (const CfResult answer : {CF_R_FAILED, CF_SUCCESS}) {
                FailedGetter& one = failed.emplace_back();
                one.call = name;
                one.operation = operation;
                one.answer = answer;
                one.nth = nth;
                const host::Fault fault(name, answer, nth);
                ReadInto(one, read, describe, write);
            }
        }
    }
    return failed;
}

testing::Matcher<std::string> RecordOfNotFound(const std::string& operation, CfResult answer)
{
    using namespace testing;
    const std::string getter = "::" + operation + " ";
    const Matcher<std::string> how =
        answer == CF_R_FAILED ? Matcher<std::string>(HasSubstr(getter + "failed: 0x80000000 (CF_R_FAILED), "))
                              : AnyOf(HasSubstr(getter + "succeeded but handed out nothing, "),
                                      ContainsRegex("::" + operation + " gave [0-9]+, "));
    return AllOf(StartsWith("The host's I"), how, HasSubstr(", and the read leaves out "));
}

namespace {

/// A holder that a record names, and whether it is of what the read leaves out rather than of where it stood.
using Holder = std::pair<std::string, bool>;

/// The holders of `chain`, "script 1 of script module 2", appended outermost first.
void AppendHolders(std::string chain, bool leftOut, std::vector<Holder>& holders)
{
    for (std::size_t end; (end = chain.rfind(" of ")) != std::string::npos; chain.resize(end))
        holders.emplace_back(chain.substr(end + 4), leftOut);
    holders.emplace_back(chain, leftOut);
}

/// The holders, outermost first, that a record of a getter names: where the read stood, and what it leaves out there.
std::vector<Holder> HoldersNamed(const std::string& record)
{
    constexpr std::string_view kLeftOut = ", and the read leaves out ";
    std::string leftOut = record.substr(record.find(kLeftOut) + kLeftOut.size());
    std::vector<Holder> holders;
    if (const std::size_t where = leftOut.find(" (in "); where != std::string::npos) {
        AppendHolders(leftOut.substr(where + 5, leftOut.size() - where - 6), false, holders);
        leftOut.resize(where);
    }
    AppendHolders(leftOut, true, holders);
    return holders;
}

/// The start of the line of a host description that stands for `holder`, as a record names it; empty for one that a
/// description has no line of its own for.
std::string LineOf(const std::string& holder)
{
    static const std::pair<std::string, std::string> labels[] = {
        {"screen item ", "item "},
        {"part ", "part "},
        {"property ", "property "},
        {"event ", "event "},
        {"function list ", "function list "},
        {"script module ", "module "},
        {"script ", "script "},
        {"value converter ", "converter "},
    };
    if (holder == "the screen")
        return "screen";
    for (const auto& [label, line] : labels) {
        if (holder.starts_with(label))
            return line + holder.substr(label.size()) + ' ';
    }
    return {};
}

std::size_t Depth(const std::string& line)
{
    return line.find_first_not_of(' ');
}

/// The lines, from `begin`, that stand for one object and what it holds.
std::size_t EndOf(const std::vector<std::string>& lines, std::size_t begin)
{
    std::size_t end = begin + 1;
    while (end < lines.size() && Depth(lines[end]) > Depth(lines[begin]))
        ++end;
    return end;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

using Lines = std::pair<std::size_t, std::size_t>;

/// Appends to `named` the lines of `whole`, within `within`, that stand for the innermost of `holders`, from `next` on,
/// that a description has lines of; none when it lacks one of those, but for a script that the read was to bind,
/// which its module holds. A holder that a description has twice, such as a list that two actions share, gives each.
void AppendNamed(const std::vector<std::string>& whole, const std::vector<Holder>& holders, std::size_t next,
                 Lines within, bool isOutermost, std::vector<Lines>& named)
{
    const std::string line = next < holders.size() ? LineOf(holders[next].first) : std::string();
    if (line.empty() || (holders[next].second && holders[next].first.starts_with("script"))) {
        // A property that holds nothing else, and has no value, has no line of its own without it.
        while (within.first > 0 && whole[within.first - 1].ends_with(" empty/0") &&
               whole[within.first - 1].substr(Depth(whole[within.first - 1])).starts_with("property ") &&
               EndOf(whole, within.first - 1) == within.second)
            --within.first;
        if (!isOutermost)
            named.push_back(within);
        return;
    }
    const auto matches = [&](std::size_t index) {
        const std::string own = whole[index].substr(Depth(whole[index]));
        return line == "screen" ? own == line : own.starts_with(line);
    };
    // What the holder holds itself comes before what one of its parts or properties holds.
    std::vector<std::size_t> found;
    const std::size_t first = isOutermost ? within.first : within.first + 1;
    for (std::size_t index = first; index < within.second; index = EndOf(whole, index)) {
        if (matches(index))
            found.push_back(index);
    }
    for (std::size_t index = first; index < within.second && found.empty(); ++index) {
        if (matches(index))
            found.push_back(index);
    }
    for (const std::size_t index : found)
        AppendNamed(whole, holders, next + 1, {index, EndOf(whole, index)}, false, named);
}

} // namespace

std::string CostsOnlyWhatItNames(const FailedGetter& one, const std::string& whole)
{
    // What a read needs to place a part, or to fill the resources; and a multiplicity of false, which tells of a
    // property that holds one part.
    static const std::set<std::string> endTheRead = {"Property::GetTypeSpecifier", "Property::GetMultiplicity",
                                                     "Property::GetPart", "Screen::GetResourceLibrary"};
    const auto record = std::ranges::find_if(one.records, [&](const std::string& text) {
        return testing::Matches(RecordOfNotFound(one.operation, one.answer))(text);
    });
    const bool recorded = record != one.records.end();
    if (one.answer == CF_R_FAILED && !recorded)
        return "fails the getter without a record that names it:\n" + testing::PrintToString(one.records);
    if (recorded) {
        // Where the read stood ends outside what it leaves out.
        const std::vector<Holder> holders = HoldersNamed(*record);
        const auto leftOut = std::ranges::find_if(holders, &Holder::second);
        if (leftOut != holders.begin() && leftOut != holders.end() && std::prev(leftOut)->first == leftOut->first)
            return "names " + leftOut->first + " twice: " + *record;
    }
    if (std::tie(one.result, one.content) == std::tie(CF_SUCCESS, whole) ||
        (one.answer == CF_SUCCESS && one.call == "Property::GetMultiplicity"))
        return {};
    if (!recorded)
        return "loses content without a record that names the getter:\n" + testing::PrintToString(one.records);
    if (endTheRead.contains(one.call) && Failed(one.result))
        return {};
    if (Failed(one.result))
        return "fails with " + Hex(one.result);
    // All but the lines of what the record names are as they were.
    const std::vector<std::string> wholeLines = LinesOf(whole);
    std::vector<Lines> named;
    AppendNamed(wholeLines, HoldersNamed(*record), 0, {0, wholeLines.size()}, true, named);
    if (named.empty())
        return *record + " names nothing that the host has";
    const std::vector<std::string> lines = LinesOf(one.content);
    const auto confined = [&](const Lines& range) {
        const auto [begin, end] = range;
        const std::size_t after = wholeLines.size() - end;
        return lines.size() >= begin + after &&
               std::equal(wholeLines.begin(), wholeLines.begin() + static_cast<std::ptrdiff_t>(begin), lines.begin()) &&
               std::equal(wholeLines.end() - static_cast<std::ptrdiff_t>(after), wholeLines.end(),
                          lines.end() - static_cast<std::ptrdiff_t>(after));
    };
    if (std::ranges::none_of(named, confined))
        return "loses more than " + *record + ": the host has\n" + one.content;
    return {};
}

std::set<std::string> ExpectEachGetterCostsOnlyWhatItNames(const std::vector<FailedGetter>& failed,
                                                           const std::string& whole)
{
    std::set<std::string> calls;
    for (const FailedGetter& one : failed) {
        calls.insert(one.call);
        EXPECT_EQ(CostsOnlyWhatItNames(one, whole), "")
            << one.call << (one.answer == CF_SUCCESS ? " handing out nothing" : " failing") << " at call " << one.nth;
    }
    return calls;
}

std::vector<HiddenInterface> HideEachInterfaceOnce(const std::function<CfResult()>& read,
                                                   const std::function<std::string()>& describe, const WriteBack& write)
{
    const std::vector<host::CallLog::Call> calls = CallsOf(read);
    // In the order in which they were first asked, with how often.
    std::vector<std::pair<std::string, CfUUID>> queries;
    std::map<std::pair<std::string, CfUUID>, unsigned> asked;
    for (const host::CallLog::Call& call : calls) {
        if (call.interfaceId != CfUUID{} && ++asked[{call.className, call.interfaceId}] == 1)
            queries.emplace_back(call.className, call.interfaceId);
    }
    std::vector<HiddenInterface> hidden;
    for (const auto& query : queries) {
        for (const unsigned nth : std::set{1U, asked[query]}) {
            HiddenInterface& one = hidden.emplace_back();
            one.className = query.first;
            one.interface = InterfaceName(query.second);
            one.interfaceId = query.second;
            one.nth = nth;
            SCOPED_TRACE(query.first + " hiding " + one.interface);
            const host::Fault fault(query.second, nth, query.first);
            ReadInto(one, read, describe, write);
        }
    }
    return hidden;
}

testing::Matcher<std::string> RecordOfLacking(const std::string& interface)
{
    using namespace testing;
    return AllOf(StartsWith("The host's object does not answer " + interface + " (in "), EndsWith(")"));
}

std::string RecordOfModulesLeftOut(const std::string& modules)
{
    return "The host has no script support, and the read leaves out the script modules " + modules;
}

void ExpectEachLackRecorded(const std::vector<HiddenInterface>& hidden, const std::string& whole)
{
    using namespace testing;
    // Asked for once the tag is added, and the answer goes unused.
    const std::set<std::string> losesNothing = {"LocalTag::IHmiLocalTag"};
    const std::set<std::string> created = {"SomProcessor::IGfxSomProcessor", "ScriptModule::IHmiScriptModule"};
    const std::string withoutScripts = "ScriptSupport::IHmiScriptSupport";
    for (const HiddenInterface& one : hidden) {
        const std::string query = one.className + "::" + one.interface;
        SCOPED_TRACE(query + " the " + std::to_string(one.nth) + ". time");
        EXPECT_FALSE(one.interface.empty()) << one.interfaceId.data1;
        if (losesNothing.contains(query))
            EXPECT_EQ(std::tie(one.result, one.content), std::tie(CF_SUCCESS, whole));
        else if (created.contains(query))
            EXPECT_THAT(one.records, Contains(StartsWith("Cannot create CLSID_")));
        else if (query == withoutScripts)
            EXPECT_EQ(std::tie(one.result, one.records),
                      std::tuple(CF_SUCCESS, std::vector<std::string>{RecordOfModulesLeftOut()}));
        else
            EXPECT_THAT(one.records, Contains(RecordOfLacking(one.interface)));
    }
}

} // namespace test
