/*
 * Keeps a chain of live faults for each thread and matches host calls against it. Constructing a
 * fault puts it at the head, destroying it unlinks it, and StrikeWatched walks from the newest to
 * the oldest.
 */
#include "host/fault.h"

#include "host/calllog.h"

#include <utility>

namespace host {
namespace {

thread_local Fault* t_newest = nullptr;

} // namespace

Fault::Fault(std::string_view call, CfResult result, unsigned nth, Timing timing)
    : m_result(result), m_nth(nth), m_timing(timing)
{
    // "Item::GetEvents" becomes the class Item and the operation GetEvents. Without a separator
    // the class stays empty, which matches every class.
    if (const std::size_t separator = call.find("::"); separator != std::string_view::npos) {
        m_className = call.substr(0, separator);
        call.remove_prefix(separator + 2);
    }
    m_operation = call;
    m_next = std::exchange(t_newest, this);
    ++detail::t_watching;
}

Fault::Fault(const CfUUID& interfaceId, unsigned nth, std::string_view className)
    : Fault("QueryInterface", CF_R_NO_INTERFACE, nth)
{
    m_className = className;
    m_interfaceId = interfaceId;
}

Fault::~Fault()
{
    // Faults may end in any order, so the link is searched for. The loop has no end check: a fault
    // must be destroyed on the thread that made it.
    Fault** link = &t_newest;
    while (*link != this)
        link = &(*link)->m_next;
    *link = m_next;
    --detail::t_watching;
}

std::optional<CfResult> Fault::StrikeWatched(const char* className, const char* operation, const CfUUID& interfaceId,
                                             CfResult* pAfter) noexcept
{
    CallLog::Note(className, operation, interfaceId);
    std::optional<CfResult> result;
    // The walk goes on after a strike, so that older faults count the call too; the oldest one
    // that strikes decides the result.
    for (Fault* fault = t_newest; fault != nullptr; fault = fault->m_next) {
        const bool matches = fault->m_operation == operation && fault->m_interfaceId == interfaceId &&
                             (fault->m_className.empty() || fault->m_className == className) &&
                             (fault->m_timing == Timing::Instead || pAfter != nullptr);
        // The count rises before the comparison: with nth 2 the first match passes, the second
        // strikes and the third passes again.
        if (!matches || (++fault->m_matches != fault->m_nth && fault->m_nth != EVERY))
            continue;
        if (fault->m_timing == Timing::After)
            *pAfter = fault->m_result;
        else
            result = fault->m_result;
    }
    return result;
}

} // namespace host
