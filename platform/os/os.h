#pragma once

#include <locale>
#include <string>

/// What we need of the operating system. Linked statically, so "this module" is the caller's.
namespace os {

/// The absolute path of this module's file, of any length, as it was loaded: symbolic links in it stay
/// as they are. Empty when the system cannot tell. Call it while the module loads: the loader may know
/// only a path relative to the working directory.
std::wstring ModulePath() noexcept;

/// The user's character classification, or the classic one when the user's is not installed.
std::locale UserLocale() noexcept;

/// A hint that a buffer fresh from the allocator is about to be written from end to end.
void ExpectFilling(void* buffer, std::size_t size) noexcept;

/// A shared library loaded at run time, for hosts that do not link against it.
class Library {
public:
    /// `name` is the library's path without the system's prefix and suffix: "bin/GfxVelisto".
    explicit Library(const std::string& name);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// The exported function of that name; null when it, or the library, is not there.
    template <class Function>
    Function* Find(const char* name) const noexcept
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    using Symbol = void (*)();

    Symbol FindSymbol(const char* name) const noexcept;

    void* m_handle;
};

} // namespace os
