#include "tests/support/screensamples.h"

#include "tests/support/resourcesamples.h"
#include "tests/support/scriptsamples.h"

namespace test {

using namespace HmiGfx;

namespace {

using Root = IGfxRDFScreenItemHoster;
using Record = IGfxRdfTarv20ScreenDynamicRecord;

/// Part 3 hangs on item 1, and part 4 on part 3.
void AddParts(const Ptr<Root>& root)
{
    const std::uint32_t part = Get(root, &Root::AddScreenItemPart, 20034U, 1U, 154U);
    Require(SetProperty(root, part, 1, CCfVariant(std::uint16_t{31})));
    Require(root->AddScreenItemPartWithNames(20035, CCfString(L"Scale").GetString(), part, 155,
                                             CCfString(L"Axis").GetString(), 4));
    Require(SetProperty(root, 4, 2, CCfVariant(std::int64_t{-41}), 0, L"Minimum"));
}

void AddEvent(const Ptr<Root>& root)
{
    const auto event = Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(Get(root, &Root::AddScreenItemEvent, 1U, 5U));
    Require(event->SetScreenEventId(1003));
    Require(event->SetScreenEventType(2));
    Require(event->SetScreenEventName(CCfString(L"Tapped").GetString()));
    Require(event->SetScreenEventHandler(Id(60).Get()));
}

void MakeTagDynamic(const Ptr<Record>& record)
{
    const auto dynamic = Hmi::Query<IGfxRdfTarv20TagDynamic2>(Get(record, &Record::GetTagDynamic, true));
    Require(dynamic->SetTagId(Named(L"Level").Get()));
    Require(dynamic->IsDirect(true));
    Require(dynamic->SetAffectsCurrentQuality(false));
    Require(dynamic->SetDirection(2));
    Require(Hmi::Query<IGfxRdfTarv20ScreenDynamicRecord2>(record)->SetValueConverter(Id(61).Get()));
}

void MakeScriptDynamic(const Ptr<Record>& record)
{
    const auto dynamic = Hmi::Query<IGfxRdfTarv20ScriptDynamic2>(Get(record, &Record::GetScriptDynamic, true));
    Require(dynamic->SetScriptId(Id(62)));
    for (const std::uint8_t kind : {std::uint8_t{4}, std::uint8_t{2}})
        FillTrigger(Get(dynamic, &IGfxRdfTarv20ScriptDynamic2::AddTrigger, kind));
}

void MakeResourceListDynamic(const Ptr<Record>& record)
{
    const auto dynamic =
        Hmi::Query<IGfxRdfTarv20ResourceListDynamic2>(Get(record, &Record::GetResourceListDynamic, true));
    Require(dynamic->SetResourceList(Id(63).Get()));
    Require(dynamic->SetTag(Id(64).Get()));
}

void MakePropertyLinkDynamic(const Ptr<Record>& record)
{
    const auto dynamic =
        Hmi::Query<IGfxRdfTarv20PropertyLinkDynamic2>(Get(record, &Record::GetPropertyLinkDynamic, true));
    Require(dynamic->SetSourceScreenElementId(65));
    Require(dynamic->SetSourcePropertyId(66));
    Require(dynamic->SetSourcePropertyName(CCfString(L"Speed").GetString()));
}

void MakeFlashingDynamic(const Ptr<Record>& record)
{
    const auto dynamic = Hmi::Query<IGfxRdfTarv20FlashingDynamic2>(Get(record, &Record::GetFlashingDynamic, true));
    const CCfVariant value(67U);
    const CCfVariant alternate(68U);
    Require(dynamic->SetValue(&value));
    Require(dynamic->SetAlternateValue(&alternate));
    Require(dynamic->SetFlashingCondition(1));
    Require(dynamic->SetFlashingRate(2));
}

void AddDynamics(const Ptr<Root>& root)
{
    std::uint32_t propertyId = 10;
    for (const auto make :
         {MakeTagDynamic, MakeScriptDynamic, MakeResourceListDynamic, MakePropertyLinkDynamic, MakeFlashingDynamic})
        make(Get(root, &Root::AddScreenItemDynamic, 2U, ++propertyId));
}

} // namespace

Ptr<IGfxRDFScreen> NewScreen()
{
    return Get(Accessor(), &IGfxVelisto::CreateIGfxRDFScreenInstance);
}

Ptr<IGfxRDFScreen> ReadScreen(const Bytes& bytes)
{
    return Read(&IGfxVelisto::CreateIGfxRDFScreenInstance, bytes);
}

std::vector<std::uint32_t> PartIds(const Ptr<IGfxRDFScreen>& screen)
{
    std::vector<std::uint32_t> ids;
    for (const auto& part : All(screen, &IGfxRDFScreen::GetFirstScreenItemPart, &IGfxRDFScreen::GetNextScreenItemPart))
        ids.push_back(
            Get(Get(part, &IGfxRDFScreenItemPart::GetScreenItemDescription), &IGfxRDFScreenItem::GetElementId));
    return ids;
}

CfResult SetProperty(const Ptr<IGfxRDFScreenItemHoster>& root, std::uint32_t elementId, std::uint32_t propertyId,
                     const CCfVariant& value, std::uint8_t replace, const wchar_t* name)
{
    if (name == nullptr)
        return root->SetScreenItemProperty(elementId, propertyId, 0, &value, replace);
    return root->SetScreenItemPropertyWithName(elementId, propertyId, 0, &value, CCfString(name).GetString(), replace);
}

void AddSampleItems(const Ptr<IGfxRDFScreenItemHoster>& root)
{
    for (const std::uint32_t typeId : {kScreenTypeId, 10011U, 10012U})
        Require(root->AddScreenItemWithoutId(typeId, 0));
    Require(SetProperty(root, 0, 1, CCfVariant(L"Overview")));
    Require(SetProperty(root, 1, 3, CCfVariant(true)));
    Require(SetProperty(root, 1, 2, CCfVariant(std::int32_t{-12}), 0, L"Offset"));
    const auto item = Get(root, &IGfxRDFScreenItemHoster::GetScreenItemByElementId, 2U, false);
    Require(Hmi::Query<IGfxRDFScreenItem2>(item)->SetTypeName(CCfString(L"Gauge").GetString()));
}

Ptr<IGfxRDFScreen> SampleScreenRoot()
{
    auto screen = NewScreen();
    AddSampleContent(screen);
    return screen;
}

void AddSampleRecords(const Ptr<IGfxRDFScreenItemHoster>& root)
{
    AddParts(root);
    AddEvent(root);
    AddDynamics(root);
}

void AddSampleContent(const Ptr<IGfxRDFScreen>& screen)
{
    AddSampleItems(screen);
    AddSampleRecords(screen);
    AddSampleScriptModules(screen);
    FillFunctionList(Get(screen, &Root::AddFunctionList, 1U));
    FillFunctionCall(Get(screen, &Root::AddFunctionCall, 4U));
    Get(screen, &Root::AddFunctionCall, 2U);
    AddSampleResources(screen);
}

} // namespace test
