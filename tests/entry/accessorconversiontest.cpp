// What the accessor itself does in its six conversions.

#include "tests/support/allocations.h"
#include "tests/support/hostdescription.h"
#include "tests/support/hostfiles.h"
#include "tests/support/hostsamples.h"
#include "tests/support/library.h"
#include "tests/support/screensamples.h"
#include "tests/support/tracelog.h"

#include <future>

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;

const std::string kAccessor = "HmiGfx::CVelisto::";

using Origin = std::pair<std::uint8_t, std::uint32_t>;

// Gives the last `count` records, or all of them if there are fewer, so that the iterator does not
// go before the beginning. The log is empty afterwards.
std::vector<std::string> Last(std::size_t count, TraceLog& log)
{
    const std::vector<std::string> records = log.Take();
    return {records.end() - std::min(count, records.size()), records.end()};
}

/// An empty style item named "Outer" that runs `duringWrite` when asked for its type, which a write does inside
/// the item.
class IntrudingStyleItem final : public CCfObject<IHmiStyleItem> {
public:
    explicit IntrudingStyleItem(std::function<void()> duringWrite) : m_duringWrite(std::move(duringWrite)) {}

    CfResult GetTypeId(std::uint32_t*) noexcept override
    {
        // The type stays as the caller set it. Like the property and flag getters here, this one
        // reports success and gives nothing, which a write accepts.
        m_duringWrite();
        return CF_SUCCESS;
    }
    CfResult GetProperties(IHmiCollection**) noexcept override { return CF_SUCCESS; }
    CfResult GetPropertyValue(std::uint32_t, tagCFVARIANT*) noexcept override { return CF_SUCCESS; }
    CfResult GetName(CFSTR* pName) noexcept override
    {
        // The name makes the outer holder visible: a record that took it over by mistake would
        // mention "Outer".
        host::Give(std::wstring_view(L"Outer"), pName);
        return CF_SUCCESS;
    }
    CfResult GetFlag(bool*) noexcept override { return CF_SUCCESS; }

private:
    std::function<void()> m_duringWrite;
};

/// A style that runs `duringWrite` when it is first asked for anything, and holds `item` alone, if any.
class IntrudingStyle final : public CCfObject<IHmiStyle> {
public:
    explicit IntrudingStyle(std::function<void()> duringWrite, Ptr<ICfUnknown> item = nullptr)
        : m_duringWrite(std::move(duringWrite)), m_item(std::move(item))
    {
    }

    CfResult GetId(std::uint32_t*) noexcept override
    {
        // The function is empty when the item is to run the operation instead. Calling an empty
        // std::function would throw out of a noexcept method and end the program.
        if (m_duringWrite)
            m_duringWrite();
        return CF_SUCCESS;
    }
    CfResult GetStyleItems(IHmiCollection** ppItems) noexcept override
    {
        // Makes a new collection for each call. Without an item the caller's pointer stays as it
        // is, and a write takes success without a collection as a style without items.
        if (m_item)
            host::Give(Hmi::Make<host::ObjectCollection>("StyleItems", host::Sequence<ICfUnknown>{m_item}), ppItems);
        return CF_SUCCESS;
    }
    CfResult GetCommonParts(IHmiCollection**) noexcept override { return CF_SUCCESS; }

private:
    std::function<void()> m_duringWrite;
    Ptr<ICfUnknown> m_item;
};

// Holds the accessor and a sample of each host object, made anew for each test. Styles and screens
// go through Kinds, because both conversions carry an origin and have to pass the same checks. The
// conversion of a faceplate type has no parameter for an origin and is called directly.
class AccessorConversion : public testing::Test {
protected:
    /// A conversion that carries an origin, there and back.
    struct Kind {
        // Completes the method names in the records: "Read" + name for the accessor, and file +
        // "::Get" + name for the class that it calls.
        std::string name;
        std::string file;
        std::string readFailure;
        std::function<CfResult(CfBlob*, Origin)> write;
        std::function<CfResult(CfBlob, Origin&)> read;
    };

    // The functions capture `this`, so they must not be used after the test that made them. Each
    // read fills a new host object, a temporary that lives until the call has returned, while the
    // writes share the samples of the fixture.
    std::vector<Kind> Kinds()
    {
        return {{"Style", "CRdfFwFileStyle", "Failed to read style rdf.",
                 [this](CfBlob* pBlob, Origin origin) {
                     return accessor->WriteStyle(style.Get(), pBlob, origin.first, origin.second);
                 },
                 [this](CfBlob blob, Origin& origin) {
                     return accessor->ReadStyle(Hmi::Make<host::Style>().Get(), blob, &origin.first, &origin.second);
                 }},
                {"Screen", "HmiGfx::CRdfFwFileScreen", "Failed to read screen rdf.",
                 [this](CfBlob* pBlob, Origin origin) {
                     return accessor->WriteScreen(screen.Get(), pBlob, origin.first, origin.second);
                 },
                 [this](CfBlob blob, Origin& origin) {
                     return accessor->ReadScreen(config.Get(), types.Get(), Hmi::Make<host::Screen>(types).Get(), blob,
                                                 &origin.first, &origin.second);
                 }}};
    }

    // Members are built in this order and destroyed in reverse, so this one exists before the
    // accessor and the samples and outlives them.
    const host::Classes classes;
    const Ptr<IGfxVelisto> accessor = Accessor();
    const Ptr<host::ConfigReader> config = Hmi::Make<host::ConfigReader>();
    const Ptr<host::TypeRepository> types = SampleTypes();
    const Ptr<host::Style> style = SampleStyle();
    const Ptr<host::Screen> screen = SampleScreen();
    const Ptr<host::Type> type = SampleFaceplateType();
};

TEST_F(AccessorConversion, OfAStyleOrAScreenChecksItsArgumentsInOrder)
{
    TraceLog log;
    // The call has already run when this lambda is entered, since its result is an argument.
    // Exactly one record shows that the first failed check ended the call, even where several
    // arguments are bad.
    const auto refused = [&log](CfResult result, const std::string& operation, const std::string& condition) {
        EXPECT_EQ(result, CF_R_INVALID_ARGUMENTS);
        EXPECT_THAT(log.Take(), ElementsAre(PreconditionRecord(kAccessor + operation, condition, result)));
    };
    refused(accessor->WriteStyle(nullptr, nullptr, 0, 0), "WriteStyle", "nullptr != pStyle");
    refused(accessor->WriteScreen(nullptr, nullptr, 0, 0), "WriteScreen", "nullptr != pScreen");

    Origin origin{1, 1};
    // A read checks the two pointers for the origin first and the host object after them. Each
    // call below makes one more argument valid, which moves the failure on to the next check.
    const auto refusedWithoutHost = [&](std::uint8_t* pOrigin, std::uint32_t* pVersion, const char* ofStyle,
                                        const char* ofScreen) {
        refused(accessor->ReadStyle(nullptr, nullptr, pOrigin, pVersion), "ReadStyle", ofStyle);
        refused(accessor->ReadScreen(nullptr, nullptr, nullptr, nullptr, pOrigin, pVersion), "ReadScreen", ofScreen);
    };
    refusedWithoutHost(nullptr, nullptr, "nullptr != origin", "nullptr != origin");
    refusedWithoutHost(&origin.first, nullptr, "nullptr != originVersion", "nullptr != originVersion");
    refusedWithoutHost(&origin.first, &origin.second, "nullptr != pStyle", "nullptr != pScreen");

    for (const Kind& kind : Kinds()) {
        refused(kind.write(nullptr, origin), "Write" + kind.name, "nullptr != blobBuffer");
        // A null handle and a blob without bytes are refused with the same condition.
        refused(kind.read(nullptr, origin), "Read" + kind.name, "!blob.IsEmpty()");
        refused(kind.read(Bytes().ToBlob().Get(), origin), "Read" + kind.name, "!blob.IsEmpty()");
    }
    // A refused read leaves the origin alone, unlike a conversion that starts and then fails.
    EXPECT_EQ(origin, Origin(1, 1));
}

TEST_F(AccessorConversion, OfAFaceplateTypeChecksItsArgumentsAsCallChecks)
{
    TraceLog log;
    const auto refused = [&log](CfResult result, const std::string& operation, const std::string& condition) {
        EXPECT_EQ(result, CF_R_INVALID_ARGUMENTS);
        EXPECT_THAT(log.Take(), ElementsAre(UnsatisfiedRecord(kAccessor + operation, condition, result)));
    };
    refused(accessor->WriteFaceplateType(type.Get(), screen.Get(), nullptr), "WriteFaceplateType",
            "pType && pScreen && blobBuffer");
    // The pointers share one condition, so the record is the same whichever of them is null. It
    // comes before the check of the blob: this call lacks both the repository and the blob, and
    // the record names the pointers.
    refused(accessor->ReadFaceplateType(config.Get(), nullptr, type.Get(), screen.Get(), nullptr), "ReadFaceplateType",
            "pConfigReader && pTypeRepository && pType && pScreen2");
    refused(ReadFaceplateType({}, *type, *screen), "ReadFaceplateType", "!blob.IsEmpty()");
}

TEST_F(AccessorConversion, CarriesTheOriginAlsoThroughAFailingConversion)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        CCfBlob blob;
        ASSERT_OK(kind.write(blob.Put(), {3, 77}));
        Origin origin;
        EXPECT_OK(kind.read(blob.Get(), origin));
        EXPECT_EQ(origin, Origin(3, 77));

        const host::Fault fault("CreatePart");
        TraceLog log(2);
        // Cleared, so that 3 and 77 after the failing read come from that read and not from the
        // one before.
        origin = {};
        EXPECT_EQ(kind.read(blob.Get(), origin), CF_R_FAILED);
        EXPECT_EQ(origin, Origin(3, 77));
        // The failure passes the file class and then the accessor, and each adds a record. What
        // was recorded further inside is left out of the comparison.
        EXPECT_THAT(Last(2, log), ElementsAre(FailureRecord(kind.file + "::Get" + kind.name, CF_R_FAILED),
                                              FailureRecord(kAccessor + "Read" + kind.name, CF_R_FAILED)));
    }
}

TEST_F(AccessorConversion, OfADamagedBlobFailsWithTwoRecordsAndWhatOriginItFound)
{
    // The stream is whole, but its entity ends after four bytes. The origin can still be read, so
    // 3 and 77 arrive although the conversion fails.
    const Bytes cutEntity = Stream(Leaf(305, 1) + Level(305, {Entity(U32(1))}), 3, 77);
    // Without its last byte the same stream gives the origin 6 and 9, just like bytes that are not
    // RDF, although 3 and 77 were written into it.
    const std::pair<Bytes, Origin> cases[] = {
        {cutEntity, {3, 77}}, {Bytes(cutEntity.begin(), cutEntity.end() - 1), {6, 9}}, {Text("not RDF"), {6, 9}}};
    for (const auto& [bytes, expected] : cases) {
        for (const Kind& kind : Kinds()) {
            const std::string operation = kAccessor + "Read" + kind.name;
            TraceLog log;
            // Starts as 0 and 0, so 6 and 9 can only have been stored by the read.
            Origin origin;
            EXPECT_EQ(kind.read(bytes.ToBlob().Get(), origin), CF_R_FAILED);
            EXPECT_EQ(origin, expected);
            EXPECT_THAT(Last(2, log), ElementsAre(operation + ": " + kind.readFailure + " errCode: 0x80000000 (retVal)",
                                                  FailureRecord(operation, CF_R_FAILED)));
        }
        TraceLog log;
        EXPECT_EQ(ReadFaceplateType(bytes, *type, *screen), CF_R_FAILED);
        // The code is the 0x80000000 of the records above, here in decimal.
        EXPECT_THAT(Last(1, log), ElementsAre("CRdfFwFileBase::InternalReadRdf: Failed. Error code: 2147483648"));
    }
}

TEST_F(AccessorConversion, ThatFailsLeavesTheCallersBlob)
{
    const CCfBlob before = Text("before").ToBlob();
    for (const Kind& kind : Kinds()) {
        const host::Fault fault("GetProperties");
        TraceLog log(2);
        // A plain copy of the handle, while `before` keeps the ownership. The failed write must
        // neither free the blob nor put another in its place.
        CfBlob handle = before.Get();
        EXPECT_EQ(kind.write(&handle, {}), CF_R_FAILED);
        EXPECT_EQ(handle, before.Get());
        EXPECT_THAT(Last(1, log), ElementsAre(FailureRecord(kind.file + "::Set" + kind.name, CF_R_FAILED)));
    }
}

// The intruding style stops the outer write in GetId and tries three things from there: a write on
// the same thread, a read on another thread, and a write on another thread. The first two have to
// finish inside the outer write, the third has to wait for its end.
TEST_F(AccessorConversion, AWriteHoldsBackOnlyTheWritesOfOtherThreads)
{
    const std::function<CfResult(Bytes&)> writes[] = {
        [this](Bytes& bytes) { return WriteStyle(*style, bytes); },
        [this](Bytes& bytes) { return WriteScreen(*screen, bytes); },
        [this](Bytes& bytes) { return WriteFaceplateType(*type, *screen, bytes); }};
    Bytes ofAStyle;
    ASSERT_OK(WriteStyle(*style, ofAStyle));
    for (const auto& write : writes) {
        Bytes inner;
        Bytes other;
        // Must stand outside the lambda, because the destructor of a future from std::async waits
        // for its thread. Inside, it would wait for a write that cannot go on before the outer one
        // ends. It also stands after `other`, so that the thread is done before the bytes that it
        // fills are destroyed.
        std::future<CfResult> otherWrite;
        const auto intruder = Hmi::Make<IntrudingStyle>([&] {
            EXPECT_OK(write(inner));
            // get() waits for the read to finish, so a read that was held back by the outer write
            // would hang here.
            EXPECT_OK(
                std::async(std::launch::async, [&] { return ReadStyle(ofAStyle, *Hmi::Make<host::Style>()); }).get());
            otherWrite = std::async(std::launch::async, write, std::ref(other));
            // The write counts as held back if it is unfinished after 50 milliseconds. It needs
            // std::launch::async, since a deferred call would answer with future_status::deferred.
            EXPECT_EQ(otherWrite.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
        });
        Bytes outer;
        EXPECT_OK(WriteStyle(*intruder, outer));
        EXPECT_OK(otherWrite.get());
        EXPECT_EQ(other, inner);
    }
}

/// A host object may read or write again from inside a write. The records of that inner operation name the holders
/// that it passes itself, and none of the outer write's.
TEST_F(AccessorConversion, InsideAnotherWriteNamesOnlyTheHoldersOfItsOwn)
{
    const auto deepValue = Hmi::Make<host::Style>();
    deepValue->AddItem(1, L"Item").Set(4, NestedArrays(101));
    const auto twoOfOneId = SampleScreen(2);
    const Bytes damaged = Text("not RDF");
    const auto renumbered = SampleScreenRoot();
    ASSERT_OK(Hmi::Query<IGfxRDFScreenItem2>(Get(renumbered, &IGfxRDFScreen::GetScreenItemByElementId, 1U, 0))
                  ->SetElementId(50));
    Bytes written;
    const std::pair<const char*, std::function<CfResult()>> operations[] = {
        {"WriteStyle", [&] { return WriteStyle(*deepValue, written); }},
        {"WriteScreen", [&] { return WriteScreen(*twoOfOneId, written); }},
        {"WriteFaceplateType", [&] { return WriteFaceplateType(*type, *twoOfOneId, written); }},
        {"ReadScreen", [&] { return ReadScreen(damaged, *Hmi::Make<host::Screen>(types)); }},
        {"ReadFaceplateType", [&] { return ReadFaceplateType(damaged, *type, *screen); }},
        {"WriteToRDF", [&] { return renumbered->WriteToRDF(CCfBlob().Put()); }},
        {"ReadFromRDF", [&] { return NewScreen()->ReadFromRDF(damaged.ToBlob().Get()); }},
        {"GetRdfOriginVersion",
         [&] {
             std::uint32_t version = 0;
             return NewScreen()->GetRdfOriginVersion(damaged.ToBlob().Get(), &version);
         }},
    };
    for (const auto& [name, operation] : operations) {
        TraceLog log(2);
        // Gives the records to compare with, from outside of any write. The operation runs again
        // on the same objects below, so it has to fail in the same way twice.
        const CfResult alone = operation();
        const std::vector<std::string> records = log.Take();
        // Requires a failure with records, since two empty lists would be equal and show nothing.
        ASSERT_TRUE(Failed(alone) && !records.empty()) << name;

        CfResult inside = CF_SUCCESS;
        std::vector<std::string> recordsInside;
        // The style itself does nothing here. Its item runs the operation, at a time when the
        // outer write has already entered a holder.
        const auto outer = Hmi::Make<IntrudingStyle>(nullptr, Hmi::Make<IntrudingStyleItem>([&] {
                                                         // Drops what the outer write has recorded so far, so
                                                         // that the next Take gives the records of the inner
                                                         // operation alone.
                                                         log.Take();
                                                         inside = operation();
                                                         recordsInside = log.Take();
                                                     }));
        Bytes bytes;
        // The inner failure must not spread: the outer write still succeeds.
        EXPECT_OK(WriteStyle(*outer, bytes)) << name;
        EXPECT_EQ(inside, alone) << name;
        EXPECT_EQ(recordsInside, records) << name;
    }
}

/// Converts whole or answers that memory ran out, whichever allocation fails, and leaves the caller's blob
/// after a failed write. Each run has host objects of its own, since a write has the host set a reference
/// anew, which the host cannot take back when memory has run out.
class AccessorConversionInFailingMemory : public AccessorConversion {
protected:
    struct Conversion {
        /// Makes the host objects, from the samples or empty.
        std::function<void(bool fromSamples)> make;
        std::function<CfResult(CfBlob*)> write;
        std::function<CfResult(CfBlob)> read;
        /// What the host objects hold.
        std::function<std::string()> describe;
        /// Records that only a read meets, behind those written.
        Bytes unwritten;
    };

    // Converts the sample once undisturbed, as the measure for both sweeps. The write sweep has to
    // end with the same bytes, which the read sweep then turns back into host objects with the
    // same description.
    void Sweep(const Conversion& conversion)
    {
        // The pause ends with this lambda, so it covers the making of the host objects and not the
        // conversion that follows.
        const auto make = [&](bool fromSamples) {
            const AllocationPause pause;
            conversion.make(fromSamples);
        };
        make(true);
        const std::string sample = conversion.describe();
        CCfBlob expected;
        ASSERT_OK(conversion.write(expected.Put()));

        const Bytes before = Text("before");
        // Detached, because a write that succeeds puts its own blob in the place of this one.
        // After a failed write the handle has to equal `original` and its content has to equal
        // `before`.
        const CfBlob original = before.ToBlob().Detach();
        CfBlob blob = original;
        EXPECT_TRUE(FailsWheneverMemoryRunsOut(
            [&] {
                make(true);
                return conversion.write(&blob);
            },
            [&] { return blob == original && Bytes(CCfBlob(blob)) == before; }));
        // Takes over the handle that the sweep has left, so that its blob has an owner again.
        CCfBlob written;
        *written.Put() = blob;
        EXPECT_EQ(Bytes(written), Bytes(expected));

        Bytes toRead(written);
        // Stream puts a start of its own before its content, so the start of the written bytes is
        // cut off first; it is as long as an empty stream. The records that no write gives then
        // stand behind the written ones in a single stream.
        if (!conversion.unwritten.empty())
            toRead = Stream(Bytes(toRead.begin() + static_cast<std::ptrdiff_t>(Stream({}).size()), toRead.end()) +
                            conversion.unwritten);
        const CCfBlob read = toRead.ToBlob();
        // Each run gets empty host objects, because a read that fails halfway leaves in them what
        // it has set so far.
        EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] {
            make(false);
            return conversion.read(read.Get());
        }));
        // Describes the objects of the last run. They must hold what the sample holds, and nothing
        // from `unwritten`.
        EXPECT_EQ(conversion.describe(), sample);
    }

    // `make` replaces these before each run. The lambdas of the tests refer to the members and not
    // to one object, so they reach the newest.
    Ptr<host::Style> hostStyle;
    Ptr<host::Type> hostType;
    Ptr<host::Screen> hostScreen;
    Origin origin;
};

TEST_F(AccessorConversionInFailingMemory, OfAStyle)
{
    Sweep({[&](bool fromSamples) { hostStyle = fromSamples ? SampleStyle() : Hmi::Make<host::Style>(); },
           [&](CfBlob* pBlob) { return accessor->WriteStyle(hostStyle.Get(), pBlob, 3, 77); },
           [&](CfBlob blob) { return accessor->ReadStyle(hostStyle.Get(), blob, &origin.first, &origin.second); },
           [&] { return Describe(*hostStyle); },
           {}});
}

TEST_F(AccessorConversionInFailingMemory, OfAScreen)
{
    // The type repository is that of the fixture and is shared by the runs, unlike the screen.
    Sweep({[&](bool fromSamples) { hostScreen = fromSamples ? SampleScreen() : Hmi::Make<host::Screen>(types); },
           [&](CfBlob* pBlob) { return accessor->WriteScreen(hostScreen.Get(), pBlob, 3, 77); },
           [&](CfBlob blob) {
               return accessor->ReadScreen(config.Get(), types.Get(), hostScreen.Get(), blob, &origin.first,
                                           &origin.second);
           },
           [&] { return Describe(*hostScreen); },
           {}});
}

TEST_F(AccessorConversionInFailingMemory, OfAFaceplateType)
{
    // A faceplate type is converted together with a screen, so both are made anew, and the
    // description joins them to show a loss in either.
    Sweep({[&](bool fromSamples) {
               hostType = fromSamples ? SampleFaceplateType() : Hmi::Make<host::Type>();
               hostScreen = fromSamples ? SampleScreen() : Hmi::Make<host::Screen>(types);
           },
           [&](CfBlob* pBlob) { return accessor->WriteFaceplateType(hostType.Get(), hostScreen.Get(), pBlob); },
           [&](CfBlob blob) {
               return accessor->ReadFaceplateType(config.Get(), types.Get(), hostType.Get(), hostScreen.Get(), blob);
           },
           [&] { return Describe(*hostType) + Describe(*hostScreen); },
           // Custom interface types are kept, but not handed to the host.
           Leaf(322, 1) + Level(322, {Entity(Text("Custom") + U32(0))})});
}

} // namespace
} // namespace test
