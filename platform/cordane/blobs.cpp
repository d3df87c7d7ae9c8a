#include "cordane/block.h"
#include "cordane/cordane.h"
#include "cordane/refcount.h"

#include <cstring>

namespace {

struct SharedBlob : tagCFBLOBHANDLE {
    tagCFBLOB bytes{};
    CCfAtomicRefCount references;
};

} // namespace

CfBlob CfCreateBlob(const void* pvData, std::uint32_t size) noexcept
{
    auto* shared = pvData != nullptr || size == 0 ? block::Create<SharedBlob>(size) : nullptr;
    if (shared == nullptr)
        return nullptr;
    if (size != 0)
        std::memcpy(block::Payload(shared), pvData, size);
    shared->bytes = {size, block::Payload(shared)};
    shared->blob = &shared->bytes;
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
