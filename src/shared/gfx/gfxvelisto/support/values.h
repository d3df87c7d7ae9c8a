#pragma once

// Values on their way between an interface and an entity. When memory runs out, `ToRdf` and `ToCf` throw
// std::bad_alloc; `Store` and `Assign`, which are all there is to most getters and setters, change nothing and return
// `CF_R_NO_MEMORY`.

#include "gfxvelisto/holders.h"
#include "support/trace.h"
#include "support/where.h"
#include "zandelbasics/variant.h"

#include <limits>
#include <type_traits>
#include <utility>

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

/// Stands for a conversion of host objects into what a file writes, or for a setter of the object model, which
/// must fail rather than leave a text, a value, a number or anything else of the caller's out or cut. While it
/// lives it covers every one that `ToRdf`, `Narrow` and `Refuse` take on its thread, apart from those that a
/// check made inside it covers; so it lives on the stack. A setter opens its own through `Assign`.
class ValueCheck {
public:
    /// For a setter that a conversion may call, a check that joins the one covering its thread, if there is one:
    /// what it refuses then fails both, with the record of the conversion.
    struct Joining {};

    /// `operation` is the conversion's, which its records name.
    explicit ValueCheck(const Trace::Operation& operation) noexcept;
    ValueCheck(const Trace::Operation& operation, Joining) noexcept;
    ~ValueCheck();
    ValueCheck(const ValueCheck&) = delete;
    ValueCheck& operator=(const ValueCheck&) = delete;

    /// Whether a value has been refused while this lived.
    bool HasFailed() const noexcept { return m_covering->m_refusals != m_refusalsBefore; }

    /// Refuses what the conversion cannot write, whatever it is: fails the innermost check of this thread, if
    /// there is one, with a record in `format` whose first parameter is the check's operation. The conversion may
    /// go on, and leave out what it refused.
    [[gnu::cold]] static void Refuse(const char* format, const auto&... parameters) noexcept
    {
        if (ValueCheck* check = Innermost()) {
            Trace::Write(Trace::kFailure, format, check->m_operation, parameters...);
            ++check->m_refusals;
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
    ValueCheck* m_covering; ///< this, or the check that it joined
    std::uint32_t m_refusals = 0;
    std::uint32_t m_refusalsBefore = 0;
};

/// A number of the caller's into a field of a file, which may be an enumeration or a flag: `value` when the
/// field holds it, which for a flag is 0 or 1; otherwise 0, and the innermost `ValueCheck` fails with a record
/// that names `what`. A conversion or a setter never cuts a number in any other way.
template <class Field>
void Narrow(Field& field, std::uint32_t value, const char* what)
{
    static_assert(sizeof(Field) == 1 || sizeof(Field) == 2, "a field of one or two bytes, or an enumeration of them");
    if constexpr (std::is_same_v<Field, bool>) {
        if (value <= 1) [[likely]] {
            field = value == 1;
            return;
        }
        ValueCheck::Refuse("%1: The %2 0x%3:X is neither 0 nor 1", what, value);
    } else {
        using Number = std::conditional_t<sizeof(Field) == 1, std::uint8_t, std::uint16_t>;
        if (value <= std::numeric_limits<Number>::max()) [[likely]] {
            field = Field{static_cast<Number>(value)};
            return;
        }
        ValueCheck::Refuse("%1: The %2 0x%3:X does not fit in %4 bits", what, value,
                           std::uint32_t{std::numeric_limits<Number>::digits});
    }
    field = Field{};
}

// Out. A text that is not well-formed UTF-8, or a value that the toolkit refuses, comes out empty, and a level-2
// record says so, ending with where the conversion stands; an empty text or value comes out empty without one.

CCfString ToCf(const CRdfFwString& string);
/// Empty for an id without flags.
CCfREF ToCf(const CRdfFwVantorID& id);
/// Empty for a reference of neither type.
CCfSREF ToCf(const CRdfFwSRef& reference);
/// Empty for a value that the toolkit refuses.
CCfVariant ToCf(const CRdfFwVariant& value);

namespace detail {

/// What `ToCf` gives, without its record.
CCfString Convert(const CRdfFwString& string);
CCfVariant Convert(const CRdfFwVariant& value);

/// Whether a conversion gave nothing for something, which costs a compare when it did not.
inline bool Lost(const CRdfFwString& string, const CCfString& text) noexcept
{
    return text.GetString() == nullptr && !string.View().empty();
}
inline bool Lost(const CRdfFwVariant& value, const CCfVariant& variant) noexcept
{
    return variant.IsEmpty() && !value.IsEmpty();
}

/// The record of `ToCf` for what it lost, in `place` when there is one.
[[gnu::cold]] void ReportLost(const CRdfFwString& string, const Place* place = nullptr) noexcept;
[[gnu::cold]] void ReportLost(const CRdfFwVariant& value, const Place* place = nullptr) noexcept;

} // namespace detail

/// `ToCf` for a conversion made for each of many holders, such as the properties of an item, where entering the
/// holder would cost more than the conversion: the record ends with the `Place` that `place()` gives, which is
/// called only to write it.
template <class Value>
auto ToCfIn(const auto& place, const Value& value)
{
    auto converted = detail::Convert(value);
    if (detail::Lost(value, converted)) [[unlikely]] {
        const Place here = place();
        detail::ReportLost(value, &here);
    }
    return converted;
}

// Out, through a getter's pointer, which the getter has checked.

/// A new string, never null, which is empty, with the record of `ToCf`, for a text that does not convert. What
/// `*pString` held is overwritten.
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

/// In, from the argument of a setter whose records name `operation`, under a check of its own that joins the
/// check of a conversion calling the setter: a number that its field may not hold, or a flag that comes as a
/// number, through `Narrow`; a text, a REF, an SREF or a value through `ToRdf`. When the check fails, `field`
/// stays as it was and the result is `CF_R_INVALID_ARGUMENTS`, with the check's record. A setter that changes
/// more than one field assigns to copies first.
template <class Field, class Value>
CfResult Assign(const Trace::Operation& operation, Field& field, const Value& value) noexcept
try {
    const ValueCheck check(operation, ValueCheck::Joining{});
    Field taken{};
    if constexpr (!std::is_arithmetic_v<Value>)
        taken = ToRdf(value);
    else if constexpr (std::is_same_v<Field, bool> ? !std::is_same_v<Value, bool> : sizeof(Field) < sizeof(Value))
        Narrow(taken, value, "argument");
    else
        taken = static_cast<Field>(value);
    if (check.HasFailed())
        return CF_R_INVALID_ARGUMENTS;
    field = std::move(taken);
    return CF_SUCCESS;
}
CATCH_RETURN
