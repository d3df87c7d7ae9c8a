#pragma once

#include "cordane/unknown.h"

#include <string>
#include <vector>

namespace host {

namespace detail {

/// How many call logs and faults the thread has made that still live, so that a call that none of them watches costs
/// a test.
inline thread_local unsigned t_watching = 0;

} // namespace detail

/// While it lives, notes the calls that the thread which made it makes on host objects: all that a `Fault` can strike.
class CallLog {
public:
    struct Call {
        std::string className;
        std::string operation;
        /// What a `QueryInterface` asked for.
        CfUUID interfaceId;

        friend auto operator<=>(const Call&, const Call&) = default;
    };

    CallLog() noexcept;
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;
    ~CallLog();

    const std::vector<Call>& Calls() const noexcept { return m_calls; }

    /// Into the thread's newest log, if it has one.
    static void Note(const char* className, const char* operation, const CfUUID& interfaceId);

private:
    std::vector<Call> m_calls;
    CallLog* const m_previous;
};

} // namespace host
