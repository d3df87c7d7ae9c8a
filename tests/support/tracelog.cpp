#include "tests/support/tracelog.h"

#include "gfxvelisto/stringholders.h"

#include <sstream>
#include <utility>

namespace test {

std::string Hex(CfResult result)
{
    return (std::ostringstream() << "0x" << std::hex << std::uppercase << result).str();
}

namespace {

std::string Name(CfResult result)
{
    return CCfString(CfErrorInfoGetText(result)).GetUtf8String();
}

} // namespace

TraceLog::TraceLog() : TraceLog(TRACE_LEVEL_MASK | 1U << trace_flag_bit("CALLCHECKS")) {}

TraceLog::TraceLog(std::uint32_t levelWord)
{
    const auto collect = [](void* log, const trace_record* record) noexcept {
        static_cast<TraceLog*>(log)->m_texts.emplace_back(record->text);
    };
    trace_set_sink(collect, this);
    trace_set_level_word(levelWord);
}

TraceLog::~TraceLog()
{
    trace_set_level_word(0);
    trace_set_sink(nullptr, nullptr);
}

std::vector<std::string> TraceLog::Take()
{
    return std::exchange(m_texts, {});
}

std::string PreconditionRecord(const std::string& operation, const std::string& condition, CfResult result)
{
    return operation + ": Precondition (" + condition + ") not complied. Returning " + Hex(result) + " (" +
           Name(result) + ")";
}

std::string UnsatisfiedRecord(const std::string& operation, const std::string& condition, CfResult result)
{
    return "Precondition unsatisfied. Function: " + operation + ", Condition: " + condition + ". Will return " +
           Name(result);
}

std::string FailureRecord(const std::string& operation, CfResult result)
{
    return operation + ": Failed. Returning: " + Hex(result) + " (retVal)";
}

} // namespace test
