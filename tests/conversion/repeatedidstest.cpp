// What a screen root holds twice, or under one id, and what a host read makes of it: the write fails with a
// record, or what it wrote comes back to the host as the object model finds it.

#include "gfxvelisto/dynamics.h"
#include "tests/conversion/screenreading.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptdescription.h"

#include <functional>

namespace test::reading {
namespace {

using namespace host;
using namespace HmiGfx;
using testing::HasSubstr;
using testing::IsSupersetOf;

using Root = Ptr<IGfxRDFScreen>;
using Module = IGfxRdfBrenwickScriptModule;
using Script = IGfxRdfBrenwickScript;

constexpr std::uint32_t PUMP = 1;
constexpr std::uint32_t ENGLISH = 1033;
const std::string kWrite = "HmiGfx::CScreenCatalog::WriteData: ";

Ptr<Module> ModuleOf(const Root& root, std::uint32_t moduleId)
{
    for (const auto& module : All(root, &IGfxRDFScreen::GetFirstScriptModule, &IGfxRDFScreen::GetNextScriptModule))
        if (Get(module, &Module::GetModuleId) == moduleId)
            return module;
    throw std::out_of_range("no such module");
}

Ptr<Script> ScriptOf(const Root& root, std::uint32_t moduleId, std::uint32_t scriptId)
{
    for (const auto& script : All(ModuleOf(root, moduleId), &Module::GetFirstScript, &Module::GetNextScript))
        if (Get(script, &Script::GetScriptId) == scriptId)
            return script;
    throw std::out_of_range("no such script");
}

class RepeatedIds : public ScreenReadingTest {
protected:
    /// The sample, read into a root.
    Root SampleRoot() const { return test::ReadScreen(m_sample); }

    const Bytes m_sample = FileOf(*SampleScreen());
};

/// Each edit of a root that the object model reads back whole, but that a host read would change. Either the
/// write fails, with a record for each repeat, or the host gets what the object model finds, and a record where
/// it cannot.
TEST_F(RepeatedIds, AWriteFailsOrTheHostGetsWhatTheObjectModelFinds)
{
    const struct {
        const char* edit;
        /// Gives the answer of the edit's last call.
        std::function<CfResult(const Root&)> make;
        CfResult answer;
        /// Of the write, when it is to fail; else of the host read.
        std::vector<std::string> records;
        /// Null when the write is to fail; else the sample as the host read is to give it.
        std::function<void(Screen&)> expected;
    } cases[] = {
        {"a second value of a property id",
         [](const Root& root) { return SetProperty(root, PUMP, properties::Width, CCfVariant(7U)); },
         CF_SUCCESS,
         {},
         [](Screen&) {}},
        {"a second value of a property name",
         [](const Root& root) { return SetProperty(root, PUMP, 10000, CCfVariant(1.5), 0, L"Speed"); },
         CF_SUCCESS,
         {},
         [](Screen&) {}},
        {"a second text of a resource and language",
         [](const Root& root) { return root->AddTextResource(1, CCfString(L"Height").GetString(), ENGLISH); },
         CF_R_ALREADY_EXISTING,
         {},
         [](Screen&) {}},
        {"a second font of a resource and language",
         [](const Root& root) {
             Ptr<IGfxRdfFontDescription> font;
             return root->AddFontResource(2, font.Put(), ENGLISH);
         },
         CF_R_ALREADY_EXISTING,
         {},
         [](Screen&) {}},
        {"a second graphic of a resource and language",
         [](const Root& root) {
             Ptr<IGfxRdfBinaryResourceEntry> graphic;
             return root->AddGraphicResource(3, graphic.Put(), ENGLISH);
         },
         CF_R_ALREADY_EXISTING,
         {},
         [](Screen&) {}},
        {"a font handed in under the id of another",
         [](const Root& root) {
             Ptr<IGfxRdfFontDescription> font;
             Require(NewScreen()->AddFontResource(2, font.Put(), ENGLISH));
             auto* pFont = font.Get();
             return root->AddFontResource(9, &pFont, ENGLISH);
         },
         CF_R_ALREADY_EXISTING,
         {},
         [](Screen&) {}},
        {"a module given the id of another",
         [](const Root& root) { return ModuleOf(root, 2)->SetModuleId(1); },
         CF_SUCCESS,
         {kWrite + "Two script modules have the id 1"},
         nullptr},
        {"a module given the id of one that came after it",
         [](const Root& root) { return ModuleOf(root, 1)->SetModuleId(2); },
         CF_SUCCESS,
         {kWrite + "Two script modules have the id 2"},
         nullptr},
        {"a second module of an id",
         [](const Root& root) {
             Ptr<Module> module;
             return root->AddScriptModule(2, module.Put());
         },
         CF_SUCCESS,
         {kWrite + "Two script modules have the id 2"},
         nullptr},
        {"a module handed in with the id of another",
         [](const Root& root) {
             const Ptr<Module> kept = ModuleOf(test::ReadScreen(FileOf(*SampleScreen())), 1);
             Module* module = kept.Get();
             return root->AddScriptModule(9, &module);
         },
         CF_SUCCESS,
         {kWrite + "Two script modules have the id 1"},
         nullptr},
        {"a second script of an id",
         [](const Root& root) {
             Ptr<Script> script;
             return root->AddScript(1, 2, script.Put());
         },
         CF_SUCCESS,
         {kWrite + "Two scripts of the script module 1 have the id 2"},
         nullptr},
        {"a script given the id of another",
         [](const Root& root) { return ScriptOf(root, 1, 1)->SetScriptId(2); },
         CF_SUCCESS,
         {kWrite + "Two scripts of the script module 1 have the id 2"},
         nullptr},
        {"a script handed in with the id of another",
         [](const Root& root) {
             const Ptr<Script> kept = ScriptOf(test::ReadScreen(FileOf(*SampleScreen())), 2, 1);
             Script* script = kept.Get();
             const CfResult result = root->AddScript(1, 9, &script);
             if (Succeeded(result))
                 script->Release(); // the reference that it hands out again
             return result;
         },
         CF_SUCCESS,
         {kWrite + "Two scripts of the script module 1 have the id 1"},
         nullptr},
        {"a second part on a property that holds one",
         [](const Root& root) {
             return root->AddScreenItemPartWithNames(types::FontPart, nullptr, PUMP, properties::Font, nullptr, 150);
         },
         CF_SUCCESS,
         {"The screen item parts 100 and 150 hang on the property 154 of the element 1, which holds one part"},
         [](Screen& expected) { expected.FindItem(PUMP)->At(properties::Font).SetPart(150); }},
        {"a second part on a property of a name that holds one",
         [](const Root& root) {
             return root->AddScreenItemPartWithNames(0, CCfString(L"Flange").GetString(), 107, 0,
                                                     CCfString(L"Flange").GetString(), 151);
         },
         CF_SUCCESS,
         {"The screen item parts 108 and 151 hang on the property Flange of the element 107, which holds one part"},
         [](Screen& expected) { expected.FindItem(4)->At(L"Ports").parts[0]->At(L"Flange").SetPart(151); }},
        {"a tag dynamic on the property 0 without a name",
         [](const Root& root) {
             const auto record = Get(root, &IGfxRDFScreen::AddScreenItemDynamic, PUMP, 0U);
             const auto dynamic = Hmi::Query<IGfxRdfTarv20TagDynamic2>(
                 Get(record, &IGfxRdfTarv20ScreenDynamicRecord::GetTagDynamic, std::uint8_t{1}));
             return dynamic->SetTagId(CCfSREF::FromName(CCfString(L"Pump1.Speed").GetString()).Get());
         },
         CF_SUCCESS,
         {"Could not find the property of a screen dynamic. Element Id 1, Property 0"},
         [](Screen&) {}},
    };
    for (const auto& [edit, make, answer, records, expected] : cases) {
        SCOPED_TRACE(edit);
        const Root root = SampleRoot();
        EXPECT_EQ(make(root), answer);

        TraceLog log;
        CCfBlob blob;
        const CfResult written = root->WriteToRDF(blob.Put());
        if (!expected) {
            EXPECT_EQ(written, CF_R_FAILED);
            EXPECT_EQ(blob.Get(), nullptr);
            EXPECT_THAT(log.Take(), IsSupersetOf(records));
            continue;
        }
        ASSERT_OK(written);
        log.Take();
        ASSERT_OK(Read(Bytes(blob)));
        EXPECT_THAT(log.Take(), IsSupersetOf(records));
        const auto sample = SampleScreen();
        expected(*sample);
        EXPECT_EQ(Describe(*screen), Describe(*sample));
    }
}

/// A host screen with a module, a local tag, a value converter and a resource of each kind, all of the ids that
/// every host screen begins with; `name` tells them apart.
Ptr<Screen> ScreenNamed(std::wstring_view name)
{
    const std::wstring text(name);
    auto screen = Hmi::Make<Screen>(SampleTypes());
    screen->AddModule(1, text).AddScript(1, text, L"export function " + text + L"() {}");
    screen->AddTag(HmiLocalTagKind::Simple, 1, text, 4);
    screen->AddConverter(1, HmiConditionType::Discrete).defaultValue = CCfVariant(text.c_str());
    screen->resources->At(HmiResourceKind::Text, 1).texts = {{ENGLISH, text}};
    screen->resources->At(HmiResourceKind::Font, 2).texts = {{ENGLISH, text + L",12"}};
    const std::uint8_t picture[] = {0x89, static_cast<std::uint8_t>(text.size())};
    screen->resources->At(HmiResourceKind::Graphic, 3).graphics = {{ENGLISH, {1, CCfBlob(picture, 2)}}};
    return screen;
}

/// A host read keeps one of two modules, tags, converters or resources of one id, so a root that two host screens
/// were read into cannot be written.
TEST_F(RepeatedIds, ASecondHostScreenReadIntoARootFailsItsWriteWithARecordForEachRepeat)
{
    const Root root = NewScreen();
    ASSERT_OK(root->ReadFromRDF(FileOf(*ScreenNamed(L"First")).ToBlob().Get()));
    ASSERT_OK(Read(Write(root)));
    EXPECT_EQ(Describe(*screen), Describe(*ScreenNamed(L"First")));

    ASSERT_OK(root->ReadFromRDF(FileOf(*ScreenNamed(L"Second")).ToBlob().Get()));
    TraceLog log;
    CCfBlob blob;
    EXPECT_EQ(root->WriteToRDF(blob.Put()), CF_R_FAILED);
    EXPECT_EQ(blob.Get(), nullptr);
    EXPECT_THAT(log.Take(), IsSupersetOf({
                                kWrite + "Two script modules have the id 1",
                                kWrite + "Two local tags have the id 1",
                                kWrite + "Two value converters have the id 1",
                                kWrite + "Two text resources of the library 1033 have the id 1",
                                kWrite + "Two font resources of the library 1033 have the id 2",
                                kWrite + "Two graphic resources of the library 1033 have the id 3",
                            }));
}

/// A file of script modules is no screen: it keeps two modules, or two scripts, of one id, and they come back.
TEST_F(RepeatedIds, AScriptModuleFileKeepsItsRepeats)
{
    const auto file = Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScriptModuleFileInstance);
    for (const wchar_t* name : {L"First", L"Second"}) {
        const auto module = Get(file, &IGfxRdfScriptModuleFile::AddScriptModule, 1U);
        Require(module->SetName(CCfString(name).GetString()));
        for (const wchar_t* function : {L"f", L"g"}) {
            const auto script = Get(file, &IGfxRdfScriptModuleFile::AddScript, 1U, 1U);
            Require(script->SetFunctionName(CCfString(function).GetString()));
        }
    }
    const auto other = Get(file, &IGfxRdfScriptModuleFile::AddScriptModule, 2U);
    Require(other->SetModuleId(1));

    const std::string described = DescribeScriptModules(file);
    EXPECT_EQ(DescribeScriptModules(test::Read(&IGfxVelisto::CreateIGfxRDFScriptModuleFileInstance, Write(file))),
              described);
    EXPECT_THAT(described, HasSubstr("\"Second\""));
}

} // namespace
} // namespace test::reading
