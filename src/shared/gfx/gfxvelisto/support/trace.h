#pragma once

// The library's trace records. Nothing of a record is built unless the
// level word lets it through.

#include "gfxvelisto/boundary.h"
#include "gfxvelisto/stringholders.h"
#include "morrintrace/morrintrace.h"

#include <array>
#include <source_location>
#include <string_view>

namespace Trace {

inline constexpr std::uint32_t kStartUp = 1;
inline constexpr std::uint32_t kFailure = 2;
inline constexpr std::uint32_t kHandled = 3; ///< a situation that the library goes on from
inline constexpr std::uint32_t kSuccess = 4;

/// The source units whose call-check records hang on a flag of their own instead of a level.
enum class Unit : std::uint8_t {
    FaceplateProperties,
    HmiScreenToRdf,
    FaceplateFile,
    ScreenItemPart,
    RdfScreenToHmi,
    Accessor,
    ScreenItem,
    ResourceLibraryCatalog,
};

/// Records are written while this lives.
class Engine {
public:
    Engine() noexcept;
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
};

/// The operation that a record is about; as a parameter, its qualified name.
class Operation {
public:
    /// The function at `where`; as a member of `className`, unless that is empty.
    constexpr explicit Operation(std::string_view className,
                                 std::source_location where = std::source_location::current()) noexcept
        : m_className(className), m_where(where)
    {
    }

    /// For the rare record that names something other than the function that writes it.
    static constexpr Operation Named(std::string_view qualifiedName,
                                     std::source_location where = std::source_location::current()) noexcept
    {
        Operation operation({}, where);
        operation.m_name = qualifiedName;
        return operation;
    }

    using Name = std::array<char, 160>;

    Name GetName() const noexcept;
    const char* GetFile() const noexcept { return m_where.file_name(); }

private:
    std::string_view m_className;
    std::string_view m_name;
    std::source_location m_where;
};

namespace detail {

/// Owns what the engine's parameter record points to, where the caller's value will not do.
class Parameter {
public:
    Parameter(const char* text) noexcept { trace_param_init(&m_record, TRACE_PARAM_TEXT, text); }
    Parameter(const wchar_t* text) noexcept { trace_param_init(&m_record, TRACE_PARAM_WIDE_TEXT, text); }
    Parameter(const CCfString& text) noexcept : Parameter(text.CStr()) {}
    Parameter(std::int32_t number) noexcept : Parameter(TRACE_PARAM_INT32, static_cast<std::uint32_t>(number)) {}
    Parameter(std::uint32_t number) noexcept : Parameter(TRACE_PARAM_UINT32, number) {}
    Parameter(const Operation& operation) noexcept : m_name(operation.GetName())
    {
        trace_param_init(&m_record, TRACE_PARAM_TEXT, m_name.data());
    }
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;
    ~Parameter() { trace_param_clear(&m_record, 1); }

    const trace_param& GetRecord() const noexcept { return m_record; }

private:
    Parameter(trace_param_kind kind, std::uint32_t number) noexcept : m_number(number)
    {
        trace_param_init(&m_record, kind, &m_number);
    }

    trace_param m_record{};
    std::uint32_t m_number = 0;
    Operation::Name m_name{};
};

void Write(std::uint32_t level, const char* format, std::initializer_list<Parameter> parameters) noexcept;

} // namespace detail

bool IsEnabled(std::uint32_t level) noexcept;

/// %1 to %9 in `format` stand for the parameters: texts, 32-bit numbers, and operations. A record of the level
/// `kFailure` or `kHandled` that is written inside a `Where` names it at its end, in a parameter of its own.
template <class... Parameters>
[[gnu::cold]] void Write(std::uint32_t level, const char* format, const Parameters&... parameters) noexcept
{
    if (IsEnabled(level))
        detail::Write(level, format, {detail::Parameter(parameters)...});
}

// The families of records that many operations share. Those that are given a result return it.

[[gnu::cold]] CfResult Precondition(const Operation& operation, const char* condition, CfResult result) noexcept;
/// "Failed. Returning"
[[gnu::cold]] CfResult Failure(const Operation& operation, CfResult result) noexcept;
/// "errCode"
[[gnu::cold]] CfResult Failure(const Operation& operation, const char* message, CfResult result) noexcept;
void UnexpectedData(const Operation& operation, std::uint32_t catalogId) noexcept;

/// Writes `Failure` when `result` is one.
inline CfResult Report(const Operation& operation, CfResult result)
{
    return Failed(result) ? Failure(operation, result) : result;
}

/// The same with a record of its own, whose one parameter is the operation.
inline CfResult Report(const Operation& operation, const char* format, CfResult result)
{
    if (Failed(result))
        Write(kFailure, format, operation);
    return result;
}

// Call checks

[[gnu::cold]] CfResult Unsatisfied(Unit unit, const Operation& operation, const char* condition,
                                   CfResult result) noexcept;
/// For an operation that answers a pointer.
[[gnu::cold]] std::nullptr_t Unsatisfied(Unit unit, const Operation& operation, const char* condition,
                                         std::nullptr_t) noexcept;
/// For an operation without a result.
[[gnu::cold]] void Unsatisfied(Unit unit, const Operation& operation, const char* condition) noexcept;
/// Writes "Call ... returned Error" when `result`, which `call` gave, is a failure.
CfResult CheckCall(Unit unit, const Operation& operation, const char* call, CfResult result);

} // namespace Trace

/// A class template or a base that writes records under the name of its user hides this with a member.
constexpr std::string_view TraceClassName() noexcept
{
    return {};
}

/// The function in which it stands, also from inside a lambda.
#define THIS_OPERATION (Trace::Operation(TraceClassName()))

/// Unless `condition` holds, traces its text and returns `result`.
#define REQUIRE(condition, result)                                          \
    do {                                                                    \
        if (!(condition))                                                   \
            return Trace::Precondition(THIS_OPERATION, #condition, result); \
    } while (false)

/// The same in a function that several operations share.
#define REQUIRE_FOR(operation, condition, result)                      \
    do {                                                               \
        if (!(condition))                                              \
            return Trace::Precondition(operation, #condition, result); \
    } while (false)

/// The same as a call check, under the flag of the `kTraceUnit` in scope. Without a result, it just returns.
#define CALLCHECK_REQUIRE(condition, ...)                                                                 \
    do {                                                                                                  \
        if (!(condition))                                                                                 \
            return Trace::Unsatisfied(kTraceUnit, THIS_OPERATION, #condition __VA_OPT__(, ) __VA_ARGS__); \
    } while (false)

/// When a call fails, traces its text as a call check and returns its result.
#define CALLCHECK(...) RETURN_IF_FAILED(Trace::CheckCall(kTraceUnit, THIS_OPERATION, #__VA_ARGS__, (__VA_ARGS__)))
