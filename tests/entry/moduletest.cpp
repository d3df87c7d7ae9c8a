// The entry points, and what the accessor does by itself.

#include "gfxvelisto/jobs.h"
#include "tests/support/allocations.h"
#include "tests/support/library.h"
#include "tests/support/tracelog.h"

namespace test {
namespace {

using namespace HmiGfx;

// Makes an accessor and passes its one reference on to `object`. The pointer is stored whatever
// the result is, so after a failure `object` holds what the module left in `created`.
CfResult Create(const CfUUID& interfaceId, Ptr<ICfUnknown>& object)
{
    // Starts as null, so a call that fails without touching it leaves `object` empty.
    void* created = nullptr;
    const CfResult result = CfCreateInstanceModule(&CLSID_GfxVelisto, nullptr, &interfaceId, L"name", &created);
    *object.Put() = static_cast<ICfUnknown*>(created);
    return result;
}

TEST(Module, MakesAnAccessorWithOneReferenceThatOutlivesExit)
{
    EXPECT_OK(CfInitModule());
    // The ids stand here as literals and not as `IID` constants, so a change to a constant in the
    // headers would not change what is asked for.
    for (const CfUUID& interfaceId :
         {CfUUID{0x1CF8F279, 0xA5F0, 0x4567, {0xA1, 0x42, 0x8A, 0x43, 0x59, 0xC3, 0x2F, 0xB6}},
          CfUUID{0xE58B7A71, 0xED17, 0x4B73, {0xBE, 0x7E, 0x68, 0xE5, 0x4A, 0x59, 0x97, 0xFD}}}) {
        Ptr<ICfUnknown> accessor;
        ASSERT_OK(Create(interfaceId, accessor));
        EXPECT_OK(CfExitModule());
        // `Detach` takes the reference out of the smart pointer, so this `Release` is the last
        // one. A result of 0 shows that the accessor was made with a single reference and that
        // `CfExitModule` did not take it.
        EXPECT_EQ(accessor.Detach()->Release(), 0U);
    }
}

TEST(Module, RefusesOtherRequestsWithoutARecord)
{
    const CfUUID other{};
    const struct {
        const CfUUID* classId;
        const CfUUID* interfaceId;
        CfResult result;
        // Whether the out pointer is set to null. A refused class id leaves it as it was; once the
        // class is accepted, a refused interface id clears it.
        bool storesNull;
    } requests[] = {
        {&other, &IGfxVelisto::IID, CF_R_CLASS_NOT_AVAILABLE, false},
        {nullptr, &IGfxVelisto::IID, CF_R_INVALID_ARGUMENTS, false},
        {&CLSID_GfxVelisto, &other, CF_R_NO_INTERFACE, true},
        {&CLSID_GfxVelisto, nullptr, CF_R_INVALID_ARGUMENTS, true},
    };
    TraceLog log;
    for (const auto& [classId, interfaceId, result, storesNull] : requests) {
        // Any address other than null would do: it tells an untouched out pointer from one that
        // was cleared.
        void* object = &log;
        EXPECT_EQ(CfCreateInstanceModule(classId, nullptr, interfaceId, nullptr, &object), result);
        EXPECT_EQ(object, storesNull ? nullptr : &log);
    }
    // A missing out pointer gives the general failure, not the result for invalid arguments that
    // the null ids get.
    EXPECT_EQ(CfCreateInstanceModule(&CLSID_GfxVelisto, nullptr, &IGfxVelisto::IID, nullptr, nullptr), CF_R_FAILED);
    // None of the five refusals writes a record, unlike the null argument that `GetBasePath`
    // refuses in the next test.
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST(Module, EachAccessorKeepsItsOwnBasePath)
{
    const auto accessor = Accessor();
    EXPECT_OK(accessor->SetBasePath(CCfString(L"/plant").GetString()));
    EXPECT_STREQ(Get(accessor, &IGfxVelisto::GetBasePath).GetString(), L"/plant");
    // A second accessor starts with an empty path while the first still has "/plant", so the path
    // belongs to the object and not to the module.
    EXPECT_STREQ(Get(Accessor(), &IGfxVelisto::GetBasePath).GetString(), L"");
    // Null is a valid path here: it succeeds and sets the path back to empty.
    EXPECT_OK(accessor->SetBasePath(nullptr));
    EXPECT_STREQ(Get(accessor, &IGfxVelisto::GetBasePath).GetString(), L"");

    TraceLog log;
    EXPECT_EQ(accessor->GetBasePath(nullptr), CF_R_INVALID_ARGUMENTS);
    EXPECT_THAT(log.Take(), testing::ElementsAre(PreconditionRecord(
                                "HmiGfx::CVelisto::GetBasePath", "nullptr != pstrBasePath", CF_R_INVALID_ARGUMENTS)));
}

TEST(Module, ReportsALackOfMemoryAndThrowsNothing)
{
    Ptr<ICfUnknown> object;
    // The second callable is the condition for a failed run: no object may be left behind. It
    // works because `Create` stores its pointer even on failure.
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] { return Create(ICfUnknown::IID, object); }, [&] { return !object; }));

    const auto accessor = Accessor();
    const CCfString path(L"/plant");
    CCfString copy;
    // Both callables below share this one address: the first passes it to `GetBasePath`, the
    // second looks through it for the null that a failure has to leave.
    CFSTR* const pCopy = copy.Put();
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] { return accessor->SetBasePath(path.GetString()); }));
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] { return accessor->GetBasePath(pCopy); }, [&] { return !*pCopy; }));

    // A root starts the framework, which lists a folder.
    Ptr<IGfxRdfVantorJobsFile> root;
    EXPECT_TRUE(FailsWheneverMemoryRunsOut([&] { return accessor->CreateIGfxRDFVantorJobsFileInstance(root.Put()); },
                                           [&] { return !root; }));
}

} // namespace
} // namespace test
