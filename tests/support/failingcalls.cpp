#include "tests/support/failingcalls.h"

#include "hmi/hmi.h"
#include "host/host.h"
#include "tests/support/tracelog.h"

#include <map>
#include <set>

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

} // namespace

std::vector<FailedCall> FailEachCallOnce(const std::function<CfResult()>& read,
                                         const std::function<std::string()>& describe, const WriteBack& write)
{
    const std::vector<host::CallLog::Call> calls = CallsOf(read);
    std::set<std::string> seen;
    std::vector<FailedCall> failed;
    for (const host::CallLog::Call& call : calls) {
        const std::string name = call.className + "::" + call.operation;
        if (!GivesContent(call.operation) || !seen.insert(name).second)
            continue;
        FailedCall& one = failed.emplace_back();
        one.call = name;
        one.operation = call.operation;
        {
            SCOPED_TRACE(name + " doing nothing");
            const host::Fault nothing(name, CF_SUCCESS, 1);
            CfResult result = CF_SUCCESS;
            {
                TraceLog log(kUpToFailures);
                result = read();
                one.contentWithoutIt = describe();
                one.recordsWithoutIt = log.Take();
            }
            ExpectWrittenBack(result, one.recordsWithoutIt, write);
        }
        {
            const host::Fault outOfMemory(name, CF_R_NO_MEMORY, 1);
            one.resultWhenMemoryRunsOut = read();
        }
        SCOPED_TRACE(name + " failing");
        const host::Fault fault(name, CF_R_FAILED, 1);
        ReadInto(one, read, describe, write);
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
    return operation.starts_with("Create") || operation.starts_with("GetOrCreate") ||
           operation == "AddTagPropertyInfo" || operation == "AddValueParameter" || operation == "AddCallParameter";
}

std::set<std::string> ExpectEachCostsOnlyWhatItGives(const std::vector<FailedCall>& failed,
                                                     const std::function<bool(const std::string&)>& endsTheRead,
                                                     bool namesNothingCreated)
{
    std::set<std::string> calls;
    for (const FailedCall& one : failed) {
        SCOPED_TRACE(one.call);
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
            EXPECT_EQ(std::make_tuple(one.result, one.records.size()), std::make_tuple(CF_SUCCESS, 0U));
        else
            EXPECT_THAT(one.records, Contains(RecordOfLacking(one.interface)));
    }
}

} // namespace test
