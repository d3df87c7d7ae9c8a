#pragma once

#include "gfxvelisto/holders.h"

#include <iosfwd>
#include <string_view>
#include <vector>

namespace test {

/// Bytes written out by hand, without any help from the code under test: `U8(1) + U32(7) + Text("a")`.
struct Bytes : std::vector<std::uint8_t> {
    using vector::vector;
    explicit Bytes(const CCfBlob& blob) : vector(blob.Bytes().begin(), blob.Bytes().end()) {}

    CCfBlob ToBlob() const { return {data(), static_cast<std::uint32_t>(size())}; }
};

Bytes operator+(Bytes first, const Bytes& second);
void PrintTo(const Bytes& bytes, std::ostream* out);

Bytes U8(std::uint8_t number);
Bytes U16(std::uint16_t number);
Bytes U32(std::uint32_t number);
Bytes U64(std::uint64_t number);
/// With its dynamic length.
Bytes Text(std::string_view text);
/// `count` times the same bytes.
Bytes Repeated(const Bytes& bytes, std::size_t count);

// Records

Bytes Catalog(std::uint32_t id, std::uint8_t version, std::uint32_t parentId = 0, std::uint8_t flags = 0,
              std::uint32_t instanceId = 0);
/// A catalog with the leaf flag.
Bytes Leaf(std::uint32_t id, std::uint8_t version, std::uint32_t parentId = 0, std::uint32_t instanceId = 0);
Bytes Entity(const Bytes& fields);
/// Each of `entities` is an `Entity`, followed by the `Level` of its entries if it has one.
Bytes Level(std::uint32_t catalogId, const std::vector<Bytes>& entities, std::uint32_t instanceId = 0);
/// `records` behind the header that the library writes.
Bytes Stream(const Bytes& records, std::uint8_t origin = 6, std::uint32_t originVersion = 9);

} // namespace test
