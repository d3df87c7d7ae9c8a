#pragma once

#include "cordane/refcount.h"
#include "cordane/simplehmiptr.h"

/// The base of what is held through `Hmi::CSimpleHmiPtr`. The count starts at 0, also in a copy.
class CRdfFwRefCounted {
public:
    CRdfFwRefCounted() = default;
    CRdfFwRefCounted(const CRdfFwRefCounted&) = default;
    CRdfFwRefCounted& operator=(const CRdfFwRefCounted&) = default;
    virtual ~CRdfFwRefCounted() = default;

    void AddRef() const noexcept { m_refCount.Increment(); }

    void Release() const noexcept
    {
        if (m_refCount.Decrement() == 0)
            delete this;
    }

private:
    mutable CCfAtomicRefCount m_refCount;
};
