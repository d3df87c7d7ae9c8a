/*
 * Makes texts whose bytes directly follow their header, and packs the small ones of a read into
 * shared blocks. `Allocate` picks the place, the header remembers the block, and the destroying
 * delete uses that to return either a reference or the memory. A block can therefore outlive its
 * arena.
 */
#include "zandelbasics/text.h"

#include <cstring>
#include <new>

CRdfFwString::CRdfFwString(std::string_view text)
{
    if (!text.empty())
        text.copy(Allocate(text.size()), text.size());
}

void CRdfFwString::Data::operator delete(Data* data, std::destroying_delete_t) noexcept
{
    // Copied out first, because the destructor ends the life of the object that holds it.
    const CRdfFwRefCounted* block = data->block;
    data->~Data();
    if (block != nullptr)
        block->Release();
    else
        ::operator delete(data);
}

char* CRdfFwString::Allocate(std::size_t size, CRdfFwTextArena* arena)
{
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    const auto bytes = static_cast<std::uint32_t>(size);
    const CRdfFwRefCounted* block = nullptr;
    void* place = arena != nullptr ? arena->Take(sizeof(Data) + bytes, block) : nullptr;
    auto* data = place != nullptr ? new (place) Data(bytes, block) : new (bytes) Data(bytes, nullptr);
    m_data = data;
    return reinterpret_cast<char*>(data + 1);
}

RdfFwError CRdfFwString::Read(RdfFwAbstractPersistence& persistence)
{
    std::uint32_t size = 0;
    RdfFwAbstractPersistence::Bytes bytes;
    RDF_RETURN_IF_ERROR(persistence.ReadDynLength(size));
    RDF_RETURN_IF_ERROR(persistence.ReadData(size, bytes));
    // Filled before it is assigned, so a failed read keeps the old text. Size 0 allocates nothing,
    // since `IsEmpty` tests for a null pointer.
    CRdfFwString text;
    if (size != 0)
        std::memcpy(text.Allocate(size, persistence.TextArena()), bytes.data(), size);
    *this = std::move(text);
    return RDF_OK;
}

// The arena

/// A block's bytes follow it in the same allocation.
class CRdfFwTextArena::Block final : public CRdfFwRefCounted {
public:
    /// Texts larger than this have allocations of their own, so that few bytes of a block go unused.
    static constexpr std::size_t kLargestText = 256;
    static constexpr std::size_t kRoom = 4000;

    static void* operator new(std::size_t header) { return ::operator new(header + kRoom); }
    static void operator delete(void* memory) noexcept { ::operator delete(memory); }

    std::byte* Room() noexcept { return reinterpret_cast<std::byte*>(this + 1); }
};

CRdfFwTextArena::CRdfFwTextArena() noexcept = default;
CRdfFwTextArena::~CRdfFwTextArena() = default;

void* CRdfFwTextArena::Take(std::size_t size, const CRdfFwRefCounted*& block)
{
    static_assert(sizeof(Block) % alignof(CRdfFwString::Data) == 0);
    if (size > Block::kLargestText)
        return nullptr;
    // Rounds up so that the next header is aligned: with an alignment of 8, 29 bytes take 32.
    const std::size_t aligned = (size + alignof(CRdfFwString::Data) - 1) & ~(alignof(CRdfFwString::Data) - 1);
    // The arena drops a block without room for this text; the texts in it keep it alive.
    if (m_block == nullptr || m_used + aligned > Block::kRoom) {
        m_block = Hmi::Make<Block>();
        m_used = 0;
    }
    void* place = m_block->Room() + m_used;
    m_used += aligned;
    // This reference belongs to the text, whose delete releases it.
    m_block->AddRef();
    block = m_block.Get();
    return place;
}
