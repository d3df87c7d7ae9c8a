#pragma once

#include "support/objectlist.h"

#include <map>

namespace HmiGfx {

/// The libraries of one kind, in the order of their ids.
template <class Library>
class LibraryMap {
public:
    using Pointer = Hmi::CSimpleHmiPtr<Library>;

    LibraryMap() = default;
    LibraryMap(const LibraryMap&) = delete;
    LibraryMap& operator=(const LibraryMap&) = delete;

    auto begin() const noexcept { return m_libraries.begin(); }
    auto end() const noexcept { return m_libraries.end(); }
    std::size_t size() const noexcept { return m_libraries.size(); }
    bool empty() const noexcept { return m_libraries.empty(); }

    /// `index` is below the size. Steps from the last place asked for, so that a walk takes linear time.
    const Pointer& At(std::uint32_t index) const noexcept
    {
        std::advance(m_place, static_cast<std::ptrdiff_t>(index) - std::exchange(m_index, index));
        return m_place->second;
    }

    /// Answers `add(library)`. A library comes into being with its first entry, so a failure leaves none behind.
    template <class Add>
    CfResult AddTo(std::uint32_t libraryId, Add add)
    {
        if (const Pointer library = FindIn(m_libraries, libraryId))
            return add(*library);
        Map created{{libraryId, Hmi::Make<Library>(libraryId)}};
        RETURN_IF_FAILED(add(*created.begin()->second));
        m_libraries.merge(created);
        m_place = begin();
        m_index = 0;
        return CF_SUCCESS;
    }

private:
    using Map = std::map<std::uint32_t, Pointer>;

    Map m_libraries;
    mutable typename Map::const_iterator m_place;
    mutable std::ptrdiff_t m_index = 0;
};

} // namespace HmiGfx
