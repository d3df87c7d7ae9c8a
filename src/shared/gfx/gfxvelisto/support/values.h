#pragma once

// Values on their way between an interface and an entity. When memory runs out, `ToRdf` and `ToCf` throw
// std::bad_alloc; `Store` and `Assign`, which are all there is to most getters and setters, change nothing and return
// `CF_R_NO_MEMORY`.

#include "gfxvelisto/holders.h"
#include "support/trace.h"
#include "zandelbasics/variant.h"

#include <limits>
#include <type_traits>

// In. The caller keeps what it passes; null counts as the empty text, or an id whose fields are all 0.

/// Empty for a malformed text, which fails the innermost `ValueCheck` of this thread, if there is one,
/// with a record.
CRdfFwString ToRdf(CFSTR string);
CRdfFwString ToRdf(const CCfString& string);
CRdfFwVantorID ToRdf(const tagCFREF* ref);
CRdfFwVantorID ToRdf(const CCfREF& ref);
CRdfFwSRef ToRdf(const tagCFSREF* sref);
/// An empty holder, unlike null, gives an empty name.
CRdfFwSRef ToRdf(const CCfSREF& sref);
/// Empty for a value that the toolkit refuses: one of an unknown kind, with a malformed text, or nested
/// deeper than a stream allows. The innermost `ValueCheck` of this thread, if there is one, then fails
/// with a record.
CRdfFwVariant ToRdf(const tagCFVARIANT& variant);

/// Stands for a conversion of host objects into what a file writes, which must fail rather than leave a
/// text, a value, a number or anything else of the host's out or cut. While it lives it covers every one that
/// `ToRdf`, `Narrow` and `Refuse` take on its thread, apart from those that a check made inside it covers; so
/// it lives on the stack. The setters of the object model take values outside any, and store the empty one
/// without a failure.
class ValueCheck {
public:
    /// `operation` is the conversion's, which its records name.
    explicit ValueCheck(const Trace::Operation& operation) noexcept;
    ~ValueCheck();
    ValueCheck(const ValueCheck&) = delete;
    ValueCheck& operator=(const ValueCheck&) = delete;

    /// Whether a value has been refused.
    bool HasFailed() const noexcept { return m_hasFailed; }

    /// Refuses what the conversion cannot write, whatever it is: fails the innermost check of this thread, if
    /// there is one, with a record in `format` whose first parameter is the check's operation. The conversion may
    /// go on, and leave out what it refused.
    [[gnu::cold]] static void Refuse(const char* format, const auto&... parameters) noexcept
    {
        if (ValueCheck* check = Innermost()) {
            Trace::Write(Trace::kFailure, format, check->m_operation, parameters...);
            check->m_hasFailed = true;
        }
    }

    /// Notes, in a record of level 3 in the same form, what the innermost check of this thread, if there is one,
    /// goes on without.
    [[gnu::cold]] static void Note(const char* format, const auto&... parameters) noexcept
    {
        if (const ValueCheck* check = Innermost())
            Trace::Write(Trace::kHandled, format, check->m_operation, parameters...);
    }

private:
    static ValueCheck* Innermost() noexcept;

    Trace::Operation m_operation;
    ValueCheck* m_outer;
    bool m_hasFailed = false;
};

/// A number of the host's into a field of a file, which may be an enumeration: `value` when the field holds it;
/// otherwise 0, and the innermost `ValueCheck` fails with a record that names `what`. A conversion never cuts a
/// number in any other way.
template <class Field>
void Narrow(Field& field, std::uint32_t value, const char* what)
{
    static_assert(sizeof(Field) == 1 || sizeof(Field) == 2, "a field of one or two bytes, or an enumeration of them");
    using Number = std::conditional_t<sizeof(Field) == 1, std::uint8_t, std::uint16_t>;
    if (value <= std::numeric_limits<Number>::max()) [[likely]] {
        field = Field{static_cast<Number>(value)};
        return;
    }
    ValueCheck::Refuse("%1: The %2 0x%3:X does not fit in %4 bits", what, value,
                       std::uint32_t{std::numeric_limits<Number>::digits});
    field = Field{};
}

// Out

CCfString ToCf(const CRdfFwString& string);
/// Empty for an id without flags.
CCfREF ToCf(const CRdfFwVantorID& id);
/// Empty for a reference of neither type.
CCfSREF ToCf(const CRdfFwSRef& reference);
/// Empty for a value that the toolkit refuses.
CCfVariant ToCf(const CRdfFwVariant& value);

// Out, through a getter's pointer, which the getter has checked.

/// A new string, never null. What `*pString` held is overwritten.
CfResult Store(const CRdfFwString& string, CFSTR* pString) noexcept;
/// The same, but `CF_R_NOT_EXISTING` and nothing stored when the text is empty.
CfResult StoreUnlessEmpty(const CRdfFwString& string, CFSTR* pString) noexcept;
/// What `ToCf` gives, which may be null. What the pointer held is destroyed.
CfResult Store(const CRdfFwVantorID& id, tagCFREF** ppRef) noexcept;
CfResult Store(const CRdfFwSRef& reference, tagCFSREF** ppSRef) noexcept;
/// What `ToCf` gives. What the variant held is cleared; one that cannot be cleared stays as it is.
CfResult Store(const CRdfFwVariant& value, tagCFVARIANT* pVariant) noexcept;

/// A number, a boolean or an enumeration.
template <class Value, class Number>
requires std::is_arithmetic_v<Number> CfResult Store(Value value, Number* pNumber)
noexcept
{
    *pNumber = static_cast<Number>(value);
    return CF_SUCCESS;
}

/// In, from a setter's argument: a number, or whatever `ToRdf` takes.
template <class Field, class Value>
CfResult Assign(Field& field, const Value& value) noexcept
try {
    if constexpr (std::is_arithmetic_v<Value>)
        field = Field{value};
    else
        field = ToRdf(value);
    return CF_SUCCESS;
}
CATCH_RETURN
