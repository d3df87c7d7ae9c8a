#include "model/script/exportnormalisation.h"

#include "support/values.h"

#include <algorithm>
#include <array>
#include <optional>

namespace HmiGfx {
namespace {

constexpr std::string_view kKeyword = "function";
constexpr std::string_view kExport = "export ";

/// The white space of JavaScript beyond ASCII, in UTF-8.
constexpr auto kWideSpaces = std::to_array<std::string_view>(
    {"\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84",
     "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
     "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF"});

/// Whether a name would go on into `rest`. In a name, a backslash begins an escaped letter.
bool ContinuesName(std::string_view rest)
{
    if (rest.empty())
        return false;
    const auto c = static_cast<unsigned char>(rest.front());
    if (c >= 0x80)
        return std::ranges::none_of(kWideSpaces, [rest](std::string_view space) { return rest.starts_with(space); });
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == '\\';
}

std::optional<std::size_t> FindPlaceForExport(std::string_view code)
{
    std::optional<std::size_t> place;
    for (auto at = code.find(kKeyword); at != std::string_view::npos; at = code.find(kKeyword, at + kKeyword.size())) {
        if (ContinuesName(code.substr(at + kKeyword.size())))
            continue;
        const std::string_view before = code.substr(0, at);
        if (before.ends_with(kExport) || before.ends_with("export async "))
            return std::nullopt;
        // The very start holds the place only until a later line claims it.
        if (before.empty() || (before.ends_with('\n') && place.value_or(0) == 0))
            place = at;
    }
    return place;
}

} // namespace

CRdfFwString NormaliseExport(const CRdfFwString& code)
{
    const std::string_view text = code.View();
    const auto place = FindPlaceForExport(text);
    // A malformed text reaches no caller, and is carried as it is.
    if (!place || ToCf(code).IsEmpty())
        return code;
    return CRdfFwString::Build(text.size() + kExport.size(), [&](char* out) {
        for (const std::string_view piece : {text.substr(0, *place), kExport, text.substr(*place)})
            out = std::ranges::copy(piece, out).out;
    });
}

} // namespace HmiGfx
