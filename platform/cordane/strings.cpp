#include "cordane/block.h"
#include "cordane/cordane.h"
#include "os/widetext.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <limits>

namespace {

struct StringHeader {
    std::uint32_t length;
};

constexpr std::size_t kMaxLength = std::numeric_limits<std::uint32_t>::max();

StringHeader* HeaderOf(CFSTR string) noexcept
{
    return reinterpret_cast<StringHeader*>(string) - 1;
}

/// A terminated string whose characters are yet to be set.
CFSTR Allocate(std::size_t length) noexcept
{
    auto* header = length <= kMaxLength ? block::Create<StringHeader>((length + 1) * sizeof(wchar_t)) : nullptr;
    if (header == nullptr)
        return nullptr;
    header->length = static_cast<std::uint32_t>(length);
    auto* string = reinterpret_cast<CFSTR>(block::Payload(header));
    string[length] = L'\0';
    return string;
}

CFSTR Create(std::wstring_view text) noexcept
{
    CFSTR string = Allocate(text.size());
    if (string != nullptr)
        std::ranges::copy(text, string);
    return string;
}

} // namespace

CFSTR CfCreateString(const wchar_t* text) noexcept
{
    return Create(text != nullptr ? text : L"");
}

CFSTR CfCreateStringLen(const wchar_t* text, std::uint32_t length) noexcept
{
    if (text != nullptr)
        return Create({text, length});
    CFSTR string = Allocate(length);
    if (string != nullptr)
        std::fill_n(string, length, L'\0');
    return string;
}

CFSTR CfCopyString(CFSTR string) noexcept
{
    return string != nullptr ? Create({string, CfStringLen(string)}) : nullptr;
}

void CfDestroyString(CFSTR string) noexcept
{
    if (string != nullptr)
        block::Destroy(HeaderOf(string));
}

std::uint32_t CfStringLen(CFSTR string) noexcept
{
    return string != nullptr ? HeaderOf(string)->length : 0;
}

CfResult CfCreateCFSTRfromUTF8(const char* text, std::uint32_t length, CFSTR* pString) noexcept
{
    if (text == nullptr || pString == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    const std::string_view utf8(text, length == CF_ZERO_TERMINATED ? std::strlen(text) : length);

    std::size_t wideLength = 0;
    if (!os::Utf8ToWide(utf8, os::CountingIterator(wideLength)))
        return CF_R_INVALID_ARGUMENTS;
    CFSTR string = Allocate(wideLength);
    if (string == nullptr)
        return CF_R_NO_MEMORY;
    os::Utf8ToWide(utf8, string);
    *pString = string;
    return CF_SUCCESS;
}

CfResult CfCreateUTF8fromCFSTR(CFSTR string, char* buffer, std::uint32_t* pSize) noexcept
{
    const std::wstring_view wide(string, CfStringLen(string));
    std::size_t size = 0;
    if (pSize == nullptr || !os::WideToUtf8(wide, os::CountingIterator(size)))
        return CF_R_INVALID_ARGUMENTS;
    if (size > kMaxLength)
        return CF_R_NO_MEMORY;

    if (buffer != nullptr) {
        if (*pSize < size)
            return CF_R_INVALID_ARGUMENTS;
        os::WideToUtf8(wide, buffer);
    }
    *pSize = static_cast<std::uint32_t>(size);
    return CF_SUCCESS;
}
