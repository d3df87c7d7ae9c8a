#pragma once

// The entities of a screen at the newest versions, written out by hand.

#include "tests/support/bytes.h"

namespace test {

/// An item without a type name or properties.
inline Bytes ItemBytes(std::uint32_t typeId, std::uint32_t elementId)
{
    return U32(typeId) + U8(0) + U32(elementId) + U32(0);
}

/// Such a part, on property 154 of item 1 or of `parentItem`.
inline Bytes PartBytes(std::uint32_t typeId, std::uint32_t elementId, std::uint32_t parentItem = 1)
{
    return U32(parentItem) + U32(154) + U8(0) + ItemBytes(typeId, elementId);
}

/// One sub-catalog of a screen, by the fields of its entities.
struct Content {
    std::uint32_t catalogId;
    std::uint8_t version;
    std::vector<Bytes> entities;
};

inline Bytes ScreenStream(const std::vector<Content>& contents)
{
    Bytes catalogs = Catalog(273, 1);
    Bytes levels;
    for (Content content : contents) {
        for (Bytes& entity : content.entities)
            entity = Entity(entity);
        catalogs = catalogs + Leaf(content.catalogId, content.version, 273);
        levels = levels + Level(content.catalogId, content.entities);
    }
    return Stream(catalogs + levels);
}

} // namespace test
