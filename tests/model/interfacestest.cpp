// What a host compiled apart relies on for the script, job and resource objects: the identifiers each
// object answers, and where each operation stands in its table.

#include "gfxvelisto/resourcelibrary.h"
#include "gfxvelisto/resourcelist.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptsamples.h"
#include "tests/support/slots.h"

namespace test {
namespace {

using namespace HmiGfx;

// The name is what Answered() returns, so the tests compare readable words and not identifiers.
struct Identity {
    const char* name;
    CfUUID id;
};

// Written out here as the host knows them, not taken from our headers.
constexpr Identity kJobsFile{"jobs file", CfUUIDFromString("{4271D797-4D17-4EE0-86CA-24D136DFEA0C}")};
constexpr Identity kJob{"job", CfUUIDFromString("{76C759D4-E915-443E-BF7D-5CCFF9B7FD68}")};
// An interface with a 2 in its name has an identifier of its own, and the same object answers to
// it and to the first one.
constexpr Identity kJob2{"job 2", CfUUIDFromString("{5990C078-4E39-4B49-9A8C-D8236DED339F}")};
constexpr Identity kTrigger{"trigger", CfUUIDFromString("{74C417C9-79E7-EF07-BD0D-96171709B39D}")};
constexpr Identity kTrigger2{"trigger 2", CfUUIDFromString("{BE3A3F4F-0072-18BA-2807-BCC73A6239DD}")};
constexpr Identity kObject{"referenced object", CfUUIDFromString("{D909B56A-F9CD-2153-572A-2AC8BEA5A175}")};
constexpr Identity kObject2{"referenced object 2", CfUUIDFromString("{933A7D41-2789-44BF-5DC8-6DC45E9C7261}")};
constexpr Identity kModuleFile{"script module file", CfUUIDFromString("{0F5448ED-ADD3-BF43-3CAF-2204B24B5739}")};
constexpr Identity kModule{"script module", CfUUIDFromString("{FEFE564E-EB7C-2C85-D7B2-0AC6C6DF0DE9}")};
constexpr Identity kModule2{"script module 2", CfUUIDFromString("{206419CB-56F8-346F-D63A-DF4671AFC5CF}")};
constexpr Identity kScript{"script", CfUUIDFromString("{94FDFEFB-86F3-4746-A47A-3968AC72341C}")};
constexpr Identity kScript2{"script 2", CfUUIDFromString("{A5417C1D-58B2-4AC9-A585-8202B33815D5}")};
constexpr Identity kFunctionList{"function list", CfUUIDFromString("{D9AC4C3F-C39F-458A-B30B-A19BE80ED1C5}")};
constexpr Identity kFunctionList2{"function list 2", CfUUIDFromString("{0CB5AAC4-9237-4CAC-A7FB-B845D655793B}")};
constexpr Identity kCall{"function call", CfUUIDFromString("{D70BBD7A-41DC-4FA0-820F-2601BD3DE2DF}")};
constexpr Identity kCall2{"function call 2", CfUUIDFromString("{E284FEDC-A932-4660-9F76-A188C8BDE029}")};
constexpr Identity kParameter{"parameter", CfUUIDFromString("{D571DBB0-C61C-19EC-4CB3-359F26DD1574}")};
constexpr Identity kParameter2{"parameter 2", CfUUIDFromString("{03B8EC0C-65BB-6B74-FD77-E2E70A8FC81E}")};
constexpr Identity kLibrary{"resource library", CfUUIDFromString("{BFB83322-5FE1-443D-B756-1E7854AFF99C}")};
constexpr Identity kFont{"font description", CfUUIDFromString("{025848A8-080D-4428-87ED-BEED50B6DDA2}")};
constexpr Identity kBinary{"binary resource", CfUUIDFromString("{1ACA2C77-3526-41C6-9BA3-25A73B46AE0A}")};
constexpr Identity kList{"resource list", CfUUIDFromString("{570F0312-58DB-4422-8694-7ACA98354E3A}")};
constexpr Identity kEntry{"list entry", CfUUIDFromString("{46A8FEF7-5AA0-46F2-AE31-DD9CB7D9C81B}")};
constexpr Identity kGraphicEntry{"graphic list entry", CfUUIDFromString("{37E2BECB-2492-4835-A715-F054B504BA33}")};
// Left out of the list below, because each object has to answer it and it would not tell them
// apart.
constexpr Identity kUnknown{"unknown", CfUUIDFromString("{1CF8F279-A5F0-4567-A142-8A4359C32FB6}")};

// Answered() asks in this order, so it sets the order of the names that the tests expect, such as
// `job` before `job 2`. An identifier that is not listed here is not asked for in the loop, so
// refusals are tested against this list alone.
constexpr std::array kAll{kJobsFile,     kJob,           kJob2,   kTrigger, kTrigger2,  kObject,
                          kObject2,      kModuleFile,    kModule, kModule2, kScript,    kScript2,
                          kFunctionList, kFunctionList2, kCall,   kCall2,   kParameter, kParameter2,
                          kLibrary,      kFont,          kBinary, kList,    kEntry,     kGraphicEntry};

/// The names of the identifiers that `object` answers with one more reference, apart from the unknown
/// one, which it must answer too.
std::vector<std::string> Answered(const Ptr<ICfUnknown>& object)
{
    // Counted before the queries. An answered query adds one reference, and Release must come back
    // to the caller's own plus these: for an object with 0 others the count goes 1, 2, 1.
    const std::uint32_t others = OtherReferences(object);
    const auto answers = [&](const CfUUID& id) {
        // Not null at first, so a null after a refusal was put there by the object. A preset null
        // would hide an object that leaves the pointer alone.
        void* answer = reinterpret_cast<void*>(1);
        const CfResult result = object->QueryInterface(&id, &answer);
        // A refusal must be CF_R_NO_INTERFACE exactly; another failure code fails the test but
        // still counts as no answer.
        if (Failed(result)) {
            EXPECT_EQ(result, CF_R_NO_INTERFACE);
            EXPECT_EQ(answer, nullptr);
            return false;
        }
        // Each of these interfaces begins with those of `ICfUnknown`.
        EXPECT_EQ(static_cast<ICfUnknown*>(answer)->Release(), others + 1);
        return true;
    };
    EXPECT_TRUE(answers(kUnknown.id));
    std::vector<std::string> names;
    // Asks for all identifiers, also the foreign ones, so the result shows what the object answers
    // and, by what is missing, what it refuses.
    for (const Identity& identity : kAll) {
        SCOPED_TRACE(identity.name);
        if (answers(identity.id))
            names.emplace_back(identity.name);
    }
    return names;
}

TEST(Objects, AnswerTheirOwnIdentifiersAndNoOthers)
{
    using testing::ElementsAre;
    const auto jobs = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance);
    const auto job = Get(jobs, &IGfxRdfVantorJobsFile::AddJob, 1U);
    const auto modules = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScriptModuleFileInstance);
    const auto module = Get(modules, &IGfxRdfScriptModuleFile::AddScriptModule, 1U);
    const auto script = Get(modules, &IGfxRdfScriptModuleFile::AddScript, 1U, 2U);
    const auto screen = NewScreen();
    const auto call = Get(screen, &IGfxRDFScreen::AddFunctionCall, 1U);
    // The operation has two out parameters. `list` takes the object here, and Get supplies the one
    // after it.
    Ptr<IGfxRDFResourceListObject> list;
    Get(screen, &IGfxRDFScreen::AddGraphicList, CCfString(L"Pumps").GetString(), list.Put());

    EXPECT_THAT(Answered(jobs), ElementsAre("jobs file"));
    EXPECT_THAT(Answered(job), ElementsAre("job", "job 2"));
    EXPECT_THAT(Answered(Get(job, &IGfxRDFVantorJob::AddTrigger, std::uint8_t{4}, 1U)),
                ElementsAre("trigger", "trigger 2"));
    EXPECT_THAT(Answered(Get(job, &IGfxRDFVantorJob::AddReferencedObject)),
                ElementsAre("referenced object", "referenced object 2"));
    EXPECT_THAT(Answered(modules), ElementsAre("script module file"));
    EXPECT_THAT(Answered(module), ElementsAre("script module", "script module 2"));
    EXPECT_THAT(Answered(script), ElementsAre("script", "script 2"));
    // Made by a script, yet with the same two identifiers as the one from a job.
    EXPECT_THAT(Answered(Get(script, &IGfxRdfBrenwickScript2::AddReferencedObject)),
                ElementsAre("referenced object", "referenced object 2"));
    EXPECT_THAT(Answered(Get(screen, &IGfxRDFScreen::AddFunctionList, 1U)),
                ElementsAre("function list", "function list 2"));
    EXPECT_THAT(Answered(call), ElementsAre("function call", "function call 2"));
    EXPECT_THAT(Answered(Get(call, &IGfxRdfBrenwickFunctionCall2::AddParameter)),
                ElementsAre("parameter", "parameter 2"));
    Ptr<IGfxRdfFontDescription> font;
    Ptr<IGfxRdfBinaryResourceEntry> graphic;
    ASSERT_OK(screen->AddFontResource(1, font.Put(), 1031));
    ASSERT_OK(screen->AddGraphicResource(1, graphic.Put(), 1031));
    EXPECT_THAT(Answered(font), ElementsAre("font description"));
    EXPECT_THAT(Answered(graphic), ElementsAre("binary resource"));
    // This call is here only to bring a text library into being. The two calls above did so for
    // fonts and graphics, and the loop needs one of each.
    ASSERT_OK(screen->AddTextResource(1, nullptr, 1031));
    for (const auto first : {&IGfxRDFScreen::GetFirstTextResourceLibrary, &IGfxRDFScreen::GetFirstFontResourceLibrary,
                             &IGfxRDFScreen::GetFirstGraphicResourceLibrary})
        EXPECT_THAT(Answered(Get(screen, first)), ElementsAre("resource library"));
    // `list` still holds the graphic list from above, which has to be tested before the variable
    // is filled anew with the text list.
    EXPECT_THAT(Answered(list), ElementsAre("resource list"));
    // A graphic entry answers only its own identifier and not that of a plain list entry, even
    // though both are added through the same list interface.
    EXPECT_THAT(Answered(Get(list, &IGfxRDFResourceListObject::AddGraphicListEntry)),
                ElementsAre("graphic list entry"));
    Get(screen, &IGfxRDFScreen::AddTextList, CCfString(L"States").GetString(), list.Put());
    EXPECT_THAT(Answered(Get(list, &IGfxRDFResourceListObject::AddTextListEntry)), ElementsAre("list entry"));
}

TEST(Objects, HaveTheirOperationsInTheOrderOfTheirTables)
{
    using File = IGfxRdfVantorJobsFile;
    // Each pointer to a member is turned into its position in the table, and the result must run
    // 0, 1, 2 and so on without a gap. A host compiled apart calls by position, so if two
    // operations changed places it would reach the wrong one with no error at compile time. Three
    // slots from ICfUnknown and ten here make 13. Reserved10 fills slot 10 and so keeps
    // GetFirstJob at 11.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &File::WriteToRDF, &File::ReadFromRDF, &File::GetRdfOriginVersion,
                      &File::GetRdfOriginInformation, &File::SetRdfOriginInformation, &File::AddJob, &File::UpdateJob,
                      &File::Reserved10, &File::GetFirstJob, &File::GetNextJob),
              FirstSlots(13));
    using Job = IGfxRDFVantorJob2;
    // Getters come before setters up to slot 18, but the scheduler's pair at the end is the other
    // way round, with the setter at 21 and the getter at 22.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Job::GetObjectID, &Job::GetActionType, &Job::GetActionRef,
                      &Job::GetEnableControlTag, &Job::GetEnableControlTagBitNumber, &Job::GetDisabledAtStartup,
                      &Job::GetFirstReferencedObject, &Job::GetNextReferencedObject, &Job::GetFirstTrigger,
                      &Job::GetNextTrigger, &Job::GetTriggerByID, &Job::SetActionType, &Job::SetActionRef,
                      &Job::SetEnableControlTag, &Job::SetEnableControlTagBitNumber, &Job::SetDisabledAtStartup,
                      &Job::AddReferencedObject, &Job::AddTrigger, &Job::SetSchedulerID, &Job::GetSchedulerID),
              FirstSlots(23));
    using Trigger = IGfxRdfBrenwickTrigger2;
    // GetTriggerType at slot 4 has no setter, so the distance between getter and setter is not the
    // same throughout: 3 and 16 for the id, but 5 and 17 for the name.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Trigger::GetTriggerId, &Trigger::GetTriggerType, &Trigger::GetName,
                      &Trigger::GetCycleId, &Trigger::GetTag, &Trigger::GetEventId, &Trigger::GetEventSource,
                      &Trigger::GetTimeStamp, &Trigger::GetLanguage, &Trigger::GetAlarmFilter,
                      &Trigger::GetFirstSystemID, &Trigger::GetNextSystemID, &Trigger::GetRecurrenceId,
                      &Trigger::SetTriggerId, &Trigger::SetName, &Trigger::SetCycleId, &Trigger::SetTag,
                      &Trigger::SetEventId, &Trigger::SetEventSource, &Trigger::SetTimeStamp, &Trigger::SetLanguage,
                      &Trigger::SetAlarmFilter, &Trigger::AddSystemID, &Trigger::SetRecurrenceId),
              FirstSlots(27));
    using Object = IGfxRdfBrenwickReferencedObject2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Object::GetReferencedObject, &Object::GetObjectType, &Object::GetIOType,
                      &Object::GetScriptAlias, &Object::SetReferencedObject, &Object::SetObjectType, &Object::SetIOType,
                      &Object::SetScriptAlias, &Object::SetConstantValue, &Object::GetConstantValue),
              FirstSlots(13));
    using ModuleFile = IGfxRdfScriptModuleFile;
    // The first five operations stand as in the jobs file, at 3 to 7. Reserved12 keeps the last
    // slot and belongs to the table like the others.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &ModuleFile::WriteToRDF, &ModuleFile::ReadFromRDF,
                      &ModuleFile::GetRdfOriginVersion, &ModuleFile::GetRdfOriginInformation,
                      &ModuleFile::SetRdfOriginInformation, &ModuleFile::AddScriptModule, &ModuleFile::AddScript,
                      &ModuleFile::GetFirstScriptModule, &ModuleFile::GetNextScriptModule, &ModuleFile::Reserved12),
              FirstSlots(13));
    using Module = IGfxRdfBrenwickScriptModule2;
    // Here the setters come first, at 3 to 6, and the getters after them, at 7 to 10; in the job
    // it is the other way round.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Module::SetScriptType, &Module::SetModuleId, &Module::SetName,
                      &Module::SetGlobalSection, &Module::GetScriptType, &Module::GetModuleId, &Module::GetName,
                      &Module::GetGlobalSection, &Module::GetFirstScript, &Module::GetNextScript,
                      &Module::GetFirstReferencedScriptLibrary, &Module::GetNextReferencedScriptLibrary,
                      &Module::AddReferencedScriptLibrary),
              FirstSlots(16));
    using Script = IGfxRdfBrenwickScript2;
    // Four setters, four getters, then the referenced objects at 11 to 13. AddReferencedObject
    // comes just before the walk here, while in the job it stands at 19, well after the walk at 9
    // and 10.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Script::SetScriptId, &Script::SetFunctionName, &Script::SetScriptType,
                      &Script::SetCode, &Script::GetScriptId, &Script::GetFunctionName, &Script::GetScriptType,
                      &Script::GetCode, &Script::AddReferencedObject, &Script::GetFirstReferencedObject,
                      &Script::GetNextReferencedObject),
              FirstSlots(14));
    using FunctionList = IGfxRdfBrenwickFunctionList2;
    // GetId at slot 3 has no setter to match it; only the name can be set, at slot 7.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &FunctionList::GetId, &FunctionList::GetName, &FunctionList::GetFirstFunctionCall,
                      &FunctionList::GetNextFunctionCall, &FunctionList::SetName, &FunctionList::AddFunctionCall),
              FirstSlots(9));
    using Call = IGfxRdfBrenwickFunctionCall2;
    // NetxParameter is the name as declared, at slot 7 after GetFirstParameter. The host goes by
    // the slot, so the spelling has no effect on it.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Call::GetId, &Call::GetFunctionToCall, &Call::GetReturnValueTag,
                      &Call::GetFirstParameter, &Call::NetxParameter, &Call::AddParameter, &Call::SetFunctionToCall,
                      &Call::SetReturnValueTag),
              FirstSlots(11));
    using Parameter = IGfxRdfVantorFunctionCallParameter2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Parameter::GetParameterType, &Parameter::GetValue, &Parameter::SetParameterType,
                      &Parameter::SetValue),
              FirstSlots(7));
}

TEST(Objects, OfResourcesHaveTheirOperationsInTheOrderOfTheirTables)
{
    using Library = IGfxRDFResourceLibraryObject;
    // This table has getters alone; a library gets its content through the Add operations of the
    // screen.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Library::GetType, &Library::GetLocale, &Library::GetResourceIdArray,
                      &Library::GetResourceArray, &Library::GetAttributeArray),
              FirstSlots(8));
    using Font = IGfxRdfFontDescription;
    // Each getter stands seven slots after its setter: SetDescription at 3 and GetDescription at
    // 10, SetFontWeight at 9 and GetFontWeight at 16. An operation put in between would move all
    // those behind it.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Font::SetDescription, &Font::SetFontName, &Font::SetFontSize, &Font::SetItalic,
                      &Font::SetUnderline, &Font::SetStrikeOut, &Font::SetFontWeight, &Font::GetDescription,
                      &Font::GetFontName, &Font::GetFontSize, &Font::GetItalic, &Font::GetUnderline,
                      &Font::GetStrikeOut, &Font::GetFontWeight),
              FirstSlots(17));
    using Binary = IGfxRdfBinaryResourceEntry;
    // Pairs again, five slots apart: SetResource is 3 and GetResource is 8.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Binary::SetResource, &Binary::SetResourceFormat, &Binary::SetDataType,
                      &Binary::SetResourceFile, &Binary::SetValue, &Binary::GetResource, &Binary::GetResourceFormat,
                      &Binary::GetDataType, &Binary::GetResourceFile, &Binary::GetValue),
              FirstSlots(13));
    using List = IGfxRDFResourceListObject;
    // One interface serves both kinds of list, so AddTextListEntry and AddGraphicListEntry stand
    // side by side at 17 and 18.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &List::GetResourceID, &List::GetType, &List::GetResourceListID,
                      &List::GetResourceListName, &List::GetRefObjectID, &List::GetUserID, &List::GetRangeType,
                      &List::GetFirstResourceListEntry, &List::GetNextResourceListEntry,
                      &List::GetResourceListEntryByIndex, &List::GetEntryCount, &List::SetRefObjectID, &List::SetUserID,
                      &List::SetRangeType, &List::AddTextListEntry, &List::AddGraphicListEntry),
              FirstSlots(19));
    using Entry = IGfxRDFGraphicListEntry;
    // The table falls into two stretches. Up to slot 15 stand the ids, flags, value and ranges;
    // GetRefElementIDAsVantorID has no setter there, so a setter follows its getter by 7 slots
    // before it and by 6 after it. From 16 on come flashing and transparent colours, where the
    // distance is 7 throughout: GetFlashingEnabled at 16, EnableFlashing at 23.
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Entry::GetSubElementID, &Entry::GetFlags, &Entry::GetRefElementID,
                      &Entry::GetRefElementIDAsVantorID, &Entry::GetValue, &Entry::GetValueRange1,
                      &Entry::GetValueRange2, &Entry::SetSubElementID, &Entry::SetFlags, &Entry::SetRefElementID,
                      &Entry::SetValue, &Entry::SetValueRange1, &Entry::SetValueRange2, &Entry::GetFlashingEnabled,
                      &Entry::GetFlashingRate, &Entry::GetFlashingGraphicRefElementID,
                      &Entry::GetUseFlashingTransparentColor, &Entry::GetFlashingTransparentColor,
                      &Entry::GetUseTransparentColor, &Entry::GetTransparentColor, &Entry::EnableFlashing,
                      &Entry::SetFlashingRate, &Entry::SetFlashingGraphicRefElementID,
                      &Entry::UseFlashingTransparentColor, &Entry::SetFlashingTransparentColor,
                      &Entry::UseTransparentColor, &Entry::SetTransparentColor),
              FirstSlots(30));
}

TEST(Objects, ThatARootHandsOutCarryTheCallersReferenceAlone)
{
    const auto jobs = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance);
    const auto modules = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScriptModuleFileInstance);
    // A new root is held by the caller alone, so releasing that pointer ends it.
    EXPECT_EQ(OtherReferences(jobs), 0U);
    EXPECT_EQ(OtherReferences(modules), 0U);
    // The list that each stands in holds the other one.
    EXPECT_EQ(OtherReferences(Get(modules, &IGfxRdfScriptModuleFile::AddScriptModule, 1U)), 1U);
    // A count of 2 would mean a reference that the caller does not know of, and 0 would let the
    // script go as soon as the caller releases it.
    EXPECT_EQ(OtherReferences(Get(modules, &IGfxRdfScriptModuleFile::AddScript, 1U, 2U)), 1U);
}

} // namespace
} // namespace test
