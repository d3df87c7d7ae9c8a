#pragma once

// For code that implements or calls interface operations.
//
// Running out of memory overrides every rule that skips a failure: it travels as std::bad_alloc to
// the nearest boundary. So results are tested and dropped only through these functions, which throw
// for `CF_R_NO_MEMORY`.

#include "cordane/result.h"

#include <concepts>
#include <new>

inline bool Failed(CfResult result)
{
    if (result == CF_R_NO_MEMORY) [[unlikely]]
        throw std::bad_alloc();
    return CfFailed(result);
}

inline bool Succeeded(CfResult result)
{
    return !Failed(result);
}

/// Drops a result on purpose.
inline void Ignore(CfResult result)
{
    static_cast<void>(Failed(result));
}

/// Passes on what a `Cf...` allocation returned, unless that is null.
template <class T>
T* Allocated(T* memory)
{
    if (memory == nullptr) [[unlikely]]
        throw std::bad_alloc();
    return memory;
}

/// Returns the result of a call when it is a failure.
#define RETURN_IF_FAILED(...)                                          \
    do {                                                               \
        if (const CfResult failure_ = (__VA_ARGS__); Failed(failure_)) \
            return failure_;                                           \
    } while (false)

/// What CATCH_RETURN returns. It converts to the type of `CfResult` alone, so that the macro compiles
/// in no function that returns `bool`, a pointer or any other type a failure could turn into. That type
/// is `std::uint32_t`, which this cannot tell from `CfResult`; `make check-boundaries` refuses the macro
/// in a function whose return type is not written `CfResult`.
struct CaughtResult {
    CfResult result;

    template <class Result>
    requires std::same_as<Result, CfResult>
    constexpr operator Result() const noexcept { return result; }
};

/// Ends the function-try-block of an export or an interface operation. Every one of them that calls
/// anything has one, so that no exception can reach a caller; `make check-boundaries` checks that.
#define CATCH_RETURN                         \
    catch (const std::bad_alloc&)            \
    {                                        \
        return CaughtResult{CF_R_NO_MEMORY}; \
    }                                        \
    catch (...)                              \
    {                                        \
        return CaughtResult{CF_R_FAILED};    \
    }

/// Ends the function-try-block of an export that has only its value to tell a failure by: the
/// value is empty.
#define CATCH_RETURN_EMPTY \
    catch (...)            \
    {                      \
        return {};         \
    }
