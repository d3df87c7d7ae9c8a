/*
 * Builds the same nesting twice, as raw bytes and as objects, and uses each to check the other at
 * a depth of 100 and beyond it. Two further tests measure what reading allocates, since counts and
 * kinds in the data must not make the reader reserve or follow more than the bytes can hold. The
 * limits depend on the size of the input, so they hold on any machine.
 */
#include "rdf/entity/localtags.h"
#include "rdf/entity/styles.h"
#include "tests/support/allocations.h"
#include "tests/support/layout.h"

namespace test {
namespace {

/// A common part with parts `depth` deep.
Bytes NestedStyleBytes(int depth)
{
    // One level: a count of 1, the head of a complex property, a count of 1 and the type of the
    // part. The next copy starts with the count of that part's own properties, and the U32(0) at
    // the very end closes the innermost part.
    const Bytes propertyWithPart = U32(1) + (U32(9) + U8(2) + U32(0)) + U32(1) + U32(0);
    return U32(0) + U32(0) + U32(0) + U32(1) + (U32(0) + U8(0)) + Repeated(propertyWithPart, depth) + U32(0);
}

CRdfTarv20StylesData NestedStyle(int depth)
{
    CRdfTarv20StylesData data;
    auto* properties = &data.Style.CommonParts.emplace_back().Properties;
    for (int i = 0; i < depth; ++i) {
        const auto property = Hmi::Make<CRdfTarv20ComplexStyleProperty>();
        properties->emplace_back(property);
        // Steps down into the new part. The chain above owns it, so this plain pointer stays valid
        // when `property` goes out of scope.
        properties = &property->ItemParts.emplace_back(Hmi::Make<CRdfTarv20StyleItemPart>())->Properties;
    }
    return data;
}

/// A structure tag with members `depth` deep, each of which claims to be one of `count`.
Bytes NestedTagBytes(int depth, std::uint32_t count = 1)
{
    const Bytes member = U32(count) + (U32(5) + U8(1)) + U32(0) + Text("") + U8(0);
    return U32(1) + (U32(12) + U8(1) + U32(0) + Text("") + U8(0) + U8(0)) + Repeated(member, depth) + U32(0);
}

CRdfTarv20LocalTagsData NestedTag(int depth)
{
    const auto tag = Hmi::Make<CRdfTarv20LocalStructureTag>();
    auto* members = &tag->Members;
    for (int i = 0; i < depth; ++i) {
        const auto member = Hmi::Make<CRdfTarv20LocalStructureTagMember>();
        members->emplace_back(member);
        // The same descent as in NestedStyle, but through one object per level instead of two.
        members = &member->Members;
    }
    CRdfTarv20LocalTagsData data;
    data.LocalTags.emplace_back(tag);
    return data;
}

TEST(Nesting, StylePartsGoAHundredDeepAndNoDeeper)
{
    CRdfTarv20StylesData read;
    EXPECT_EQ(Written(NestedStyle(100), 1), NestedStyleBytes(100));
    ASSERT_EQ(ReadInto(read, NestedStyleBytes(100)), RDF_OK);
    EXPECT_EQ(Written(read, 1), NestedStyleBytes(100));

    EXPECT_EQ(WriteError(NestedStyle(101)), 25U);
    // Whatever keeps a part from being read gives 17.
    for (const int depth : {101, 100'000})
        EXPECT_EQ(ReadInto(read, NestedStyleBytes(depth)), 17U);
}

TEST(Nesting, StructureMembersGoAHundredDeepAndNoDeeper)
{
    CRdfTarv20LocalTagsData read;
    EXPECT_EQ(Written(NestedTag(100), 1), NestedTagBytes(100));
    ASSERT_EQ(ReadInto(read, NestedTagBytes(100)), RDF_OK);
    EXPECT_EQ(Written(read, 1), NestedTagBytes(100));

    EXPECT_EQ(WriteError(NestedTag(101)), 25U);
    // At 100'000 a reader that went all the way down before it checked could use up the stack.
    // Here the error for the depth reaches the caller as 25.
    for (const int depth : {101, 100'000})
        EXPECT_EQ(ReadInto(read, NestedTagBytes(depth)), 25U);
}

TEST(Nesting, CountsThatAllClaimTheSameBytesDoNotAddUp)
{
    // The million trailing bytes make each count look plausible on its own. Reserving a million
    // pointers on each of 100 levels would take 400'000'000 bytes even at four bytes a pointer,
    // while the limit below is about 32 million.
    const Bytes bytes = NestedTagBytes(100, 1'000'000) + Bytes(1'000'000, 0xFF);
    CRdfTarv20LocalTagsData read;
    const AllocationWatch watch;
    EXPECT_NE(ReadInto(read, bytes), RDF_OK);
    EXPECT_LT(watch.Total(), 32 * bytes.size());
}

TEST(Nesting, TheKindOfATagIsToldWithoutReadingOn)
{
    // As a simple tag, each of these would have thresholds that take up all that follows it.
    const Bytes multiplex = U32(12) + U8(4) + U32(0) + Text("") + U8(0) + U8(0) + U8(0x10) + U32(1000);
    // If the kind were told by trial, each of the 2000 tags would cost a walk through the rest,
    // and the work would grow with the square of their number.
    const Bytes bytes = U32(2000) + Repeated(multiplex, 2000);
    CRdfTarv20LocalTagsData read;
    const AllocationWatch watch;
    EXPECT_EQ(ReadInto(read, bytes), RDF_OK);
    EXPECT_LT(watch.Total(), 16 * bytes.size());
}

} // namespace
} // namespace test
