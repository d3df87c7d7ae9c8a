#include "os/os.h"
#include "os/widetext.h"

#include <dlfcn.h>

#include <filesystem>

namespace os {

std::wstring ModulePath() noexcept
try {
    static const char anchor = 0;
    Dl_info module{};
    if (dladdr(&anchor, &module) == 0 || module.dli_fname == nullptr)
        return {};

    std::error_code error;
    const std::filesystem::path path = std::filesystem::canonical(module.dli_fname, error);
    std::wstring wide;
    if (error || !Utf8ToWide(path.native(), std::back_inserter(wide)))
        return {};
    return wide;
} catch (const std::bad_alloc&) {
    return {};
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
