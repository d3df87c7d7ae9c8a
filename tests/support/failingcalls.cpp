#include "tests/support/failingcalls.h"

#include "host/host.h"
#include "tests/support/tracelog.h"

#include <set>

namespace test {
namespace {

constexpr std::uint32_t kUpToFailures = 2;

bool GivesContent(std::string_view operation)
{
    return operation.starts_with("Set") || operation.starts_with("Add") || operation.starts_with("Create") ||
           operation.starts_with("GetOrCreate");
}

} // namespace

std::vector<FailedCall> FailEachCallOnce(const std::function<CfResult()>& read,
                                         const std::function<std::string()>& describe)
{
    std::vector<host::CallLog::Call> calls;
    {
        const host::CallLog log;
        read();
        calls = log.Calls();
    }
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
            const host::Fault nothing(name, CF_SUCCESS, 1);
            read();
            one.contentWithoutIt = describe();
        }
        {
            const host::Fault outOfMemory(name, CF_R_NO_MEMORY, 1);
            one.resultWhenMemoryRunsOut = read();
        }
        const host::Fault fault(name, CF_R_FAILED, 1);
        TraceLog log(kUpToFailures);
        one.result = read();
        one.records = log.Take();
        one.content = describe();
    }
    return failed;
}

testing::Matcher<std::string> RecordOfFailed(const std::string& operation)
{
    using namespace testing;
    return AllOf(StartsWith("The host's I"), HasSubstr("::" + operation + " failed: 0x80000000 (CF_R_FAILED) (in "),
                 EndsWith(")"));
}

} // namespace test
