// What a host compiled apart relies on for the objects of a screen: their identifiers, and where each
// operation stands in its table.

#include "tests/support/library.h"
#include "tests/support/slots.h"

namespace test {
namespace {

using namespace HmiGfx;

TEST(ScreenObjects, HaveTheIdentifiersThatHostsKnow)
{
    // Written out here as the host knows them, not taken from our headers.
    const std::vector<std::pair<CfUUID, CfUUID>> identifiers{
        {IGfxRDFScreen::IID, CfUUIDFromString("{3A4DCEF5-CD38-461C-8812-98B7940834DC}")},
        {IGfxRDFScreenItem::IID, CfUUIDFromString("{83F5E795-5D96-401D-A35F-A91EFA05AF38}")},
        {IGfxRDFScreenItem2::IID, CfUUIDFromString("{F6AE84F7-B3CD-483D-B5DA-7E0D2EBEDF89}")},
        {IGfxRDFProperty::IID, CfUUIDFromString("{0235A596-C86E-42CF-9550-7B265933E5A2}")},
        {IGfxRDFScreenItemPart::IID, CfUUIDFromString("{AA5F91B2-7E60-4957-B132-C00050A203C1}")},
        {IGfxRDFScreenItemPart2::IID, CfUUIDFromString("{9311C654-FE41-433F-A694-FBAE085D39A5}")},
        {IGfxRdfTarv20ScreenEventRecord::IID, CfUUIDFromString("{28D27541-91E0-4DDE-B4CB-6042F3A07328}")},
        {IGfxRdfTarv20ScreenEventRecord2::IID, CfUUIDFromString("{C67432E0-98D4-4452-AAB4-8C77DE62BE72}")},
        {IGfxRdfTarv20ScreenDynamicRecord::IID, CfUUIDFromString("{E749C4D7-C5FF-0BF9-BFA4-AFD534D84F0D}")},
        {IGfxRdfTarv20ScreenDynamicRecord2::IID, CfUUIDFromString("{41459EB3-26B6-25D0-AF66-6D405B404AD9}")},
        {IGfxRdfTarv20TagDynamic::IID, CfUUIDFromString("{0067ADA6-F345-45DF-8081-F122BD1ACFF9}")},
        {IGfxRdfTarv20TagDynamic2::IID, CfUUIDFromString("{B4F10F64-C30E-439F-9350-EC343F549AD9}")},
        {IGfxRdfTarv20FlashingDynamic::IID, CfUUIDFromString("{D3592D0A-E259-4165-A457-3FF584EE5E4F}")},
        {IGfxRdfTarv20FlashingDynamic2::IID, CfUUIDFromString("{B4F10F64-C30E-439F-9350-EC343F549AD9}")},
        {IGfxRdfTarv20ResourceListDynamic::IID, CfUUIDFromString("{F59F1D90-3D08-4B3B-9563-01716F4C350E}")},
        {IGfxRdfTarv20ResourceListDynamic2::IID, CfUUIDFromString("{5E9714E9-E2EC-4281-8B40-6B1273675BDD}")},
        {IGfxRdfTarv20PropertyLinkDynamic::IID, CfUUIDFromString("{E256F435-80D7-4912-A763-F6913ABD80F5}")},
        {IGfxRdfTarv20PropertyLinkDynamic2::IID, CfUUIDFromString("{B4F10F64-C30E-439F-9350-EC343F549AD9}")},
        {IGfxRdfTarv20ScriptDynamic::IID, CfUUIDFromString("{F871BFC6-BA03-015A-E2D4-E6F92A7D34C6}")},
        {IGfxRdfTarv20ScriptDynamic2::IID, CfUUIDFromString("{A6CD5843-1762-CD20-AD60-2C2C0F5346BF}")},
    };
    for (std::size_t i = 0; i < identifiers.size(); ++i)
        EXPECT_EQ(identifiers[i].first, identifiers[i].second) << i;
}

TEST(ScreenObjects, HaveTheirOperationsInTheOrderOfTheirTables)
{
    using Item = IGfxRDFScreenItem2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Item::GetType, &Item::GetTypeName, &Item::GetElementId, &Item::GetFirstProperty,
                      &Item::GetNextProperty, &Item::GetPropertyById, &Item::SetPropertyIndex, &Item::SetType,
                      &Item::SetTypeName, &Item::SetElementId),
              FirstSlots(13));
    using Property = IGfxRDFProperty;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Property::GetPropertyID, &Property::GetValue, &Property::GetDatatype,
                      &Property::HasName, &Property::GetName),
              FirstSlots(8));
    using Part = IGfxRDFScreenItemPart2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Part::GetParentItem, &Part::GetParentProperty, &Part::GetParentPropertyName,
                      &Part::GetScreenItemDescription, &Part::SetParentItem, &Part::SetParentProperty,
                      &Part::SetParentPropertyName),
              FirstSlots(10));
    using Event = IGfxRdfTarv20ScreenEventRecord2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Event::GetScreenElementId, &Event::GetPropertyId, &Event::GetScreenEventId,
                      &Event::GetScreenEventType, &Event::GetScreenEventName, &Event::GetScreenEventHandler,
                      &Event::Reserved9, &Event::Reserved10, &Event::SetScreenElementId, &Event::SetPropertyId,
                      &Event::SetScreenEventId, &Event::SetScreenEventType, &Event::SetScreenEventName,
                      &Event::SetScreenEventHandler),
              FirstSlots(17));
    using Record = IGfxRdfTarv20ScreenDynamicRecord2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Record::GetScreenElementId, &Record::GetPropertyId, &Record::GetDynamicType,
                      &Record::GetTagDynamic, &Record::GetScriptDynamic, &Record::GetFlashingDynamic,
                      &Record::GetPropertyLinkDynamic, &Record::GetResourceListDynamic, &Record::HasName,
                      &Record::GetName, &Record::GetValueConverter, &Record::SetScreenElementId, &Record::SetPropertyId,
                      &Record::SetValueConverter),
              FirstSlots(17));
    using Tag = IGfxRdfTarv20TagDynamic2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Tag::GetTagId, &IGfxRdfTarv20TagDynamic::IsDirect,
                      &Tag::GetAffectsCurrentQuality, &Tag::GetDirection, &Tag::SetTagId,
                      static_cast<CfResult (Tag::*)(std::uint8_t) noexcept>(&Tag::IsDirect),
                      &Tag::SetAffectsCurrentQuality, &Tag::SetDirection),
              FirstSlots(11));
    using Flashing = IGfxRdfTarv20FlashingDynamic2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Flashing::GetValue, &Flashing::GetAlternateValue,
                      &Flashing::GetFlashingCondition, &Flashing::GetFlashingRate, &Flashing::SetValue,
                      &Flashing::SetAlternateValue, &Flashing::SetFlashingCondition, &Flashing::SetFlashingRate),
              FirstSlots(11));
    using ResourceList = IGfxRdfTarv20ResourceListDynamic2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &ResourceList::GetResourceList, &ResourceList::GetTag,
                      &ResourceList::SetResourceList, &ResourceList::SetTag),
              FirstSlots(7));
    using Link = IGfxRdfTarv20PropertyLinkDynamic2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Link::GetSourceScreenElementId, &Link::GetSourcePropertyId, &Link::HasName,
                      &Link::GetName, &Link::SetSourceScreenElementId, &Link::SetSourcePropertyId,
                      &Link::SetSourcePropertyName),
              FirstSlots(10));
    using Script = IGfxRdfTarv20ScriptDynamic2;
    EXPECT_EQ(SlotsOf(UnknownSlots(), &Script::GetScriptId, &Script::GetFirstTrigger, &Script::NextTrigger,
                      &Script::AddTrigger, &Script::SetScriptId),
              FirstSlots(8));
}

} // namespace
} // namespace test
