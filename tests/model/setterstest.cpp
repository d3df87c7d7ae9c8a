// What the setters of the object model take, and what they turn down: a number that its field cannot hold, a flag
// other than 0 and 1, a text that is not well formed and a value that a file cannot hold. Whatever a setter or an
// adder turns down, for these or for another reason, it leaves what its object hands out as it was.

#include "gfxvelisto/faceplatetype.h"
#include "gfxvelisto/resourcelibrary.h"
#include "tests/support/faceplatesamples.h"
#include "tests/support/hostsamples.h"
#include "tests/support/operations.h"
#include "tests/support/refusals.h"
#include "tests/support/screendescription.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptdescription.h"
#include "tests/support/scriptsamples.h"
#include "tests/support/tracelog.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;
using testing::IsEmpty;
using Base = IGfxRdfBase;
using Screen = IGfxRDFScreen;
using Record = IGfxRdfTarv20ScreenDynamicRecord;
using TagDynamic = IGfxRdfTarv20TagDynamic2;
using FlashingDynamic = IGfxRdfTarv20FlashingDynamic2;
using LinkDynamic = IGfxRdfTarv20PropertyLinkDynamic2;

/// A sample root of one kind, what tells its content, and how a blob of it reads.
struct Root {
    std::function<Ptr<Base>()> make;
    std::function<std::string(const Ptr<Base>&)> describe;
    std::function<Ptr<Base>(const Bytes&)> read;
};

const Root kScreen{[] { return Ptr<Base>(SampleScreenRoot()); },
                   [](const Ptr<Base>& root) { return DescribeScreen(Hmi::Query<Screen>(root)); },
                   [](const Bytes& bytes) { return Ptr<Base>(ReadScreen(bytes)); }};
const Root kJobs{
    [] { return Ptr<Base>(SampleJobsFile()); },
    [](const Ptr<Base>& root) { return DescribeJobs(Hmi::Query<IGfxRdfVantorJobsFile>(root)); },
    [](const Bytes& bytes) { return Ptr<Base>(Read(&IGfxVelisto::CreateIGfxRDFVantorJobsFileInstance, bytes)); }};
const Root kFacePlate{
    [] { return Ptr<Base>(SampleFacePlateType()); },
    [](const Ptr<Base>& root) { return DescribeFacePlateType(Hmi::Query<IGfxRDFFacePlateType>(root)); },
    [](const Bytes& bytes) { return Ptr<Base>(Read(&IGfxVelisto::CreateIGfxRDFFacePlateTypeInstance, bytes)); }};

/// One call of a setter on an object of a sample root.
struct Case {
    const Root& root;
    std::string setter;
    /// Reaches the object, and gives the call.
    std::function<Call(const Ptr<Base>&)> prepare;
    /// The level-2 record of the refusal; empty when the value is taken.
    std::string record;
    /// What a refusal answers.
    CfResult refusal = CF_R_INVALID_ARGUMENTS;
};

/// A lone surrogate.
const std::wstring kMalformed(1, wchar_t{0xD800});

CCfString Malformed()
{
    return CCfString(kMalformed);
}

tagCFVARIANT OfKind(CfVarType kind)
{
    tagCFVARIANT value{};
    value.vt = kind;
    return value;
}

/// The dynamic of that kind of the sample screen.
template <class Dynamic, class Base>
Ptr<Dynamic> DynamicOf(const Ptr<IGfxRdfBase>& root, CfResult (Record::*get)(std::uint8_t, Base**) noexcept)
{
    for (const auto& record :
         All(Hmi::Query<Screen>(root), &Screen::GetFirstScreenDynamic, &Screen::GetNextScreenDynamic)) {
        Ptr<Base> dynamic;
        if (Succeeded(std::invoke(get, *record, false, dynamic.Put())))
            return Hmi::Query<Dynamic>(dynamic);
    }
    ADD_FAILURE() << "no such dynamic";
    return nullptr;
}

/// A setter of a number `Value` on the object that `reach` gives, after it has been given `from`, unless that is
/// `value`.
template <class Reached, class Object, class Value>
auto Setting(Ptr<Reached> (*reach)(const Ptr<Base>&), CfResult (Object::*set)(Value) noexcept,
             std::type_identity_t<Value> value, std::type_identity_t<Value> from)
{
    return [=](const Ptr<Base>& root) -> Call {
        const Ptr<Reached> object = reach(root);
        if (from != value)
            Require(std::invoke(set, *object, from));
        return [=] { return std::invoke(set, *object, value); };
    };
}

Ptr<TagDynamic> Tag(const Ptr<Base>& root)
{
    return DynamicOf<TagDynamic>(root, &Record::GetTagDynamic);
}

Ptr<FlashingDynamic> Flashing(const Ptr<Base>& root)
{
    return DynamicOf<FlashingDynamic>(root, &Record::GetFlashingDynamic);
}

Ptr<LinkDynamic> Link(const Ptr<Base>& root)
{
    return DynamicOf<LinkDynamic>(root, &Record::GetPropertyLinkDynamic);
}

Ptr<IGfxRDFVantorJob2> FirstJob(const Ptr<Base>& root)
{
    return Hmi::Query<IGfxRDFVantorJob2>(
        Get(Hmi::Query<IGfxRdfVantorJobsFile>(root), &IGfxRdfVantorJobsFile::GetFirstJob));
}

Ptr<IGfxRdfBrenwickScriptModule2> FirstModule(const Ptr<Base>& root)
{
    return Hmi::Query<IGfxRdfBrenwickScriptModule2>(Get(Hmi::Query<Screen>(root), &Screen::GetFirstScriptModule));
}

Ptr<IGfxRDFFacePlateProperty> FirstProperty(const Ptr<Base>& root)
{
    return Get(Hmi::Query<IGfxRDFFacePlateType>(root), &IGfxRDFFacePlateType::GetFirstFacePlateProperty);
}

/// Calls `set` of the object that `reach` gives with a text that is not well formed.
template <class Reached, class Object>
auto MalformedText(Ptr<Reached> (*reach)(const Ptr<Base>&), CfResult (Object::*set)(CFSTR) noexcept)
{
    return [=](const Ptr<Base>& root) -> Call {
        const Ptr<Reached> object = reach(root);
        return [=] { return std::invoke(set, *object, Malformed().GetString()); };
    };
}

/// Calls the screen's `SetScreenItemProperty` of item 1.
auto ItemProperty(const CCfVariant& value, std::uint8_t replace = 1)
{
    return [=](const Ptr<Base>& root) -> Call {
        return [=] { return SetProperty(Hmi::Query<Screen>(root), 1, 5, value, replace); };
    };
}

/// Calls `call` of the screen with `root`'s screen.
auto OfScreen(std::function<CfResult(const Ptr<Screen>&)> call)
{
    return [=](const Ptr<Base>& root) -> Call { return [=] { return call(Hmi::Query<Screen>(root)); }; };
}

std::string Refusal(const std::string& operation, std::uint32_t value, const char* what)
{
    char number[16];
    std::snprintf(number, sizeof number, "0x%X", value);
    return "HmiGfx::" + operation + ": The argument " + number + " " + what;
}

std::string MalformedRecord(const std::string& operation)
{
    return "HmiGfx::" + operation + ": A text is malformed";
}

std::string ValueRecord(const std::string& operation, const char* kind)
{
    return "HmiGfx::" + operation + ": A value of kind " + kind + " is malformed or nested deeper than 100";
}

std::vector<Case> Cases()
{
    constexpr const char* kByte = "does not fit in 8 bits";
    constexpr const char* kFlag = "is neither 0 nor 1";
    const auto u8 = [](unsigned value) { return static_cast<std::uint8_t>(value); };
    std::vector<Case> cases{
        {kScreen, "SetDirection 0xFF", Setting(Tag, &TagDynamic::SetDirection, 0xFFU, 0U), ""},
        {kScreen, "SetDirection 0x100", Setting(Tag, &TagDynamic::SetDirection, 0x100U, 0U),
         Refusal("CTarv20TagDynamic::SetDirection", 0x100, kByte)},
        {kScreen, "SetFlashingCondition 0xFF", Setting(Flashing, &FlashingDynamic::SetFlashingCondition, 0xFFU, 0U),
         ""},
        {kScreen, "SetFlashingCondition 0x100", Setting(Flashing, &FlashingDynamic::SetFlashingCondition, 0x100U, 0U),
         Refusal("CTarv20FlashingDynamic::SetFlashingCondition", 0x100, kByte)},
        {kScreen, "SetFlashingRate 0xFF", Setting(Flashing, &FlashingDynamic::SetFlashingRate, 0xFFU, 0U), ""},
        {kScreen, "SetFlashingRate 0x12C", Setting(Flashing, &FlashingDynamic::SetFlashingRate, 300U, 0U),
         Refusal("CTarv20FlashingDynamic::SetFlashingRate", 300, kByte)},
        {kJobs, "SetEnableControlTag",
         [](const Ptr<Base>& root) -> Call {
             const auto job = FirstJob(root);
             return [=] { return job->SetEnableControlTag(Named(kMalformed).Get()); };
         },
         MalformedRecord("CVantorJob::SetEnableControlTag")},
        {kJobs, "SetConstantValue 0x777",
         [](const Ptr<Base>& root) -> Call {
             const auto object = Hmi::Query<IGfxRdfBrenwickReferencedObject2>(
                 Get(FirstJob(root), &IGfxRDFVantorJob::GetFirstReferencedObject));
             return [=] {
                 const tagCFVARIANT unknown = OfKind(0x777);
                 return object->SetConstantValue(&unknown);
             };
         },
         ValueRecord("CBrenwickReferencedObject::SetConstantValue", "0x777")},
        {kScreen, "SetName of a module", MalformedText(FirstModule, &IGfxRdfBrenwickScriptModule2::SetName),
         MalformedRecord("CBrenwickScriptModule::SetName")},
        {kScreen, "AddReferencedScriptLibrary",
         [](const Ptr<Base>& root) -> Call {
             const auto module = FirstModule(root);
             return [=] { return module->AddReferencedScriptLibrary(Named(kMalformed).Get()); };
         },
         MalformedRecord("CBrenwickScriptModule::AddReferencedScriptLibrary")},
        {kScreen, "SetSourcePropertyName", MalformedText(Link, &LinkDynamic::SetSourcePropertyName),
         MalformedRecord("CTarv20PropertyLinkDynamic::SetSourcePropertyName")},
        {kScreen, "SetValue 0x777",
         [](const Ptr<Base>& root) -> Call {
             const auto dynamic = Flashing(root);
             return [=] {
                 const tagCFVARIANT unknown = OfKind(0x777);
                 return dynamic->SetValue(&unknown);
             };
         },
         ValueRecord("CTarv20FlashingDynamic::SetValue", "0x777")},
        {kScreen, "SetTypeName",
         [](const Ptr<Base>& root) -> Call {
             const auto item = Hmi::Query<IGfxRDFScreenItem2>(
                 Get(Hmi::Query<Screen>(root), &Screen::GetScreenItemByElementId, 2U, false));
             return [=] { return item->SetTypeName(Malformed().GetString()); };
         },
         MalformedRecord("CRDFScreenItem::SetTypeName")},
        {kScreen, "SetParentPropertyName",
         [](const Ptr<Base>& root) -> Call {
             const auto part =
                 Hmi::Query<IGfxRDFScreenItemPart2>(Get(Hmi::Query<Screen>(root), &Screen::GetFirstScreenItemPart));
             return [=] { return part->SetParentPropertyName(Malformed().GetString()); };
         },
         MalformedRecord("CRDFScreenItemPart::SetParentPropertyName")},
        {kScreen, "AddScreenItemPartWithNames of a type name", OfScreen([](const Ptr<Screen>& screen) {
             return screen->AddScreenItemPartWithNames(20035, Malformed().GetString(), 1, 155,
                                                       CCfString(L"Axis").GetString(), 90);
         }),
         MalformedRecord("CRDFScreen::AddScreenItemPartWithNames")},
        {kScreen, "AddScreenItemPartWithNames of a parent property name", OfScreen([](const Ptr<Screen>& screen) {
             return screen->AddScreenItemPartWithNames(20035, CCfString(L"Scale").GetString(), 1, 155,
                                                       Malformed().GetString(), 90);
         }),
         MalformedRecord("CRDFScreen::AddScreenItemPartWithNames")},
        {kScreen, "SetScreenItemPropertyWithName", OfScreen([](const Ptr<Screen>& screen) {
             const CCfVariant value(3U);
             return screen->SetScreenItemPropertyWithName(1, 5, 0, &value, Malformed().GetString(), 1);
         }),
         MalformedRecord("CRDFScreen::SetScreenItemPropertyWithName")},
        {kScreen, "AddTextResource",
         OfScreen([](const Ptr<Screen>& screen) { return screen->AddTextResource(9, Malformed().GetString(), 1033); }),
         MalformedRecord("CRDFScreen::AddTextResource")},
        {kScreen, "AddTextList", OfScreen([](const Ptr<Screen>& screen) {
             Ptr<IGfxRDFResourceListObject> list;
             std::uint32_t index = 0;
             return screen->AddTextList(Malformed().GetString(), list.Put(), &index);
         }),
         MalformedRecord("CTextListCollectionCatalog::AddTextList")},
        {kScreen, "AddGraphicList", OfScreen([](const Ptr<Screen>& screen) {
             Ptr<IGfxRDFResourceListObject> list;
             std::uint32_t index = 0;
             return screen->AddGraphicList(Malformed().GetString(), list.Put(), &index);
         }),
         MalformedRecord("CGraphicListCollectionCatalog::AddGraphicList")},
        {kScreen, "SetDescription of a font",
         [](const Ptr<Base>& root) -> Call {
             Ptr<IGfxRdfFontDescription> font;
             Require(Hmi::Query<Screen>(root)->AddFontResource(9, font.Put(), 1033));
             Require(font->SetFontName(CCfString(L"Mono").GetString()));
             return [=] { return font->SetDescription(Malformed().GetString()); };
         },
         MalformedRecord("CRDFFontResourceLibraryEntry::SetDescription")},
        {kScreen, "SetResourceFile",
         [](const Ptr<Base>& root) -> Call {
             Ptr<IGfxRdfBinaryResourceEntry> graphic;
             Require(Hmi::Query<Screen>(root)->AddGraphicResource(9, graphic.Put(), 1033));
             Require(graphic->SetResourceFile(CCfString(L"pump.png").GetString()));
             return [=] { return graphic->SetResourceFile(Malformed().GetString()); };
         },
         MalformedRecord("CRDFBinaryResourceLibraryEntry::SetResourceFile")},
        {kScreen, "SetScreenItemProperty 0x777", OfScreen([](const Ptr<Screen>& screen) {
             const tagCFVARIANT unknown = OfKind(0x777);
             return screen->SetScreenItemProperty(1, 5, 0, &unknown, 1);
         }),
         ValueRecord("CRDFScreen::SetScreenItemProperty", "0x777")},
        {kScreen, "SetScreenItemProperty nested 100 deep", ItemProperty(NestedArrays(100)), ""},
        {kScreen, "SetScreenItemProperty nested 101 deep", ItemProperty(NestedArrays(101)),
         ValueRecord("CRDFScreen::SetScreenItemProperty", "0x2030")},
        {kFacePlate, "SetInterfacePropertyName",
         MalformedText(FirstProperty, &IGfxRDFFacePlateProperty::SetInterfacePropertyName),
         MalformedRecord("CRDFFacePlateProperty::SetInterfacePropertyName")},
        {kFacePlate, "SetComplexInterfaceProperty",
         [](const Ptr<Base>& root) -> Call {
             const auto property = FirstProperty(root);
             return [=] { return property->SetComplexInterfaceProperty(Named(kMalformed).Get()); };
         },
         MalformedRecord("CRDFFacePlateProperty::SetComplexInterfaceProperty")},
        {kFacePlate, "SetDefaultValue 0x777",
         [](const Ptr<Base>& root) -> Call {
             const auto part = Get(FirstProperty(root), &IGfxRDFFacePlateProperty::GetSimpleInterfaceProperty, 1);
             return [=] {
                 const tagCFVARIANT unknown = OfKind(0x777);
                 return part->SetDefaultValue(&unknown);
             };
         },
         ValueRecord("CRDFFacePlateSimpleInterfaceProperty::SetDefaultValue", "0x777")},
    };
    // A refusal for another reason than the value: it too changes nothing.
    const std::vector<Case> others{
        {kFacePlate, "SetSimpleInterfaceProperty of another class",
         [](const Ptr<Base>& root) -> Call {
             const auto property = FirstProperty(root);
             return [=] {
                 return property->SetSimpleInterfaceProperty(
                     reinterpret_cast<IGfxRDFFacePlateSimpleInterfaceProperty*>(property.Get()));
             };
         },
         PreconditionRecord("HmiGfx::CRDFFacePlateProperty::SetSimpleInterfaceProperty", "nullptr != pSimplePart",
                            CF_R_FAILED),
         CF_R_FAILED},
        {kFacePlate, "AddInterfacePropertyLink without a simple part",
         [](const Ptr<Base>& root) -> Call {
             const auto type = Hmi::Query<IGfxRDFFacePlateType>(root);
             return [=] { return type->AddInterfacePropertyLink(1, 2, 41); };
         },
         PreconditionRecord("HmiGfx::CRDFFacePlateProperty::AddInterfacePropertyLink",
                            "nullptr != m_pSimpleInterfaceProperty", CF_R_INVALID_POINTER),
         CF_R_INVALID_POINTER},
        {kScreen, "SetType of an item to the screen's",
         [](const Ptr<Base>& root) -> Call {
             const auto item = Hmi::Query<IGfxRDFScreenItem2>(
                 Get(Hmi::Query<Screen>(root), &Screen::GetScreenItemByElementId, 2U, false));
             return [=] { return item->SetType(20001); };
         },
         PreconditionRecord("HmiGfx::CRDFScreenItem::SetType", "isScreen || itemType != kScreenTypeId",
                            CF_R_ALREADY_EXISTING),
         CF_R_ALREADY_EXISTING},
    };
    for (const Case& other : others)
        cases.push_back(other);
    // Each flag is taken as 0 and as 1, from the other.
    for (const std::uint8_t flag : {0, 1, 2, 255}) {
        const std::uint8_t from = flag > 1 ? flag : u8(1 - flag);
        const auto refusal = [&](const std::string& operation) {
            return flag > 1 ? Refusal(operation, flag, kFlag) : std::string();
        };
        const std::string number = std::to_string(flag);
        cases.push_back(
            {kScreen, "IsDirect " + number,
             Setting(Tag, static_cast<CfResult (TagDynamic::*)(std::uint8_t) noexcept>(&TagDynamic::IsDirect), flag,
                     from),
             refusal("CTarv20TagDynamic::IsDirect")});
        cases.push_back({kScreen, "SetAffectsCurrentQuality " + number,
                         Setting(Tag, &TagDynamic::SetAffectsCurrentQuality, flag, from),
                         refusal("CTarv20TagDynamic::SetAffectsCurrentQuality")});
        cases.push_back({kJobs, "SetDisabledAtStartup " + number,
                         Setting(FirstJob, &IGfxRDFVantorJob2::SetDisabledAtStartup, flag, from),
                         refusal("CVantorJob::SetDisabledAtStartup")});
        cases.push_back({kScreen, "SetScreenItemProperty replacing " + number,
                         ItemProperty(CCfVariant(std::uint32_t{70} + flag), flag),
                         refusal("CRDFScreen::SetScreenItemProperty")});
        cases.push_back(
            {kScreen, "SetScreenItemPropertyWithName replacing " + number, OfScreen([flag](const Ptr<Screen>& screen) {
                 const CCfVariant value(std::uint32_t{70} + flag);
                 return screen->SetScreenItemPropertyWithName(1, 5, 0, &value, CCfString(L"Speed").GetString(), flag);
             }),
             refusal("CRDFScreen::SetScreenItemPropertyWithName")});
    }
    return cases;
}

TEST(Setters, TakeWhatTheirFieldHoldsAndRefuseTheRestWithARecordLeavingTheFieldAlone)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.setter);
        const Ptr<Base> root = c.root.make();
        const Call call = c.prepare(root);
        const std::string before = c.root.describe(root);
        TraceLog log(2);
        const CfResult result = call();
        const std::vector<std::string> records = log.Take();
        const std::string after = c.root.describe(root);
        if (c.record.empty()) {
            EXPECT_EQ(result, CF_SUCCESS);
            EXPECT_THAT(records, IsEmpty());
            EXPECT_NE(after, before);
        } else {
            EXPECT_EQ(result, c.refusal);
            EXPECT_THAT(records, ElementsAre(c.record));
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(c.root.describe(c.root.read(Write(root))), after);
    }
}

} // namespace
} // namespace test
