#pragma once

// The framing of a stream, which reading and writing share. docs/stream-layout.md describes it.

#include "zandelbasics/catalog.h"

namespace records {

inline constexpr std::uint16_t kNewestGlobalVersion = 35;
inline constexpr std::uint32_t kStreamLengthOffset = 18;
inline constexpr std::uint32_t kHeaderSize = 22;

enum Kind : std::uint8_t { kCatalog = 1, kLevel = 2, kEntity = 3 };

/// A record starts with its kind and the length of its payload.
inline constexpr std::uint32_t kLengthOffset = 1;
inline constexpr std::uint32_t kPayloadOffset = 5;

struct CatalogPayload {
    CRdfFwQualifiedCatalogId id;
    std::uint8_t version = 0;
    CRdfFwCatalogFlags flags = 0;
    CRdfFwBlob metaInformation;

    static void Fields(auto& io, auto& record)
    {
        io(record.id.CatalogId, record.id.InstanceId, record.id.ParentCatalogId, record.id.ParentInstanceId,
           record.version, record.flags, record.metaInformation);
    }
};

/// What stands in a level's payload before its records.
struct LevelHead {
    static constexpr std::uint32_t kCountOffset = 8;
    static constexpr std::uint32_t kSize = 12;

    CRdfFwCatalogId catalogId = 0;
    std::uint32_t instanceId = 0;
    std::uint32_t count = 0;

    static void Fields(auto& io, auto& head) { io(head.catalogId, head.instanceId, head.count); }
};

} // namespace records
