/*
 * Writes the library's trace records through one engine, which an Engine object creates and
 * destroys. A record passes either IsEnabled, which compares level numbers, or CallCheckLevel,
 * which tests the flag bit of a unit; both read the same level word. Both paths end in
 * detail::Write, which may add the current Where and then calls the engine. Function names are
 * parsed out of the source location when a record is built, so a call that writes nothing does not
 * pay for them.
 */
#include "support/trace.h"

#include "support/errorformatter.h"
#include "support/where.h"

#include <algorithm>

namespace Trace {
namespace {

// Counted from the last enumerator: a unit added behind it must take its place here, or its index
// runs past s_flagBits.
constexpr std::size_t kUnitCount = static_cast<std::size_t>(Unit::ResourceLibraryCatalog) + 1;
constexpr std::size_t kMaxParameters = 9;

// Set while the library loads and unloads, and only read in between.
constinit const trace_level_word s_silence{0};
constinit const trace_level_word* s_levelWord = &s_silence;
constinit trace_engine* s_engine = nullptr;
// While these are zero, CallCheckLevel computes 3, which is below 16, so no call check is written.
constinit std::array<std::uint8_t, kUnitCount> s_flagBits{};

std::uint32_t LevelWord() noexcept
{
    return s_levelWord->load(std::memory_order_relaxed);
}

/// The level of the unit's call checks, which is its flag's bit plus 3; 0 while they are not written.
std::uint32_t CallCheckLevel(Unit unit) noexcept
{
    // Bit 5 gives 0x20 | 0x3 = 0x23. Bits 2 and 3 are masked out, so a flag there leaves just the
    // 3, and the test against 16 passes only when a flag bit from 4 up is set in the level word
    // too. The modulo keeps the shift below the width of the word.
    const std::uint32_t level = ((1U << (s_flagBits[static_cast<std::size_t>(unit)] % 32U)) & ~0xCU) | 0x3U;
    return (level & LevelWord()) >= 16 ? level : 0;
}

void WriteUnsatisfied(Unit unit, const Operation& operation, const char* condition, const wchar_t* answer) noexcept
{
    // Goes to detail::Write directly, since CallCheckLevel has already decided; IsEnabled would
    // compare the level as a number.
    if (const std::uint32_t level = CallCheckLevel(unit))
        detail::Write(level, "Precondition unsatisfied. Function: %1, Condition: %2. Will return %3",
                      {operation, condition, answer});
}

/// Takes the qualified name out of a compiler's signature, leaving the return type, template
/// arguments and everything from the parameters on.
class NameParser {
public:
    // Each space, * or & outside template brackets restarts the name, which drops the return type.
    // "int ns::Foo<A>::Bar(int)" gives "ns::Foo::Bar". Letters past the array's size are dropped.
    explicit NameParser(std::string_view signature) noexcept
    {
        unsigned depth = 0;
        while (!signature.empty()) {
            // Must come before the letters are looked at: the parenthesis of "(anonymous
            // namespace)" would otherwise end the name early.
            if (Skip(signature, "{anonymous}::") || Skip(signature, "(anonymous namespace)::"))
                continue;
            const char letter = signature.front();
            signature.remove_prefix(1);
            if (letter == '<' || letter == '>')
                depth += letter == '<' ? 1U : -1U;
            else if (depth == 0 && letter == '(')
                break;
            else if (depth == 0 && (letter == ' ' || letter == '*' || letter == '&'))
                m_size = 0;
            else if (depth == 0 && m_size < m_name.size())
                m_name[m_size++] = letter;
        }
    }

    std::string_view Qualified() const noexcept { return {m_name.data(), m_size}; }
    // Without a colon, rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    std::string_view Unqualified() const noexcept { return Qualified().substr(Qualified().rfind(':') + 1); }

private:
    static bool Skip(std::string_view& text, std::string_view prefix) noexcept
    {
        const bool found = text.starts_with(prefix);
        text.remove_prefix(found ? prefix.size() : 0);
        return found;
    }

    Operation::Name m_name{};
    std::size_t m_size = 0;
};

Operation::Name Join(std::initializer_list<std::string_view> pieces) noexcept
{
    Operation::Name name{};
    std::size_t size = 0;
    // The copy stops one short of the array's end, and the array starts zeroed, so the name is
    // always terminated, cut to 159 characters if need be.
    for (const std::string_view piece : pieces)
        size += piece.copy(name.data() + size, name.size() - 1 - size);
    return name;
}

} // namespace

Engine::Engine() noexcept
{
    trace_engine_create("Tarv", "Velisto", 0, 0, 1, &s_engine, &s_levelWord);
    // The engine must exist by now, as each registration goes to it. Each unit keeps the bit that
    // its own registration returns.
    for (std::uint8_t& bit : s_flagBits)
        bit = trace_engine_register_flag(s_engine, "CALLCHECKS", 0);
    for (const char* name : {"NFR", "PERFORMANCE", "CALLCHECKS", "PROFILING", "CALLCHECKS"})
        trace_engine_register_flag(s_engine, name, 0);
}

Engine::~Engine()
{
    // Comes before the engine goes, so that a later level test reads the local zero and not the
    // word that the engine supplied.
    s_levelWord = &s_silence;
    trace_engine_destroy(std::exchange(s_engine, nullptr));
}

Operation::Name Operation::GetName() const noexcept
{
    if (!m_name.empty())
        return Join({m_name});
    const NameParser function(m_where.function_name());
    // The class name replaces all qualifiers: "Panel" with the function "ns::Base::Draw" gives
    // "Panel::Draw".
    return m_className.empty() ? Join({function.Qualified()}) : Join({m_className, "::", function.Unqualified()});
}

bool IsEnabled(std::uint32_t level) noexcept
{
    // A higher number is a more talkative level: a masked value of 3 lets kFailure and kHandled
    // through, but not kSuccess.
    return (LevelWord() & TRACE_LEVEL_MASK) >= level;
}

void detail::Write(std::uint32_t level, const char* format, std::initializer_list<Parameter> parameters) noexcept
{
    std::array<trace_param, kMaxParameters> records{};
    std::size_t count = std::min(parameters.size(), records.size());
    // Copies the records but not what they point to; the caller's parameters own that and live
    // until this call returns.
    std::transform(parameters.begin(), parameters.begin() + count, records.begin(),
                   [](const Parameter& parameter) { return parameter.GetRecord(); });

    // A failure in a conversion of host objects, or what it goes on without, names the holder of the fault, behind
    // the record's own text.
    std::array<char, 512> where{};
    std::array<char, 512> extended{};
    const std::string_view own(format);
    constexpr std::string_view kTail = " (in %N)";
    // The tail needs a free parameter slot and room for a terminator; without either, the record
    // goes out without it.
    if ((level == kFailure || level == kHandled) && count < records.size() &&
        own.size() + kTail.size() < extended.size() && !Where::Here(where).empty()) {
        std::ranges::copy(kTail, std::ranges::copy(own, extended.begin()).out);
        // Overwrites the N of the tail with the next parameter's digit: with two parameters, count
        // is 2 and the tail reads "(in %3)". Nine slots at most keep it to one digit.
        extended[own.size() + kTail.size() - 2] = static_cast<char>('1' + count);
        trace_param_init(&records[count++], TRACE_PARAM_TEXT, where.data());
        format = extended.data();
    }
    trace_engine_write(s_engine, 0, 0, level, format, 0, static_cast<std::uint8_t>(count), records.data());
}

CfResult Precondition(const Operation& operation, const char* condition, CfResult result) noexcept
{
    Write(kFailure, "%1: Precondition (%2) not complied. Returning 0x%3:X (%4)", operation, condition, result,
          CfErrorInfoGetText(result));
    return result;
}

CfResult Failure(const Operation& operation, CfResult result) noexcept
{
    Write(kFailure, "%1: Failed. Returning: 0x%2:X (%3)", operation, result, "retVal");
    return result;
}

CfResult Failure(const Operation& operation, const char* message, CfResult result) noexcept
{
    Write(kFailure, "%1: %2 errCode: 0x%3:X (%4)", operation, message, result, "retVal");
    return result;
}

void UnexpectedData(const Operation& operation, std::uint32_t catalogId) noexcept
{
    Write(kHandled, "%1: Received unexpected data for catalog %2", operation, catalogId);
}

CfResult Unsatisfied(Unit unit, const Operation& operation, const char* condition, CfResult result) noexcept
{
    WriteUnsatisfied(unit, operation, condition, CfErrorInfoGetText(result));
    return result;
}

std::nullptr_t Unsatisfied(Unit unit, const Operation& operation, const char* condition, std::nullptr_t) noexcept
{
    // The answer is wide text because the overload for results passes the error text through the
    // same parameter.
    WriteUnsatisfied(unit, operation, condition, L"nullptr");
    return nullptr;
}

void Unsatisfied(Unit unit, const Operation& operation, const char* condition) noexcept
{
    if (const std::uint32_t level = CallCheckLevel(unit))
        detail::Write(level, "Precondition unsatisfied. Function: %1, Condition: %2. Will return.",
                      {operation, condition});
}

CfResult CheckCall(Unit unit, const Operation& operation, const char* call, CfResult result)
{
    // A success skips the level test, and the formatter is built only for a record that will be
    // written.
    if (const std::uint32_t level = Failed(result) ? CallCheckLevel(unit) : 0) {
        const CCfErrorFormatter formatter(result, operation.GetFile(), operation.GetName().data());
        detail::Write(level, "Call %1 returned Error. %2", {call, formatter.GetText()});
    }
    return result;
}

} // namespace Trace
