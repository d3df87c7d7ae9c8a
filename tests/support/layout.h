#pragma once

// For tests of the layers below the interfaces: the RDF framework's values, and entities against bytes.

#include "tests/support/entitybytes.h"
#include "zandelbasics/catalog.h"
#include "zandelbasics/variant.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace test {

// What `wire::Id`, `wire::Named` and `wire::Int` stand for.

inline CRdfFwVantorID RdfId(std::uint32_t object)
{
    CRdfFwVantorID id;
    id.Set(CRdfFwVantorID::Object, object);
    return id;
}

inline CRdfFwSRef RdfNamed(std::string_view name)
{
    return {.Type = CRdfFwSRefType::Name, .Name = CRdfFwString(name)};
}

inline CRdfFwVariant RdfInt(std::uint32_t number)
{
    return CRdfFwVariant::FromBits(RdfFwDataType::I32, number);
}

inline CRdfFwString operator""_rdf(const char* text, std::size_t size)
{
    return CRdfFwString({text, size});
}

/// What `write(persistence)` writes into a buffer of just the size that it counts. Ends the test,
/// by an exception, unless both passes succeed and come to the same size.
Bytes WrittenBy(const auto& write)
{
    CRdfFwSizeCalculationPersistence counter;
    if (const RdfFwError error = write(counter); error != RDF_OK)
        throw std::runtime_error("counting gives error " + std::to_string(error));
    Bytes bytes(counter.GetPos());
    CRdfFwMemory memory(bytes.data(), counter.GetPos());
    if (write(memory) != RDF_OK || memory.GetPos() != bytes.size())
        throw std::runtime_error("the two passes differ");
    return bytes;
}

inline Bytes Written(const CRdfFwSerializableBase& entity, std::uint8_t version)
{
    const CRdfFwCatalog catalog(0, version);
    return WrittenBy([&](RdfFwAbstractPersistence& persistence) { return entity.Write(persistence, &catalog); });
}

inline RdfFwError WriteError(const CRdfFwSerializableBase& entity)
{
    CRdfFwSizeCalculationPersistence counter;
    return entity.Write(counter, nullptr);
}

inline RdfFwError ReadInto(CRdfFwSerializableBase& entity, std::span<const std::uint8_t> bytes,
                           std::uint8_t version = 1)
{
    CRdfFwMemory memory(bytes);
    return entity.Read(memory, CRdfFwCatalog(0, version));
}

/// `entity` writes `bytes`; they read as one that writes them again; and no less of them reads.
template <class Entity>
void ExpectLayout(const Entity& entity, const Bytes& bytes, std::uint8_t version = 1)
{
    SCOPED_TRACE(testing::Message() << "version " << int{version});
    EXPECT_EQ(Written(entity, version), bytes);

    Entity read;
    ASSERT_EQ(ReadInto(read, bytes, version), RDF_OK);
    EXPECT_EQ(Written(read, version), bytes);
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_NE(ReadInto(read, std::span(bytes).first(size), version), RDF_OK) << "cut to " << size;
}

} // namespace test
