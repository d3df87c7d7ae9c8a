/*
 * Turns a format and its parameters into one text and hands it to the single sink of the process.
 * A component creates an engine, receives a pointer to the shared level word, tests that word
 * itself and then calls trace_engine_write, which renders the text and calls the sink under
 * s_mutex. The level word is atomic and needs no lock, while the sink, its context and the flag
 * names change only under the mutex. When memory runs out, a record or a flag is lost, but no
 * exception reaches the caller.
 */
#include "morrintrace/morrintrace.h"

#include "os/widetext.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <span>
#include <string>
#include <vector>

struct trace_engine {
    const char* component;
    const char* module;
};

namespace {

constexpr std::size_t kFirstFlagBit = 4;
// Bits 4 to 31 make 32 - 4 = 28 flags.
constexpr std::size_t kFlagCount = 32 - kFirstFlagBit;

std::uint32_t LevelWordFromEnvironment() noexcept
{
    // Base 0 lets the prefix choose the base: "0x17" gives 23, which is level 7 plus flag bit 4.
    // Text that is not a number gives 0.
    const char* text = std::getenv("MORRINTRACE_LEVEL"); // NOLINT(concurrency-mt-unsafe): once, while loading
    return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 0)) : 0;
}

void PrintRecord(void* /*context*/, const trace_record* record) noexcept
{
    std::fprintf(stderr, "%s.%s [%" PRIu32 "] %s\n", record->component, record->module,
                 record->level & TRACE_LEVEL_MASK, record->text);
}

trace_level_word s_levelWord{LevelWordFromEnvironment()};

// Guards the three below. Recursive, because a sink may call something that traces.
std::recursive_mutex s_mutex;
trace_sink* s_sink = PrintRecord;
void* s_sinkContext = nullptr;
std::vector<std::string> s_flagNames;

/// Takes a suffix ":X" or ":x" from the front of `rest`.
void AppendNumber(std::string& text, const trace_param& param, std::string_view& rest)
{
    const std::uint32_t bits = *static_cast<const std::uint32_t*>(param.value);
    if (rest.starts_with(":X") || rest.starts_with(":x")) {
        // Eight hexadecimal digits for 32 bits, and the terminator.
        std::array<char, 9> digits{};
        std::snprintf(digits.data(), digits.size(), rest[1] == 'X' ? "%" PRIX32 : "%" PRIx32, bits);
        text += digits.data();
        // `rest` is Render's own format, so rendering goes on behind the suffix. After a text
        // parameter nothing is taken, and ":X" is printed as it stands.
        rest.remove_prefix(2);
    } else if (param.kind == TRACE_PARAM_INT32) {
        text += std::to_string(static_cast<std::int32_t>(bits));
    } else {
        text += std::to_string(bits);
    }
}

void Append(std::string& text, const trace_param& param, std::string_view& rest)
{
    if (param.value == nullptr)
        return;
    if (param.kind == TRACE_PARAM_TEXT)
        text += static_cast<const char*>(param.value);
    else if (param.kind == TRACE_PARAM_WIDE_TEXT)
        os::WideToUtf8(static_cast<const wchar_t*>(param.value), std::back_inserter(text));
    else if (param.kind == TRACE_PARAM_INT32 || param.kind == TRACE_PARAM_UINT32)
        AppendNumber(text, param, rest);
}

/// A placeholder without a parameter stays as it stands.
std::string Render(std::string_view format, std::span<const trace_param> params)
{
    std::string text;
    while (!format.empty()) {
        const bool isPlaceholder = format.size() > 1 && format[0] == '%' && format[1] >= '1' && format[1] <= '9';
        const std::size_t index = isPlaceholder ? static_cast<std::size_t>(format[1] - '1') : params.size();
        // With two parameters, %2 has index 1 and is replaced, while %3 has index 2 and is copied
        // character by character. Inserted text is not scanned again, so a "%1" inside a parameter
        // stays.
        if (index < params.size()) {
            format.remove_prefix(2);
            Append(text, params[index], format);
        } else {
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

} // namespace

void trace_set_level_word(std::uint32_t levelWord) noexcept
{
    s_levelWord = levelWord;
}

void trace_set_sink(trace_sink* sink, void* context) noexcept
{
    // Waits for a sink that is running on another thread; without this the old sink could still be
    // using its context after the return.
    const std::scoped_lock lock(s_mutex);
    s_sink = sink != nullptr ? sink : PrintRecord;
    s_sinkContext = context;
}

std::uint8_t trace_flag_bit(const char* name) noexcept
try {
    if (name == nullptr)
        return 0;
    const std::scoped_lock lock(s_mutex);
    // A new name yields the current count as its index. If that is 28, no bit is left; otherwise
    // the name is appended at that index. Names are never removed or reordered, so a bit stays
    // valid once given: the first name has bit 4, the 28th has bit 31.
    const auto index = static_cast<std::size_t>(std::ranges::find(s_flagNames, name) - s_flagNames.begin());
    if (index == kFlagCount)
        return 0;
    if (index == s_flagNames.size())
        s_flagNames.emplace_back(name);
    return static_cast<std::uint8_t>(kFirstFlagBit + index);
} catch (...) {
    return 0;
}

void trace_engine_create(const char* component, const char* module, std::uint32_t, std::uint32_t, std::uint8_t,
                         trace_engine** pEngine, const trace_level_word** pLevelWord) noexcept
{
    if (auto* engine = new (std::nothrow) trace_engine{component, module}) {
        *pEngine = engine;
        *pLevelWord = &s_levelWord;
    }
}

void trace_engine_destroy(trace_engine* engine) noexcept
{
    delete engine;
}

std::uint8_t trace_engine_register_flag(trace_engine* engine, const char* name, std::uint32_t) noexcept
{
    // The engine is only checked for null. Flags belong to the process, so two engines that
    // register the same name share one bit.
    return engine != nullptr ? trace_flag_bit(name) : 0;
}

void trace_engine_write(trace_engine* engine, std::uint32_t, std::uint32_t, std::uint32_t level, const char* format,
                        std::uint64_t, std::uint8_t count, const trace_param* params) noexcept
try {
    if (engine == nullptr || format == nullptr)
        return;
    // Rendered before the lock is taken, so threads wait for each other only around the sink call.
    const std::string text = Render(format, {params, count});
    const trace_record record{engine->component, engine->module, level, text.c_str()};
    const std::scoped_lock lock(s_mutex);
    s_sink(s_sinkContext, &record);
} catch (...) {
    // The record is lost; what it was about goes on.
}

void trace_param_init(trace_param* param, trace_param_kind kind, const void* value) noexcept
{
    *param = {kind, value};
}

void trace_param_clear(trace_param* params, std::uint8_t count) noexcept
{
    std::fill_n(params, count, trace_param{});
}
