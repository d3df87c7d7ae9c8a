/*
 * Builds and reads the text, font and graphic libraries of a screen and pins the bytes,
 * descriptions and trace records that come of it. Some tests put a stream together from small
 * records, read it into a screen and compare what the screen writes with the same bytes; others
 * add entries through the screen and watch what its libraries then hand out. An entry is filed by
 * its kind, a library id and its own id. The sample resources bring resource lists along, so the
 * first test covers the bytes of those too.
 */
#include "tests/support/description.h"
#include "tests/support/refusals.h"
#include "tests/support/resourcesamples.h"
#include "tests/support/screensamples.h"

namespace test {
namespace {

using namespace HmiGfx;
using testing::ElementsAre;
using Screen = IGfxRDFScreen;
using Library = IGfxRDFResourceLibraryObject;
using Font = IGfxRdfFontDescription;
using Graphic = IGfxRdfBinaryResourceEntry;

// The flag is kept as it was read, 0 and 7 included, so tests may pass values other than the
// default 1.
Bytes TextEntry(std::uint32_t elementId, std::string_view text, std::uint32_t staticFlag = 1)
{
    return Entity(U32(elementId) + U32(staticFlag) + Text(text));
}

Bytes LibraryParent()
{
    return Catalog(512, 1, 0, 0, 200);
}

// Files an entry under the id 5 in the library 1031 and returns it. The entry outlives a temporary
// screen, so Add(NewScreen(), ...) yields one whose root is gone.
template <class Entry>
Ptr<Entry> Add(const Ptr<Screen>& screen,
               CfResult (IGfxRDFScreenItemHoster::*add)(std::uint32_t, Entry**, std::uint32_t) noexcept)
{
    Ptr<Entry> entry;
    Require(std::invoke(add, *screen, 5, entry.Put(), 1031));
    return entry;
}

TEST(Resources, AreWrittenByKindAndIdAndReadBackEqual)
{
    const Bytes listFields = U32(11) + U32(12) + U32(13);
    const auto entry = [](std::uint32_t resourceId) {
        // The two fields given as -1U and -2U are stored as 4294967295 and 4294967294 and
        // described as -1 and -2, so they have to be read as signed.
        return U32(21) + U8(255) + U32(resourceId) + U32(-1U) + U32(-2U) + U32(22);
    };
    const Bytes graphicFields = U32(1) + U32(31) + U32(32) + U32(1) + U32(33) + U32(1) + U32(34);
    // The leaves come first, and the levels follow in the same order. In the library 1033 the
    // entry 6 stands before 5, so entries are not sorted by id. The first letter of the German
    // text is given in octal because an octal escape ends after three digits, while a hex escape
    // would run on into the two letters f.
    const Bytes bytes = Stream(
        LibraryParent() + Leaf(513, 1, 512, 1031) + Leaf(513, 1, 512, 1033) + Leaf(520, 1, 512, 1031) +
        Leaf(517, 1, 512) + Leaf(514, 1) + Leaf(521, 1) + Level(513, {TextEntry(6, "\303\226ffnen")}, 1031) +
        Level(513, {TextEntry(6, "Open"), TextEntry(5, "")}, 1033) +
        Level(520, {TextEntry(7, "Sans,-9,1,2,255,700")}, 1031) +
        Level(517, {Entity(U32(8) + U32(3) + U64(0) + U8(21) + Bytes{3, 1, 0, 2})}) +
        Level(514, {Entity(U32(1) + Text("States") + listFields) + Level(514, {Entity(entry(6))}),
                    Entity(U32(2) + Text("Empty") + listFields) + Level(514, {})}) +
        Level(521, {Entity(U32(1) + Text("Pumps") + listFields) + Level(521, {Entity(entry(8) + graphicFields)})}));

    const auto built = NewScreen();
    AddSampleResources(built);
    EXPECT_EQ(Write(built), bytes);

    const auto read = ReadScreen(bytes);
    EXPECT_EQ(Write(read), bytes);
    EXPECT_EQ(DescribeResources(read), DescribeResources(built));
    // The two descriptions could agree and both be wrong, so the text itself is pinned as well. In
    // the graphic record, the type 21 is followed by the count 3 and the bytes 1 0 2, which are
    // described as <1 0 2 >/21.
    EXPECT_EQ(DescribeResources(read), R"(library 0 1031 [{4294967295 1 6 0 0 0}/51 ]/8243 ["Öffnen"/50 ]/8240 empty/0
library 0 1033 [{4294967295 1 6 0 0 0}/51 {4294967295 1 5 0 0 0}/51 ]/8243 ["Open"/50 ""/50 ]/8240 empty/0
library 0 1031 [{4294967295 1 7 0 42 0}/52 ]/8244 ["Sans,-9,1,2,255,700"/50 ]/8240 []/8240
library 0 0 [{4294967295 1 8 0 42 0}/51 ]/8243 [<1 0 2 >/21 ]/8240 [3/8 ]/8240
list 1 1 "States" 11 12 13 1
entry 21 255 6 -1 -2 22
list 1 2 "Empty" 11 12 13 0
list 2 1 "Pumps" 11 12 13 1
entry 21 255 8 -1 -2 22 1 31 32 1 33 1 34
)");
}

TEST(ResourceLibrary, KeepsTheBytesOfWhatItOnlyReads)
{
    // Neither \xFF nor a lone \xC3 is valid UTF-8, so both are described as empty strings. The
    // bytes must still be written back as they came, which encoding the decoded strings again
    // could not do.
    const Bytes bytes =
        Stream(LibraryParent() + Leaf(513, 1, 512) + Leaf(520, 1, 512) + Leaf(517, 1, 512) +
               Level(513, {TextEntry(1, "\xFF", 0)}) + Level(520, {TextEntry(1, "\xC3", 7), TextEntry(2, "")}) +
               Level(517, {Entity(U32(1) + U32(2) + U64(3) + U8(14) + Text("\xFE"))}));
    const auto screen = ReadScreen(bytes);
    EXPECT_THAT(DescribeResources(screen), testing::HasSubstr(R"([""/50 ""/50 ])"));
    EXPECT_EQ(Write(screen), bytes);
}

/// A host read keeps one of two entries of one id, so a screen that read them both cannot write them, though it
/// keeps them; and no add makes such a pair.
TEST(ResourceLibrary, KeepsTwoEntriesOfOneIdThatItReadsButWritesNeither)
{
    const Bytes bytes = Stream(LibraryParent() + Leaf(513, 1, 512, 1033) + Leaf(520, 1, 512) + Leaf(517, 1, 512) +
                               Level(513, {TextEntry(1, "a"), TextEntry(2, "b"), TextEntry(1, "c")}, 1033) +
                               Level(520, {TextEntry(3, "Sans"), TextEntry(3, "Serif")}) +
                               Level(517, {Entity(U32(4) + U32(0) + U64(0) + U8(7) + U16(1)),
                                           Entity(U32(4) + U32(0) + U64(0) + U8(7) + U16(2))}));
    const auto screen = ReadScreen(bytes);
    EXPECT_THAT(DescribeResources(screen), testing::HasSubstr(R"(["a"/50 "b"/50 "c"/50 ])"));
    TraceLog log;
    CCfBlob blob;
    // The check does not stop at the first pair: one failed write records the text, the font and
    // the graphic library. The text id 2 stands only once and is not among the expected records.
    EXPECT_EQ(screen->WriteToRDF(blob.Put()), CF_R_FAILED);
    const std::string write = "HmiGfx::CScreenCatalog::WriteData: Two ";
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({write + "text resources of the library 1033 have the id 1",
                                                   write + "font resources of the library 0 have the id 3",
                                                   write + "graphic resources of the library 0 have the id 4"}));

    // An id is unique within a library, not across them: 1 goes into 1033 and into 1031, while a
    // second 1 in 1033 is refused. The refused adds leave no pair behind, so the write at the end
    // succeeds.
    const auto built = NewScreen();
    ASSERT_OK(built->AddTextResource(1, nullptr, 1033));
    EXPECT_EQ(built->AddTextResource(1, nullptr, 1033), CF_R_ALREADY_EXISTING);
    ASSERT_OK(built->AddTextResource(1, nullptr, 1031));
    EXPECT_EQ(built->AddFontResource(1, Ptr<Font>().Put(), 0), CF_SUCCESS);
    EXPECT_EQ(built->AddFontResource(1, Ptr<Font>().Put(), 0), CF_R_ALREADY_EXISTING);
    EXPECT_EQ(built->AddGraphicResource(1, Ptr<Graphic>().Put(), 0), CF_SUCCESS);
    EXPECT_EQ(built->AddGraphicResource(1, Ptr<Graphic>().Put(), 0), CF_R_ALREADY_EXISTING);
    EXPECT_OK(built->WriteToRDF(blob.Put()));
}

TEST(ResourceLibrary, WalkGoesByPositionWhileLibrariesAreAdded)
{
    const auto screen = NewScreen();
    const auto locale = [&](auto step) { return Get(Get(screen, step), &Library::GetLocale); };
    for (const std::uint32_t libraryId : {30, 20})
        ASSERT_OK(screen->AddTextResource(1, nullptr, libraryId));
    // Libraries stand in the order of their ids, and the walk remembers a position, not a library.
    // Next without First goes to position 1, which is 30 in {20, 30}. Once 10 is added, position 2
    // of {10, 20, 30} is 30 again. Position 3 is past the end and gives null with a record, and
    // First goes back to 10.
    EXPECT_EQ(locale(&Screen::GetNextTextResourceLibrary), 30U);
    ASSERT_OK(screen->AddTextResource(1, nullptr, 10));
    EXPECT_EQ(locale(&Screen::GetNextTextResourceLibrary), 30U);

    TraceLog log;
    EXPECT_EQ(Get(screen, &Screen::GetNextTextResourceLibrary), nullptr);
    EXPECT_THAT(
        log.Take(),
        ElementsAre("Precondition unsatisfied. Function: HmiGfx::CResourceLibraryCatalog::GetTextResourceLibrary, "
                    "Condition: itemIndex < (uint32_t)m_mapTextResources.size(). Will return nullptr"));
    EXPECT_EQ(locale(&Screen::GetFirstTextResourceLibrary), 10U);
}

TEST(ResourceLibrary, FilesAnEntryThatIsHandedInWithItsOwnContent)
{
    const auto font = Add(NewScreen(), &Screen::AddFontResource);
    const auto graphic = Add(NewScreen(), &Screen::AddGraphicResource);
    const auto screen = NewScreen();
    // A pointer that is not null on the way in makes the screen file that entry. It goes in under
    // the id 5 that it already has, and the 99 has no effect.
    auto* pFont = font.Get();
    auto* pGraphic = graphic.Get();
    ASSERT_OK(screen->AddFontResource(99, &pFont, 0));
    ASSERT_OK(screen->AddGraphicResource(99, &pGraphic, 0));
    // The screen holds the entries themselves, not copies, so what is set after the filing still
    // reaches the bytes: the size 8 in place of the initial 12, and the value 4.
    ASSERT_OK(font->SetFontSize(8));
    ASSERT_OK(graphic->SetValue(4));

    EXPECT_EQ(Write(screen), Stream(LibraryParent() + Leaf(520, 1, 512) + Leaf(517, 1, 512) +
                                    Level(520, {TextEntry(5, ",8,0,0,0,400")}) +
                                    Level(517, {Entity(U32(5) + U32(0) + U64(0) + U8(7) + U16(4))})));
}

TEST(ResourceLibrary, IsNotLeftBehindByAnEntryThatIsRefused)
{
    const auto screen = NewScreen();
    const auto font = Add(NewScreen(), &Screen::AddFontResource);
    auto* notAGraphic = reinterpret_cast<Graphic*>(font.Get());
    EXPECT_EQ(screen->AddGraphicResource(1, &notAGraphic, 1031), CF_R_FAILED);
    NullCheckOf(screen, "CFontResourceLibraryCatalog")(&Screen::AddFontResource, "AddFontResourceLibraryEntry",
                                                       "ppFontDescription");
    NullCheckOf(screen, "CGraphicResourceLibraryCatalog")(&Screen::AddGraphicResource, "AddBinaryResourceLibraryEntry",
                                                          "ppResDescription");
    // The screen had no library before the refused calls. An empty description and empty bytes
    // show that none of them left a library without entries behind.
    EXPECT_EQ(DescribeResources(screen), "");
    EXPECT_EQ(Write(screen), Bytes());
}

TEST(ResourceLibrary, RefusesNullUnderTheNameOfItsKind)
{
    const auto screen = NewScreen();
    AddSampleResources(screen);
    const auto texts = Get(screen, &Screen::GetFirstTextResourceLibrary);
    const auto fonts = Get(screen, &Screen::GetFirstFontResourceLibrary);
    const auto graphics = Get(screen, &Screen::GetFirstGraphicResourceLibrary);
    // The first pair is spelled out to give the list its element type, to which the braces after
    // it convert. The record names the class of the kind, although the caller holds the common
    // library interface.
    for (const auto& [library, kind] : {std::pair(texts, "CText"), {fonts, "CFont"}, {graphics, "CGraphic"}}) {
        const auto refuses = NullCheckOf(library, kind + std::string("ResourceLibraryCatalog"));
        refuses(&Library::GetType, "GetType", "pType");
        refuses(&Library::GetResourceIdArray, "GetResourceIdArray", "pResourceIDs");
        refuses(&Library::GetResourceArray, "GetResourceArray", "pResources");
        // A null pointer to GetLocale is recorded for fonts, and one to GetAttributeArray for
        // texts and graphics. The other way round, tried below on texts and fonts, the calls
        // return CF_R_INVALID_ARGUMENTS without a record.
        if (library == fonts)
            refuses(&Library::GetLocale, "GetLocale", "pLocale");
        else
            refuses(&Library::GetAttributeArray, "GetAttributeArray", "pAttributes");
    }

    TraceLog log;
    EXPECT_EQ(texts->GetLocale(nullptr), CF_R_INVALID_ARGUMENTS);
    EXPECT_EQ(fonts->GetAttributeArray(nullptr), CF_R_INVALID_ARGUMENTS);
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST(Font, IsWrittenAsItsDescriptionOrElseAsItsFields)
{
    const auto screen = NewScreen();
    const auto font = Add(screen, &Screen::AddFontResource);
    // The lambda keeps the library and asks for its array anew at each call, so it shows the font
    // as it is at that moment.
    const auto text = [library = Get(screen, &Screen::GetFirstFontResourceLibrary)] {
        return CCfString::CopyOf(CCfSafeArray(Get(library, &Library::GetResourceArray).array).GetElement(0).string)
            .GetUtf8String();
    };
    // The parts are name, size, italic, underline, strike-out and weight. A new font has no name,
    // the size 12 and the weight 400.
    EXPECT_EQ(text(), ",12,0,0,0,400");

    ASSERT_OK(font->SetDescription(CCfString(L"Heading").GetString()));
    ASSERT_OK(font->SetFontName(CCfString(L"Serif").GetString()));
    ASSERT_OK(font->SetItalic(1));
    ASSERT_OK(font->SetStrikeOut(2));
    // A description replaces the whole text but clears no field, so the fields come back in the
    // text once it is set to null. A strike-out of 2 stays 2 and is not turned into 1.
    EXPECT_EQ(text(), "Heading");
    EXPECT_EQ(Fields(font, &Font::GetDescription, &Font::GetFontName, &Font::GetFontSize, &Font::GetItalic,
                     &Font::GetUnderline, &Font::GetStrikeOut, &Font::GetFontWeight),
              R"( "Heading" "Serif" 12 1 0 2 400)");

    ASSERT_OK(font->SetDescription(nullptr));
    EXPECT_EQ(text(), "Serif,12,1,0,2,400");
    NullCheckOf(font, "CRDFFontResourceLibraryEntry")(&Font::GetFontName, "GetFontName", "pName");
}

TEST(Graphic, GivesOnlyWhatItHolds)
{
    const auto graphic = Add(NewScreen(), &Screen::AddGraphicResource);
    ASSERT_OK(graphic->SetResource(U32(7).ToBlob().Get()));
    ASSERT_OK(graphic->SetResourceFormat(2));
    ASSERT_OK(graphic->SetDataType(CF_VT_STRING));
    EXPECT_EQ(Bytes(Get(graphic, &Graphic::GetResource)), U32(7));
    // The type follows from what the entry holds: 21 for a resource, 50 for a file and 7 for a
    // value. SetDataType succeeds but does not change it. Setting one kind of content replaces the
    // one before, whose getter then fails.
    EXPECT_EQ(Fields(graphic, &Graphic::GetDataType, &Graphic::GetResourceFormat), " 21 2");
    ExpectNothing(CF_R_FAILED, graphic, &Graphic::GetResourceFile);

    ASSERT_OK(graphic->SetResourceFile(CCfString(L"pump.svg").GetString()));
    EXPECT_EQ(Fields(graphic, &Graphic::GetDataType, &Graphic::GetResourceFile), R"( 50 "pump.svg")");
    ExpectNothing(CF_R_FAILED, graphic, &Graphic::GetValue);

    // A value is written in two bytes, of which 65535 is the largest. It has to come back
    // unsigned, not as -1.
    ASSERT_OK(graphic->SetValue(65535));
    EXPECT_EQ(Fields(graphic, &Graphic::GetDataType, &Graphic::GetValue), " 7 65535");
    ExpectNothing(CF_R_FAILED, graphic, &Graphic::GetResource);
    NullCheckOf(graphic, "CRDFBinaryResourceLibraryEntry")(&Graphic::GetResource, "GetResource", "ppResource");
}

} // namespace
} // namespace test
