#pragma once

// Holders for the component framework's strings, with the vocabulary of holders.h.

#include "cordane/cordane.h"
#include "cordane/refcount.h"
#include "cordane/simplehmiptr.h"
#include "gfxvelisto/boundary.h"

#include <cwchar>
#include <locale>
#include <string>
#include <string_view>

/// The characters of a string handle; none for null.
inline std::wstring_view CfStringView(CFSTR string) noexcept
{
    return {string, CfStringLen(string)};
}

namespace CfInternal {

inline CFSTR CreateString(std::wstring_view text)
{
    return Allocated(text.size() < CF_ZERO_TERMINATED
                         ? CfCreateStringLen(text.data(), static_cast<std::uint32_t>(text.size()))
                         : nullptr);
}

} // namespace CfInternal

/// One string handle, shared by the strings that were copied from each other.
class CCfStringData final {
public:
    CCfStringData() noexcept = default;
    /// The two texts, one after the other.
    explicit CCfStringData(std::wstring_view first, std::wstring_view second = {})
        : m_string(second.empty() ? CfInternal::CreateString(first)
                                  : CfInternal::CreateString(std::wstring(first).append(second)))
    {
    }
    CCfStringData(const CCfStringData&) = delete;
    CCfStringData& operator=(const CCfStringData&) = delete;

    void AddRef() noexcept { m_refCount.Increment(); }

    void Release() noexcept
    {
        if (m_refCount.Decrement() == 0)
            delete this;
    }

private:
    friend class CCfString;

    ~CCfStringData() { CfDestroyString(m_string); }

    CFSTR m_string = nullptr;
    CCfAtomicRefCount m_refCount;
};

/// A wide text. Copies share it, and may be made and dropped on different threads.
class CCfString {
public:
    CCfString() noexcept = default;
    /// `text`, followed by `more`.
    explicit CCfString(std::wstring_view text, std::wstring_view more = {})
        : m_data(Hmi::Make<CCfStringData>(text, more))
    {
    }

    /// Empty for null.
    static CCfString CopyOf(CFSTR string) { return string != nullptr ? CCfString(CfStringView(string)) : CCfString(); }

    /// Empty for malformed UTF-8.
    static CCfString FromUtf8(std::string_view text)
    {
        CCfString string;
        if (text.size() >= CF_ZERO_TERMINATED)
            throw std::bad_alloc();
        if (!text.empty())
            Ignore(CfCreateCFSTRfromUTF8(text.data(), static_cast<std::uint32_t>(text.size()), string.Put()));
        return string;
    }

    /// Lends the handle, which may be null when the text is empty.
    CFSTR GetString() const noexcept { return m_data ? m_data->m_string : nullptr; }
    std::wstring_view View() const noexcept { return CfStringView(GetString()); }
    /// Zero-terminated, and never null.
    const wchar_t* CStr() const noexcept { return IsEmpty() ? L"" : GetString(); }
    bool IsEmpty() const noexcept { return View().empty(); }
    void Empty() noexcept { m_data.Reset(); }

    /// A new handle for the receiver to destroy; never null.
    [[nodiscard]] CFSTR CopyString() const { return CfInternal::CreateString(View()); }

    CFSTR* Put()
    {
        m_data = Hmi::Make<CCfStringData>();
        return &m_data->m_string;
    }

    /// Empty for a malformed text.
    std::string GetUtf8String() const
    {
        std::uint32_t size = 0;
        if (Failed(CfCreateUTF8fromCFSTR(GetString(), nullptr, &size)))
            return {};
        std::string text(size, '\0');
        Ignore(CfCreateUTF8fromCFSTR(GetString(), text.data(), &size));
        return text;
    }

    friend bool operator==(const CCfString& a, const CCfString& b) noexcept { return a.View() == b.View(); }

private:
    Hmi::CSimpleHmiPtr<CCfStringData> m_data;
};

/// A `CCfString` that can also format and lower-case.
class CCfSmartString : public CCfString {
public:
    using CCfString::CCfString;
    CCfSmartString(CCfString string) noexcept : CCfString(std::move(string)) {}

    /// By the rules of `swprintf`; write %ls for a wide text. The buffer grows six times, to some
    /// five million characters, and a text longer than that is cut.
    template <class... Args>
    void Format(const wchar_t* format, Args... args)
    {
        static_assert((std::is_scalar_v<Args> && ...));
        std::wstring buffer;
        std::size_t size = 1024;
        for (std::size_t attempt = 1; attempt <= 6 && format != nullptr; ++attempt) {
            size *= attempt + 1;
            buffer.assign(size, L'\0');
            if (std::swprintf(buffer.data(), size, format, args...) >= 0)
                break;
        }
        *this = CCfSmartString(std::wstring_view(buffer).substr(0, buffer.find(L'\0')));
    }

    CCfSmartString ToLowerCase(const std::locale& locale) const
    {
        std::wstring text(View());
        std::use_facet<std::ctype<wchar_t>>(locale).tolower(text.data(), text.data() + text.size());
        return CCfString(text);
    }
};
