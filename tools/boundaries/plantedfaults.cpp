// Faults that tools/check-boundaries must find, one of each kind that it claims, beside sound code that it
// must pass. Each line of tools/boundaries/ that the check must flag ends in "planted"; it fails when it
// flags any other line or misses one of these. Only the check compiles the sources here: for Linux, and
// for Windows x64 as well where they name _WIN32, as this one does, or include a header that does.

#include "gfxvelisto/boundary.h"
#include "os/api.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

int MayThrow();
int WontThrow() noexcept;

namespace {

struct IOperations {
    virtual CfResult Run() noexcept = 0;
    virtual CfResult RunCaught() noexcept = 0;
    virtual CfResult CatchOneType() noexcept = 0;
    virtual CfResult CatchAllAllocates() noexcept = 0;
    virtual CfResult CatchAllRethrows() noexcept = 0;
    virtual CfResult Idle() noexcept = 0;
    virtual CfResult CallsNoexcept() noexcept = 0;

protected:
    ~IOperations() = default;
};

class COperations final : public IOperations {
public:
    CfResult Run() noexcept override; // defined below
    CfResult RunCaught() noexcept override;
    CfResult CatchOneType() noexcept override;
    CfResult CatchAllAllocates() noexcept override;
    CfResult CatchAllRethrows() noexcept override;
    CfResult Idle() noexcept override { return CF_SUCCESS; }
    CfResult CallsNoexcept() noexcept override;

private:
    void Add(int value) noexcept;

    std::vector<int> m_values;
};

CfResult COperations::Run() noexcept // planted: an operation that calls something without CATCH_RETURN
{
    return WontThrow() == 0 ? CF_SUCCESS : CF_R_FAILED;
}

CfResult COperations::RunCaught() noexcept
try {
    m_values.push_back(MayThrow());
    return CF_SUCCESS;
}
CATCH_RETURN

CfResult COperations::CatchOneType() noexcept // planted: the function-try-block lacks a catch-all
try {
    m_values.push_back(MayThrow()); // planted: MayThrow may throw something other than std::bad_alloc
    return CF_SUCCESS;
} catch (const std::bad_alloc&) {
    return CF_R_NO_MEMORY;
}

CfResult COperations::CatchAllAllocates() noexcept
try {
    m_values.push_back(MayThrow());
    return CF_SUCCESS;
} catch (...) {
    m_values.push_back(0); // planted: a handler that allocates
    return CF_R_FAILED;
}

CfResult COperations::CatchAllRethrows() noexcept
try {
    m_values.push_back(MayThrow());
    return CF_SUCCESS;
} catch (...) {
    throw; // planted: a handler that rethrows
}

// An exception that leaves a noexcept callable ends the process, whatever try surrounds the call.
CfResult COperations::CallsNoexcept() noexcept
try {
    const auto add = [this](int value) noexcept {
        m_values.push_back(value); // planted: a noexcept lambda that allocates
    };
    add(1);
    std::ranges::sort(m_values, [](int left, int right) noexcept {
        return std::to_string(left * 0.5) < std::to_string(right * 0.5); // planted: a noexcept comparator
    });
    struct CAdder {
        std::vector<int>& values;
        void operator()(int value) const noexcept
        {
            values.push_back(value); // planted: a functor's noexcept call operator
        }
        static bool Named(int value) noexcept
        {
            return !std::to_string(value * 0.5).empty(); // planted: a noexcept static function as a callback
        }
    };
    std::ranges::for_each(m_values, CAdder{m_values});
    static_cast<void>(std::ranges::count_if(m_values, &CAdder::Named));
    std::ranges::for_each(m_values, [this](int value) { Add(value); });
    std::vector<int> copies;
    std::ranges::for_each(m_values, [&copies](auto value) noexcept {
        copies.push_back(value); // planted: a generic noexcept lambda, once it is instantiated
    });
    return CF_SUCCESS;
}
CATCH_RETURN

void COperations::Add(int value) noexcept
{
    m_values.push_back(value); // planted: a noexcept member function as a callback
}

extern "C" CfResult FixtureExport(int* value) noexcept // planted: an export without CATCH_RETURN
{
    *value = WontThrow();
    return CF_SUCCESS;
}

extern "C" CfResult FixtureExportCaught(int* value) noexcept
try {
    *value = MayThrow();
    return CF_SUCCESS;
}
CATCH_RETURN

// A C function passes no exception on to its caller; only noexcept says so.
extern "C" void FixtureExportThrowing(int* value) // planted: an export that is not noexcept
{
    *value = 1;
}

// CfResult is std::uint32_t, so CATCH_RETURN compiles here too.
extern "C" std::uint32_t FixtureExportNumber(int* value) noexcept // planted: CATCH_RETURN without CfResult
try {
    *value = MayThrow();
    return CF_SUCCESS;
}
CATCH_RETURN

std::map<std::uint32_t, std::uint32_t> s_counts;
std::unordered_map<std::uint32_t, std::uint32_t> s_carriers;
std::vector<std::string> s_names;
std::mutex s_mutex;
std::function<void()> s_callback;
int (*s_hook)() = MayThrow;
int (*s_quietHook)() noexcept = WontThrow;

void CallsOurs() noexcept
{
    MayThrow(); // planted: one of ours that may throw
}

void Throws() noexcept
{
    throw std::runtime_error("no"); // planted: a throw
}

void Allocates() noexcept
{
    s_names.emplace_back("name");                // planted: a container grows
    static_cast<void>(new int(1));               // planted: new
    static_cast<void>(std::make_shared<int>(1)); // planted: make_shared
    const std::string copy = s_names.front();    // planted: a string is copied
    static_cast<void>(copy);
    s_names.front() = "other"; // planted: a string is assigned
}

void Renumbers(std::uint32_t id) noexcept
{
    ++s_carriers[id]; // planted: a map's operator[] adds an entry
}

std::string Texts(const std::string& text, double number) noexcept
{
    std::string result = std::to_string(number); // planted: std::to_string
    return result + text;                        // planted: operator+ on strings
}

std::string Substring(const std::string& text) noexcept
{
    return text.substr(1); // planted: a substring is a new string
}

void CallsBack() noexcept
{
    s_callback(); // planted: a std::function may run anything
}

int CallsThroughPointer() noexcept
{
    return s_hook() + s_quietHook(); // planted: a function pointer that may throw
}

void InLambda() noexcept
{
    const auto add = [](int value) { s_names.push_back(std::to_string(value)); }; // planted
    add(1);                                                                       // planted: the lambda may throw
}

void InAlgorithm() noexcept
{
    std::ranges::for_each(s_counts, [](const auto& entry) {
        s_names.emplace_back(std::to_string(entry.first)); // planted: a lambda that an algorithm calls
    });
}

void InNestedHandler() noexcept
{
    try {
        MayThrow();
    } catch (...) {
        s_names.emplace_back("failed"); // planted: a handler inside a noexcept function
    }
}

int CatchesOneType() noexcept
try {
    s_names.emplace_back("name"); // planted: the try catches std::bad_alloc only
    return MayThrow();            // planted: and this may throw anything
} catch (const std::bad_alloc&) {
    return 0;
}

// Standard calls that throw on bad input, though what they return owns nothing.
double Parses(const std::string& text) noexcept
{
    double sum = std::stoi(text);  // planted: std::stoi
    sum += std::stol(text);        // planted: std::stol
    sum += std::stoul(text);       // planted: std::stoul
    sum += std::stoll(text);       // planted: std::stoll
    sum += std::stoull(text);      // planted: std::stoull
    sum += std::stof(text);        // planted: std::stof
    sum += std::stod(text);        // planted: std::stod
    return sum + std::stold(text); // planted: std::stold
}

struct CBase {
    virtual ~CBase() = default;
};

struct CDerived final : CBase {
    int value = 0;
};

struct CValues {
    std::optional<int> number;
    std::array<int, 2> numbers{};
    std::string text;
    std::string_view view;
    std::any any;
    std::variant<int, double> variant;
    std::tuple<int, double> tuple;
};

int Unwraps(const CValues& values, const CBase& base) noexcept
{
    int result = values.number.value();                        // planted: std::optional::value
    result += values.numbers.at(1);                            // planted: at on a container
    result += values.text.at(1);                               // planted: at on a string
    result += values.view.at(1);                               // planted: at on a string view
    result += std::any_cast<int>(values.any);                  // planted: std::any_cast
    result += std::get<int>(values.variant);                   // planted: std::get on a variant
    return result + dynamic_cast<const CDerived&>(base).value; // planted: dynamic_cast to a reference
}

int SoundUnwraps(const CValues& values, const CBase& base) noexcept
{
    int result = *values.number + values.number.value_or(0) + values.numbers[1] + values.text[0] + values.view[0];
    result += std::get<0>(values.tuple) + std::get<0>(values.numbers);
    if (const int* number = std::any_cast<int>(&values.any))
        result += *number;
    if (const int* number = std::get_if<int>(&values.variant))
        result += *number;
    if (const auto* derived = dynamic_cast<const CDerived*>(&base))
        result += derived->value;
    return result;
}

class CInitialised {
public:
    CInitialised() noexcept : m_text("text") {} // planted: a member initialiser that allocates

private:
    std::string m_text;
};

class CDefaulted {
public:
    CDefaulted() noexcept {}
    explicit CDefaulted(std::string name) noexcept : m_name(std::move(name)) {}

private:
    std::string m_name = std::string(40, 'x'); // planted: a default member initialiser that allocates
};

// A constructor's function-try-block throws again from the end of each handler, and so does a
// destructor's from the end of a handler that it can leave by its end.
class CTried {
public:
    CTried() noexcept
    try {
        s_names.emplace_back("made");
    } catch (...) { // planted: a noexcept constructor's handler rethrows
    }

    explicit CTried(int number)
    try {
        s_names.emplace_back(std::to_string(number));
    } catch (...) {
    }

    ~CTried()
    try {
        s_names.emplace_back("gone");
    } catch (const std::bad_alloc&) {
        return;
    } catch (...) { // planted: a destructor's handler that ends rethrows
        s_names.clear();
    }

    CTried(const CTried&) = delete;
    CTried& operator=(const CTried&) = delete;
};

struct CLoudlyDestroyed {
    CLoudlyDestroyed() = default;
    CLoudlyDestroyed(const CLoudlyDestroyed&) = delete;
    CLoudlyDestroyed& operator=(const CLoudlyDestroyed&) = delete;

    ~CLoudlyDestroyed() noexcept(false)
    try {
        s_names.emplace_back("gone");
    } catch (...) {
    }
};

auto ReturnsNoexceptLambda(int number) noexcept
{
    return [number]() noexcept { return std::to_string(number * 1.5); }; // planted: it is a boundary itself
}

// Sound: what nothing here may flag.

int Sound(std::string_view text, const std::string& owned) noexcept
{
    const std::scoped_lock lock(s_mutex);
    const auto found = s_counts.find(1);
    if (found != s_counts.end())
        s_counts.erase(found);
    s_carriers.erase(2);
    const auto name = std::ranges::find(s_names, "name");
    const std::string_view rest = text.substr(std::min<std::size_t>(text.size(), 1));
    const auto count = [](std::string_view part) noexcept { return part.size(); };
    static_cast<void>(new (std::nothrow) int(1));
    static_cast<void>(std::to_string(1)); // fits any small string
    return static_cast<int>(count(rest) + owned.size() + s_carriers.contains(3)) + (name != s_names.end());
}

/// Whoever calls the lambda answers for what it throws.
auto SoundReturnsLambda(int number) noexcept
{
    return [number] { return std::to_string(number * 1.5); };
}

void SoundGuarded() noexcept
try {
    s_names.emplace_back(std::to_string(MayThrow()));
    s_counts[1] = 2;
    s_callback();
    [] { s_names.emplace_back("name"); }();
    s_counts[std::stoi(s_names.at(0))] = std::get<int>(std::variant<int, double>(1));
} catch (...) {
    try {
        s_names.emplace_back("failed");
    } catch (...) {
    }
}

} // namespace

// What only Windows builds of a source that both targets build.
#ifdef _WIN32
class OS_API(GfxVelisto) CWindowsExported {
public:
    CfResult Run() noexcept;
};

CfResult CWindowsExported::Run() noexcept // planted: a method that Windows exports, without CATCH_RETURN
{
    return WontThrow() == 0 ? CF_SUCCESS : CF_R_FAILED;
}

void WindowsAllocates() noexcept
{
    s_names.emplace_back("windows"); // planted: code under #ifdef _WIN32
}

void WindowsIgnores(CfResult result) noexcept
{
    Ignore(result); // planted: a header's function, reached through an include path, throws for CF_R_NO_MEMORY
}
#endif
