#pragma once

#include "cordane/cordane.h"
#include "cordane/simplehmiptr.h"

#include <map>
#include <mutex>

namespace HmiGfx {

/// The library as the component framework sees it.
class VelistoModule {
public:
    VelistoModule() noexcept { CfInitializeCriticalSection(&m_section); }
    ~VelistoModule() { CfDeleteCriticalSection(&m_section); }
    VelistoModule(const VelistoModule&) = delete;
    VelistoModule& operator=(const VelistoModule&) = delete;

    static CfResult CreateInstance(const CfUUID* pClassId, const CfUUID* pInterfaceId, const wchar_t* text,
                                   void** ppObject);
    void ReleaseClassObjects() noexcept;

private:
    /// The accessor is made anew for every caller, so nothing is ever cached here.
    std::map<CfUUID, Hmi::CSimpleHmiPtr<ICfUnknown>> m_classObjects;
    CfCriticalSection m_section{};
};

// These two are there for as long as the library is loaded.

VelistoModule& GetModule() noexcept;
/// Held through each of the accessor's writes.
std::recursive_mutex& GetWriteMutex() noexcept;

} // namespace HmiGfx
