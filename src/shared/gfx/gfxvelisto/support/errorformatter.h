/*
 * Builds the text once in the constructor and keeps it for GetText.
 */
#pragma once

#include "gfxvelisto/stringholders.h"

/// Describes a failed call for a trace record.
class CCfErrorFormatter {
public:
    CCfErrorFormatter(CfResult result, const char* file, const char* function)
    {
        const auto orEmpty = [](const wchar_t* text) { return text != nullptr ? text : L""; };
        // Null texts become empty strings because %ls needs a valid pointer. The converted file
        // and function names are temporaries that live until Format returns.
        m_text.Format(L"ResultCode: 0x%08x Error: %ls Description: %ls (File: %ls, Func: %ls)", result,
                      orEmpty(CfErrorInfoGetText(result)), orEmpty(CfErrorInfoGetDescription(result)),
                      CCfString::FromUtf8(file).CStr(), CCfString::FromUtf8(function).CStr());
    }

    const CCfSmartString& GetText() const noexcept { return m_text; }

private:
    CCfSmartString m_text;
};
