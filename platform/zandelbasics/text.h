#pragma once

#include "os/api.h"
#include "zandelbasics/persistence.h"
#include "zandelbasics/refcounted.h"

#include <new>
#include <string_view>

class CRdfFwTextArena;

/// A text in UTF-8, carried as it is. It never changes, so copies share it; the empty one takes no memory.
class OS_API(Zandelbasics) CRdfFwString {
public:
    constexpr CRdfFwString() noexcept = default;
    explicit CRdfFwString(std::string_view text);

    /// A string of `size` bytes, which `fill(char*)` writes in place.
    template <class Fill>
    static CRdfFwString Build(std::size_t size, Fill fill)
    {
        CRdfFwString string;
        if (size != 0)
            fill(string.Allocate(size));
        return string;
    }

    std::string_view View() const noexcept { return m_data ? m_data->View() : std::string_view(); }
    bool IsEmpty() const noexcept { return m_data == nullptr; }

    RdfFwError Read(RdfFwAbstractPersistence& persistence);
    RdfFwError Write(RdfFwAbstractPersistence& persistence) const noexcept { return persistence.WriteText(View()); }

    friend bool operator==(const CRdfFwString& a, const CRdfFwString& b) noexcept { return a.View() == b.View(); }

private:
    friend class CRdfFwVariant;
    friend class CRdfFwTextArena;

    /// The bytes follow it, in an allocation of its own or in a block of an arena.
    struct Data final : CRdfFwRefCounted {
        static void* operator new(std::size_t header, std::uint32_t bytes) { return ::operator new(header + bytes); }
        static void* operator new(std::size_t /*header*/, void* place) noexcept { return place; }
        // NOLINTNEXTLINE(misc-new-delete-overloads): there is no plain `new`, because it would leave no room
        static void operator delete(Data* data, std::destroying_delete_t) noexcept;

        Data(std::uint32_t bytes, const CRdfFwRefCounted* arenaBlock) noexcept : size(bytes), block(arenaBlock) {}

        std::string_view View() const noexcept { return {reinterpret_cast<const char*>(this + 1), size}; }

        // In this order the size takes the room that the count leaves.
        std::uint32_t size;
        const CRdfFwRefCounted* block; ///< null when it has an allocation of its own; else a reference to it
    };

    char* Allocate(std::size_t size, CRdfFwTextArena* arena = nullptr);

    Hmi::CSimpleHmiPtr<const Data> m_data;
};

/// Lays the small texts that one read makes side by side in blocks, which spares the allocator a call
/// and a free chunk for each of them. A block lives until the last text in it goes. One thread at a time.
class OS_API(Zandelbasics) CRdfFwTextArena {
public:
    CRdfFwTextArena() noexcept;
    CRdfFwTextArena(const CRdfFwTextArena&) = delete;
    CRdfFwTextArena& operator=(const CRdfFwTextArena&) = delete;
    ~CRdfFwTextArena();

private:
    friend class CRdfFwString;
    class Block;

    /// Room for a text of `size` bytes, with a reference to its block in `block`; null for a text that is too
    /// large to share one.
    void* Take(std::size_t size, const CRdfFwRefCounted*& block);

    Hmi::CSimpleHmiPtr<Block> m_block;
    std::size_t m_used = 0;
};

/// Bytes of any kind are kept, and stand in a stream, as a text is.
using CRdfFwBlob = CRdfFwString;

/// A text that no language table translates.
struct CRdfFwLangString {
    CRdfFwString Text;
};
