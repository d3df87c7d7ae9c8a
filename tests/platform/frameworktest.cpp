/*
 * Writes and reads streams of the framework and compares them byte for byte with streams put
 * together by hand from Leaf, Level, Entity and Stream. Reading opens such bytes and collects the
 * items of catalog 7, while Counting only measures what would be written. Many tests share the
 * rule that a failure stays with its Framework, so they take a fresh Reading or Counting for each
 * case. Errors are compared by number, because the numbers are what callers see.
 */
#include "tests/support/allocations.h"
#include "tests/support/layout.h"
#include "zandelbasics/catalogtemplates.h"
#include "zandelbasics/fields.h"

namespace test {
namespace {

using rdf::Framework;

// The smallest useful item: one variant. Since the variant carries its own data type, tests can
// place any value, valid or not, in an item's fields.
struct Item : rdf::Serializable<Item> {
    explicit Item(CRdfFwVariant content = {}) : Value(std::move(content)) {}

    CRdfFwVariant Value;

    // The one list of fields, applied to whatever io is passed in, so that no second list can get
    // out of step with it.
    static void Fields(auto& io, auto& item) { io(item.Value); }
};

using Items = rdf::Catalog<7, CRdfFwCatalogLeaf, 2, Item>;

constexpr CRdfFwHeader kHeader{kRdfFileType, 21, 2, 1, 6, 9, 0, 35, 35};
constexpr CRdfFwQualifiedCatalogId kItems{7};

Bytes Number(std::uint32_t number)
{
    return Entity(wire::Int(number));
}

Bytes StreamOf(const Bytes& fields)
{
    return Stream(Leaf(7, 2) + Level(7, {Entity(fields)}));
}

// Overwrites bytes without changing the length, so offsets after the patch stay valid. The patch
// has to fit behind offset; at() checks only its first byte.
Bytes Patched(Bytes bytes, std::size_t offset, const Bytes& patch)
{
    std::ranges::copy(patch, &bytes.at(offset));
    return bytes;
}

// Each step adds an array with one element that states its own type. Depth 2 gives 32 1 32 1 and
// then the integer.
Bytes NestedArrays(int depth)
{
    return depth == 0 ? wire::Int(1) : U8(32) + U8(1) + NestedArrays(depth - 1);
}

struct Reading {
    explicit Reading(Bytes stream) : bytes(std::move(stream)) {}

    RdfFwError Open() { return framework.InitializeStartup(7, 0, 0); }

    // Returns the error of opening at once; otherwise numbers holds the items read up to the end
    // or to the first error.
    RdfFwError ReadAll()
    {
        RDF_RETURN_IF_ERROR(Open());
        return rdf::ListReader<Items>(framework).ReadAll([this](Item& item) { numbers.push_back(item.Value.Bits()); });
    }

    // The order of the members matters: memory is built from bytes and framework from memory, and
    // members are initialised in the order of their declaration.
    Bytes bytes;
    CRdfFwMemory memory{bytes};
    Framework framework{memory};
    std::vector<std::uint64_t> numbers;
};

/// Counts a stream that has its header and the catalog of items.
struct Counting {
    Counting()
    {
        framework.InitializeRdfHeaderForWriting(kHeader);
        framework.CreateCatalog(Items());
    }

    CRdfFwSizeCalculationPersistence counter;
    Framework framework{counter};
};

TEST(Framework, CountsWritesAndReadsTheSameStream)
{
    // Fields of several bytes have different digits in each, so a wrong byte order or two swapped
    // fields would show in the expected bytes.
    const CRdfFwHeader header{kRdfFileType, 0x0102, 3, 4, 5, 0x06070809, 10, 34, 0x0B0C};
    CRdfFwCatalog container(3, 4, CRdfFwCatalog::kExternalSubcatalogs);
    container.SetInstanceID(5);
    container.SetMetaInformation("meta"_rdf);

    const Bytes stream = WrittenBy([&](RdfFwAbstractPersistence& persistence) {
        Framework framework(persistence);
        framework.InitializeRdfHeaderForWriting(header);
        framework.CreateCatalog(Items());
        framework.CreateCatalog2(container, 6);
        rdf::ListWriter<Items> writer(framework);
        writer.Create(Item(RdfInt(1)));
        // The temporary writer works while the outer one is open, so its item becomes an entry of
        // item 1. It ends with the statement, and item 3 again stands beside item 1.
        rdf::ListWriter<Items>(framework).Create(Item(RdfInt(2)));
        writer.Create(Item(RdfInt(3)));
        writer.Finalize();
        // Finalising again is allowed and adds the empty level found in the expected records.
        writer.Finalize();
        framework.AddData(Item(RdfInt(4)), 7, 0);
        return framework.FinalizeCatalog(container);
    });

    // The container's length of 23 is four ids of 4 bytes, two single bytes, and "meta" with its
    // length byte: 16 + 2 + 5.
    const Bytes records = Leaf(7, 2) + (U8(1) + U32(23) + U32(3) + U32(5) + U32(0) + U32(6) + U8(4) + U8(2)) +
                          Text("meta") + Level(7, {Number(1) + Level(7, {Number(2)}), Number(3)}) + Level(7, {}) +
                          Level(7, {Number(4)});
    EXPECT_EQ(stream, (Bytes{'R', 'D', 'F', ' ', 2, 1, 3, 4, 5, 9, 8, 7, 6, 10, 34, 0, 0x0C, 0x0B} +
                       U32(22 + static_cast<std::uint32_t>(records.size())) + records));

    // The levels read as one list, and entries that nobody asks for are passed over.
    Reading reading(stream);
    EXPECT_EQ(reading.ReadAll(), RDF_OK);
    EXPECT_EQ(reading.numbers, (std::vector<std::uint64_t>{1, 3, 4}));
    EXPECT_TRUE(std::ranges::equal(reading.framework.GetCatalogEnumerator(),
                                   std::vector<CRdfFwQualifiedCatalogId>{kItems, {3, 5, 0, 6}}));
    CRdfFwHeader found;
    EXPECT_EQ(reading.framework.GetGlobalHeader(found), RDF_OK);
    EXPECT_EQ(found.OriginVersion, header.OriginVersion);
}

TEST(Framework, RefusesEachFaultWithItsErrorAndLittleMemory)
{
    const Bytes good = StreamOf(wire::Int(1));
    const Bytes items = Leaf(7, 2);
    const Bytes entries = Level(7, {Number(2)});
    const Bytes fourBillion{0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    // The header takes 22 bytes and the catalog record 24. From the start of the level, its length
    // is at 1, its number of entities at 13, and the length of the first entity at 18.
    constexpr std::size_t kLevelAt = 22 + 24;

    // Each case departs from a valid stream in one respect. An entity length of 6 is one more than
    // the 5 bytes of type and integer. The bytes FF FF FF FF 0F hold seven bits each, lowest
    // first, and give 2^32 - 1; 80 80 80 80 10 gives 2^32, which no length may reach and which
    // therefore has another error.
    const std::tuple<const char*, Bytes, RdfFwError> cases[] = {
        {"nothing wrong", good, 0},
        {"another file type", Patched(good, 3, U8('X')), 49},
        {"global version 36", Patched(good, 14, U16(36)), 2},
        {"half a header", Bytes(good.begin(), good.begin() + 11), 18},
        {"shorter than it says", Bytes(good.begin(), good.end() - 1), 18},
        {"longer than it says", good + Level(7, {}), 21},
        {"never finalised", Patched(good, 18, U32(22)), 21},
        {"unknown record", Stream(items + U8(4) + U32(0)), 21},
        {"entity outside a level", Stream(items + Number(1)), 21},
        {"record past the stream", Patched(good, kLevelAt + 1, U32(0xFFFFFFFF)), 21},
        {"entity past its level", Patched(good, kLevelAt + 18, U32(6)), 21},
        {"catalog twice", Stream(items + items), 21},
        {"level before its catalog", Stream(Level(7, {}) + items), 21},
        {"level of another instance", Stream(items + Level(7, {}, 1)), 21},
        {"too few entities", Patched(good, kLevelAt + 13, U32(0xFFFFFFFF)), 21},
        {"too many entities", Patched(good, kLevelAt + 13, U32(0)), 21},
        {"entries before any entity", Stream(items + Level(7, {entries + Number(1)})), 21},
        {"entries twice", Stream(items + Level(7, {Number(1) + entries + entries})), 21},
        {"entries of another catalog", Stream(items + Level(7, {Number(1) + Level(8, {})})), 21},
        {"entries of an entry", Stream(items + Level(7, {Number(1) + Level(7, {Number(2) + entries})})), 21},
        {"entity cut short", StreamOf(U8(4) + U16(1)), 21},
        {"bytes left over", StreamOf(wire::Int(1) + U8(0)), 21},
        {"string of four billion", StreamOf(U8(14) + fourBillion), 21},
        {"array of four billion", StreamOf(U8(32) + fourBillion), 21},
        {"length beyond 32 bits", StreamOf(U8(14) + Bytes{0x80, 0x80, 0x80, 0x80, 0x10}), 25},
        {"version too new", Stream(Leaf(7, 3) + entries), 3},
        {"version 0", Stream(Leaf(7, 0) + entries), 3},
        {"unknown data type", StreamOf(U8(15)), 25},
        {"array of an unknown type", StreamOf(U8(32 + 15) + U8(0)), 25},
        {"array of arrays", StreamOf(U8(64) + U8(0)), 25},
        {"unknown id flag", StreamOf(U8(26) + U8(0x20) + U32(1)), 25},
        {"nested 100 deep", StreamOf(NestedArrays(100)), 0},
        {"nested 101 deep", StreamOf(NestedArrays(101)), 25},
    };
    for (const auto& [fault, stream, error] : cases) {
        Reading reading(stream);
        // Starts after Reading has its copy of the stream, so only reading is measured. The limit
        // grows with the stream, so a length that merely claims four billion must not lead to an
        // allocation of that size.
        const AllocationWatch watch;
        EXPECT_EQ(reading.ReadAll(), error) << fault;
        EXPECT_LT(watch.Total(), 64 * stream.size()) << fault;
    }
}

TEST(Framework, WritesNothingThatCouldNotBeRead)
{
    // The limit is the reader's: 100 arrays around a value pass, 101 do not. The unknown flag 0x20
    // is refused on both sides as well.
    CRdfFwVariant nested = RdfInt(1);
    for (int depth = 0; depth < 100; ++depth)
        nested = CRdfFwVariant::FromArray(RdfFwDataType::Empty, {nested});
    CRdfFwVantorID unknownFlag;
    unknownFlag.SetFlags(0x20);

    const std::pair<CRdfFwVariant, RdfFwError> cases[] = {
        {nested, 0},
        {CRdfFwVariant::FromArray(RdfFwDataType::Empty, {nested}), 25},
        {CRdfFwVariant::FromArray(RdfFwDataType::String, {RdfInt(1)}), 25},
        {CRdfFwVariant(unknownFlag), 25},
    };
    // A new Counting each time, since a refused value would make the following calls fail too.
    for (const auto& [value, error] : cases)
        EXPECT_EQ(Counting().framework.AddData2(Item(value), kItems), error);
    EXPECT_EQ(Counting().framework.CreateCatalog(Items()), 21U);
}

TEST(Framework, ACatalogThatWasNotCreatedTakesOnlyAnEmptyLevel)
{
    Counting counting;
    const std::uint32_t size = counting.counter.GetPos();
    // Counting created only instance 0 of the catalog. For instance 1, finalising without items
    // succeeds and writes nothing, but an item needs the catalog and gives 19.
    rdf::ListWriter<Items> writer(counting.framework, 1);
    EXPECT_EQ(writer.Finalize(), RDF_OK);
    EXPECT_EQ(counting.counter.GetPos(), size);
    EXPECT_EQ(writer.Create(Item()), 19U);
}

TEST(Framework, StopsAtFourGibibytesAndAtTheEndOfItsBuffer)
{
    Counting counting;
    // An empty item takes 23 bytes: 17 for the level, 5 for the head of the entity and 1 for the
    // data type. The first one ends exactly at 0xFFFFFFFF, and the next would go past what 32 bits
    // can count.
    ASSERT_EQ(counting.counter.SetPos(0xFFFFFFFF - 23), RDF_OK);
    EXPECT_EQ(counting.framework.AddData2(Item(), kItems), RDF_OK);
    EXPECT_EQ(counting.framework.AddData2(Item(), kItems), 14U);

    // One byte less than the header needs.
    Bytes buffer(21);
    CRdfFwMemory memory(buffer.data(), 21);
    EXPECT_EQ(Framework(memory).InitializeRdfHeaderForWriting(kHeader), RDF_CANNOT_WRITE);
}

TEST(Framework, GetDataGives18OnlyWhenThereIsNoItem)
{
    // GetData wants exactly one whole item. An entity without content, one cut short and a second
    // item all give 21, so 18 can be taken to mean that nothing was stored.
    const std::pair<std::vector<Bytes>, RdfFwError> cases[] = {
        {{}, 18}, {{Number(1)}, 0}, {{Entity({})}, 21}, {{Entity(U8(4))}, 21}, {{Number(1), Number(2)}, 21}};
    for (const auto& [entities, error] : cases) {
        Reading reading(Stream(Leaf(7, 2) + Level(7, entities)));
        EXPECT_EQ(reading.framework.InitializeStartup(0, 0, 0), 19U);
        ASSERT_EQ(reading.Open(), RDF_OK);
        Item item;
        EXPECT_EQ(reading.framework.GetData(item, 7), error);
        // Like the 19 above, it is an answer and does not last.
        EXPECT_EQ(reading.Open(), error == 18 ? 0 : error);
    }
}

TEST(Framework, AFailureLasts)
{
    Reading reading(StreamOf(U8(15)));
    ASSERT_EQ(reading.ReadAll(), 25U);
    Item item;
    // HasNext stays true after a failure, so a loop that asks it goes on to GetNext and receives
    // the error instead of ending as if the list were complete.
    EXPECT_TRUE(reading.framework.HasNext(Framework::kEntityLevel));
    EXPECT_EQ(reading.framework.GetNext(item, 7, Framework::kEntityLevel), 25U);
    EXPECT_EQ(reading.framework.GetData(item, 7), 25U);
    EXPECT_EQ(reading.Open(), 25U);

    Counting counting;
    // Catalog 8 was never created. The calls after it would succeed or fail differently on a fresh
    // framework, but all must repeat this first error.
    ASSERT_EQ(counting.framework.AddData(item, 8, 0), 19U);
    EXPECT_EQ(counting.framework.AddData2(item, kItems), 19U);
    EXPECT_EQ(rdf::ListWriter<Items>(counting.framework).Finalize(), 19U);
    EXPECT_EQ(counting.framework.CreateCatalog(CRdfFwCatalog(8)), 19U);
    EXPECT_EQ(counting.framework.FinalizeCatalog(Items()), 19U);
}

TEST(Framework, KnowsAPrototypeForAsLongAsItLives)
{
    {
        const rdf::Prototype<rdf::ContainerCreator<Items>> prototype;
        EXPECT_NE(RdfFwFrameworkCatalogCreator::CreateInstanceForCatalog(7), nullptr);
    }
    EXPECT_EQ(RdfFwFrameworkCatalogCreator::CreateInstanceForCatalog(7), nullptr);
}

} // namespace
} // namespace test
