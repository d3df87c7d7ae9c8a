#include "tests/support/refusals.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptdescription.h"
#include "tests/support/scriptsamples.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;
using testing::IsEmpty;
using File = IGfxRdfScriptModuleFile;
using Module = IGfxRdfBrenwickScriptModule2;
using Script = IGfxRdfBrenwickScript2;

constexpr auto kCreate = &IGfxVelisto::CreateIGfxRDFScriptModuleFileInstance;

constexpr auto kSampleText = R"(module 1 "Pumpenübersicht" 1 "let runs;" Maths 0.50.0.0.0.0
script 7 "Start" 2 "export function Start() {}"
object Level 1 3 "level" empty/0
script 8 "Stop" 2 "export function Stop() {}"
module 2 "" 0 ""
)";

Bytes SampleBytes()
{
    const Bytes tag = U8(2) + Text("Level") + U32(1) + U8(3) + Text("level");
    const Bytes start = U32(7) + Text("Start") + U8(2) + Text("export function Start() {}") + U32(1) + tag;
    const Bytes stop = U32(8) + Text("Stop") + U8(2) + Text("export function Stop() {}") + U32(0);
    const Bytes libraries = U32(2) + U8(2) + Text("Maths") + U8(1) + U8(0x02) + U32(50);
    const Bytes full = U32(1) + Text("Pumpenübersicht") + U8(1) + Text("let runs;") + U32(2) + start + stop + libraries;
    const Bytes empty = U32(2) + Bytes(11, 0);
    return Stream(Catalog(4101, 1) + Level(4101, {Entity(full), Entity(empty)}));
}

std::vector<std::uint32_t> ScriptIds(const Ptr<IGfxRdfBrenwickScriptModule>& module)
{
    std::vector<std::uint32_t> ids;
    for (const auto& script : All(module, &Module::GetFirstScript, &Module::GetNextScript))
        ids.push_back(Get(script, &Script::GetScriptId));
    return ids;
}

struct ScriptModules : testing::Test {
    Ptr<File> file = Read(kCreate, SampleBytes());
    Ptr<Module> module = Hmi::Query<Module>(Get(file, &File::GetFirstScriptModule));
    Ptr<Script> script = Hmi::Query<Script>(Get(module, &Module::GetFirstScript));
};

TEST_F(ScriptModules, TheFileCarriesEveryField)
{
    const auto built = SampleScriptModuleFile();
    EXPECT_EQ(DescribeScriptModules(built), kSampleText);
    EXPECT_EQ(Write(built), SampleBytes());

    EXPECT_EQ(DescribeScriptModules(file), kSampleText);
    EXPECT_EQ(Write(file), SampleBytes());
    EXPECT_EQ(Write(file), SampleBytes());
}

TEST_F(ScriptModules, ChangesAreWrittenButForAConstantsValueAndCodeStaysAsItIs)
{
    const auto object = Hmi::Query<IGfxRdfBrenwickReferencedObject2>(Get(script, &Script::GetFirstReferencedObject));
    const CCfVariant value(true);
    EXPECT_OK(object->SetObjectType(2));
    EXPECT_OK(object->SetConstantValue(&value));
    EXPECT_OK(script->SetScriptId(9));
    EXPECT_OK(script->SetCode(CCfString(L"function f() {}").GetString()));
    EXPECT_OK(module->AddReferencedScriptLibrary(nullptr));

    EXPECT_THAT(DescribeScriptModules(Read(kCreate, Write(file))), testing::HasSubstr(R"( 0.50.0.0.0.0 0.0.0.0.0.0
script 9 "Start" 2 "function f() {}"
object Level 2 3 "level" empty/0
)"));

    // Nor does a screen have a place for it.
    const auto screen = NewScreen();
    EXPECT_OK(HandIn(Get(file, &File::GetFirstScriptModule), screen, &File::AddScriptModule, 99U));
    const auto read = Get(Get(ReadScreen(Write(screen)), &File::GetFirstScriptModule), &Module::GetFirstScript);
    EXPECT_EQ(Describe(Get(read, &Script::GetFirstReferencedObject)), "object Level 2 3 \"level\" empty/0\n");
}

TEST_F(ScriptModules, ASecondReadAppendsAndOtherCatalogsAreSkipped)
{
    ASSERT_OK(file->ReadFromRDF(SampleBytes().ToBlob().Get()));
    const Bytes withAScreenCatalog =
        Stream(Catalog(4101, 1) + Leaf(277, 1, 273) + Level(277, {Entity(U32(3) + Bytes(11, 0))}));
    TraceLog log;
    ASSERT_OK(file->ReadFromRDF(withAScreenCatalog.ToBlob().Get()));
    EXPECT_THAT(log.Take(),
                ElementsAre("HmiGfx::CRdfFwFileScriptModule::OnDataItem: Received unexpected data for catalog 277"));
    EXPECT_EQ(DescribeScriptModules(file), std::string(kSampleText) + kSampleText);
}

TEST(ScriptModuleFile, AScriptGoesToTheFirstModuleThatHasTheIdNow)
{
    const auto file = Get(Accessor(), kCreate);
    const auto first = Get(file, &File::AddScriptModule, 1U);
    const auto second = Get(file, &File::AddScriptModule, 2U);
    const auto third = Get(file, &File::AddScriptModule, 2U);
    Get(file, &File::AddScript, 2U, 10U);
    EXPECT_OK(second->SetModuleId(5));
    Get(file, &File::AddScript, 2U, 11U);
    EXPECT_OK(first->SetModuleId(2));
    Get(file, &File::AddScript, 2U, 12U);
    Get(file, &File::AddScript, 5U, 13U);

    EXPECT_EQ(file->AddScript(1, 14, Ptr<IGfxRdfBrenwickScript>().Put()), CF_R_FAILED);
    EXPECT_THAT(ScriptIds(first), ElementsAre(12));
    EXPECT_THAT(ScriptIds(second), ElementsAre(10, 13));
    EXPECT_THAT(ScriptIds(third), ElementsAre(11));
}

TEST_F(ScriptModules, AModuleHandedInBelongsToBothFilesAndOutlivesThem)
{
    auto other = Get(Accessor(), kCreate);
    EXPECT_THAT(Write(other), IsEmpty());
    for (const auto& each : All(file, &File::GetFirstScriptModule, &File::GetNextScriptModule))
        EXPECT_OK(HandIn(each, other, &File::AddScriptModule, 99U));
    EXPECT_EQ(Write(other), SampleBytes());

    EXPECT_OK(module->SetModuleId(5));
    Get(file, &File::AddScript, 5U, 10U);
    Get(other, &File::AddScript, 5U, 11U);
    file = other = nullptr;
    EXPECT_OK(module->SetModuleId(6));
    EXPECT_THAT(ScriptIds(module), ElementsAre(7, 8, 10, 11));
}

TEST_F(ScriptModules, AScriptHandedInKeepsItsIdAndIsHandedOutAgain)
{
    // Should no reference come back, this holder frees the script under the others.
    Ptr<IGfxRdfBrenwickScript> again;
    IGfxRdfBrenwickScript** slot = again.Put();
    *slot = script.Get();
    ASSERT_OK(file->AddScript(1, 99, slot));
    EXPECT_EQ(again, script.Get());
    EXPECT_OK(HandIn(Get(script, &Script::GetFirstReferencedObject), script, &Script::AddReferencedObject));

    const auto read = Get(Read(kCreate, Write(file)), &File::GetFirstScriptModule);
    EXPECT_THAT(ScriptIds(read), ElementsAre(7, 8, 7));
    EXPECT_EQ(Describe(Get(read, &Module::GetFirstScript)), R"(script 7 "Start" 2 "export function Start() {}"
object Level 1 3 "level" empty/0
object Level 1 3 "level" empty/0
)");
}

TEST_F(ScriptModules, StrangersAndUnknownModulesAreRefusedQuietly)
{
    TraceLog log;
    EXPECT_EQ(AddStranger(file, &File::AddScriptModule, 1U), CF_R_FAILED);
    EXPECT_EQ(AddStranger(file, &File::AddScript, 1U, 1U), CF_R_FAILED);
    EXPECT_EQ(AddStranger(script, &Script::AddReferencedObject), CF_R_FAILED);
    EXPECT_EQ(file->AddScript(3, 1, Ptr<IGfxRdfBrenwickScript>().Put()), CF_R_FAILED);
    EXPECT_EQ(file->AddScript(1, 1, nullptr), CF_R_FAILED);
    EXPECT_EQ(file->Reserved12(), CF_R_NOT_IMPLEMENTED);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(Write(file), SampleBytes());
}

TEST_F(ScriptModules, EachEnumerationEndsInItsOwnWay)
{
    TraceLog log;
    ExpectNothing(CF_R_NOT_EXISTING, module, &Module::GetNextReferencedScriptLibrary); // not begun
    Describe(Ptr<IGfxRdfBrenwickScriptModule>(module));
    ExpectNothing(CF_R_NOT_EXISTING, module, &Module::GetNextReferencedScriptLibrary);
    ExpectNothing(CF_SUCCESS, module, &Module::GetNextScript);
    ExpectNothing(CF_SUCCESS, script, &Script::GetNextReferencedObject);
    ExpectNothing(CF_SUCCESS, Get(file, &File::GetNextScriptModule), &Module::GetFirstScript);

    IGfxRdfBrenwickScriptModule* pointer = module.Get();
    EXPECT_EQ(file->GetNextScriptModule(&pointer), CF_R_FAILED);
    EXPECT_EQ(std::exchange(pointer, module.Get()), nullptr);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(Get(Accessor(), kCreate)->GetFirstScriptModule(&pointer), CF_R_FAILED);
    EXPECT_EQ(pointer, nullptr);
}

TEST_F(ScriptModules, NullPointersAreRefusedAndTraced)
{
    NullCheckOf(Accessor(), "CVelisto")(kCreate, "CreateIGfxRDFScriptModuleFileInstance", "ppScriptModuleFile");
    NullCheckOf(file, "CTarv20ScriptModulesCatalog")(&File::AddScriptModule, "AddScriptModule", "ppScriptModule");

    const auto ofFile = NullCheckOf(file, "CRDFScriptModuleFile", CF_R_INVALID_POINTER);
    ofFile(&File::GetFirstScriptModule, "GetFirstScriptModule", "ppItem");
    ofFile(&File::GetNextScriptModule, "GetNextScriptModule", "ppItem");

    const auto ofModule = NullCheckOf(module, "CBrenwickScriptModule");
    ofModule(&Module::GetScriptType, "GetScriptType", "pScriptType");
    ofModule(&Module::GetModuleId, "GetModuleId", "pModuleID");
    ofModule(&Module::GetName, "GetName", "pModuleName");
    ofModule(&Module::GetGlobalSection, "GetGlobalSection", "pGlobalSection");
    ofModule(&Module::GetFirstScript, "GetFirstScript", "ppScript");
    ofModule(&Module::GetNextScript, "GetNextScript", "ppScript");
    ofModule(&Module::GetFirstReferencedScriptLibrary, "GetFirstReferencedScriptLibrary", "pScriptLibraryId");
    ofModule(&Module::GetNextReferencedScriptLibrary, "GetNextReferencedScriptLibrary", "pScriptLibraryId");

    const auto ofScript = NullCheckOf(script, "CBrenwickScript");
    ofScript(&Script::GetScriptId, "GetScriptId", "pId");
    ofScript(&Script::GetFunctionName, "GetFunctionName", "pName");
    ofScript(&Script::GetScriptType, "GetScriptType", "pScriptType");
    ofScript(&Script::GetCode, "GetCode", "pCode");
    ofScript(&Script::AddReferencedObject, "AddReferencedObject", "ppReferencedObject");
    ofScript(&Script::GetFirstReferencedObject, "GetFirstReferencedObject", "ppReferencedObject");
    ofScript(&Script::GetNextReferencedObject, "GetNextReferencedObject", "ppReferencedObject");
}

} // namespace
} // namespace test
