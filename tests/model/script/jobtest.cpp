#include "tests/support/refusals.h"
#include "tests/support/scriptdescription.h"
#include "tests/support/scriptsamples.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;
using testing::IsEmpty;
using File = IGfxRdfVantorJobsFile;
using Job = IGfxRDFVantorJob2;
using Trigger = IGfxRdfBrenwickTrigger2;
using Object = IGfxRdfBrenwickReferencedObject2;

constexpr auto kCreate = &IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance;
constexpr std::uint8_t kAcyclic = 1;
constexpr std::uint8_t kCyclic = 2;
constexpr std::uint8_t kAlarm = 5;

constexpr auto kSampleText = R"(job 1 2 0.30.0.0.0.0 Enable 7 1 2147483657
object Level 1 3 "level" empty/0
object none 2 1 "limit" 80/4
trigger 11 1 "when" 9223372036854775809
trigger 12 2 "when" 0.20.0.0.0.0
trigger 13 3 "when" 21 0.22.0.0.0.0
trigger 14 4 "when" 0.23.0.0.0.0 Flow
trigger 15 5 "when" 1031 "State = 1" 7 9
trigger 16 6 "when" 0.24.0.0.0.0
job 2 0 none none 0 0 0
)";

Bytes SampleBytes()
{
    const auto id = [](std::uint32_t object) { return U8(0x02) + U32(object); };
    const auto named = [](std::string_view name) { return U8(2) + Text(name); };
    const auto trigger = [](std::uint8_t kind, const Bytes& own) {
        return U32(14) + U8(kind) + U32(10U + kind) + Text("when") + own;
    };
    const Bytes tag = named("Level") + U32(1) + U8(3) + Text("level");
    const Bytes constant = U8(0) + U32(2) + U8(1) + Text("limit") + U8(4) + U32(80);
    const Bytes triggers = trigger(1, U64(0x8000000000000001)) + trigger(2, id(20)) + trigger(3, U32(21) + id(22)) +
                           trigger(4, id(23) + named("Flow")) +
                           trigger(5, U32(1031) + Text("State = 1") + U32(2) + U32(7) + U32(9)) + trigger(6, id(24));
    const Bytes full = U32(1) + U32(2) + tag + constant + U32(6) + triggers + U8(2) + id(30) + named("Enable") + U8(7) +
                       U8(1) + U32(0x80000009);
    const Bytes empty = U32(2) + Bytes(17, 0);
    return Stream(Catalog(4097, 1) + Leaf(4098, 5, 4097) + Level(4098, {Entity(full), Entity(empty)}));
}

struct Jobs : testing::Test {
    Ptr<File> file = Get(Accessor(), kCreate);
    Ptr<Job> job = Hmi::Query<Job>(Get(file, &File::AddJob, 3U));

    Ptr<Trigger> AddTrigger(std::uint8_t kind, std::uint32_t id = 1) const
    {
        return Hmi::Query<Trigger>(Get(job, &Job::AddTrigger, kind, id));
    }

    Ptr<Object> AddObject() const { return Hmi::Query<Object>(Get(job, &Job::AddReferencedObject)); }
};

TEST(JobsFile, CarriesEveryField)
{
    const auto built = SampleJobsFile();
    EXPECT_EQ(DescribeJobs(built), kSampleText);
    EXPECT_EQ(Write(built), SampleBytes());

    const auto read = Read(kCreate, SampleBytes());
    EXPECT_EQ(DescribeJobs(read), kSampleText);
    EXPECT_EQ(Write(read), SampleBytes());
}

TEST(JobsFile, WritesWhatWasChangedSinceTheReadOrTheLastWrite)
{
    const auto file = Read(kCreate, SampleBytes());
    const auto job = Get(file, &File::GetFirstJob);
    Write(file);
    EXPECT_OK(Get(job, &Job::GetFirstReferencedObject)->SetIOType(4));
    EXPECT_OK(Hmi::Query<Trigger>(Get(job, &Job::GetTriggerByID, 15U))->AddSystemID(7));

    EXPECT_THAT(DescribeJobs(Read(kCreate, Write(file))),
                testing::AllOf(testing::HasSubstr("object Level 1 4"), testing::HasSubstr(" 7 9 7\n")));
}

TEST(JobsFile, HandsOutObjectsThatOutliveIt)
{
    const auto job = Get(Read(kCreate, SampleBytes()), &File::GetFirstJob);
    EXPECT_EQ(Describe(job) + "job 2 0 none none 0 0 0\n", kSampleText);

    const auto trigger = Get(Get(Read(kCreate, SampleBytes()), &File::GetFirstJob), &Job::GetTriggerByID, 12U);
    EXPECT_EQ(Describe(trigger), "trigger 12 2 \"when\" 0.20.0.0.0.0\n");
}

TEST_F(Jobs, UpdatingAndReadingAppendAndOtherCatalogsAreSkipped)
{
    Get(file, &File::UpdateJob, 3U);
    ASSERT_OK(file->ReadFromRDF(SampleBytes().ToBlob().Get()));
    const Bytes withAScreenCatalog =
        Stream(Catalog(4097, 1) + Leaf(277, 1, 273) + Level(277, {Entity(U32(3) + Bytes(11, 0))}));
    TraceLog log;
    ASSERT_OK(file->ReadFromRDF(withAScreenCatalog.ToBlob().Get()));
    EXPECT_THAT(log.Take(),
                ElementsAre("HmiGfx::CRdfFwFileVantorJobs::OnDataItem: Received unexpected data for catalog 277"));
    ASSERT_OK(file->ReadFromRDF(SampleBytes().ToBlob().Get()));

    std::vector<std::uint32_t> ids;
    for (const auto& each : All(Read(kCreate, Write(file)), &File::GetFirstJob, &File::GetNextJob))
        ids.push_back(Get(each, &Job::GetObjectID));
    EXPECT_THAT(ids, ElementsAre(3, 3, 1, 2, 1, 2));
}

TEST_F(Jobs, ObjectsHandedInAreFiledAsTheyAre)
{
    const auto sample = SampleJobsFile();
    const auto first = Get(sample, &File::GetFirstJob);
    EXPECT_OK(HandIn(Get(first, &Job::GetFirstReferencedObject), job, &Job::AddReferencedObject));
    EXPECT_OK(HandIn(Get(first, &Job::GetTriggerByID, 13U), job, &Job::AddTrigger, kCyclic, 99U));
    EXPECT_OK(HandIn(Get(sample, &File::GetNextJob), file, &File::AddJob, 98U));

    EXPECT_EQ(DescribeJobs(Read(kCreate, Write(file))), R"(job 3 0 none none 0 0 0
object Level 1 3 "level" empty/0
trigger 99 3 "when" 21 0.22.0.0.0.0
job 2 0 none none 0 0 0
)");
}

TEST_F(Jobs, StrangersAndUnknownKindsAreRefusedQuietly)
{
    const Bytes before = Write(file);
    TraceLog log;
    EXPECT_EQ(AddStranger(file, &File::AddJob, 1U), CF_R_FAILED);
    EXPECT_EQ(AddStranger(file, &File::UpdateJob, 1U), CF_R_FAILED);
    EXPECT_EQ(AddStranger(job, &Job::AddReferencedObject), CF_R_FAILED);
    EXPECT_EQ(AddStranger(job, &Job::AddTrigger, kCyclic, 1U), CF_R_FAILED);
    Ptr<IGfxRdfBrenwickTrigger> trigger;
    EXPECT_EQ(job->AddTrigger(0, 1, trigger.Put()), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(job->AddTrigger(7, 1, trigger.Put()), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(job->GetTriggerByID(1, trigger.Put()), CF_R_FAILED);
    EXPECT_EQ(file->Reserved10(), CF_R_NOT_SUPPORTED);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(Write(file), before);
}

TEST_F(Jobs, ATriggerIsFoundUnderTheIdItWasLastAddedWith)
{
    AddTrigger(kCyclic, 5);
    const auto second = AddTrigger(kAcyclic, 5);
    EXPECT_OK(second->SetTriggerId(6));

    EXPECT_EQ(Get(job, &Job::GetTriggerByID, 5U), second.Get());
    EXPECT_EQ(job->GetTriggerByID(6, Ptr<IGfxRdfBrenwickTrigger>().Put()), CF_R_FAILED);
    EXPECT_EQ(All(job, &Job::GetFirstTrigger, &Job::GetNextTrigger).size(), 2U);
}

TEST_F(Jobs, EnumerationsEndWithAFailureAndStoreNothing)
{
    const auto alarm = AddTrigger(kAlarm);
    const auto object = AddObject();
    EXPECT_OK(alarm->AddSystemID(7));
    TraceLog log;
    for (int round = 0; round < 2; ++round) {
        ExpectNothing(CF_R_FAILED, file, &File::GetNextJob);
        ExpectNothing(CF_R_FAILED, job, &Job::GetNextTrigger);
        ExpectNothing(CF_R_FAILED, job, &Job::GetNextReferencedObject);
        ExpectNothing(CF_R_NOT_EXISTING, alarm, &Trigger::GetNextSystemID);
    }
    EXPECT_EQ(Get(job, &Job::GetFirstTrigger), alarm.Get());
    EXPECT_EQ(Get(alarm, &Trigger::GetFirstSystemID), 7U);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(Jobs, ATriggerRefusesWhatIsMeantForAnotherKind)
{
    for (std::uint8_t kind = 1; kind <= 6; ++kind) {
        const auto trigger = AddTrigger(kind);
        FillTrigger(trigger);
        const std::string before = Describe(Ptr<IGfxRdfBrenwickTrigger>(trigger));
        const auto onlyFor = [&]<class Value>(std::vector<int> kinds, auto getter,
                                              CfResult (Trigger::*setter)(Value) noexcept) {
            if (std::ranges::count(kinds, kind) != 0)
                return;
            ExpectNothing(CF_R_INVALID_OBJECT_STATE, trigger, getter);
            EXPECT_EQ(std::invoke(setter, *trigger, Value{}), CF_R_INVALID_OBJECT_STATE);
        };
        SCOPED_TRACE(before);
        TraceLog log;
        onlyFor({1}, &Trigger::GetTimeStamp, &Trigger::SetTimeStamp);
        onlyFor({2, 4}, &Trigger::GetCycleId, &Trigger::SetCycleId);
        onlyFor({3}, &Trigger::GetEventId, &Trigger::SetEventId);
        onlyFor({3}, &Trigger::GetEventSource, &Trigger::SetEventSource);
        onlyFor({4}, &Trigger::GetTag, &Trigger::SetTag);
        onlyFor({5}, &Trigger::GetLanguage, &Trigger::SetLanguage);
        onlyFor({5}, &Trigger::GetAlarmFilter, &Trigger::SetAlarmFilter);
        onlyFor({5}, &Trigger::GetFirstSystemID, &Trigger::AddSystemID);
        onlyFor({6}, &Trigger::GetRecurrenceId, &Trigger::SetRecurrenceId);
        EXPECT_THAT(log.Take(), IsEmpty());
        EXPECT_EQ(Describe(Ptr<IGfxRdfBrenwickTrigger>(trigger)), before);
    }
}

TEST(Job, TakesNullAsEmpty)
{
    const auto job = Get(SampleJobsFile(), &File::GetFirstJob);
    EXPECT_OK(job->SetActionRef(nullptr));
    EXPECT_OK(job->SetEnableControlTag(nullptr));
    EXPECT_OK(job->SetDisabledAtStartup(0));
    EXPECT_OK(Get(job, &Job::GetFirstReferencedObject)->SetScriptAlias(nullptr));
    EXPECT_THAT(Describe(job), testing::StartsWith("job 1 2 none 0.0.0.0.0.0 7 0 2147483657\nobject Level 1 3 \"\" "));
}

TEST_F(Jobs, AConstantReplacesWhatTheCallerHeldAndStaysForAnUnknownKind)
{
    const auto object = AddObject();
    const CCfVariant number(std::int32_t{5});
    CCfVariant value(L"released");
    EXPECT_OK(object->SetConstantValue(&number));
    EXPECT_OK(object->GetConstantValue(&value));
    EXPECT_EQ(std::pair(value.vt, value.i32), std::pair(CF_VT_I32, 5));

    tagCFVARIANT unknown{};
    unknown.vt = 999;
    EXPECT_EQ(object->SetConstantValue(&unknown), CF_R_INVALID_ARGUMENTS);
    const CCfVariant kept = Get(object, &Object::GetConstantValue);
    EXPECT_EQ(std::pair(kept.vt, kept.i32), std::pair(CF_VT_I32, 5));
}

TEST_F(Jobs, NullPointersAreRefusedAndTraced)
{
    const auto ofFile = NullCheckOf(file, "CVantorJobsSubcatalog");
    ofFile(&File::AddJob, "AddJob", "ppJob");
    ofFile(&File::UpdateJob, "UpdateJob", "ppJob");
    ofFile(&File::GetFirstJob, "GetFirstJob", "ppJob");
    ofFile(&File::GetNextJob, "GetNextJob", "ppJob");

    const auto ofJob = NullCheckOf(job, "CVantorJob");
    ofJob(&Job::GetObjectID, "GetObjectID", "pObjectID");
    ofJob(&Job::GetActionType, "GetActionType", "pActionType");
    ofJob(&Job::GetActionRef, "GetActionRef", "ppActionRef");
    ofJob(&Job::GetEnableControlTag, "GetEnableControlTag", "ppTag");
    ofJob(&Job::GetEnableControlTagBitNumber, "GetEnableControlTagBitNumber", "pBitNumber");
    ofJob(&Job::GetDisabledAtStartup, "GetDisabledAtStartup", "pDisabledAtStartup");
    ofJob(&Job::GetSchedulerID, "GetSchedulerID", "pSchedulerID");
    ofJob(&Job::GetFirstReferencedObject, "GetFirstReferencedObject", "ppReferencedObject");
    ofJob(&Job::GetNextReferencedObject, "GetNextReferencedObject", "ppReferencedObject");
    ofJob(&Job::AddReferencedObject, "AddReferencedObject", "ppReferencedObject");
    ofJob(&Job::GetFirstTrigger, "GetFirstTrigger", "ppTrigger");
    ofJob(&Job::GetNextTrigger, "GetNextTrigger", "ppTrigger");
    ofJob(&Job::GetTriggerByID, "GetTriggerByID", "ppTrigger");
    ofJob(&Job::AddTrigger, "AddTrigger", "ppTrigger");

    const auto ofObject = NullCheckOf(AddObject(), "CBrenwickReferencedObject");
    ofObject(&Object::GetReferencedObject, "GetReferencedObject", "pObject");
    ofObject(&Object::GetObjectType, "GetObjectType", "pObjectType");
    ofObject(&Object::GetIOType, "GetIOType", "pIoType");
    ofObject(&Object::GetScriptAlias, "GetScriptAlias", "ppScriptAlias");
    ofObject(&Object::GetConstantValue, "GetConstantValue", "pConstantValue");
    ofObject(&Object::SetConstantValue, "SetConstantValue", "pConstantValue");

    // The pointer is checked before the kind.
    const auto ofTrigger = NullCheckOf(AddTrigger(kCyclic), "CBrenwickTrigger");
    ofTrigger(&Trigger::GetTriggerId, "GetTriggerId", "pTriggerID");
    ofTrigger(&Trigger::GetTriggerType, "GetTriggerType", "pTriggerType");
    ofTrigger(&Trigger::GetName, "GetName", "pTriggerName");
    ofTrigger(&Trigger::GetCycleId, "GetCycleId", "pCycleId");
    ofTrigger(&Trigger::GetTag, "GetTag", "pTriggerTag");
    ofTrigger(&Trigger::GetEventId, "GetEventId", "pEventId");
    ofTrigger(&Trigger::GetEventSource, "GetEventSource", "pEventSource");
    ofTrigger(&Trigger::GetTimeStamp, "GetTimeStamp", "pTimeStamp");
    ofTrigger(&Trigger::GetLanguage, "GetLanguage", "pLanguage");
    ofTrigger(&Trigger::GetAlarmFilter, "GetAlarmFilter", "pAlarmFilter");
    ofTrigger(&Trigger::GetFirstSystemID, "GetFirstSystemID", "pSystemId");
    ofTrigger(&Trigger::GetNextSystemID, "GetNextSystemID", "pSystemId");
    ofTrigger(&Trigger::GetRecurrenceId, "GetRecurrenceId", "pRecurrenceId");
}

TEST_F(Jobs, AFailedWriteLeavesTheCallersBlob)
{
    // One MiB in memory, and more than the 4 GiB of a stream once it is written.
    const Ptr<IGfxRdfBrenwickReferencedObject> object = AddObject();
    EXPECT_OK(object->SetScriptAlias(CCfString(std::wstring(1 << 20, L'a')).GetString()));
    for (int count = 0; count < 4096; ++count)
        Require(HandIn(object, job, &Job::AddReferencedObject));

    const CCfBlob held = U32(1).ToBlob();
    CfBlob blob = held.Get();
    TraceLog log;
    ASSERT_EQ(file->WriteToRDF(&blob), CF_R_FAILED);
    EXPECT_EQ(blob, held.Get());
    EXPECT_EQ(Bytes(held), U32(1));
    EXPECT_THAT(log.Take(), testing::Contains(FailureRecord("HmiGfx::CRDFVantorJobsFile::WriteToRDF", CF_R_FAILED)));

    EXPECT_OK(object->SetScriptAlias(nullptr));
    EXPECT_THAT(Write(file), testing::Not(IsEmpty()));
}

} // namespace
} // namespace test
