#include "os/os.h"
#include "os/widetext.h"

#include <dlfcn.h>
#include <sys/mman.h>

#include <filesystem>
#include <memory>

namespace os {

std::wstring ModulePath() noexcept
try {
    static const char anchor = 0;
    Dl_info module{};
    if (dladdr(&anchor, &module) == 0 || module.dli_fname == nullptr)
        return {};

    // Not canonical: what stands beside the library is what stands beside the folder it was loaded from.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(module.dli_fname, error);
    std::wstring wide;
    if (error || !Utf8ToWide(path.native(), std::back_inserter(wide)))
        return {};
    return wide;
} catch (...) {
    return {};
}

void ExpectFilling(void* buffer, std::size_t size) noexcept
{
    // The allocator maps a buffer this large anew each time. In small pages, faulting it in takes
    // longer than writing it.
    constexpr std::size_t kAlwaysMapped = std::size_t{32} << 20U;
    constexpr std::size_t kHugePage = std::size_t{2} << 20U;
    if (size >= kAlwaysMapped && std::align(kHugePage, kHugePage, buffer, size) != nullptr)
        madvise(buffer, size - size % kHugePage, MADV_HUGEPAGE);
}

Library::Library(const std::string& name)
{
    std::filesystem::path path(name);
    path.replace_filename("lib" + path.filename().native() + ".so");
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

Library::~Library()
{
    if (m_handle != nullptr)
        dlclose(m_handle);
}

Library::Symbol Library::FindSymbol(const char* name) const noexcept
{
    return m_handle != nullptr ? reinterpret_cast<Symbol>(dlsym(m_handle, name)) : nullptr;
}

} // namespace os
