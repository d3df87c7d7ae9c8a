#include "cordane/cordane.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

/// Calls `visit`, which must not throw, with the variant's number; `CF_R_INVALID_TYPE` when its kind is not a
/// number.
template <class Variant, class Visit>
CfResult VisitNumber(Variant& value, Visit visit) noexcept
{
    switch (value.vt) {
    case CF_VT_BOOL:
        return visit(value.boolean);
    case CF_VT_I8:
        return visit(value.i8);
    case CF_VT_I16:
        return visit(value.i16);
    case CF_VT_I32:
        return visit(value.i32);
    case CF_VT_I64:
    case CF_VT_TIME_SPAN:
    case CF_VT_TIME_POINT:
        return visit(value.i64);
    case CF_VT_U8:
        return visit(value.u8);
    case CF_VT_U16:
        return visit(value.u16);
    case CF_VT_U32:
        return visit(value.u32);
    case CF_VT_U64:
        return visit(value.u64);
    case CF_VT_F32:
        return visit(value.f32);
    case CF_VT_F64:
        return visit(value.f64);
    default:
        return CF_R_INVALID_TYPE;
    }
}

template <class To, class From>
bool Fits(From from) noexcept
{
    using Limits = std::numeric_limits<To>;
    if constexpr (std::same_as<To, bool> || std::same_as<From, bool>) {
        return true;
    } else if constexpr (std::floating_point<To>) {
        const double magnitude = std::abs(static_cast<double>(from));
        return !std::isfinite(magnitude) || magnitude <= Limits::max();
    } else if constexpr (std::floating_point<From>) {
        return from >= static_cast<From>(Limits::min()) && from < std::ldexp(From{1}, Limits::digits);
    } else {
        return std::in_range<To>(from);
    }
}

/// A fraction goes to the nearest integer.
template <class From, class To>
CfResult ChangeNumber(From from, To& to) noexcept
{
    if constexpr (std::floating_point<From> && std::integral<To> && !std::same_as<To, bool>)
        from = std::round(from);
    if (!Fits<To>(from))
        return CF_R_INVALID_ARGUMENTS;
    // A one-byte number is a number here, not a character: it widens by its value.
    to = static_cast<To>(from); // NOLINT(bugprone-signed-char-misuse)
    return CF_SUCCESS;
}

/// `source` holds its value itself, not by reference.
CfResult ChangeType(tagCFVARIANT* pTarget, const tagCFVARIANT& source, CfVarType vt) noexcept
{
    if (source.vt == vt)
        return CfVariantCopy(pTarget, &source);

    // The changed value only borrows these two; the copy at the end makes it the caller's.
    tagCFREF ref{};
    tagCFSREF sref{&ref, nullptr};
    tagCFVARIANT changed{};
    changed.vt = vt;

    CfResult result = CF_SUCCESS;
    if (source.vt == CF_VT_REF && vt == CF_VT_SREF) {
        if (source.ref != nullptr)
            ref = *source.ref;
        changed.sref = &sref;
    } else if (source.vt == CF_VT_SREF && vt == CF_VT_REF) {
        if (source.sref != nullptr && source.sref->ref != nullptr)
            ref = *source.sref->ref;
        else if (source.sref != nullptr)
            result = CfSplitRefName(source.sref->name, &ref);
        changed.ref = &ref;
    } else {
        result = VisitNumber(source, [&changed](auto from) noexcept {
            return VisitNumber(changed, [from](auto& to) noexcept { return ChangeNumber(from, to); });
        });
    }
    return CfFailed(result) ? result : CfVariantCopy(pTarget, &changed);
}

} // namespace

CfResult CfVariantChangeType(tagCFVARIANT* pTarget, const tagCFVARIANT* pSource, CfVarType vt) noexcept
{
    tagCFVARIANT source{};
    CfResult result = CfVariantCopyInd(&source, pSource);
    if (!CfFailed(result))
        result = ChangeType(pTarget, source, vt);
    CfVariantClear(&source);
    return result;
}
