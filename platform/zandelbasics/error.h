#pragma once

#include <cstdint>

/// The answer of every call into the RDF framework; 0 is success. Running out of memory is not
/// among the answers: it throws std::bad_alloc.
using RdfFwError = std::uint32_t;

inline constexpr RdfFwError RDF_OK = 0;
inline constexpr RdfFwError RDF_INVALID_ARGUMENT = 1;
inline constexpr RdfFwError RDF_INVALID_GLOBAL_VERSION = 2;
inline constexpr RdfFwError RDF_INVALID_CATALOG_VERSION = 3;
inline constexpr RdfFwError RDF_CANNOT_WRITE = 8;
inline constexpr RdfFwError RDF_CANNOT_SEEK = 10;
inline constexpr RdfFwError RDF_NOT_OPEN = 11;
inline constexpr RdfFwError RDF_OUT_OF_RANGE = 14;
inline constexpr RdfFwError RDF_WRONG_TYPE = 17;
inline constexpr RdfFwError RDF_END_OF_STREAM = 18;
inline constexpr RdfFwError RDF_NO_SUCH_CATALOG = 19;
inline constexpr RdfFwError RDF_MALFORMED = 21;
inline constexpr RdfFwError RDF_ALREADY_INITIALIZED = 23;
inline constexpr RdfFwError RDF_VALUE_NOT_ALLOWED = 25;
inline constexpr RdfFwError RDF_NOT_AN_RDF_FILE = 49;

/// Returns the answer of `call` unless it is success.
#define RDF_RETURN_IF_ERROR(call)                                            \
    do {                                                                     \
        if (const RdfFwError error_ = (call); error_ != RDF_OK) [[unlikely]] \
            return error_;                                                   \
    } while (false)
