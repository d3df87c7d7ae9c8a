#pragma once

// The array objects in which a whole list crosses an interface.

#include "cordane/arrayinterfaces.h"
#include "gfxvelisto/holders.h"
#include "gfxvelisto/object.h"

#include <vector>

namespace CfInternal {

template <class Interface, class Element>
class CCfArrayBase : public CCfObject<Interface> {
public:
    explicit CCfArrayBase(std::vector<Element> elements) noexcept : m_elements(std::move(elements)) {}

    CfResult GetCount(std::uint32_t* pCount) noexcept final
    try {
        if (pCount == nullptr)
            return CF_R_INVALID_ARGUMENTS;
        *pCount = static_cast<std::uint32_t>(m_elements.size());
        return CF_SUCCESS;
    }
    CATCH_RETURN

protected:
    /// Null past the end.
    const Element* Find(std::uint32_t index) const noexcept
    {
        return index < m_elements.size() ? &m_elements[index] : nullptr;
    }

private:
    const std::vector<Element> m_elements;
};

template <class Interface>
class CCfArrayInterfaceImpl;

template <>
class CCfArrayInterfaceImpl<ICfArrayVariant> final : public CCfArrayBase<ICfArrayVariant, CCfVariant> {
public:
    using CCfArrayBase::CCfArrayBase;

    CfResult GetAt(std::uint32_t index, tagCFVARIANT* pValue) noexcept override
    try {
        if (pValue == nullptr || Find(index) == nullptr)
            return CF_R_INVALID_ARGUMENTS;
        CfVariantInit(pValue);
        return CfVariantCopy(pValue, Find(index));
    }
    CATCH_RETURN

    CfResult GetAtPtr(std::uint32_t index, const tagCFVARIANT** ppValue) noexcept override
    try {
        if (ppValue == nullptr || Find(index) == nullptr)
            return CF_R_INVALID_ARGUMENTS;
        *ppValue = Find(index);
        return CF_SUCCESS;
    }
    CATCH_RETURN
};

using CCfArrayInterfaceImplVariant = CCfArrayInterfaceImpl<ICfArrayVariant>;

template <>
class CCfArrayInterfaceImpl<ICfArrayIUnknown> final
    : public CCfArrayBase<ICfArrayIUnknown, Hmi::CSimpleHmiPtr<ICfUnknown>> {
public:
    using CCfArrayBase::CCfArrayBase;

    CfResult GetAt(std::uint32_t index, ICfUnknown** ppElement) noexcept override
    try {
        if (ppElement == nullptr || Find(index) == nullptr)
            return CF_R_INVALID_ARGUMENTS;
        Hmi::HandOut(*Find(index), ppElement);
        return *ppElement != nullptr ? CF_SUCCESS : CF_R_NULL_ELEMENT;
    }
    CATCH_RETURN
};

} // namespace CfInternal
