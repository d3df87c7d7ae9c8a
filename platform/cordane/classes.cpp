/*
 * Maps class ids to factory functions in one table behind a mutex, which `CfCreateInstance`
 * searches to pass a request on to the matching factory.
 */
#include "cordane/cordane.h"

#include <map>
#include <mutex>
#include <new>

namespace {

std::mutex s_mutex;
std::map<CfUUID, CfClassFactory*> s_factories;

// The lock ends on return, so the factory runs without it and may itself register or create
// classes; `s_mutex` is not recursive.
CfClassFactory* FindFactory(const CfUUID& classId) noexcept
{
    const std::scoped_lock lock(s_mutex);
    const auto found = s_factories.find(classId);
    return found != s_factories.end() ? found->second : nullptr;
}

} // namespace

CfResult CfRegisterClass(const CfUUID* pClassId, CfClassFactory* factory) noexcept
try {
    if (pClassId == nullptr || factory == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    const std::scoped_lock lock(s_mutex);
    // `emplace` keeps the first factory when the id is already there.
    return s_factories.emplace(*pClassId, factory).second ? CF_SUCCESS : CF_R_ALREADY_EXISTING;
} catch (const std::bad_alloc&) {
    // The new map node may fail to allocate, and no exception may leave a `noexcept` function.
    return CF_R_NO_MEMORY;
} catch (...) {
    return CF_R_FAILED;
}

CfResult CfRevokeClass(const CfUUID* pClassId) noexcept
{
    if (pClassId == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    const std::scoped_lock lock(s_mutex);
    return s_factories.erase(*pClassId) != 0 ? CF_SUCCESS : CF_R_CLASS_NOT_AVAILABLE;
}

CfResult CfCreateInstance(const CfUUID* pClassId, void* pOuter, const CfUUID* pInterfaceId, const wchar_t* text,
                          void** ppObject) noexcept
{
    if (pClassId == nullptr || pInterfaceId == nullptr || ppObject == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    *ppObject = nullptr;
    CfClassFactory* factory = FindFactory(*pClassId);
    return factory != nullptr ? factory(pClassId, pOuter, pInterfaceId, text, ppObject) : CF_R_CLASS_NOT_AVAILABLE;
}
