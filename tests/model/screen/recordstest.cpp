// Event records, dynamic records and their dynamics.

#include "tests/support/refusals.h"
#include "tests/support/screenbytes.h"
#include "tests/support/screendescription.h"
#include "tests/support/screensamples.h"
#include "tests/support/scriptsamples.h"

namespace test {
namespace {

using namespace HmiGfx;
using Screen = IGfxRDFScreen;
using Record = IGfxRdfTarv20ScreenDynamicRecord;
using ScriptDynamic = IGfxRdfTarv20ScriptDynamic2;
using testing::ElementsAre;

/// A screen with one new record, for property 9 of element 3.
class ScreenRecords : public testing::Test {
protected:
    /// What that screen writes when the record has this type and dynamic.
    static Bytes Written(std::uint8_t type, const Bytes& dynamic)
    {
        // The record's layout is element id 3, property 9, a zero byte for the missing name, the
        // type byte, the fields of the dynamic and a closing zero. A dynamic of no bytes with type
        // 0 is a record without a dynamic.
        return ScreenStream({{275, 8, {U32(3) + U32(9) + U8(0) + U8(type) + dynamic + U8(0)}}});
    }

    // Declared before the record because members are initialised in this order, and the record is
    // made from the screen.
    Ptr<Screen> m_screen = NewScreen();
    Ptr<Record> m_record = Get(m_screen, &Screen::AddScreenItemDynamic, 3U, 9U);
};

// The record keeps an object for each kind asked for, while its type and its bytes follow the kind
// that was created last. The calls below share one record, so their order matters.
TEST_F(ScreenRecords, CreateEachKindOnceAndWriteTheOneCreatedLast)
{
    EXPECT_EQ(Write(m_screen), Written(0, {}));
    // Takes a getter of the record, the type byte expected for its kind and the bytes of a newly
    // made dynamic, and returns the object so that it can be compared later.
    const auto create = [&]<class Dynamic>(CfResult (Record::*get)(std::uint8_t, Dynamic**) noexcept, std::uint8_t type,
                                           const Bytes& defaults) {
        Ptr<Dynamic> none;
        // Creation needs a flag of exactly 1. Both 0 and 2 fail as long as the kind has no object
        // yet.
        for (const std::uint8_t notTrue : {std::uint8_t{0}, std::uint8_t{2}})
            EXPECT_EQ(std::invoke(get, *m_record, notTrue, none.Put()), CF_R_FAILED);
        const auto created = Get(m_record, get, true);
        // Once the object exists, the getter hands out the same one even when it is not asked to
        // create it.
        EXPECT_EQ(Get(m_record, get, false), created);
        EXPECT_EQ(Write(m_screen), Written(type, defaults));
        return created;
    };
    const auto tag = create(&Record::GetTagDynamic, 1, U8(0) + U8(0) + U8(1) + U8(0));
    create(&Record::GetScriptDynamic, 2, U32(0) + U8(0));
    create(&Record::GetResourceListDynamic, 3, U8(0) + U8(0));
    create(&Record::GetPropertyLinkDynamic, 4, U32(0) + U32(0) + U8(0));
    create(&Record::GetFlashingDynamic, 6, U8(0) + U8(0) + U8(0) + U8(0));

    // The tag dynamic that was made first is still held and comes back as the same object. Asking
    // for it again with the flag set creates nothing, so the type stays at 6, the flashing
    // dynamic.
    EXPECT_EQ(Get(m_record, &Record::GetTagDynamic, true), tag);
    EXPECT_EQ(Get(m_record, &Record::GetDynamicType), 6);
}

// A record must survive a read and a write byte for byte, even where the objects give only part of
// it: a dynamic of type 5, a link flag of 2 and a named event.
TEST_F(ScreenRecords, KeepWhatTheyReadAndHaveNoObjectFor)
{
    const Bytes binding = U32(1) + U32(2) + U8(1) + Text("Width") + U8(5) + U8(0);
    const Bytes flaggedLink = U32(3) + U32(4) + U8(0) + U8(4) + U32(5) + U32(6) + U8(2) + U8(0);
    const Bytes namedEvent = U32(1) + U32(2) + U8(1) + Text("Width") + U32(7) + Text("") + U8(200) + U8(0);
    const Bytes stream = ScreenStream({{276, 3, {namedEvent}}, {275, 8, {binding, flaggedLink}}});
    TraceLog log;
    const auto screen = ReadScreen(stream);
    EXPECT_THAT(
        log.Take(),
        ElementsAre("HmiGfx::CTarv20ScreenDynamicRecord::InitFromRdfEntry: Screen dynamic type 5 is not supported"));
    // The description shows less than the blob holds: the event's name is left out and the link's
    // byte 2 appears as 1. Only the comparison of bytes at the end proves that both are kept.
    EXPECT_EQ(DescribeScreen(screen), "event 1 2 7 200 \"\" none\n"
                                      "dynamic 1 2 \"Width\" none 5\n"
                                      "dynamic 3 4 \"\" none 4 5 6 1 -\n");
    // The second look-up goes on from the first, so these two lines have to stay in this order.
    EXPECT_TRUE(Get(Get(screen, &Screen::GetFirstScreenDynamic), &Record::HasName));
    EXPECT_FALSE(Get(Get(screen, &Screen::GetNextScreenDynamic), &Record::HasName));
    EXPECT_EQ(Write(screen), stream);
}

TEST_F(ScreenRecords, ShareOneIdentifierForTheSettersOfThreeKinds)
{
    // Releases the reference that the query added at once. The pointer is afterwards only
    // compared, never called through, and the caller's own Ptr keeps the object alive meanwhile.
    const auto answer = [](const auto& dynamic) {
        void* setters = nullptr;
        const CfResult result = dynamic->QueryInterface(&kDynamicSettersId, &setters);
        if (setters != nullptr)
            static_cast<ICfUnknown*>(setters)->Release();
        return std::pair(result, setters);
    };
    const auto tag = Get(m_record, &Record::GetTagDynamic, true);
    const auto flashing = Get(m_record, &Record::GetFlashingDynamic, true);
    const auto link = Get(m_record, &Record::GetPropertyLinkDynamic, true);
    // The setters have to answer at the very address of the interface that the getter returned,
    // hence the comparison of raw pointers.
    EXPECT_EQ(answer(tag), std::pair(CF_SUCCESS, static_cast<void*>(tag.Get())));
    EXPECT_EQ(answer(flashing), std::pair(CF_SUCCESS, static_cast<void*>(flashing.Get())));
    EXPECT_EQ(answer(link), std::pair(CF_SUCCESS, static_cast<void*>(link.Get())));
    // A resource list has no setters under this identifier, so the query must fail and leave a
    // null pointer.
    EXPECT_EQ(answer(Get(m_record, &Record::GetResourceListDynamic, true)),
              std::pair(CF_R_NO_INTERFACE, static_cast<void*>(nullptr)));
}

TEST_F(ScreenRecords, WriteATagDynamicOfNullAsAnIdOfNoFields)
{
    const auto tag = Hmi::Query<IGfxRdfTarv20TagDynamic2>(Get(m_record, &Record::GetTagDynamic, true));
    EXPECT_OK(tag->IsDirect(1));
    EXPECT_OK(tag->SetAffectsCurrentQuality(0));
    EXPECT_OK(tag->SetDirection(0xFF));
    EXPECT_OK(tag->SetTagId(nullptr));
    // A null tag id counts as present. The bytes are 1 for an id, 0 for its number of fields, then
    // 1 for direct, 0 for the quality and 0xFF for the direction. A new tag dynamic writes a
    // single 0 in place of the first two.
    EXPECT_EQ(Write(m_screen), Written(1, U8(1) + U8(0) + U8(1) + U8(0) + U8(0xFF)));
}

TEST_F(ScreenRecords, RefuseANullValueOrNameAndAValueThatRdfCannotCarry)
{
    using Flashing = IGfxRdfTarv20FlashingDynamic2;
    using Link = IGfxRdfTarv20PropertyLinkDynamic2;
    const auto link = Hmi::Query<Link>(Get(m_record, &Record::GetPropertyLinkDynamic, true));
    // Each null check names the class, the method and the parameter that the refusal has to
    // report.
    NullCheckOf(link, "CTarv20PropertyLinkDynamic")(&Link::SetSourcePropertyName, "SetSourcePropertyName",
                                                    "propertyName");
    const auto flashing = Hmi::Query<Flashing>(Get(m_record, &Record::GetFlashingDynamic, true));
    NullCheckOf(flashing, "CTarv20FlashingDynamic")(&Flashing::SetValue, "SetValue", "pValue");
    NullCheckOf(flashing, "CTarv20FlashingDynamic")(&Flashing::SetAlternateValue, "SetAlternateValue", "pValue");

    CCfVariant value(L"on");
    tagCFVARIANT unknown{};
    unknown.vt = 0x777;
    // A good value goes in first, so that the refusal of the unknown variant type 0x777 can be
    // seen to leave the string in place.
    EXPECT_OK(flashing->SetValue(&value));
    EXPECT_EQ(flashing->SetValue(&unknown), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(Get(flashing, &Flashing::GetValue).vt, CF_VT_STRING);
}

TEST_F(ScreenRecords, AdoptATriggerThatIsHandedIn)
{
    const auto dynamic = Hmi::Query<ScriptDynamic>(Get(m_record, &Record::GetScriptDynamic, true));
    Ptr<IGfxRdfBrenwickTrigger> none;
    // The kinds 0 and 7 are refused as arguments, before there is any trigger to add.
    for (const std::uint8_t noKind : {std::uint8_t{0}, std::uint8_t{7}})
        EXPECT_EQ(dynamic->AddTrigger(noKind, none.Put()), CF_R_INVALID_ARGUMENTS);
    // An object of a foreign class is refused with another result than a bad kind, and the list
    // stays empty after it.
    EXPECT_EQ(AddStranger(dynamic, &ScriptDynamic::AddTrigger, std::uint8_t{1}), CF_R_FAILED);
    ExpectNothing(CF_R_NOT_EXISTING, dynamic, &ScriptDynamic::GetFirstTrigger);

    const auto job = Get(SampleJobsFile(), &IGfxRdfVantorJobsFile::GetFirstJob);
    const auto trigger = Get(job, &IGfxRDFVantorJob::GetTriggerByID, 12U);
    // Handing in an object through the out parameter files that very object instead of making a
    // new one. It keeps the id 12 that it has in its job.
    EXPECT_OK(HandIn(trigger, dynamic, &ScriptDynamic::AddTrigger, std::uint8_t{1}));
    EXPECT_EQ(Get(dynamic, &ScriptDynamic::GetFirstTrigger), trigger);
    ExpectNothing(CF_R_FAILED, dynamic, &ScriptDynamic::NextTrigger);
    EXPECT_EQ(DescribeScreen(ReadScreen(Write(m_screen))),
              "dynamic 3 9 \"\" none 2 none\ntrigger 12 2 \"when\" 0.20.0.0.0.0\n");
}

TEST_F(ScreenRecords, AreFiledWithTheirOwnEntityWhenHandedIn)
{
    const auto event = Get(m_screen, &Screen::AddScreenItemEvent, 3U, 9U);
    const auto other = NewScreen();
    // Both records were made by one screen and are now filed in another as the same objects, not
    // as copies.
    EXPECT_OK(HandIn(event, other, &Screen::AddScreenItemEvent, 1U, 1U));
    EXPECT_OK(HandIn(m_record, other, &Screen::AddScreenItemDynamic, 1U, 1U));

    const auto eventEditor = Hmi::Query<IGfxRdfTarv20ScreenEventRecord2>(event);
    const auto recordEditor = Hmi::Query<IGfxRdfTarv20ScreenDynamicRecord2>(m_record);
    // The setters are called on the objects after they were handed in. The other screen writes 4,
    // 5, 6 and 7, so it takes the ids from the objects at the time of the write.
    EXPECT_OK(eventEditor->SetScreenElementId(4));
    EXPECT_OK(eventEditor->SetPropertyId(5));
    EXPECT_OK(recordEditor->SetScreenElementId(6));
    EXPECT_OK(recordEditor->SetPropertyId(7));
    EXPECT_EQ(DescribeScreen(ReadScreen(Write(other))), "event 4 5 0 0 \"\" none\ndynamic 6 7 \"\" none 0\n");

    EXPECT_EQ(event->Reserved9(), CF_R_NOT_SUPPORTED);
    EXPECT_EQ(event->Reserved10(), CF_R_NOT_SUPPORTED);
}

TEST_F(ScreenRecords, OfAnotherClassAreRefused)
{
    TraceLog log;
    EXPECT_EQ(AddStranger(m_screen, &Screen::AddScreenItemEvent, 1U, 1U), CF_R_FAILED);
    EXPECT_EQ(AddStranger(m_screen, &Screen::AddScreenItemDynamic, 1U, 1U), CF_R_FAILED);
    // Both catalogs report the foreign object as a null pointer, since it does not convert to
    // their own record class.
    EXPECT_THAT(
        log.Take(),
        ElementsAre("HmiGfx::CTarv20ScreenEventsCatalog::AddScreenEventToList: failed because pScreenItem is nullptr",
                    "HmiGfx::CTarv20ScreenDynamicsCatalog::AddScreenDynamicRecordToList: failed because pScreenDynamic "
                    "is nullptr"));
    // The refused events and dynamics leave nothing behind: the screen still writes its one record
    // without a dynamic.
    EXPECT_EQ(Write(m_screen), Written(0, {}));
}

} // namespace
} // namespace test
