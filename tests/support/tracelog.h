#pragma once

#include "cordane/result.h"
#include "morrintrace/morrintrace.h"

#include <string>
#include <vector>

namespace test {

/// "0x8000000A", as a record gives a result.
std::string Hex(CfResult result);

/// Collects the trace records that are written while it lives.
class TraceLog {
public:
    /// Every level, and the call checks.
    TraceLog();
    explicit TraceLog(std::uint32_t levelWord);
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    /// The texts of the records since the last call.
    std::vector<std::string> Take();

private:
    std::vector<std::string> m_texts;
};

// The texts of the common records.

std::string PreconditionRecord(const std::string& operation, const std::string& condition, CfResult result);
std::string UnsatisfiedRecord(const std::string& operation, const std::string& condition, CfResult result);
std::string FailureRecord(const std::string& operation, CfResult result);

} // namespace test
