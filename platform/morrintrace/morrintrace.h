#pragma once

// The trace engine. Any thread may call.
//
// One level word rules the whole process: its bits 0 to 2 are the highest level that is written,
// and each bit from 4 up is a named flag. It is 0, and the engine silent, until the host sets it or
// unless the environment variable MORRINTRACE_LEVEL gives it ("2", "0x17").

#include "os/api.h"

#include <atomic>
#include <cstdint>

#define MORRINTRACE_API extern "C" OS_API(Morrintrace)

inline constexpr std::uint32_t TRACE_LEVEL_MASK = 0x7;

// For the host

struct trace_record {
    const char* component;
    const char* module;
    std::uint32_t level;
    const char* text; ///< UTF-8, with the placeholders filled in
};

/// Called on the writing thread, for one record at a time. The record lasts only for the call.
using trace_sink = void(void* context, const trace_record* record) noexcept;

MORRINTRACE_API void trace_set_level_word(std::uint32_t levelWord) noexcept;
/// Without a sink, records go to standard error. The old sink is not called once this returns.
MORRINTRACE_API void trace_set_sink(trace_sink* sink, void* context) noexcept;
/// The flag's bit number in the level word; the same name always gives the same bit. 0 when no bit is left.
MORRINTRACE_API std::uint8_t trace_flag_bit(const char* name) noexcept;

// For a component

struct trace_engine;

using trace_level_word = std::atomic<std::uint32_t>;

enum trace_param_kind : std::uint32_t {
    TRACE_PARAM_NONE = 0,
    TRACE_PARAM_TEXT = 2,
    TRACE_PARAM_WIDE_TEXT = 3,
    TRACE_PARAM_INT32 = 4,
    TRACE_PARAM_UINT32 = 5,
};

/// Points to its value, which must outlive the write.
struct trace_param {
    trace_param_kind kind;
    const void* value;
};

/// The two names must outlive the engine. When memory runs out, both outputs stay as they were.
/// The unnamed arguments of these functions are reserved.
MORRINTRACE_API void trace_engine_create(const char* component, const char* module, std::uint32_t, std::uint32_t,
                                         std::uint8_t, trace_engine** pEngine,
                                         const trace_level_word** pLevelWord) noexcept;
MORRINTRACE_API void trace_engine_destroy(trace_engine* engine) noexcept;
MORRINTRACE_API std::uint8_t trace_engine_register_flag(trace_engine* engine, const char* name, std::uint32_t) noexcept;
/// In `format`, %1 to %9 stand for the parameters; :X or :x after a number's placeholder makes it
/// hexadecimal. The caller has held the level against the level word.
MORRINTRACE_API void trace_engine_write(trace_engine* engine, std::uint32_t, std::uint32_t, std::uint32_t level,
                                        const char* format, std::uint64_t, std::uint8_t count,
                                        const trace_param* params) noexcept;
MORRINTRACE_API void trace_param_init(trace_param* param, trace_param_kind kind, const void* value) noexcept;
MORRINTRACE_API void trace_param_clear(trace_param* params, std::uint8_t count) noexcept;
