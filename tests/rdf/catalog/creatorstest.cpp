// The creators that start-up registers, and through them the table of catalogs.

#include "tests/support/layout.h"
#include "zandelbasics/catalogtemplates.h"

namespace test {
namespace {

using Creators = std::vector<std::unique_ptr<RdfFwFrameworkCatalogCreator>>;

// Reads the catalogs of a stream through creators made here, in the order in which the framework
// enumerates them, and leaves the creators with the caller so that they can write later. Stops at
// the first error.
RdfFwError ReadWithoutHook(const Bytes& stream, Creators& creators)
{
    CRdfFwMemory memory(stream);
    rdf::Framework framework(memory);
    // Start-up reports this error here, yet the catalog records are there to be enumerated, which
    // the loop below relies on.
    EXPECT_EQ(framework.InitializeStartup(0, 0, 0), RDF_NO_SUCH_CATALOG);
    for (const CRdfFwQualifiedCatalogId& id : framework.GetCatalogEnumerator()) {
        // The reference holds for this turn only, since the next emplace_back can move the
        // elements of the vector.
        const auto& creator =
            creators.emplace_back(RdfFwFrameworkCatalogCreator::CreateInstanceForCatalog(id.CatalogId));
        RDF_RETURN_IF_ERROR(creator != nullptr ? creator->Read(framework, id) : RDF_NO_SUCH_CATALOG);
    }
    return RDF_OK;
}

RdfFwError ReadError(const Bytes& records)
{
    Creators creators;
    return ReadWithoutHook(Stream(records), creators);
}

Bytes WrittenBack(const Bytes& stream)
{
    using Creator = RdfFwFrameworkCatalogCreator;
    Creators creators;
    EXPECT_EQ(ReadWithoutHook(stream, creators), RDF_OK);
    return WrittenBy([&](RdfFwAbstractPersistence& persistence) {
        rdf::Framework framework(persistence);
        // The tests compare whole streams, so these numbers have to give the same header that
        // Stream puts in front.
        RDF_RETURN_IF_ERROR(framework.InitializeRdfHeaderForWriting({kRdfFileType, 21, 2, 1, 6, 9, 0, 35, 35}));
        // Each step runs over all creators before the next step starts, because the catalog
        // records stand in front of the content of the first catalog.
        for (const auto step : {&Creator::PrepareRdf, &Creator::WriteRdf, &Creator::FinalizeRdf}) {
            for (const auto& creator : creators)
                RDF_RETURN_IF_ERROR(creator != nullptr ? (*creator.*step)(framework) : RDF_NO_SUCH_CATALOG);
        }
        return RDF_OK;
    });
}

// What is written back has the id, version, flags and parent of the library's own table, not those that were read.
TEST(Creators, WriteBackAllTwentySixCatalogsAsTheyWere)
{
    EXPECT_EQ(WrittenBack(wire::StreamOfAllCatalogs()), wire::StreamOfAllCatalogs());
}

// The version 2 event goes in without a byte for its name and comes out at version 3 with a 0 in
// that place. Instance 4 and the text "ext" stay as they were read.
TEST(Creators, WriteBackAtTheNewestVersionUnderTheInstancesThatWereRead)
{
    const auto events = [](std::uint32_t parentId, std::uint8_t version, std::uint8_t flags, const Bytes& name) {
        const Bytes event = U32(17) + U32(205) + name + U32(1003) + Text("") + U8(2) + U8(0);
        return Stream(U8(1) + U32(22) + U32(276) + U32(4) + U32(parentId) + U32(5) + U8(version) + U8(flags) +
                      Text("ext") + Level(276, {Entity(event)}, 4));
    };
    EXPECT_EQ(WrittenBack(events(99, 2, 0x82, {})), events(273, 3, 0x03, U8(0)));
}

TEST(Creators, AcceptEveryVersionUpToTheNewest)
{
    for (std::uint8_t version = 1; version <= 8; ++version) {
        // Each row has a catalog id, its newest version and fields laid out for the version under
        // test. For 276 the versions 1 to 3 give 0, and 4 to 8 give 3.
        const std::tuple<std::uint32_t, int, Bytes> gated[] = {{274, 6, wire::ScreenItem(version)},
                                                               {275, 8, wire::Dynamic(1, version)},
                                                               {276, 3, wire::Event(version)},
                                                               {288, 6, wire::ScreenItemPart(version)},
                                                               {4098, 5, wire::Job(version)}};
        for (const auto& [id, newest, fields] : gated) {
            EXPECT_EQ(ReadError(Leaf(id, version) + Level(id, {Entity(fields)})), version <= newest ? 0U : 3U)
                << id << " at " << int{version};
        }
    }
}

TEST(Creators, CheckTheVersionOfAnEmptyCatalogOnlyWhenItHoldsSingleData)
{
    for (const wire::SampleCatalog& catalog : wire::SampleCatalogs()) {
        const bool isSingleData = catalog.id == 305 || catalog.id == 321 || catalog.id == 336;
        EXPECT_EQ(ReadError(catalog.Record()), RDF_OK) << catalog.id;
        // An empty level has no entity whose reading could check the version, so it passes, except
        // for the three ids of single data.
        EXPECT_EQ(ReadError(catalog.Record(1) + Level(catalog.id, {})), isSingleData ? 3U : 0U) << catalog.id;
    }
}

} // namespace
} // namespace test
