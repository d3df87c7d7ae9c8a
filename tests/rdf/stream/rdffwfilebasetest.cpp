/*
 * Drives the base class of the file kinds through a small derived class that records what is
 * delivered and lets each test supply the catalogs and the data to write. Reading goes from the
 * header over the catalog records to the entities, each of which reaches OnDataItem. Writing makes
 * two passes over the same callbacks, one to count the size and one to fill the buffer, so a
 * callback must give the same data both times. The fixture also keeps the trace, because the tests
 * check the exact records and their order along with the result codes.
 */
#include "rdf/stream/rdffwfilebase.h"
#include "rdf/catalog/creators.h"
#include "rdf/catalog/writers.h"
#include "rdf/stream/filekinds.h"
#include "tests/support/allocations.h"
#include "tests/support/layout.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"
#include "zandelresources/catalogs.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// 2147483648 is 0x80000000, the same code that StepRecord shows in hex by default.
constexpr const char* kReadFailed = "CRdfFwFileBase::InternalReadRdf: Failed. Error code: 2147483648";
constexpr const char* kMalformed = "21 => Catalog structure not well formed";

/// Takes the catalogs of every kind.
constexpr auto kEveryCatalog =
    fileKinds::Join(fileKinds::Join(fileKinds::kFacePlateTypeCatalogs, fileKinds::kFaceplateCatalogs),
                    fileKinds::Join(fileKinds::kStyleCatalogs,
                                    fileKinds::Join(fileKinds::kScriptModuleCatalogs, fileKinds::kJobsCatalogs)));
constexpr FileKind kEveryKind{"any file", kEveryCatalog};

/// A file kind that notes what arrives, and writes what the test tells it to.
class File final : public CRdfFwFileBase {
public:
    // Makes the object ready to read. Clear undoes this, as the test for reading before Init
    // shows.
    File() { Init(); }

    // The temporary blob lives until the end of the full expression, and so throughout ReadRdf.
    CfResult Read(const Bytes& stream) { return ReadRdf(stream.ToBlob().Get()); }

    std::vector<std::pair<std::uint32_t, std::uint32_t>> arrived; ///< catalog and instance
    // Empty until a test sets it, like writeData. Calling an empty std::function throws, so a test
    // that writes has to set both first.
    std::function<void()> registerCatalogs;
    std::function<CfResult()> writeData;
    std::function<CfResult()> beginWrite = [] { return CF_SUCCESS; };
    // Counts the calls of EndWrite, which has to come once per WriteRdf, however many passes that
    // took.
    int writesEnded = 0;

private:
    void OnDataItem(const CRdfFwQualifiedCatalogId& id, CRdfFwSerializableBase& entity) override
    {
        // Notes the item before the base class gets it, so that an item is on record whatever the
        // base class does with it.
        arrived.emplace_back(id.CatalogId, id.InstanceId);
        CRdfFwFileBase::OnDataItem(id, entity);
    }

    const FileKind& Kind() const noexcept override { return kEveryKind; }
    CfResult BeginWrite() override { return beginWrite(); }
    void EndWrite() noexcept override { ++writesEnded; }
    bool NeedToWrite() const override { return true; }
    void OnRegisterCatalogs() override { registerCatalogs(); }
    CfResult WriteData() override { return writeData(); }
};

std::string StepRecord(const std::string& operation, const std::string& message, const char* code = "80000000")
{
    return "CRdfFwFileBase::" + operation + ": " + message + " errCode: 0x" + code + " (retVal)";
}

class FileBase : public testing::Test {
protected:
    void ExpectReadToFail(const Bytes& stream)
    {
        const CCfBlob blob = stream.ToBlob();
        // Starts after the blob was made, so that only what reading allocates is counted.
        const AllocationWatch watch;
        EXPECT_EQ(file.ReadRdf(blob.Get()), CF_R_FAILED);
        // The largest single allocation may grow with the input but not with a number found in it.
        // A stream of 100 bytes allows less than 10'496 bytes.
        EXPECT_LT(watch.Largest(), 4096 + 64 * stream.size());
        EXPECT_THAT(log.Take(), ElementsAre(kReadFailed));
    }

    /// The size pass fails in `step`, after `cause` was traced.
    void ExpectWriteToFail(const std::string& cause, const std::string& step = "Writing the data failed")
    {
        // Has content of its own, so that the check below can tell whether a failed write left the
        // blob alone.
        CCfBlob blob = U8(7).ToBlob();
        EXPECT_EQ(file.WriteRdf(blob), CF_R_FAILED);
        EXPECT_EQ(Bytes(blob), U8(7));
        // Four records, from the cause outwards: the step that went wrong, the pass it belongs to,
        // the result of that pass, and WriteRdf, which names the size calculation.
        EXPECT_THAT(log.Take(), ElementsAre("CRdfFwFileBase::" + cause, StepRecord("InternalWriteRdf", step),
                                            FailureRecord("CRdfFwFileBase::InternalWriteRdf", CF_R_FAILED),
                                            StepRecord("WriteRdf", "Caclulating the size of the buffer failed")));
    }

    Bytes Write()
    {
        CCfBlob blob;
        Require(file.WriteRdf(blob));
        return Bytes(blob);
    }

    File file;
    TraceLog log;
};

// Reading

TEST_F(FileBase, DeliversCatalogByCatalogAndPassesOverUnknownOnes)
{
    // The records name 276, 999, 305 and 336, whereas the content comes as 305, 999 and 276.
    const Bytes event = Entity(wire::Event());
    const Bytes stream =
        Stream(Leaf(276, 3, 273, 2) + Leaf(999, 1) + Leaf(305, 1) + Leaf(336, 1) +
                   Level(305, {Entity(wire::Styles())}) + Level(999, {event}) + Level(276, {event, event}, 2),
               3, 40);
    // Reading the header alone sets the origin and its version but delivers no item.
    EXPECT_OK(file.ReadGlobalHeader(stream.ToBlob().Get()));
    EXPECT_EQ(file.GetOrigin(), 3);
    EXPECT_EQ(file.GetOriginVersion(), 40U);
    EXPECT_THAT(file.arrived, IsEmpty());

    EXPECT_OK(file.Read(stream));
    // Delivery follows the order of the records, not that of the content, so both events come
    // before the style. 336 has a record but no level and gives nothing.
    EXPECT_THAT(file.arrived, ElementsAre(Pair(276, 2), Pair(276, 2), Pair(305, 0)));
    EXPECT_THAT(log.Take(),
                ElementsAre("CRdfFwFileBase::InternalReadRdf: CreateInstanceForCatalog failed for catalog Id: 999"));
}

TEST_F(FileBase, FollowsEachListWithItsEntriesWhateverItsInstance)
{
    const Bytes list = Entity(wire::ResourceList());
    const Bytes text = Entity(wire::TextListEntry());
    // The catalog has the instance 65535 itself, which is also the number under which entries
    // arrive.
    const Bytes graphics = Level(521, {Entity(wire::GraphicListEntry())}, 65535);
    EXPECT_OK(file.Read(Stream(Leaf(514, 1) + Level(514, {list + Level(514, {text, text}), list}) +
                               Leaf(521, 1, 0, 65535) + Level(521, {list + graphics}, 65535))));
    // For 514 a list arrives as 0 and its entries as 65535, so the sequence shows that both
    // entries come before the second list. For 521 list and entry look the same, and only the
    // count of two tells that neither was lost.
    EXPECT_THAT(file.arrived, ElementsAre(Pair(514, 0), Pair(514, 65535), Pair(514, 65535), Pair(514, 0),
                                          Pair(521, 65535), Pair(521, 65535)));
}

TEST_F(FileBase, StopsAtTheFirstEntityThatCannotBeRead)
{
    ExpectReadToFail(Stream(Leaf(276, 3) + Level(276, {Entity(wire::Event()), Entity({}), Entity(wire::Event())}) +
                            Leaf(4098, 5) + Level(4098, {Entity(wire::Job())})));
    // Neither the third event, which is intact, nor the job of the next catalog arrives.
    EXPECT_THAT(file.arrived, ElementsAre(Pair(276, 0)));
}

TEST_F(FileBase, RefusesABlobCutAfterAnyByte)
{
    const Bytes stream = wire::StreamOfAllCatalogs();
    // Starts after the first byte, as an empty blob fails earlier and with other records.
    for (auto end = stream.begin() + 1; end != stream.end(); ++end) {
        ASSERT_EQ(file.Read(Bytes(stream.begin(), end)), CF_R_FAILED) << end - stream.begin();
        ASSERT_THAT(log.Take(), ElementsAre("CRdfFwFileBase::InternalReadRdf: InitializeStartup failed. Error code: 18 "
                                            "=> End of RDF stream reached while reading data currupt or unknown RDF "
                                            "data within the stream.",
                                            kReadFailed));
    }
    // A cut anywhere is noticed during start-up, before the first entity, even where the catalogs
    // in front of it are whole.
    EXPECT_THAT(file.arrived, IsEmpty());
    // After all these failures the same object still reads the whole stream.
    EXPECT_OK(file.Read(stream));
}

// Among them are the single data, which must not read as none, and the last entry of the last list.
TEST_F(FileBase, RefusesAnEntityThatIsCutShortOrTooNew)
{
    for (const wire::SampleCatalog& catalog : wire::SampleCatalogs()) {
        if (catalog.entities.empty())
            continue;
        SCOPED_TRACE(catalog.id);
        ExpectReadToFail(Stream(catalog.Record(1) + catalog.Content()));

        const Bytes& fields = catalog.entities.back();
        // The cuts run from no bytes at all up to all but the last one.
        for (auto end = fields.begin(); end != fields.end(); ++end)
            ExpectReadToFail(Stream(catalog.Record() + Level(catalog.id, {Entity(Bytes(fields.begin(), end))})));
        for (auto end = catalog.entry.begin(); end != catalog.entry.end(); ++end) {
            // The first entry is whole and only the second is cut, so the error has to survive to
            // the end of the last list, where no further entry would bring it up.
            const Bytes entries = Level(catalog.id, {Entity(catalog.entry), Entity(Bytes(catalog.entry.begin(), end))});
            ExpectReadToFail(Stream(catalog.Record() + Level(catalog.id, {Entity(fields) + entries})));
        }
    }
}

TEST_F(FileBase, RefusesACountOfFourBillion)
{
    // The item has a type, no name, an element id and then the count of its properties, with
    // nothing behind it. ExpectReadToFail also bounds the memory, so a reader that reserved by the
    // count would fail here even if it went on to report an error.
    ExpectReadToFail(Stream(Leaf(274, 6) + Level(274, {Entity(U32(1) + U8(0) + U32(2) + U32(4'000'000'000))})));
    ExpectReadToFail(Stream(Leaf(336, 1) + Level(336, {Entity(U32(4'000'000'000) + wire::LocalTags())})));
}

/// Every sample catalog, `copies` times under instance ids of their own, with its entities and entries.
Bytes EveryCatalog(std::uint32_t copies)
{
    Bytes records;
    Bytes content;
    // Instances start at 1, so that each copy of a catalog has an id of its own and its content
    // can be matched to its record.
    for (std::uint32_t instance = 1; instance <= copies; ++instance) {
        for (const wire::SampleCatalog& catalog : wire::SampleCatalogs()) {
            records = std::move(records) +
                      Catalog(catalog.id, catalog.version, catalog.parentId, catalog.isLeaf ? 0x01 : 0x00, instance);
            std::vector<Bytes> entities;
            for (const Bytes& fields : catalog.entities) {
                const Bytes entries = Level(catalog.id, {Entity(catalog.entry), Entity(catalog.entry)}, instance);
                // Catalogs that have no entries get the bare entity, since an empty sample entry
                // marks them.
                entities.push_back(Entity(fields) + (catalog.entry.empty() ? Bytes() : entries));
            }
            // A catalog without entities keeps its record but gets no level.
            if (!entities.empty())
                content = std::move(content) + Level(catalog.id, entities, instance);
        }
    }
    return Stream(records + content);
}

// No timed assertion: what is allocated and what is delivered stand in for the time that a read takes.
TEST_F(FileBase, ReadsInTimeThatGrowsWithTheBlobAndNoFaster)
{
    // One level with `count` equal entities, followed by `count` short levels with one entity of
    // each of six types, so that both the length and the number of levels grow.
    const auto dynamics = [](std::uint32_t count) {
        std::vector<Bytes> entities;
        for (std::uint8_t type = 1; type <= 6; ++type)
            entities.push_back(Entity(wire::Dynamic(type)));
        return Stream(Leaf(275, 8, 273) + Level(275, std::vector(count, entities[0])) +
                      Repeated(Level(275, entities), count));
    };
    const auto entries = [](std::uint32_t count) {
        const Bytes list = Entity(wire::ResourceList());
        return Stream(Leaf(521, 1) +
                      Level(521, {list + Level(521, std::vector(count, Entity(wire::GraphicListEntry()))), list}));
    };
    // Tags that a reader which took each for a simple one would follow through all the tags after it.
    const auto tags = [](std::uint32_t count) {
        const Bytes multiplex = U32(12) + U8(4) + U32(0) + Text("") + U8(0) + U8(0) + U8(0x10) + U32(count);
        return Stream(Leaf(336, 1, 273) + Level(336, {Entity(U32(count) + Repeated(multiplex, count))}));
    };
    const std::pair<const char*, std::function<Bytes(std::uint32_t)>> shapes[] = {
        {"every catalog", EveryCatalog},
        {"long and many levels", dynamics},
        {"many entries", entries},
        {"misleading tags", tags},
    };
    for (const auto& [shape, blob] : shapes) {
        // Holds the work for 50 and for 200 copies. If the first is 1000, the second must be above
        // 3000 and at most 4000, whereas work that grew with the square would come to 16'000.
        std::array<std::size_t, 2> work{};
        for (const std::size_t times : {0, 1}) {
            const CCfBlob stream = blob(times == 0 ? 50 : 200).ToBlob();
            const AllocationWatch watch;
            ASSERT_OK(file.ReadRdf(stream.Get())) << shape;
            // Adds the deliveries to the allocations, so that repeated delivery counts as work
            // even where it allocates nothing.
            work.at(times) = watch.Count() + file.arrived.size();
            file.arrived = {};
        }
        // Four times the content: more than three times the work, and no more than four times.
        EXPECT_GT(work[1], 3 * work[0]) << shape;
        EXPECT_LE(work[1], 4 * work[0]) << shape;
    }
}

TEST_F(FileBase, SurvivesFourBillionInAnyPlace)
{
    const Bytes stream = wire::StreamOfAllCatalogs();
    // Moves the number on by one byte at a time, so it hits counts, lengths and ids as well as
    // positions that straddle two fields.
    for (std::size_t offset = 0; offset + 4 <= stream.size(); ++offset) {
        Bytes damaged = stream;
        std::ranges::copy(U32(4'000'000'000), &damaged[offset]);
        file.arrived.clear();
        // Empties the log in each turn, as damaged streams may leave records that no later check
        // should see.
        log.Take();
        const AllocationWatch watch;
        // Either result will do, since the number can also land in a plain value, where the stream
        // stays readable.
        ASSERT_THAT(file.Read(damaged), testing::AnyOf(CF_SUCCESS, CF_R_FAILED)) << offset;
        ASSERT_LT(watch.Total(), 64 * stream.size()) << offset;
    }
}

TEST_F(FileBase, RefusesAnElementOfAnUnknownKindThatHasFieldsOfItsOwn)
{
    // The faceplate layout test accepts type 7 with the fields of the base class alone. Here four
    // more bytes follow, and their meaning depends on a kind that nobody knows.
    const Bytes property = wire::Member(U8(7) + Text("unknown"), U32(1));
    ExpectReadToFail(Stream(Leaf(321, 1) + Level(321, {Entity(wire::List({property}))})));
}

TEST_F(FileBase, ReadsNothingWithoutBytesOrBeforeInit)
{
    const std::string noFramework =
        PreconditionRecord("CRdfFwFileBase::InternalReadRdf", "nullptr != m_Framework", CF_R_INVALID_OBJECT_STATE);
    EXPECT_EQ(file.ReadRdf(nullptr), CF_R_INVALID_ARGUMENTS);
    EXPECT_THAT(log.Take(), ElementsAre(PreconditionRecord("CRdfFwFileBase::ReadRdf", "nullptr != cfBlob",
                                                           CF_R_INVALID_ARGUMENTS)));

    // The empty blob fails when the framework is set up, which leaves none to read with. The
    // caller therefore gets the invalid state, while the trace keeps the invalid arguments as the
    // cause.
    EXPECT_EQ(file.Read({}), CF_R_INVALID_OBJECT_STATE);
    EXPECT_THAT(log.Take(),
                ElementsAre(PreconditionRecord("CRdfFwFileBase::InitFrameworkForReading", "0 < bufferSize",
                                               CF_R_INVALID_ARGUMENTS),
                            StepRecord("InternalReadRdf", "StartReadingFromRDF failed", "80000004"), noFramework));
    file.Clear();
    // The stream has a header and is well formed, so only the missing Init can make this fail.
    EXPECT_EQ(file.Read(Stream({})), CF_R_INVALID_OBJECT_STATE);
    EXPECT_THAT(log.Take(),
                ElementsAre("CRdfFwFileBase::StartReadingFromRDF: Failed. Invalid object state",
                            StepRecord("InternalReadRdf", "StartReadingFromRDF failed", "8000000A"), noFramework));
}

// Writing

/// A list, or an entry of one, that is both its entity and the object that writes it.
struct Listed final : CRdfFwSerializableBase {
    // Needed only to make the type concrete, as these tests use it for writing.
    RdfFwError Read(RdfFwAbstractPersistence&, const RdfFwAbstractCatalog&) override { return RDF_OK; }
    RdfFwError Write(RdfFwAbstractPersistence& persistence, const RdfFwAbstractCatalog*) const override
    {
        // One byte is enough to recognise a list or an entry in the expected stream.
        return isBroken ? RDF_MALFORMED : persistence.Write<std::uint8_t>(5);
    }

    // The object passes itself to the writer as the entity, so the same type can serve at both
    // levels.
    CfResult WriteEntry(auto& writer) const { return writer.Create(*this) == RDF_OK ? CF_SUCCESS : CF_R_FAILED; }
    const std::vector<Listed*>& GetEntries() const { return entries; }

    bool isBroken = false;
    // Not owned: the lists and entries are locals of the test and have to outlive the write.
    std::vector<Listed*> entries;
};

TEST_F(FileBase, WritesItsCatalogsInOrderAndThenTheirContent)
{
    CRdfTarv20LocalTagsData tags;
    CRdfLocTextResourceLibraryEntry text;
    ASSERT_EQ(ReadInto(tags, wire::LocalTags()), RDF_OK);
    ASSERT_EQ(ReadInto(text, wire::TextResource()), RDF_OK);
    file.registerCatalogs = [&] {
        file.RegisterCatalog<CRdfTarv20LocalTagsCatalog>();
        file.RegisterCatalog<CRdfTarv20ScreenEventsCatalog>();
        file.RegisterCatalog<CRdfLocTextResourceLibraryCatalog>(4);
    };
    file.writeData = [&] {
        // Writes in the reverse of the order in which the catalogs were registered. The expected
        // stream then shows that the records follow the registration and the content follows the
        // writing.
        RETURN_IF_FAILED(
            file.WriteDataPtrCollectionToRdf<CRdfLocTextResourceLibraryWriter>(std::array{&text, &text}, 4));
        // Even an empty collection leaves a trace in the stream: the level of 276 without
        // entities.
        RETURN_IF_FAILED(
            file.WriteDataCollectionToRdf<CRdfTarv20ScreenEventsWriter>(std::vector<CRdfTarv20ScreenEventRecord>()));
        return file.WriteDataCollectionToRdfDirect<CRdfTarv20LocalTagsWriter>(tags);
    };
    const Bytes records = Leaf(336, 1, 273) + Leaf(276, 3, 273) + Leaf(513, 1, 512, 4) +
                          Level(513, {Entity(wire::TextResource()), Entity(wire::TextResource())}, 4) + Level(276, {}) +
                          Level(336, {Entity(wire::LocalTags())});
    EXPECT_EQ(Write(), Stream(records));
    file.SetOrigin(2, 40);
    // Writing again gives the same records, so nothing is left over from the first write, and the
    // new origin changes only the header.
    EXPECT_EQ(Write(), Stream(records, 2, 40));
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(FileBase, FailsTheWriteForTheLastListAndForItsLastEntry)
{
    using Writer = rdf::ListWriter<CRdfLocTextListCollectionCatalog, Listed>;
    Listed firstList;
    Listed lastList;
    Listed firstEntry;
    Listed lastEntry;
    lastList.entries = {&firstEntry, &lastEntry};
    file.registerCatalogs = [&] { file.RegisterCatalog<CRdfLocTextListCollectionCatalog>(); };
    file.writeData = [&] {
        return file.WriteDataCollectionWithSubEntries<Writer, Writer>(std::array{&firstList, &lastList});
    };
    const Bytes any = Entity(U8(5));
    // The first list has no entries and is still followed by an empty level of its own.
    EXPECT_EQ(Write(), Stream(Leaf(514, 1) + Level(514, {any + Level(514, {}), any + Level(514, {any, any})})));

    const std::string finalize = "WriteDataCollectionWithSubEntries: Failed to finalize the ";
    // The failure of the last entry comes up only when its writer is finalized, as no further
    // entry follows. A writer whose last result was ignored there would report success.
    lastEntry.isBroken = true;
    ExpectWriteToFail(finalize + "sub entries writer for catalog 514. Framework error code: " + kMalformed);
    // Now the list fails as well as its entry, and the trace names the writer of the lists instead
    // of that of the sub entries.
    lastList.isBroken = true;
    ExpectWriteToFail(finalize + "writer for catalog 514. Framework error code: " + kMalformed);
}

TEST_F(FileBase, WritesSingleDataExactlyOnce)
{
    std::vector<CRdfTarv20StylesData> styles;
    file.registerCatalogs = [&] { file.RegisterCatalog<CRdfTarv20StylesCatalog>(); };
    file.writeData = [&] { return file.WriteDataCollectionToRdf<CRdfTarv20StylesWriter>(styles); };
    const std::string failed = "WriteDataCollectionToRdf: Failed to ";
    // With no style at all the error comes from finalizing, since only then is it certain that
    // none will follow.
    ExpectWriteToFail(failed + "finalize the writer for catalog 305. Framework error code: " + kMalformed);
    styles.resize(2);
    // With two styles the error comes earlier, when the second object is created.
    ExpectWriteToFail(failed + "create an object for the data collection. Framework error code: " + kMalformed);
}

TEST_F(FileBase, FailsAWriteOfMoreThanFourGibibytes)
{
    CRdfLocTextResourceLibraryEntry text;
    text.Text = CRdfFwString(std::string(1 << 20, 'x'));
    file.registerCatalogs = [&] { file.RegisterCatalog<CRdfLocTextResourceLibraryCatalog>(); };
    file.writeData = [&] {
        // 4097 pointers to one entry of a mebibyte make 4 GiB and 1 MiB, just more than 32 bits
        // can count, without using that memory. The error has to come from the size pass, before a
        // buffer is asked for.
        return file.WriteDataPtrCollectionToRdf<CRdfLocTextResourceLibraryWriter>(std::vector(4097, &text));
    };
    ExpectWriteToFail(std::string("WriteDataPtrCollectionToRdf: Failed to create an object for the data collection. "
                                  "Framework error code: 14 => ") +
                      GetRdfFwErrorText(14));
}

TEST_F(FileBase, KeepsTheBlobWhenTheSecondPassNeedsMoreThanTheFirstCounted)
{
    std::vector<CRdfVantorJob> jobs;
    file.registerCatalogs = [&] { file.RegisterCatalog<CRdfVantorJobsCatalog>(); };
    file.writeData = [&] {
        // Adds a job in each pass, so the first counts one and the second has two to fit into the
        // space for one.
        jobs.emplace_back();
        return file.WriteDataCollectionToRdf<CRdfVantorJobsWriter>(jobs);
    };
    CCfBlob blob = U8(7).ToBlob();
    EXPECT_EQ(file.WriteRdf(blob), CF_R_FAILED);
    // The old content is still there, so the blob is replaced only after the second pass has
    // succeeded.
    EXPECT_EQ(Bytes(blob), U8(7));
    EXPECT_THAT(log.Take(), testing::Contains(StepRecord("WriteRdf", "Writing the data to the buffer failed")));
}

TEST_F(FileBase, DropsTheCatalogsOfAFailedPass)
{
    int copies = 2;
    file.registerCatalogs = [&] {
        // With two copies the same catalog is registered twice, and the second cannot be created.
        for (int i = 0; i < copies; ++i)
            file.RegisterCatalog<CRdfVantorJobsModuleCatalog>();
    };
    file.writeData = [] { return CF_SUCCESS; };
    ExpectWriteToFail(std::string("CreateCatalogs: Failed to create the catalog 4097. Error code: ") + kMalformed,
                      "Creating the catalogs failed");
    copies = 1;
    // If the failed pass had left its catalog behind, this single registration would again count
    // as the second.
    EXPECT_EQ(Write(), Stream(Catalog(4097, 1)));
}

TEST_F(FileBase, EndsEachWriteOnceWhetherItsChecksOrItsPassesFailOrNot)
{
    file.registerCatalogs = [&] { file.RegisterCatalog<CRdfVantorJobsModuleCatalog>(); };
    file.writeData = [] { return CF_SUCCESS; };
    file.beginWrite = [] { return CF_R_FAILED; };
    CCfBlob blob = U8(7).ToBlob();
    EXPECT_EQ(file.WriteRdf(blob), CF_R_FAILED);
    EXPECT_EQ(Bytes(blob), U8(7));
    EXPECT_EQ(file.writesEnded, 1);
    // An exception passes through WriteRdf to the caller, and EndWrite still has to run on the
    // way.
    file.beginWrite = []() -> CfResult { throw std::bad_alloc(); };
    EXPECT_THROW(file.WriteRdf(blob), std::bad_alloc);
    EXPECT_EQ(file.writesEnded, 2);

    file.beginWrite = [] { return CF_SUCCESS; };
    // Now the checks succeed and the size pass fails.
    file.writeData = [] { return CF_R_FAILED; };
    EXPECT_EQ(file.WriteRdf(blob), CF_R_FAILED);
    EXPECT_EQ(file.writesEnded, 3);
    file.writeData = [] { return CF_SUCCESS; };
    EXPECT_EQ(Write(), Stream(Catalog(4097, 1)));
    // A successful write makes two passes and still ends only once.
    EXPECT_EQ(file.writesEnded, 4);
}

TEST_F(FileBase, FailsAsAWholeWhenMemoryRunsOutAndWorksAgainAfterwards)
{
    const CCfBlob stream = wire::StreamOfAllCatalogs().ToBlob();
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&]() -> CfResult {
        // Turns the exception into a result code, as a caller across the library's boundary would
        // see it.
        try {
            // Assigns a new vector instead of clearing the old one, so that its capacity goes too
            // and each attempt has to allocate again.
            file.arrived = decltype(file.arrived)();
            return file.ReadRdf(stream.Get());
        }
        CATCH_RETURN
    }));

    file.registerCatalogs = [&] { file.RegisterCatalog<CRdfVantorJobsCatalog>(); };
    file.writeData = [&] { return file.WriteDataCollectionToRdfDirect<CRdfVantorJobsWriter>(CRdfVantorJob()); };
    CCfBlob blob;
    const auto write = [&]() -> CfResult {
        try {
            return file.WriteRdf(blob);
        }
        CATCH_RETURN
    };
    // The second condition ties each failure to a blob that is still empty, so no partly written
    // result gets out.
    EXPECT_TRUE(FailsWheneverMemoryRunsOut(write, [&] { return !blob; }));
    EXPECT_THAT(log.Take(), IsEmpty());
}

} // namespace
} // namespace test
