#pragma once

// How the values that the host keeps cross an interface: `Own` copies one in, `Give` copies one out.

#include "gfxvelisto/holders.h"
#include "gfxvelisto/object.h"
#include "hmi/hmi.h"

#include <compare>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

using namespace HmiGfx;

template <class T>
using Ptr = Hmi::CSimpleHmiPtr<T>;

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// Names a type, a property or an event: by its id or, with the id 0, by its name.
struct Key {
    Key() noexcept = default;
    Key(std::uint32_t number) noexcept : id(number) {}
    explicit Key(std::wstring_view text) : name(text) {}
    template <std::size_t Size>
    Key(const wchar_t (&text)[Size]) : name(text)
    {
    }

    bool IsEmpty() const noexcept { return id == 0 && name.IsEmpty(); }

    friend bool operator==(const Key&, const Key&) = default;
    friend std::strong_ordering operator<=>(const Key& a, const Key& b) noexcept
    {
        return a.id != 0 || b.id != 0 ? a.id <=> b.id : a.name.View() <=> b.name.View();
    }

    std::uint32_t id = 0;
    CCfString name;
};

/// A reference in name form.
inline CCfSREF Named(std::wstring_view name)
{
    return CCfSREF::FromName(CCfString(name).GetString());
}

auto Own(Number auto number) noexcept
{
    return number;
}

inline std::wstring Own(CFSTR text)
{
    return std::wstring(CfStringView(text));
}

inline tagCFREF Own(const tagCFREF* pRef) noexcept
{
    return pRef != nullptr ? *pRef : tagCFREF{};
}

inline CCfSREF Own(const tagCFSREF* pRef)
{
    return pRef != nullptr ? CCfSREF(pRef) : CCfSREF();
}

inline CCfVariant Own(const tagCFVARIANT* pValue)
{
    CCfVariant value;
    Ignore(CfVariantCopyInd(&value, pValue));
    return value;
}

std::vector<CCfVariant> Own(ICfArrayVariant* pValues);

/// The object behind an interface. Throws unless it is one of this host's, of the class `T`.
template <class T, class Interface>
Ptr<T> OwnObject(Interface* pObject)
{
    if (T* object = dynamic_cast<T*>(pObject))
        return object;
    throw std::invalid_argument("not an object of this host");
}

template <Number Out>
void Give(Number auto number, Out* pOut) noexcept
{
    *pOut = number;
}

inline void Give(std::wstring_view text, CFSTR* pText)
{
    *pText = CfInternal::CreateString(text);
}

inline void Give(const tagCFREF& ref, tagCFREF** ppRef)
{
    *ppRef = CCfREF(ref).Detach();
}

inline void Give(CCfSREF ref, tagCFSREF** ppRef) noexcept
{
    *ppRef = ref.Detach();
}

inline void Give(CCfVariant value, tagCFVARIANT* pValue)
{
    Ignore(value.MoveTo(pValue));
}

template <class T, class Interface>
void Give(T* object, Interface** ppObject) noexcept
{
    Hmi::HandOut(Ptr<Interface>(object != nullptr ? object->template As<Interface>() : nullptr), ppObject);
}

template <class T, class Interface>
void Give(const Ptr<T>& object, Interface** ppObject) noexcept
{
    Give(object.Get(), ppObject);
}

/// For a look-up, which fails when it finds no object.
template <class T, class Interface>
CfResult GiveFound(T* object, Interface** ppObject) noexcept
{
    if (object == nullptr)
        return CF_R_NOT_EXISTING;
    Give(object, ppObject);
    return CF_SUCCESS;
}

} // namespace host
