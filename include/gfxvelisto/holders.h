#pragma once

// Owning holders for the component framework's values.
//
// All share one vocabulary: a constructor copies what it is given, `Get` lends the value, `Put`
// empties the holder and lends its slot as an out pointer, and `Detach` passes the value on. A
// holder that cannot get memory throws std::bad_alloc; it never falls back on an empty value.

#include "cordane/cordane.h"
#include "gfxvelisto/boundary.h"
#include "gfxvelisto/stringholders.h"

#include <concepts>
#include <cstddef>
#include <span>
#include <utility>

namespace CfInternal {

template <class Handle, auto Copy, auto Destroy>
class Holder {
public:
    Holder() noexcept = default;
    Holder(const Holder& other) : m_handle(CopyOf(other.m_handle)) {}
    Holder(Holder&& other) noexcept : m_handle(other.Detach()) {}
    ~Holder() { Destroy(m_handle); }

    Holder& operator=(Holder other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }

    Handle Get() const noexcept { return m_handle; }
    Handle operator->() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != nullptr; }
    [[nodiscard]] Handle Detach() noexcept { return std::exchange(m_handle, nullptr); }

    Handle* Put() noexcept
    {
        Destroy(Detach());
        return &m_handle;
    }

    /// For an in/out pointer: destroys what `*pHandle` holds and passes the value there.
    void MoveTo(Handle* pHandle) noexcept { Destroy(std::exchange(*pHandle, Detach())); }

protected:
    /// Takes `handle` over.
    explicit Holder(Handle handle) noexcept : m_handle(handle) {}

    static Handle CopyOf(auto handle) { return handle != nullptr ? Allocated(Copy(handle)) : nullptr; }

private:
    Handle m_handle = nullptr;
};

} // namespace CfInternal

class CCfREF : public CfInternal::Holder<tagCFREF*, CfCopyREF, CfDestroyREF> {
public:
    CCfREF() noexcept = default;
    explicit CCfREF(const tagCFREF& ref) : Holder(CopyOf(&ref)) {}
    /// Null counts as a reference whose fields are all 0.
    explicit CCfREF(const tagCFREF* ref) : CCfREF(ref != nullptr ? *ref : tagCFREF{}) {}

    static CCfREF RefFromValues(std::uint32_t system, std::uint32_t object, std::uint32_t element)
    {
        return CCfREF(tagCFREF{system, object, element, 0, 0, 0});
    }

    /// Empty when the variant cannot be changed into a REF.
    static CCfREF RefFromVariant(const tagCFVARIANT& variant);
};

class CCfSREF : public CfInternal::Holder<tagCFSREF*, CfCopySREF, CfDestroySREF> {
public:
    CCfSREF() noexcept = default;
    /// The id form.
    explicit CCfSREF(const tagCFREF& ref) { SetIdRef(ref); }
    /// Null counts as an id whose fields are all 0.
    explicit CCfSREF(const tagCFSREF* sref) : Holder(CopyOf(sref))
    {
        if (sref == nullptr)
            SetIdRef({});
    }

    /// The name form.
    static CCfSREF FromName(CFSTR name)
    {
        CCfSREF sref;
        *sref.Put() = Allocated(CfStringToSREF(name));
        return sref;
    }

    /// Empty when the variant cannot be changed into an SREF.
    static CCfSREF SRefFromVariant(const tagCFVARIANT& variant);

    void SetIdRef(const tagCFREF& ref)
    {
        CCfREF id(ref);
        if (Get() == nullptr)
            *Put() = Allocated(CfCreateSREF());
        id.MoveTo(&Get()->ref);
    }
};

class CCfBlob : public CfInternal::Holder<CfBlob, CfCopyBlob, CfDestroyBlob> {
public:
    CCfBlob() noexcept = default;
    explicit CCfBlob(CfBlob blob) : Holder(CopyOf(blob)) {}
    CCfBlob(const void* pvData, std::uint32_t size) : Holder(Allocated(CfCreateBlob(pvData, size))) {}

    bool IsEmpty() const noexcept { return CfBlobByteLen(Get()) == 0; }

    std::span<const std::uint8_t> Bytes() const noexcept
    {
        return {static_cast<const std::uint8_t*>(CfBlobData(Get())), CfBlobByteLen(Get())};
    }
};

class CCfVariant;

class CCfSafeArray : public CfInternal::Holder<tagCFSAFEARRAY*, CfSafeArrayCopy, CfSafeArrayDestroy> {
public:
    CCfSafeArray() noexcept = default;
    explicit CCfSafeArray(const tagCFSAFEARRAY* array) : Holder(CopyOf(array)) {}
    CCfSafeArray(CfVarType elementKind, std::uint32_t count) : Holder(Allocated(CfSafeArrayCreate(elementKind, count)))
    {
    }

    std::uint32_t GetCount() const noexcept { return CfSafeArrayGetElementCount(Get()); }
    /// A copy of the element; empty past the end.
    CCfVariant GetElement(std::uint32_t index) const;

    CfResult PutElement(std::uint32_t index, const tagCFVARIANT& value) noexcept
    {
        return CfSafeArrayPutElement(Get(), index, &value);
    }
};

/// A `tagCFVARIANT` that clears itself. Its address serves wherever one is asked for.
class CCfVariant : public tagCFVARIANT {
public:
    CCfVariant() noexcept : tagCFVARIANT{} {}
    /// Empty for a kind that the framework does not know.
    explicit CCfVariant(const tagCFVARIANT& other) : CCfVariant() { Ignore(CfVariantCopy(this, &other)); }
    CCfVariant(const CCfVariant& other) : CCfVariant(static_cast<const tagCFVARIANT&>(other)) {}
    CCfVariant(CCfVariant&& other) noexcept : tagCFVARIANT(other.Detach()) {}

    ~CCfVariant() { CfVariantClear(this); }

    explicit CCfVariant(std::same_as<bool> auto value) noexcept : CCfVariant(CF_VT_BOOL, &tagCFVARIANT::boolean, value)
    {
    }
    explicit CCfVariant(std::int8_t value) noexcept : CCfVariant(CF_VT_I8, &tagCFVARIANT::i8, value) {}
    explicit CCfVariant(std::int16_t value) noexcept : CCfVariant(CF_VT_I16, &tagCFVARIANT::i16, value) {}
    explicit CCfVariant(std::int32_t value) noexcept : CCfVariant(CF_VT_I32, &tagCFVARIANT::i32, value) {}
    explicit CCfVariant(std::int64_t value) noexcept : CCfVariant(CF_VT_I64, &tagCFVARIANT::i64, value) {}
    explicit CCfVariant(std::uint8_t value) noexcept : CCfVariant(CF_VT_U8, &tagCFVARIANT::u8, value) {}
    explicit CCfVariant(std::uint16_t value) noexcept : CCfVariant(CF_VT_U16, &tagCFVARIANT::u16, value) {}
    explicit CCfVariant(std::uint32_t value) noexcept : CCfVariant(CF_VT_U32, &tagCFVARIANT::u32, value) {}
    explicit CCfVariant(std::uint64_t value) noexcept : CCfVariant(CF_VT_U64, &tagCFVARIANT::u64, value) {}
    explicit CCfVariant(float value) noexcept : CCfVariant(CF_VT_F32, &tagCFVARIANT::f32, value) {}
    explicit CCfVariant(double value) noexcept : CCfVariant(CF_VT_F64, &tagCFVARIANT::f64, value) {}
    explicit CCfVariant(std::wstring_view text)
        : CCfVariant(CF_VT_STRING, &tagCFVARIANT::string, CfInternal::CreateString(text))
    {
    }
    explicit CCfVariant(CCfBlob value) noexcept : CCfVariant(CF_VT_BLOB, &tagCFVARIANT::blob, value.Detach()) {}
    explicit CCfVariant(CCfREF value) noexcept : CCfVariant(CF_VT_REF, &tagCFVARIANT::ref, value.Detach()) {}
    explicit CCfVariant(CCfSREF value) noexcept : CCfVariant(CF_VT_SREF, &tagCFVARIANT::sref, value.Detach()) {}
    explicit CCfVariant(CCfSafeArray value) noexcept : CCfVariant()
    {
        if (value) {
            vt = CF_VT_ARRAY | CfSafeArrayGetVartype(value.Get());
            array = value.Detach();
        }
    }

    CCfVariant& operator=(CCfVariant other) noexcept
    {
        std::swap<tagCFVARIANT>(*this, other);
        return *this;
    }

    bool IsEmpty() const noexcept { return vt == CF_VT_EMPTY; }
    [[nodiscard]] tagCFVARIANT Detach() noexcept { return std::exchange<tagCFVARIANT>(*this, {}); }

    tagCFVARIANT* Put() noexcept
    {
        *this = {};
        return this;
    }

    /// For an in/out pointer: clears `*pVariant` and, unless that fails, passes the value there.
    CfResult MoveTo(tagCFVARIANT* pVariant) noexcept
    {
        const CfResult result = CfVariantClear(pVariant);
        if (!CfFailed(result))
            *pVariant = Detach();
        return result;
    }

    /// `variant` as a value of the kind `kind`; empty when it cannot be changed into one.
    static CCfVariant ChangeType(const tagCFVARIANT& variant, CfVarType kind)
    {
        CCfVariant changed;
        Ignore(CfVariantChangeType(&changed, &variant, kind));
        return changed;
    }

private:
    template <class Value>
    CCfVariant(CfVarType kind, Value tagCFVARIANT::*member, Value value) noexcept : CCfVariant()
    {
        vt = kind;
        this->*member = value;
    }
};

inline CCfREF CCfREF::RefFromVariant(const tagCFVARIANT& variant)
{
    const CCfVariant changed = CCfVariant::ChangeType(variant, CF_VT_REF);
    return changed.IsEmpty() ? CCfREF() : CCfREF(changed.ref);
}

inline CCfSREF CCfSREF::SRefFromVariant(const tagCFVARIANT& variant)
{
    const CCfVariant changed = CCfVariant::ChangeType(variant, CF_VT_SREF);
    return changed.IsEmpty() ? CCfSREF() : CCfSREF(changed.sref);
}

inline CCfVariant CCfSafeArray::GetElement(std::uint32_t index) const
{
    tagCFVARIANT element{};
    Ignore(CfSafeArrayPeekElement(Get(), index, &element));
    return CCfVariant(element);
}

/// The text form of a reference: its six ids, or its name. `text` stays as it is when it has neither.
inline void GetSRefText(const CCfSREF& sref, CCfSmartString& text)
{
    if (const tagCFREF* id = sref ? sref->ref : nullptr)
        text.Format(L"%u.%u.%u.%u.%u.%u", id->system, id->object, id->element, id->subElement, id->instance,
                    id->attribute);
    else if (sref && sref->name != nullptr)
        text = CCfSmartString::CopyOf(sref->name);
}
