/*
 * Holds the module's entry points and the factory behind them. CfCreateInstanceModule forwards to
 * CreateInstance, which makes a new accessor for the one class id it knows, and CfExitModule
 * clears the class objects.
 */
#include "entry/module.h"

#include "entry/accessor.h"

namespace HmiGfx {

CfResult VelistoModule::CreateInstance(const CfUUID* pClassId, const CfUUID* pInterfaceId, const wchar_t* text,
                                       void** ppObject)
{
    if (pClassId == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    if (*pClassId != CLSID_GfxVelisto)
        return CF_R_CLASS_NOT_AVAILABLE;
    // Checked after the class id, so an unknown class with a null ppObject gives
    // CF_R_CLASS_NOT_AVAILABLE, not CF_R_FAILED.
    if (ppObject == nullptr)
        return CF_R_FAILED;

    *ppObject = nullptr;
    const auto accessor = Hmi::Make<CVelisto>(*pClassId, text);
    CfResult result = accessor->Init();
    if (Succeeded(result))
        result = accessor->QueryInterface(pInterfaceId, ppObject);
    // The local pointer still holds the accessor here, so FinalRelease runs on a live object after
    // a failed Init or QueryInterface.
    if (Failed(result))
        accessor->FinalRelease();
    return result;
}

void VelistoModule::ReleaseClassObjects() noexcept
{
    CfEnterCriticalSection(&m_section);
    m_classObjects.clear();
    CfLeaveCriticalSection(&m_section);
}

} // namespace HmiGfx

CfResult CfInitModule() noexcept
{
    return CF_SUCCESS;
}

CfResult CfExitModule() noexcept
try {
    HmiGfx::GetModule().ReleaseClassObjects();
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult CfCreateInstanceModule(const CfUUID* pClassId, void* /*pOuter*/, const CfUUID* pInterfaceId,
                                const wchar_t* text, void** ppObject) noexcept
try {
    return HmiGfx::VelistoModule::CreateInstance(pClassId, pInterfaceId, text, ppObject);
}
CATCH_RETURN
