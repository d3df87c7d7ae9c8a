/*
 * Keeps a thread's live logs as a stack linked through m_previous, so that a note reaches only the
 * newest; logs must therefore end in the reverse order of their making, on the same thread.
 */
#include "host/calllog.h"

#include <utility>

namespace host {
namespace {

thread_local CallLog* t_newestLog = nullptr;

} // namespace

CallLog::CallLog() noexcept : m_previous(std::exchange(t_newestLog, this))
{
    ++detail::t_watching;
}

CallLog::~CallLog()
{
    t_newestLog = m_previous;
    --detail::t_watching;
}

void CallLog::Note(const char* className, const char* operation, const CfUUID& interfaceId)
{
    if (t_newestLog != nullptr)
        t_newestLog->m_calls.push_back({className, operation, interfaceId});
}

} // namespace host
