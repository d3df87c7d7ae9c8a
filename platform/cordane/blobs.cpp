/*
 * Holds each blob's handle, reference count and bytes in one heap block, so copying a `CfBlob`
 * only raises the count and the release that drops it to zero frees everything.
 */
#include "cordane/block.h"
#include "cordane/cordane.h"
#include "cordane/refcount.h"
#include "os/os.h"

#include <cstring>

namespace {

struct SharedBlob : tagCFBLOBHANDLE {
    tagCFBLOB bytes{};
    CCfAtomicRefCount references;
};

} // namespace

CfBlob CfCreateBlob(const void* pvData, std::uint32_t size) noexcept
{
    std::uint8_t* data = nullptr;
    // Null data with size 0 gives an empty blob, not null; null data with size 4 gives null.
    CfBlob blob = pvData != nullptr || size == 0 ? CfAllocateBlob(size, &data) : nullptr;
    if (blob != nullptr && size != 0)
        std::memcpy(data, pvData, size);
    return blob;
}

CfBlob CfAllocateBlob(std::uint32_t size, std::uint8_t** ppData) noexcept
{
    auto* shared = ppData != nullptr ? block::Create<SharedBlob>(size) : nullptr;
    if (shared == nullptr)
        return nullptr;
    *ppData = reinterpret_cast<std::uint8_t*>(block::Payload(shared));
    os::ExpectFilling(*ppData, size);
    shared->bytes = {size, *ppData};
    // Points into the same block, so the block must stay where it is.
    shared->blob = &shared->bytes;
    // Counts the caller's reference, which `CfDestroyBlob` later gives back.
    return CfCopyBlob(shared);
}

CfBlob CfCopyBlob(CfBlob blob) noexcept
{
    if (blob != nullptr)
        static_cast<SharedBlob*>(blob)->references.Increment();
    return blob;
}

void CfDestroyBlob(CfBlob blob) noexcept
{
    auto* shared = static_cast<SharedBlob*>(blob);
    if (shared != nullptr && shared->references.Decrement() == 0)
        block::Destroy(shared);
}

const void* CfBlobData(CfBlob blob) noexcept
{
    return blob != nullptr ? blob->blob->pvData : nullptr;
}

std::uint32_t CfBlobByteLen(CfBlob blob) noexcept
{
    return blob != nullptr ? blob->blob->cbSize : 0;
}
