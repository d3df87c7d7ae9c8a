#include "cordane/cordane.h"

namespace {

struct ErrorInfo {
    CfResult result;
    const wchar_t* text;
    const wchar_t* description;
};

constexpr ErrorInfo kErrors[] = {
    {CF_SUCCESS, L"CF_SUCCESS", L"The operation succeeded."},
    {CF_R_FAILED, L"CF_R_FAILED", L"The operation failed."},
    {CF_R_NOT_IMPLEMENTED, L"CF_R_NOT_IMPLEMENTED", L"The operation is not implemented."},
    {CF_R_INVALID_ARGUMENTS, L"CF_R_INVALID_ARGUMENTS", L"An argument is not valid."},
    {CF_R_INVALID_POINTER, L"CF_R_INVALID_POINTER", L"A pointer is null."},
    {CF_R_NO_INTERFACE, L"CF_R_NO_INTERFACE", L"The object lacks the interface."},
    {CF_R_INVALID_OBJECT_STATE, L"CF_R_INVALID_OBJECT_STATE", L"The object is not ready for the operation."},
    {CF_R_INVALID_TYPE, L"CF_R_INVALID_TYPE", L"A value is of the wrong type."},
    {CF_R_NOT_SUPPORTED, L"CF_R_NOT_SUPPORTED", L"The object does not support the operation."},
    {CF_R_NULL_ELEMENT, L"CF_R_NULL_ELEMENT", L"The element is null."},
    {CF_R_NOT_EXISTING, L"CF_R_NOT_EXISTING", L"What was asked for does not exist."},
    {CF_R_NO_MEMORY, L"CF_R_NO_MEMORY", L"Memory ran out."},
    {CF_R_ALREADY_EXISTING, L"CF_R_ALREADY_EXISTING", L"It exists already."},
    {CF_R_CLASS_NOT_AVAILABLE, L"CF_R_CLASS_NOT_AVAILABLE", L"The class is not available."},
};

ErrorInfo Find(CfResult result) noexcept
{
    for (const ErrorInfo& error : kErrors) {
        if (error.result == result)
            return error;
    }
    return {result, nullptr, nullptr};
}

} // namespace

const wchar_t* CfErrorInfoGetText(CfResult result) noexcept
{
    return Find(result).text;
}

const wchar_t* CfErrorInfoGetDescription(CfResult result) noexcept
{
    return Find(result).description;
}
