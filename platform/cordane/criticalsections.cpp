#include "cordane/cordane.h"

#include <memory>
#include <mutex>
#include <new>

namespace {

static_assert(sizeof(std::recursive_mutex) <= sizeof(CfCriticalSection));

std::recursive_mutex* MutexOf(CfCriticalSection* pSection) noexcept
{
    return std::launder(reinterpret_cast<std::recursive_mutex*>(pSection->storage));
}

} // namespace

void CfInitializeCriticalSection(CfCriticalSection* pSection) noexcept
{
    new (pSection->storage) std::recursive_mutex;
}

void CfEnterCriticalSection(CfCriticalSection* pSection) noexcept
{
    MutexOf(pSection)->lock();
}

void CfLeaveCriticalSection(CfCriticalSection* pSection) noexcept
{
    MutexOf(pSection)->unlock();
}

void CfDeleteCriticalSection(CfCriticalSection* pSection) noexcept
{
    std::destroy_at(MutexOf(pSection));
}
