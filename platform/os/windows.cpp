/*
 * Implements the os functions on the Win32 API. A path that cannot be found comes back empty, and
 * a library that cannot be loaded leaves a null handle, which the destructor and FindSymbol both
 * check.
 */
#include "os/os.h"
#include "os/widetext.h"

#include <windows.h>

namespace os {

std::wstring ModulePath() noexcept
try {
    // Its address lies inside this module, which is how the system finds the handle. The reference
    // count stays unchanged, so nothing has to be freed.
    static const wchar_t anchor = 0;
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            &anchor, &module))
        return {};

    // A result that fills the buffer has been cut.
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        // A failure returns 0, which also passes the test below and gives an empty path. A cut
        // path doubles the buffer, from 260 to 520 characters and so on.
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size())
            return path.substr(0, length);
    }
} catch (...) {
    return {};
}

/// Large pages take a privilege that a host need not have.
void ExpectFilling(void* /*buffer*/, std::size_t /*size*/) noexcept {}

Library::Library(const std::string& name)
{
    std::wstring path;
    m_handle = Utf8ToWide(name + ".dll", std::back_inserter(path)) ? LoadLibraryW(path.c_str()) : nullptr;
}

Library::~Library()
{
    if (m_handle != nullptr)
        FreeLibrary(static_cast<HMODULE>(m_handle));
}

Library::Symbol Library::FindSymbol(const char* name) const noexcept
{
    return m_handle != nullptr ? reinterpret_cast<Symbol>(GetProcAddress(static_cast<HMODULE>(m_handle), name))
                               : nullptr;
}

} // namespace os
