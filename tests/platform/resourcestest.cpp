/*
 * Sets the fields of the text, graphic and list entities by name and lets ExpectLayout hold each
 * of them against the reference bytes of the wire namespace. Within an entity the numbers differ,
 * so two swapped fields change the bytes.
 */
#include "tests/support/layout.h"
#include "zandelresources/entities.h"

namespace test {
namespace {

// Fills the six fields that text and graphic entries share.
template <class Entry>
Entry ListEntry()
{
    Entry entry;
    entry.SubElementID = 1;
    entry.Flags = 2;
    entry.RefElementID = 3;
    entry.Value = -4;
    entry.ValueRange1 = 5;
    entry.ValueRange2 = 6;
    return entry;
}

TEST(Layout, LibraryEntries)
{
    CRdfLocTextResourceLibraryEntry text;
    text.ElementID = 1;
    text.StaticFlag = 2;
    text.Text = "hello"_rdf;
    ExpectLayout(text, wire::TextResource());

    CRdfLocBinaryResourceLibraryEntry graphic;
    graphic.ElementID = 1;
    graphic.Format = 2;
    graphic.Number = -3;
    graphic.Resource = RdfInt(4);
    ExpectLayout(graphic, wire::GraphicResource());
}

TEST(Layout, ListsAndTheirEntries)
{
    CRdfLocTextList list;
    list.ElementId = 1;
    list.Name = "states"_rdf;
    list.ReferenceObjectId = 2;
    list.UserId = 3;
    list.RangeType = 4;
    ExpectLayout(list, wire::ResourceList());
    ExpectLayout(ListEntry<CRdfLocTextListEntry>(), wire::TextListEntry());

    auto graphic = ListEntry<CRdfLocGraphicListEntry>();
    // Goes on from the 1 to 6 of ListEntry, so that 10 and 11 here and 12 and 13 below tell the
    // two transparent colours apart.
    graphic.Flashing = {.Enabled = 7, .Rate = 8, .RefElementID = 9, .UseTransparentColor = 10, .TransparentColor = 11};
    graphic.UseTransparentColor = 12;
    graphic.TransparentColor = 13;
    ExpectLayout(graphic, wire::GraphicListEntry());
}

} // namespace
} // namespace test
