#include "cordane/cordane.h"

#include <limits>
#include <new>
#include <optional>
#include <string_view>

namespace {

/// Takes a decimal number from the front of `text`.
std::optional<std::uint32_t> TakeNumber(std::wstring_view& text) noexcept
{
    const std::wstring_view digits = text.substr(0, text.find_first_not_of(L"0123456789"));
    text.remove_prefix(digits.size());
    std::uint64_t number = 0;
    for (const wchar_t digit : digits) {
        number = number * 10 + static_cast<std::uint64_t>(digit - L'0');
        if (number > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return digits.empty() ? std::nullopt : std::optional(static_cast<std::uint32_t>(number));
}

} // namespace

tagCFREF* CfCreateREF() noexcept
{
    return new (std::nothrow) tagCFREF{};
}

tagCFREF* CfCopyREF(const tagCFREF* ref) noexcept
{
    return ref != nullptr ? new (std::nothrow) tagCFREF(*ref) : nullptr;
}

void CfDestroyREF(tagCFREF* ref) noexcept
{
    delete ref;
}

tagCFSREF* CfCreateSREF() noexcept
{
    return new (std::nothrow) tagCFSREF{};
}

tagCFSREF* CfCopySREF(const tagCFSREF* sref) noexcept
{
    tagCFSREF* copy = sref != nullptr ? CfCreateSREF() : nullptr;
    if (copy == nullptr)
        return nullptr;
    *copy = {CfCopyREF(sref->ref), CfCopyString(sref->name)};
    if ((sref->ref != nullptr && copy->ref == nullptr) || (sref->name != nullptr && copy->name == nullptr)) {
        CfDestroySREF(copy);
        return nullptr;
    }
    return copy;
}

void CfDestroySREF(tagCFSREF* sref) noexcept
{
    if (sref == nullptr)
        return;
    CfDestroyREF(sref->ref);
    CfDestroyString(sref->name);
    delete sref;
}

tagCFSREF* CfStringToSREF(CFSTR name) noexcept
{
    CFSTR copy = CfCreateStringLen(name, CfStringLen(name));
    tagCFSREF* sref = copy != nullptr ? CfCreateSREF() : nullptr;
    if (sref != nullptr)
        sref->name = copy;
    else
        CfDestroyString(copy);
    return sref;
}

CfResult CfSplitRefName(CFSTR name, tagCFREF* pRef) noexcept
{
    std::wstring_view text(name, CfStringLen(name));
    tagCFREF ref{};
    for (std::uint32_t* field :
         {&ref.system, &ref.object, &ref.element, &ref.subElement, &ref.instance, &ref.attribute}) {
        if (field != &ref.system) {
            if (!text.starts_with(L'.'))
                return CF_R_INVALID_ARGUMENTS;
            text.remove_prefix(1);
        }
        const std::optional<std::uint32_t> number = TakeNumber(text);
        if (!number)
            return CF_R_INVALID_ARGUMENTS;
        *field = *number;
    }
    if (!text.empty() || pRef == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    *pRef = ref;
    return CF_SUCCESS;
}
