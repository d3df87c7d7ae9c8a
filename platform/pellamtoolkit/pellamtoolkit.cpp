/*
 * Converts values between tagCFVARIANT and the host's CRdfFwVariant. Towards the host, ToValue
 * chooses by the variant's kind and calls itself through ToArray for each element. In the other
 * direction, HmiDataType2CfVarType first chooses the kind, and FromValue then fills a variant that
 * already carries it. Both directions write the caller's output only at the end, so a failed
 * conversion leaves it as it was. Running out of memory is reported as CF_R_NO_MEMORY and does not
 * escape as an exception.
 */
#include "pellamtoolkit/pellamtoolkit.h"

#include <new>
#include <optional>

namespace {

/// A variant that is cleared unless it is passed on.
struct OwnedVariant : tagCFVARIANT {
    // The kind is set and the payload zeroed before anything is stored, so the destructor can
    // clear what a conversion had built when it failed halfway.
    explicit OwnedVariant(CfVarType kind = CF_VT_EMPTY) noexcept : tagCFVARIANT{} { vt = kind; }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
    ~OwnedVariant() { CfVariantClear(this); }
};

// Read in both directions, by DataTypeOf and by HmiDataType2CfVarType. A new pair also needs its
// own case in ToValue and in FromValue.
constexpr std::pair<CfVarType, RdfFwDataType> kOtherKinds[] = {
    {CF_VT_STRING, RdfFwDataType::String},
    {CF_VT_BLOB, RdfFwDataType::Bytes},
    {CF_VT_REF, RdfFwDataType::VantorID},
    {CF_VT_SREF, RdfFwDataType::SRef},
};

/// Numbers have the same kind and data type.
std::optional<RdfFwDataType> DataTypeOf(CfVarType kind) noexcept
{
    // The cast relies on both enumerations giving these kinds equal numbers; HmiDataType2CfVarType
    // casts back the same way.
    if (kind <= CF_VT_TIME_POINT)
        return static_cast<RdfFwDataType>(kind);
    for (const auto& [otherKind, type] : kOtherKinds) {
        if (otherKind == kind)
            return type;
    }
    return std::nullopt;
}

CfResult Checked(const void* allocation) noexcept
{
    return allocation != nullptr ? CF_SUCCESS : CF_R_NO_MEMORY;
}

// To a host value. `depth` is the number of arrays around it.

CfResult ToValue(const tagCFVARIANT& variant, CRdfFwVariant& value, unsigned depth);

CfResult ToArray(const tagCFVARIANT& variant, CRdfFwVariant& value, unsigned depth)
{
    const CfVarType kind = variant.vt & ~CF_VT_ARRAY;
    // An array of variants may mix kinds, so it has no element type of its own and passes Empty
    // instead.
    const auto elementType = kind == CF_VT_VARIANT ? RdfFwDataType::Empty : DataTypeOf(kind);
    // Refuses element kinds without a counterpart, and a safe array whose own element kind differs
    // from what the variant claims.
    if (!elementType || kind == CF_VT_EMPTY ||
        (variant.array != nullptr && CfSafeArrayGetVartype(variant.array) != kind))
        return CF_R_INVALID_TYPE;
    // The outermost array has depth 0, so kRdfMaxNesting arrays may lie inside each other and one
    // more is refused. This also bounds the recursion.
    if (depth == kRdfMaxNesting)
        return CF_R_INVALID_ARGUMENTS;

    std::vector<CRdfFwVariant> elements(CfSafeArrayGetElementCount(variant.array));
    for (std::uint32_t i = 0; i < elements.size(); ++i) {
        // A plain variant, not an OwnedVariant: the element is only looked at, and its contents
        // stay with the array.
        tagCFVARIANT element{};
        CfSafeArrayPeekElement(variant.array, i, &element);
        if (const CfResult result = ToValue(element, elements[i], depth + 1); CfFailed(result))
            return result;
    }
    value = CRdfFwVariant::FromArray(*elementType, std::move(elements));
    return CF_SUCCESS;
}

CfResult ToReference(const tagCFSREF* sref, CRdfFwVariant& value)
{
    CRdfFwSRef reference;
    // An id takes precedence over a name. With neither, or with a null `sref`, the reference keeps
    // its default state.
    if (sref != nullptr && sref->ref != nullptr) {
        reference = {.Type = CRdfFwSRefType::Id, .Id = CPellamToolkit::CfRef2HmiId(*sref->ref)};
    } else if (sref != nullptr && sref->name != nullptr) {
        reference.Type = CRdfFwSRefType::Name;
        if (const CfResult result = CPellamToolkit::CfString2HmiString(sref->name, reference.Name); CfFailed(result))
            return result;
    }
    value = CRdfFwVariant(std::move(reference));
    return CF_SUCCESS;
}

CfResult ToText(CFSTR string, CRdfFwVariant& value)
{
    CRdfFwString text;
    const CfResult result = CPellamToolkit::CfString2HmiString(string, text);
    if (!CfFailed(result))
        value = CRdfFwVariant(std::move(text));
    return result;
}

CfResult ToValue(const tagCFVARIANT& variant, CRdfFwVariant& value, unsigned depth)
{
    if ((variant.vt & CF_VT_BY_REFERENCE) != 0) {
        OwnedVariant direct;
        const CfResult result = CfVariantCopyInd(&direct, &variant);
        // The depth stays the same, because following a reference does not enter another array.
        return CfFailed(result) ? result : ToValue(direct, value, depth);
    }
    switch (variant.vt) {
    case CF_VT_STRING:
        return ToText(variant.string, value);
    case CF_VT_SREF:
        return ToReference(variant.sref, value);
    case CF_VT_REF:
        // A null reference counts as one whose fields are all 0, so no field of the id gets set.
        value = CRdfFwVariant(CPellamToolkit::CfRef2HmiId(variant.ref != nullptr ? *variant.ref : tagCFREF{}));
        return CF_SUCCESS;
    case CF_VT_BLOB:
        value = CRdfFwVariant::FromBytes(
            CRdfFwBlob({static_cast<const char*>(CfBlobData(variant.blob)), CfBlobByteLen(variant.blob)}));
        return CF_SUCCESS;
    default:
        break;
    }
    // Beyond the numbers and the kinds handled above, only arrays are left to convert.
    if (variant.vt > CF_VT_TIME_POINT)
        return (variant.vt & CF_VT_ARRAY) != 0 ? ToArray(variant, value, depth) : CF_R_INVALID_TYPE;
    // Takes the whole 64-bit member whatever the number's width; FromValue writes it back the same
    // way, without converting.
    value = CRdfFwVariant::FromBits(static_cast<RdfFwDataType>(variant.vt), variant.u64);
    return CF_SUCCESS;
}

// From a host value, into a variant that already has its kind and owns whatever is stored in it.

CfResult FromValue(const CRdfFwVariant& value, tagCFVARIANT& variant) noexcept;

CfResult FromText(std::string_view text, CFSTR& string) noexcept
{
    // The data pointer of an empty view may be null, so a literal stands in for it.
    return CfCreateCFSTRfromUTF8(text.empty() ? "" : text.data(), static_cast<std::uint32_t>(text.size()), &string);
}

CfResult FromId(const CRdfFwVantorID& id, tagCFREF*& ref) noexcept
{
    const tagCFREF fields = CPellamToolkit::HmiId2CfRef(id);
    ref = CfCopyREF(&fields);
    return Checked(ref);
}

CfResult FromReference(const CRdfFwSRef& reference, tagCFSREF*& sref) noexcept
{
    // Stored in the caller's variant before it is filled, so that if copying the id or name fails,
    // the owner of that variant still clears it. FromArray does the same with its array.
    sref = CfCreateSREF();
    if (sref != nullptr && reference.Type == CRdfFwSRefType::Id)
        return FromId(reference.Id, sref->ref);
    if (sref != nullptr && reference.Type == CRdfFwSRefType::Name)
        return FromText(reference.Name.View(), sref->name);
    return Checked(sref);
}

CfResult FromArray(std::span<const CRdfFwVariant> elements, CfVarType kind, tagCFSAFEARRAY*& array) noexcept
{
    array = CfSafeArrayCreate(kind, static_cast<std::uint32_t>(elements.size()));
    CfResult result = Checked(array);
    for (std::uint32_t i = 0; i < elements.size() && !CfFailed(result); ++i) {
        // The kind comes from each element's own type, since the elements of a mixed array can
        // differ.
        OwnedVariant element(CPellamToolkit::HmiDataType2CfVarType(elements[i].GetType()));
        result = FromValue(elements[i], element);
        if (!CfFailed(result))
            result = CfSafeArrayMoveElement(array, i, &element);
    }
    return result;
}

// Goes by the kind in `variant`, not by the type of `value`, so the caller must have derived that
// kind from the value's type with HmiDataType2CfVarType.
CfResult FromValue(const CRdfFwVariant& value, tagCFVARIANT& variant) noexcept
{
    switch (variant.vt) {
    case CF_VT_STRING:
        return FromText(value.View(), variant.string);
    case CF_VT_BLOB:
        variant.blob = CfCreateBlob(value.View().data(), static_cast<std::uint32_t>(value.View().size()));
        return Checked(variant.blob);
    case CF_VT_REF:
        return FromId(value.Id(), variant.ref);
    case CF_VT_SREF:
        return FromReference(value.SRef(), variant.sref);
    default:
        break;
    }
    if ((variant.vt & CF_VT_ARRAY) != 0)
        return FromArray(value.Elements(), variant.vt & CF_VT_TYPE_MASK, variant.array);
    variant.u64 = value.Bits();
    return CF_SUCCESS;
}

} // namespace

CfResult CPellamToolkit::CfVariant2HmiAny(const tagCFVARIANT& variant, CRdfFwVariant& value) noexcept
try {
    return ToValue(variant, value, 0);
} catch (const std::bad_alloc&) {
    return CF_R_NO_MEMORY;
} catch (...) {
    return CF_R_FAILED;
}

CfResult CPellamToolkit::HmiVariant2CfVariant(const CRdfFwVariant& value, tagCFVARIANT& variant,
                                              std::uint32_t /*language*/) noexcept
{
    // Converted aside first, then the old contents are cleared, then the two are swapped, so
    // `variant` must hold a valid variant on entry. The swap names the base type because
    // OwnedVariant cannot be copied or moved; afterwards `converted` holds the cleared variant.
    OwnedVariant converted(HmiDataType2CfVarType(value.GetType()));
    CfResult result = FromValue(value, converted);
    if (!CfFailed(result))
        result = CfVariantClear(&variant);
    if (!CfFailed(result))
        std::swap<tagCFVARIANT>(variant, converted);
    return result;
}

CfVarType CPellamToolkit::HmiDataType2CfVarType(RdfFwDataType type) noexcept
{
    if (IsNumber(type))
        return static_cast<CfVarType>(type);
    if (type == RdfFwDataType::Array)
        return CF_VT_ARRAY | CF_VT_VARIANT;
    // An array of strings becomes CF_VT_ARRAY | CF_VT_STRING. An array type whose elements are
    // arrays themselves is left out here, finds no match in the table and ends as CF_VT_EMPTY.
    if (IsArray(type) && !IsArray(ElementOf(type))) {
        const CfVarType elementKind = HmiDataType2CfVarType(ElementOf(type));
        return elementKind != CF_VT_EMPTY ? CF_VT_ARRAY | elementKind : CF_VT_EMPTY;
    }
    for (const auto& [kind, otherType] : kOtherKinds) {
        if (otherType == type)
            return kind;
    }
    return CF_VT_EMPTY;
}

CfResult CPellamToolkit::CfString2HmiString(CFSTR string, CRdfFwString& text) noexcept
try {
    // Two passes: the first, without a buffer, only asks for the size, and the second writes into
    // storage of that size.
    std::uint32_t size = 0;
    const CfResult result = CfCreateUTF8fromCFSTR(string, nullptr, &size);
    if (!CfFailed(result))
        text = CRdfFwString::Build(size, [&](char* bytes) { CfCreateUTF8fromCFSTR(string, bytes, &size); });
    return result;
} catch (const std::bad_alloc&) {
    return CF_R_NO_MEMORY;
} catch (...) {
    return CF_R_FAILED;
}

CRdfFwVantorID CPellamToolkit::CfRef2HmiId(const tagCFREF& ref) noexcept
{
    using enum CRdfFwVantorID::Field;
    CRdfFwVantorID id;
    for (const auto& [field, number] : {std::pair(System, ref.system),
                                        {Object, ref.object},
                                        {Element, ref.element},
                                        {SubElement, ref.subElement},
                                        {Instance, ref.instance},
                                        {Attribute, ref.attribute}}) {
        // A 0 means that the field is absent: system 1, object 0, element 7 and zeros after that
        // call Set just twice.
        if (number != 0)
            id.Set(field, number);
    }
    return id;
}

tagCFREF CPellamToolkit::HmiId2CfRef(const CRdfFwVantorID& id) noexcept
{
    using enum CRdfFwVantorID::Field;
    // The braces fill tagCFREF by position, so this order has to follow its declaration.
    return {id.Get(System), id.Get(Object), id.Get(Element), id.Get(SubElement), id.Get(Instance), id.Get(Attribute)};
}
