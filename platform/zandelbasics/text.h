#pragma once

#include "os/api.h"
#include "zandelbasics/persistence.h"
#include "zandelbasics/refcounted.h"

#include <string_view>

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

    /// The bytes follow it in the same allocation.
    struct Data final : CRdfFwRefCounted {
        static void* operator new(std::size_t header, std::uint32_t bytes) { return ::operator new(header + bytes); }
        // NOLINTNEXTLINE(misc-new-delete-overloads): there is no plain `new`, because it would leave no room
        static void operator delete(void* memory) noexcept { ::operator delete(memory); }

        explicit Data(std::uint32_t bytes) noexcept : size(bytes) {}

        std::string_view View() const noexcept { return {reinterpret_cast<const char*>(this + 1), size}; }

        std::uint32_t size;
    };

    char* Allocate(std::size_t size);

    Hmi::CSimpleHmiPtr<const Data> m_data;
};

/// Bytes of any kind are kept, and stand in a stream, as a text is.
using CRdfFwBlob = CRdfFwString;

/// A text that no language table translates.
struct CRdfFwLangString {
    CRdfFwString Text;
};
