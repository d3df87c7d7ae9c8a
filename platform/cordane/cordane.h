#pragma once

// The component framework: the values that cross an interface, and the class registry.
//
// A function that makes something returns null, or `CF_R_NO_MEMORY`, when memory runs out. What it
// returns belongs to the caller, who destroys it with the matching function. Destroying and
// copying accept null; the copy of null is null. Any thread may call.

#include "cordane/result.h"
#include "cordane/unknown.h"
#include "os/api.h"

#include <cstddef>
#include <cstdint>

#define CORDANE_API extern "C" OS_API(Cordane)

// Strings

/// A wide, zero-terminated text that knows its length. Null counts as the empty text.
using CFSTR = wchar_t*;

/// In place of a length: the text ends at its first zero.
inline constexpr std::uint32_t CF_ZERO_TERMINATED = 0xFFFFFFFF;

CORDANE_API CFSTR CfCreateString(const wchar_t* text) noexcept;
/// Without a `text` the string is `length` zeros, for the caller to fill.
CORDANE_API CFSTR CfCreateStringLen(const wchar_t* text, std::uint32_t length) noexcept;
CORDANE_API CFSTR CfCopyString(CFSTR string) noexcept;
CORDANE_API void CfDestroyString(CFSTR string) noexcept;
CORDANE_API std::uint32_t CfStringLen(CFSTR string) noexcept;
/// `CF_R_INVALID_ARGUMENTS` for malformed UTF-8.
CORDANE_API CfResult CfCreateCFSTRfromUTF8(const char* text, std::uint32_t length, CFSTR* pString) noexcept;
/// Without a `buffer`, stores the number of bytes needed in `*pSize`; with one of `*pSize` bytes,
/// fills it. No zero is appended. `CF_R_INVALID_ARGUMENTS` for a malformed text or a small buffer.
CORDANE_API CfResult CfCreateUTF8fromCFSTR(CFSTR string, char* buffer, std::uint32_t* pSize) noexcept;

// References

/// Names an object by number.
struct tagCFREF {
    std::uint32_t system;
    std::uint32_t object;
    std::uint32_t element;
    std::uint32_t subElement;
    std::uint32_t instance;
    std::uint32_t attribute;

    friend bool operator==(const tagCFREF&, const tagCFREF&) = default;
};

/// Names an object by number when `ref` is set, else by `name`. It owns both.
struct tagCFSREF {
    tagCFREF* ref;
    CFSTR name;
};

/// All six fields are 0.
CORDANE_API tagCFREF* CfCreateREF() noexcept;
CORDANE_API tagCFREF* CfCopyREF(const tagCFREF* ref) noexcept;
CORDANE_API void CfDestroyREF(tagCFREF* ref) noexcept;
/// It has neither number nor name.
CORDANE_API tagCFSREF* CfCreateSREF() noexcept;
CORDANE_API tagCFSREF* CfCopySREF(const tagCFSREF* sref) noexcept;
CORDANE_API void CfDestroySREF(tagCFSREF* sref) noexcept;
/// A reference in name form, whatever the name looks like.
CORDANE_API tagCFSREF* CfStringToSREF(CFSTR name) noexcept;
/// Reads the text form of a reference, "1.2.3.4.5.6". Any other text gives `CF_R_INVALID_ARGUMENTS`
/// and leaves `*pRef` as it was.
CORDANE_API CfResult CfSplitRefName(CFSTR name, tagCFREF* pRef) noexcept;

// Blobs

struct tagCFBLOB {
    std::uint32_t cbSize;
    const void* pvData;
};

struct tagCFBLOBHANDLE {
    const tagCFBLOB* blob;
};

/// Bytes that never change once made, so that a copy shares them.
using CfBlob = tagCFBLOBHANDLE*;

CORDANE_API CfBlob CfCreateBlob(const void* pvData, std::uint32_t size) noexcept;
/// A blob whose bytes the caller sets, through `*ppData`, before anything reads or copies it.
CORDANE_API CfBlob CfAllocateBlob(std::uint32_t size, std::uint8_t** ppData) noexcept;
CORDANE_API CfBlob CfCopyBlob(CfBlob blob) noexcept;
CORDANE_API void CfDestroyBlob(CfBlob blob) noexcept;
CORDANE_API const void* CfBlobData(CfBlob blob) noexcept;
CORDANE_API std::uint32_t CfBlobByteLen(CfBlob blob) noexcept;

// Variants

/// An element kind in the low twelve bits, and the two flags.
using CfVarType = std::uint16_t;

inline constexpr CfVarType CF_VT_EMPTY = 0;
inline constexpr CfVarType CF_VT_BOOL = 1;
inline constexpr CfVarType CF_VT_I8 = 2;
inline constexpr CfVarType CF_VT_I16 = 3;
inline constexpr CfVarType CF_VT_I32 = 4;
inline constexpr CfVarType CF_VT_I64 = 5;
inline constexpr CfVarType CF_VT_U8 = 6;
inline constexpr CfVarType CF_VT_U16 = 7;
inline constexpr CfVarType CF_VT_U32 = 8;
inline constexpr CfVarType CF_VT_U64 = 9;
inline constexpr CfVarType CF_VT_F32 = 10;
inline constexpr CfVarType CF_VT_F64 = 11;
inline constexpr CfVarType CF_VT_TIME_SPAN = 12;  ///< in `i64`
inline constexpr CfVarType CF_VT_TIME_POINT = 13; ///< in `i64`
inline constexpr CfVarType CF_VT_BLOB = 21;
inline constexpr CfVarType CF_VT_VARIANT = 48; ///< only in an array or by reference
inline constexpr CfVarType CF_VT_STRING = 50;
inline constexpr CfVarType CF_VT_REF = 51;
inline constexpr CfVarType CF_VT_SREF = 52;
inline constexpr CfVarType CF_VT_TYPE_MASK = 0x0FFF;
inline constexpr CfVarType CF_VT_ARRAY = 0x2000;
inline constexpr CfVarType CF_VT_BY_REFERENCE = 0x4000;

/// A row of values of one kind, counted from 0.
struct tagCFSAFEARRAY;

/// A value of any kind. It owns what it points to, except through `byReference`.
struct tagCFVARIANT {
    CfVarType vt;
    union {
        std::uint64_t u64;
        bool boolean;
        std::int8_t i8;
        std::int16_t i16;
        std::int32_t i32;
        std::int64_t i64;
        std::uint8_t u8;
        std::uint16_t u16;
        std::uint32_t u32;
        float f32;
        double f64;
        CfBlob blob;
        CFSTR string;
        tagCFREF* ref;
        tagCFSREF* sref;
        tagCFSAFEARRAY* array;
        void* byReference;
    };
};

// A function that fills a variant clears it first, and leaves it as it was when it fails. A kind
// that is not listed above gives `CF_R_INVALID_TYPE`.

/// Makes raw memory an empty variant.
CORDANE_API void CfVariantInit(tagCFVARIANT* pVariant) noexcept;
CORDANE_API CfResult CfVariantClear(tagCFVARIANT* pVariant) noexcept;
CORDANE_API CfResult CfVariantCopy(tagCFVARIANT* pTarget, const tagCFVARIANT* pSource) noexcept;
/// Copies the value itself where the source holds it by reference.
CORDANE_API CfResult CfVariantCopyInd(tagCFVARIANT* pTarget, const tagCFVARIANT* pSource) noexcept;
/// Turns numbers into each other, and REF and SREF into each other. `CF_R_INVALID_ARGUMENTS` for a
/// value that the new kind cannot hold, `CF_R_INVALID_TYPE` for any other pair of kinds.
CORDANE_API CfResult CfVariantChangeType(tagCFVARIANT* pTarget, const tagCFVARIANT* pSource, CfVarType vt) noexcept;
/// True for the empty kind, and for a string, blob or array of no length.
CORDANE_API bool CfVariantIsContentEmpty(const tagCFVARIANT* pVariant) noexcept;

/// `count` elements that are all zero, null or empty. Null also for a kind that arrays cannot hold.
CORDANE_API tagCFSAFEARRAY* CfSafeArrayCreate(CfVarType elementKind, std::uint32_t count) noexcept;
CORDANE_API tagCFSAFEARRAY* CfSafeArrayCopy(const tagCFSAFEARRAY* array) noexcept;
CORDANE_API void CfSafeArrayDestroy(tagCFSAFEARRAY* array) noexcept;
CORDANE_API std::uint32_t CfSafeArrayGetElementCount(const tagCFSAFEARRAY* array) noexcept;
CORDANE_API CfVarType CfSafeArrayGetVartype(const tagCFSAFEARRAY* array) noexcept;
/// Lends an element, as a variant of the array's kind or, from an array of variants, as it is.
/// `*pValue` is overwritten, and must not be cleared.
CORDANE_API CfResult CfSafeArrayPeekElement(const tagCFSAFEARRAY* array, std::uint32_t index,
                                            tagCFVARIANT* pValue) noexcept;
/// Both take a value of the array's kind, or any value when that is `CF_VT_VARIANT`. The first copies
/// it; the second takes it over and leaves `*pValue` empty.
CORDANE_API CfResult CfSafeArrayPutElement(tagCFSAFEARRAY* array, std::uint32_t index,
                                           const tagCFVARIANT* pValue) noexcept;
CORDANE_API CfResult CfSafeArrayMoveElement(tagCFSAFEARRAY* array, std::uint32_t index, tagCFVARIANT* pValue) noexcept;

// Error texts: static, and null for a code that has none.

/// The code's name, such as "CF_R_FAILED".
CORDANE_API const wchar_t* CfErrorInfoGetText(CfResult result) noexcept;
CORDANE_API const wchar_t* CfErrorInfoGetDescription(CfResult result) noexcept;

// Critical sections: the thread inside may enter again.

struct CfCriticalSection {
    alignas(std::max_align_t) std::byte storage[96];
};

CORDANE_API void CfInitializeCriticalSection(CfCriticalSection* pSection) noexcept;
CORDANE_API void CfEnterCriticalSection(CfCriticalSection* pSection) noexcept;
CORDANE_API void CfLeaveCriticalSection(CfCriticalSection* pSection) noexcept;
CORDANE_API void CfDeleteCriticalSection(CfCriticalSection* pSection) noexcept;

// Classes

/// Makes an object of a class and hands out the interface asked for.
using CfClassFactory = CfResult(const CfUUID* pClassId, void* pOuter, const CfUUID* pInterfaceId, const wchar_t* text,
                                void** ppObject) noexcept;

/// `CF_R_ALREADY_EXISTING` when the class has a factory.
CORDANE_API CfResult CfRegisterClass(const CfUUID* pClassId, CfClassFactory* factory) noexcept;
/// `CF_R_CLASS_NOT_AVAILABLE` when it has none.
CORDANE_API CfResult CfRevokeClass(const CfUUID* pClassId) noexcept;
/// Calls the factory of the class; `CF_R_CLASS_NOT_AVAILABLE` and null when it has none.
CORDANE_API CfResult CfCreateInstance(const CfUUID* pClassId, void* pOuter, const CfUUID* pInterfaceId,
                                      const wchar_t* text, void** ppObject) noexcept;
