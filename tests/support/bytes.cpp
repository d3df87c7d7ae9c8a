#include "tests/support/bytes.h"

#include <iomanip>
#include <ostream>

namespace test {
namespace {

Bytes LittleEndian(std::uint64_t number, std::size_t size)
{
    Bytes bytes;
    for (; bytes.size() < size; number >>= 8U)
        bytes.push_back(static_cast<std::uint8_t>(number));
    return bytes;
}

Bytes SizeOf(const auto& list, std::size_t extra = 0)
{
    return LittleEndian(list.size() + extra, 4);
}

Bytes Record(std::uint8_t kind, const Bytes& payload)
{
    return U8(kind) + SizeOf(payload) + payload;
}

} // namespace

Bytes operator+(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void PrintTo(const Bytes& bytes, std::ostream* out)
{
    for (const int byte : bytes)
        *out << std::hex << std::setw(2) << std::setfill('0') << byte << ' ' << std::dec;
}

Bytes U8(std::uint8_t number)
{
    return LittleEndian(number, 1);
}

Bytes U16(std::uint16_t number)
{
    return LittleEndian(number, 2);
}

Bytes U32(std::uint32_t number)
{
    return LittleEndian(number, 4);
}

Bytes U64(std::uint64_t number)
{
    return LittleEndian(number, 8);
}

Bytes Text(std::string_view text)
{
    Bytes length;
    std::size_t rest = text.size();
    for (; rest > 0x7F; rest >>= 7U)
        length.push_back(static_cast<std::uint8_t>(rest | 0x80U));
    return length + U8(static_cast<std::uint8_t>(rest)) + Bytes(text.begin(), text.end());
}

Bytes Repeated(const Bytes& bytes, std::size_t count)
{
    Bytes all;
    all.reserve(bytes.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        all.insert(all.end(), bytes.begin(), bytes.end());
    return all;
}

Bytes Catalog(std::uint32_t id, std::uint8_t version, std::uint32_t parentId, std::uint8_t flags,
              std::uint32_t instanceId)
{
    return Record(1, U32(id) + U32(instanceId) + U32(parentId) + U32(0) + U8(version) + U8(flags) + Text(""));
}

Bytes Leaf(std::uint32_t id, std::uint8_t version, std::uint32_t parentId, std::uint32_t instanceId)
{
    return Catalog(id, version, parentId, 0x01, instanceId);
}

Bytes Entity(const Bytes& fields)
{
    return Record(3, fields);
}

Bytes Level(std::uint32_t catalogId, const std::vector<Bytes>& entities, std::uint32_t instanceId)
{
    Bytes payload = U32(catalogId) + U32(instanceId) + SizeOf(entities);
    for (const Bytes& entity : entities)
        payload = std::move(payload) + entity;
    return Record(2, payload);
}

Bytes Stream(const Bytes& records, std::uint8_t origin, std::uint32_t originVersion)
{
    return Bytes{'R', 'D', 'F', ' '} + U16(21) + U8(2) + U8(1) + U8(origin) + U32(originVersion) + U8(0) + U16(35) +
           U16(35) + SizeOf(records, 22) + records;
}

} // namespace test
