// Variants and safe arrays. Both keep a value in a "slot" of its kind's size: the union of a
// variant, a place in an array, or what a by-reference variant points to.

#include "cordane/block.h"
#include "cordane/cordane.h"

#include <cstring>

struct alignas(tagCFVARIANT) tagCFSAFEARRAY {
    CfVarType kind;
    std::uint32_t count;
};

namespace {

/// 0 for a kind that has no value.
std::size_t SlotSize(CfVarType vt) noexcept
{
    switch (vt) {
    case CF_VT_BOOL:
    case CF_VT_I8:
    case CF_VT_U8:
        return 1;
    case CF_VT_I16:
    case CF_VT_U16:
        return 2;
    case CF_VT_I32:
    case CF_VT_U32:
    case CF_VT_F32:
        return 4;
    case CF_VT_I64:
    case CF_VT_U64:
    case CF_VT_F64:
    case CF_VT_TIME_SPAN:
    case CF_VT_TIME_POINT:
        return 8;
    case CF_VT_BLOB:
    case CF_VT_STRING:
    case CF_VT_REF:
    case CF_VT_SREF:
        return sizeof(void*);
    case CF_VT_VARIANT:
        return sizeof(tagCFVARIANT);
    default:
        return 0;
    }
}

bool IsValid(CfVarType vt) noexcept
{
    return vt == CF_VT_EMPTY || (vt != CF_VT_VARIANT && SlotSize(vt & ~(CF_VT_ARRAY | CF_VT_BY_REFERENCE)) != 0);
}

bool IsOwnArray(CfVarType vt) noexcept
{
    return (vt & (CF_VT_ARRAY | CF_VT_BY_REFERENCE)) == CF_VT_ARRAY;
}

/// The slot's value as a variant that does not own it.
tagCFVARIANT Borrow(CfVarType vt, const void* slot) noexcept
{
    tagCFVARIANT value{};
    if (vt == CF_VT_VARIANT) {
        std::memcpy(&value, slot, sizeof value);
    } else {
        value.vt = vt;
        std::memcpy(&value.u64, slot, IsOwnArray(vt) ? sizeof(void*) : SlotSize(vt));
    }
    return value;
}

template <class Array>
auto* Slot(Array* array, std::uint32_t index) noexcept
{
    return block::Payload(array) + index * SlotSize(array->kind);
}

/// Replaces a borrowed handle by a copy.
template <class Handle, class Copy>
CfResult Own(Handle& handle, Copy copy) noexcept
{
    if (handle == nullptr)
        return CF_SUCCESS;
    handle = copy(handle);
    return handle != nullptr ? CF_SUCCESS : CF_R_NO_MEMORY;
}

/// Makes a borrowed value an owned copy of itself.
CfResult Own(tagCFVARIANT& value) noexcept
{
    switch (value.vt) {
    case CF_VT_BLOB:
        return Own(value.blob, CfCopyBlob);
    case CF_VT_STRING:
        return Own(value.string, CfCopyString);
    case CF_VT_REF:
        return Own(value.ref, CfCopyREF);
    case CF_VT_SREF:
        return Own(value.sref, CfCopySREF);
    default:
        if (!IsValid(value.vt))
            return CF_R_INVALID_TYPE;
        return IsOwnArray(value.vt) ? Own(value.array, CfSafeArrayCopy) : CF_SUCCESS;
    }
}

void Destroy(const tagCFVARIANT& value) noexcept
{
    if (value.vt == CF_VT_BLOB)
        CfDestroyBlob(value.blob);
    else if (value.vt == CF_VT_STRING)
        CfDestroyString(value.string);
    else if (value.vt == CF_VT_REF)
        CfDestroyREF(value.ref);
    else if (value.vt == CF_VT_SREF)
        CfDestroySREF(value.sref);
    else if (IsOwnArray(value.vt))
        CfSafeArrayDestroy(value.array);
}

} // namespace

void CfVariantInit(tagCFVARIANT* pVariant) noexcept
{
    if (pVariant != nullptr)
        *pVariant = {};
}

CfResult CfVariantClear(tagCFVARIANT* pVariant) noexcept
{
    const tagCFVARIANT empty{};
    return CfVariantCopy(pVariant, &empty);
}

CfResult CfVariantCopy(tagCFVARIANT* pTarget, const tagCFVARIANT* pSource) noexcept
{
    if (pTarget == nullptr || pSource == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    if (!IsValid(pTarget->vt))
        return CF_R_INVALID_TYPE;
    tagCFVARIANT copy = *pSource;
    if (const CfResult result = Own(copy); CfFailed(result))
        return result;
    Destroy(*pTarget);
    *pTarget = copy;
    return CF_SUCCESS;
}

CfResult CfVariantCopyInd(tagCFVARIANT* pTarget, const tagCFVARIANT* pSource) noexcept
{
    if (pSource == nullptr || (pSource->vt & CF_VT_BY_REFERENCE) == 0 || !IsValid(pSource->vt))
        return CfVariantCopy(pTarget, pSource);
    if (pSource->byReference == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    const tagCFVARIANT value = Borrow(pSource->vt & ~CF_VT_BY_REFERENCE, pSource->byReference);
    return (value.vt & CF_VT_BY_REFERENCE) == 0 ? CfVariantCopy(pTarget, &value) : CF_R_INVALID_TYPE;
}

bool CfVariantIsContentEmpty(const tagCFVARIANT* pVariant) noexcept
{
    if (pVariant == nullptr || pVariant->vt == CF_VT_EMPTY)
        return true;
    if (pVariant->vt == CF_VT_STRING)
        return CfStringLen(pVariant->string) == 0;
    if (pVariant->vt == CF_VT_BLOB)
        return CfBlobByteLen(pVariant->blob) == 0;
    return IsOwnArray(pVariant->vt) && CfSafeArrayGetElementCount(pVariant->array) == 0;
}

tagCFSAFEARRAY* CfSafeArrayCreate(CfVarType elementKind, std::uint32_t count) noexcept
{
    const std::size_t slotSize = SlotSize(elementKind);
    auto* array = slotSize != 0 ? block::Create<tagCFSAFEARRAY>(count * slotSize) : nullptr;
    if (array != nullptr) {
        *array = {elementKind, count};
        std::memset(block::Payload(array), 0, count * slotSize);
    }
    return array;
}

tagCFSAFEARRAY* CfSafeArrayCopy(const tagCFSAFEARRAY* array) noexcept
{
    tagCFSAFEARRAY* copy = array != nullptr ? CfSafeArrayCreate(array->kind, array->count) : nullptr;
    for (std::uint32_t i = 0; i < CfSafeArrayGetElementCount(copy); ++i) {
        const tagCFVARIANT element = Borrow(array->kind, Slot(array, i));
        if (CfFailed(CfSafeArrayPutElement(copy, i, &element))) {
            CfSafeArrayDestroy(copy);
            return nullptr;
        }
    }
    return copy;
}

void CfSafeArrayDestroy(tagCFSAFEARRAY* array) noexcept
{
    if (array == nullptr)
        return;
    for (std::uint32_t i = 0; i < array->count; ++i)
        Destroy(Borrow(array->kind, Slot(array, i)));
    block::Destroy(array);
}

std::uint32_t CfSafeArrayGetElementCount(const tagCFSAFEARRAY* array) noexcept
{
    return array != nullptr ? array->count : 0;
}

CfVarType CfSafeArrayGetVartype(const tagCFSAFEARRAY* array) noexcept
{
    return array != nullptr ? array->kind : CF_VT_EMPTY;
}

CfResult CfSafeArrayPeekElement(const tagCFSAFEARRAY* array, std::uint32_t index, tagCFVARIANT* pValue) noexcept
{
    if (index >= CfSafeArrayGetElementCount(array) || pValue == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    *pValue = Borrow(array->kind, Slot(array, index));
    return CF_SUCCESS;
}

CfResult CfSafeArrayPutElement(tagCFSAFEARRAY* array, std::uint32_t index, const tagCFVARIANT* pValue) noexcept
{
    tagCFVARIANT copy{};
    CfResult result = CfVariantCopy(&copy, pValue);
    if (!CfFailed(result))
        result = CfSafeArrayMoveElement(array, index, &copy);
    Destroy(copy);
    return result;
}

CfResult CfSafeArrayMoveElement(tagCFSAFEARRAY* array, std::uint32_t index, tagCFVARIANT* pValue) noexcept
{
    if (index >= CfSafeArrayGetElementCount(array) || pValue == nullptr)
        return CF_R_INVALID_ARGUMENTS;
    const bool ofVariants = array->kind == CF_VT_VARIANT;
    if (!IsValid(pValue->vt) || (!ofVariants && pValue->vt != array->kind))
        return CF_R_INVALID_TYPE;

    Destroy(Borrow(array->kind, Slot(array, index)));
    std::memcpy(Slot(array, index), ofVariants ? static_cast<void*>(pValue) : &pValue->u64, SlotSize(array->kind));
    *pValue = {};
    return CF_SUCCESS;
}
