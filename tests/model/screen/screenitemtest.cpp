// Items, parts and properties.

#include "tests/support/refusals.h"
#include "tests/support/screenbytes.h"
#include "tests/support/screendescription.h"
#include "tests/support/screensamples.h"

namespace test {
namespace {

using namespace HmiGfx;
using Item = IGfxRDFScreenItem;
using Part = IGfxRDFScreenItemPart;
using Property = IGfxRDFProperty;
using testing::ElementsAre;

/// Item 1 and its part 2, both without properties.
class ScreenItem : public testing::Test {
protected:
    Ptr<IGfxRDFScreen> m_screen =
        ReadScreen(ScreenStream({{274, 6, {ItemBytes(10011, 1)}}, {288, 6, {PartBytes(20034, 2)}}}));
    // Members are initialised in the order they are declared, so m_screen must stay above the two
    // that are fetched from it.
    Ptr<Item> m_item = Get(m_screen, &IGfxRDFScreen::GetFirstScreenItem);
    Ptr<Part> m_part = Get(m_screen, &IGfxRDFScreen::GetFirstScreenItemPart);
};

TEST_F(ScreenItem, AppendsOrReplacesAndNamesThePropertyThatItSet)
{
    // The fifth argument chooses: 0 adds an entry even when the id is present, 1 overwrites the
    // first entry with the id and adds one when there is none. So 1 starts the list, 2 and 3 go
    // behind it, and 4 lands in the first entry, which leaves 4, 2, 3.
    EXPECT_OK(SetProperty(m_screen, 1, 5, CCfVariant(1U), 1, L"First"));
    EXPECT_OK(SetProperty(m_screen, 1, 5, CCfVariant(2U), 0, L"Second"));
    EXPECT_OK(SetProperty(m_screen, 1, 5, CCfVariant(3U), 0));
    // With no name passed the entry keeps the one it has, so First stays while its value goes from
    // 1 to 4.
    EXPECT_OK(SetProperty(m_screen, 1, 5, CCfVariant(4U), 1));
    EXPECT_EQ(Describe(m_item),
              "item 1 10011 -\nproperty 5 \"First\" 4/8\nproperty 5 \"Second\" 2/8\nproperty 5 - 3/8\n");
    EXPECT_EQ(Get(m_item, &Item::GetPropertyById, 5U), Get(m_item, &Item::GetFirstProperty));
}

TEST_F(ScreenItem, RefusesPropertyZeroAndAnUnknownElement)
{
    TraceLog log;
    EXPECT_EQ(SetProperty(m_screen, 1, 0, CCfVariant(1U), 0, L"Zero"), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(SetProperty(m_screen, 3, 5, CCfVariant(1U)), CF_R_INVALID_ARGUMENTS);
    // Two calls failed but one record is expected: property id 0 is refused without a record in
    // this log, an unknown element with one.
    EXPECT_THAT(log.Take(), ElementsAre("HmiGfx::CScreenCatalog::SetScreenItemProperty: failed to set the property "
                                        "because the item could not be found"));
    EXPECT_EQ(Get(m_item, &Item::GetFirstProperty), nullptr);
}

TEST_F(ScreenItem, RefusesAValueThatRdfCannotCarryAndKeepsTheOneBefore)
{
    EXPECT_OK(SetProperty(m_screen, 1, 5, CCfVariant(L"text")));
    const auto property = Get(m_item, &Item::GetFirstProperty);

    // The refused call aims at property 5, which holds the text, so a value stored before its kind
    // is checked would show up in the object and in the written bytes below.
    tagCFVARIANT unknown{};
    unknown.vt = 0x777;
    TraceLog log(2);
    EXPECT_EQ(m_screen->SetScreenItemProperty(1, 5, 0, &unknown, 1), CF_R_INVALID_ARGUMENTS);
    EXPECT_THAT(log.Take(), ElementsAre("HmiGfx::CRDFScreen::SetScreenItemProperty: A value of kind 0x777 is "
                                        "malformed or nested deeper than 100"));
    EXPECT_EQ(Get(property, &Property::GetDatatype), CF_VT_STRING);
    EXPECT_EQ(Describe(Get(ReadScreen(Write(m_screen)), &IGfxRDFScreen::GetFirstScreenItem)),
              "item 1 10011 -\nproperty 5 - \"text\"/50\n");
}

TEST_F(ScreenItem, KeepsAPropertyObjectCurrentAndAliveOnItsOwn)
{
    for (const std::uint32_t elementId : {1U, 2U}) {
        // Each round reads a screen of its own, because the fixture holds references to m_screen
        // and its elements, which would spoil the counts below. Element 1 is an item and 2 a part,
        // and both must treat their properties alike.
        auto screen = ReadScreen(Write(m_screen));
        EXPECT_OK(SetProperty(screen, elementId, 1, CCfVariant(1U)));
        auto item = Get(screen, &IGfxRDFScreen::GetScreenItemByElementId, elementId, true);
        const auto property = Get(item, &Item::GetFirstProperty);
        EXPECT_FALSE(Get(property, &Property::HasName));

        // Counting down makes 100 to 2 new entries and leaves id 1, which exists, for last: it is
        // overwritten, so the total is 100 and not 101. The loop ends when the unsigned counter
        // reaches 0, before it could wrap.
        for (std::uint32_t propertyId = 100; propertyId >= 1; --propertyId)
            EXPECT_OK(SetProperty(screen, elementId, propertyId, CCfVariant(7U), 1, L"Width"));
        EXPECT_EQ(Get(item, &Item::GetFirstProperty), property);
        EXPECT_EQ(OtherReferences(property), 1U);

        // Owners are released from the outside in, and after each step what remains must still
        // work without them.
        screen.Reset();
        EXPECT_EQ(OtherReferences(item), 0U);
        EXPECT_EQ(All(item, &Item::GetFirstProperty, &Item::GetNextProperty).size(), 100U);
        item.Reset();
        EXPECT_EQ(OtherReferences(property), 0U);
        EXPECT_EQ(Describe(property), "property 1 \"Width\" 7/8\n");
        EXPECT_TRUE(Get(property, &Property::HasName));
    }
}

// What a read makes lives in blocks shared by many items and texts; what a host keeps must keep its own.
TEST(ScreenItems, KeepTheirTextsAfterTheScreenThatReadThemIsGone)
{
    const auto written = NewScreen();
    std::uint32_t elementId = 0;
    for (int count = 0; count < 300; ++count) {
        ASSERT_OK(written->AddScreenItem(10011, &elementId));
        // Each tag is the element's own id, so a text taken from a neighbour's place in a shared
        // block would show.
        const std::wstring tag = std::to_wstring(elementId);
        ASSERT_OK(SetProperty(written, elementId, 1, CCfVariant(std::wstring_view(tag)), 0, L"Tag"));
        ASSERT_OK(SetProperty(written, elementId, 2, CCfVariant(L"a text long enough to fill blocks soon")));
    }
    auto screen = ReadScreen(Write(written));
    auto item = Get(screen, &IGfxRDFScreen::GetScreenItemByElementId, 150U, false);
    const auto last = Get(screen, &IGfxRDFScreen::GetScreenItemByElementId, 300U, false);
    const auto property = Get(last, &Item::GetFirstProperty);
    screen.Reset();
    EXPECT_EQ(Describe(item), "item 150 10011 -\nproperty 1 \"Tag\" \"150\"/50\n"
                              "property 2 - \"a text long enough to fill blocks soon\"/50\n");
    // The property belongs to item 300, so releasing item 150 must leave the texts of another item
    // intact.
    item.Reset();
    EXPECT_EQ(Describe(property), "property 1 \"Tag\" \"300\"/50\n");
}

TEST_F(ScreenItem, WalksItsPropertiesFromWhereTheCursorWasSet)
{
    for (const std::uint32_t propertyId : {7U, 8U})
        EXPECT_OK(SetProperty(m_screen, 1, propertyId, CCfVariant(true)));
    TraceLog log;
    // Without GetFirstProperty or SetPropertyIndex the cursor stands before 0, and GetNextProperty
    // refuses instead of starting at the front.
    ExpectNothing(CF_R_INVALID_OBJECT_STATE, m_item, &Item::GetNextProperty);
    EXPECT_OK(m_item->SetPropertyIndex(0));
    EXPECT_EQ(m_item->SetPropertyIndex(-1), CF_R_INVALID_ARGUMENTS);
    // Two properties make 0 and 1 the valid indexes. The refused calls leave the cursor at 0, so
    // the next step gives index 1, which is property 8.
    EXPECT_EQ(m_item->SetPropertyIndex(2), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(Get(Get(m_item, &Item::GetNextProperty), &Property::GetPropertyID), 8U);

    // A property added in mid-walk is still reached: the cursor is at index 1 and the new one is
    // at 2.
    EXPECT_OK(SetProperty(m_screen, 1, 9, CCfVariant(true)));
    const auto last = Get(m_item, &Item::GetNextProperty);
    // Borrowed from last, which keeps its reference, so the calls may overwrite this pointer
    // without a leak. A lookup that misses leaves it as it was; a walk past the end sets it to
    // null.
    Property* property = last.Get();
    EXPECT_EQ(m_item->GetPropertyById(6, &property), CF_R_NOT_EXISTING);
    EXPECT_EQ(last, property);
    EXPECT_EQ(m_item->GetNextProperty(&property), CF_R_FAILED);
    EXPECT_EQ(property, nullptr);

    const std::string item = "HmiGfx::CRDFScreenItem::";
    EXPECT_THAT(log.Take(),
                ElementsAre(PreconditionRecord(item + "GetNextProperty", "m_nPropertyEnumeratorIndex >= 0",
                                               CF_R_INVALID_OBJECT_STATE),
                            PreconditionRecord(item + "SetPropertyIndex", "nIndex >= 0", CF_R_INVALID_ARGUMENTS),
                            PreconditionRecord(item + "SetPropertyIndex", "nIndex < m_rdfPropertyList.size()",
                                               CF_R_INVALID_ARGUMENTS)));
}

TEST_F(ScreenItem, WritesTheNamesThatAreSetUnlessTheyAreEmpty)
{
    const auto part = Hmi::Query<IGfxRDFScreenItemPart2>(m_part);
    const auto description = Hmi::Query<IGfxRDFScreenItem2>(Get(m_part, &Part::GetScreenItemDescription));
    const Bytes unnamed = Write(m_screen);
    // A null name counts as no name: the getters then find nothing, and the bytes equal those from
    // before the calls.
    EXPECT_OK(part->SetParentPropertyName(nullptr));
    EXPECT_OK(description->SetTypeName(nullptr));
    ExpectNothing(CF_R_NOT_EXISTING, m_part, &Part::GetParentPropertyName);
    ExpectNothing(CF_R_NOT_EXISTING, description, &Item::GetTypeName);
    EXPECT_EQ(Write(m_screen), unnamed);

    EXPECT_OK(part->SetParentItem(6));
    EXPECT_OK(part->SetParentProperty(7));
    EXPECT_OK(part->SetParentPropertyName(CCfString(L"Axis").GetString()));
    EXPECT_OK(description->SetTypeName(CCfString(L"Scale").GetString()));
    // The parent's item, property and name come first, then the description's type and name,
    // element id 2 and a count of 0 properties. The 1 before each name says that a text follows.
    const Bytes named = U32(6) + U32(7) + U8(1) + Text("Axis") + U32(20034) + U8(1) + Text("Scale") + U32(2) + U32(0);
    EXPECT_EQ(Write(m_screen), ScreenStream({{274, 6, {ItemBytes(10011, 1)}}, {288, 6, {named}}}));
}

/// A name of the blob that is not well-formed UTF-8 is handed out as none, with a record, and kept for the next write.
TEST(ScreenItemNames, ThatDoNotConvertAreHandedOutAsNoneWithARecord)
{
    // 0xFF occurs in no well-formed UTF-8. Q is no hex digit, so the escape ends before it and the
    // text has the 3 bytes that the record reports.
    const std::string bad = "Q\xFFQ";
    const Bytes item = U32(10011) + U8(1) + Text(bad) + U32(1) + U32(1) + U32(5) + U8(8) + U32(7) + U8(1) + Text(bad);
    const Bytes file = ScreenStream({{274, 6, {item}}});
    const auto screen = ReadScreen(file);
    const auto read = Get(screen, &IGfxRDFScreen::GetFirstScreenItem);
    const auto property = Get(read, &Item::GetFirstProperty);
    const std::string record = "A text of 3 bytes that is not well-formed UTF-8 reaches the host empty";
    TraceLog log(2);

    ExpectNothing(CF_R_NOT_EXISTING, read, &Item::GetTypeName);
    EXPECT_FALSE(Get(property, &Property::HasName));
    ExpectNothing(CF_R_NOT_EXISTING, property, &Property::GetName);

    // HasName has to try the conversion too, or it would promise a name that GetName cannot give;
    // hence three records from three calls.
    EXPECT_THAT(log.Take(), ElementsAre(record, record, record));
    EXPECT_EQ(Write(screen), file);
}

TEST_F(ScreenItem, RefusesNullPointers)
{
    EXPECT_OK(SetProperty(m_screen, 1, 5, CCfVariant(1U)));
    NullCheckOf(Get(m_item, &Item::GetFirstProperty), "CRDFProperty")(&Property::GetValue, "GetValue", "pValue");
    NullCheckOf(m_item, "CRDFScreenItem", CF_R_INVALID_POINTER)(&Item::GetPropertyById, "GetPropertyById",
                                                                "ppProperty");
    NullCheckOf(m_part, "CRDFScreenItemPart", CF_R_INVALID_POINTER)(&Part::GetScreenItemDescription,
                                                                    "GetScreenItemDescription", "ppScreenItem");

    TraceLog log;
    EXPECT_EQ(m_item->GetTypeName(nullptr), CF_R_INVALID_POINTER);
    EXPECT_EQ(m_part->GetParentPropertyName(nullptr), CF_R_INVALID_POINTER);
    EXPECT_THAT(log.Take(), ElementsAre(UnsatisfiedRecord("HmiGfx::CRDFScreenItem::GetTypeName",
                                                          "nullptr != pItemTypeName", CF_R_INVALID_POINTER),
                                        UnsatisfiedRecord("HmiGfx::CRDFScreenItemPart::GetParentPropertyName",
                                                          "nullptr != pParentPropertyName", CF_R_INVALID_POINTER)));
}

} // namespace
} // namespace test
