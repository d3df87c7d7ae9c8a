#pragma once

// Code of a header that only Windows builds. The check reaches it through an include path from
// throughheader.cpp, which names no Windows macro itself.

#include <string>
#include <vector>

#ifdef _WIN32
inline void AddsOnWindows(std::vector<std::string>& names) noexcept
{
    names.emplace_back("windows"); // planted: a noexcept inline function of a header that only Windows builds
}
#endif
