#pragma once

#include <cstddef>
#include <new>

/// A `Header` and the bytes behind it in one allocation: the shape of strings, blobs and arrays.
namespace block {

/// Null when memory runs out.
template <class Header>
Header* Create(std::size_t payloadSize) noexcept
{
    void* memory = ::operator new(sizeof(Header) + payloadSize, std::nothrow);
    return memory != nullptr ? new (memory) Header() : nullptr;
}

template <class Header>
void Destroy(Header* header) noexcept
{
    header->~Header();
    ::operator delete(header);
}

template <class Header>
std::byte* Payload(Header* header) noexcept
{
    return reinterpret_cast<std::byte*>(header + 1);
}

template <class Header>
const std::byte* Payload(const Header* header) noexcept
{
    return reinterpret_cast<const std::byte*>(header + 1);
}

} // namespace block
