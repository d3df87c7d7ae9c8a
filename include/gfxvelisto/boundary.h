#pragma once

// For code that implements or calls interface operations.
//
// Running out of memory overrides every rule that skips a failure: it travels as std::bad_alloc to
// the nearest boundary. So results are tested and dropped only through these functions, which throw
// for `CF_R_NO_MEMORY`.

#include "cordane/result.h"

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

/// Ends the function-try-block of an export or an interface operation. Every one of them that calls
/// anything has one, so that no exception can reach a caller; `make lint` checks that.
#define CATCH_RETURN              \
    catch (const std::bad_alloc&) \
    {                             \
        return CF_R_NO_MEMORY;    \
    }                             \
    catch (...)                   \
    {                             \
        return CF_R_FAILED;       \
    }

/// Ends the function-try-block of an export that has only its value to tell a failure by: the
/// value is empty.
#define CATCH_RETURN_EMPTY \
    catch (...)            \
    {                      \
        return {};         \
    }
