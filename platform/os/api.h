#pragma once

/// Marks a declaration as part of the interface of the shared library `library`.
///
/// The build defines `<library>_EXPORTS` as 1 while it compiles that library; on Windows this
/// picks between exporting and importing.
#if defined(_WIN32)
#define OS_API(library) OS_API_EXPAND(library##_EXPORTS)
#define OS_API_EXPAND(flag) OS_API_PASTE(flag)
#define OS_API_PASTE(flag) OS_API_CHOOSE(OS_API_WHEN_##flag, __declspec(dllimport), )
#define OS_API_WHEN_1 , __declspec(dllexport)
#define OS_API_CHOOSE(...) OS_API_SECOND(__VA_ARGS__)
#define OS_API_SECOND(first, second, ...) second
#else
#define OS_API(library) __attribute__((visibility("default")))
#endif
