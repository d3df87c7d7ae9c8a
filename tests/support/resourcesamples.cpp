/*
 * Fills a root with sample resources and writes the resources of a root as text. The filling half
 * wraps its calls in Require or Get, and passes each new list id on to the call that adds an entry
 * to that list. The describing half walks libraries, lists and entries by their first/next getters
 * and ends each with a newline, so two roots can be compared as strings.
 */
#include "tests/support/resourcesamples.h"

#include "tests/support/description.h"

namespace test {

using namespace HmiGfx;

namespace {

using Root = IGfxRDFScreenItemHoster;
using List = IGfxRDFResourceListObject;

// Ids go down from 8 to 5, and text 6 gets locale 1033 before 1031, so neither ids nor locales
// arrive in ascending order.
void AddLibraries(const Ptr<Root>& root)
{
    Ptr<IGfxRdfBinaryResourceEntry> graphic;
    Require(root->AddGraphicResource(8, graphic.Put(), 0));
    Require(graphic->SetResourceFormat(3));
    Require(graphic->SetResource(Bytes{1, 0, 2}.ToBlob().Get()));

    Ptr<IGfxRdfFontDescription> font;
    Require(root->AddFontResource(7, font.Put(), 1031));
    Require(font->SetFontName(CCfString(L"Sans").GetString()));
    Require(font->SetFontSize(-9));
    Require(font->SetItalic(1));
    Require(font->SetUnderline(2));
    Require(font->SetStrikeOut(255));
    Require(font->SetFontWeight(700));

    Require(root->AddTextResource(6, CCfString(L"Open").GetString(), 1033));
    Require(root->AddTextResource(6, CCfString(L"\u00D6ffnen").GetString(), 1031));
    // A text resource added with a null string, next to the two that have one.
    Require(root->AddTextResource(5, nullptr, 1033));
}

// `add` selects the kind of list, so graphic and text lists share the same settings. The id
// returned is what the entry calls need to find the list.
std::uint32_t AddList(const Ptr<Root>& root, decltype(&Root::AddTextList) add, std::wstring_view name)
{
    Ptr<List> list;
    const std::uint32_t listId = Get(root, add, CCfString(name).GetString(), list.Put());
    Require(list->SetRefObjectID(11));
    Require(list->SetUserID(12));
    Require(list->SetRangeType(13));
    return listId;
}

// Sets what both kinds of entry have in common. The values differ from one another, so a getter
// that returned its neighbour's field would change the description.
void FillEntry(const Ptr<IGfxRDFResourceListEntry>& entry, std::uint32_t resourceId)
{
    Require(entry->SetSubElementID(21));
    Require(entry->SetFlags(255));
    Require(entry->SetRefElementID(resourceId));
    Require(entry->SetValue(-1));
    Require(entry->SetValueRange1(-2));
    Require(entry->SetValueRange2(22));
}

void AddLists(const Ptr<Root>& root)
{
    const auto entry = Get(root, &Root::AddGraphicListEntry, AddList(root, &Root::AddGraphicList, L"Pumps"));
    FillEntry(entry, 8);
    Require(entry->EnableFlashing(true));
    Require(entry->SetFlashingRate(31));
    Require(entry->SetFlashingGraphicRefElementID(32));
    Require(entry->UseFlashingTransparentColor(true));
    Require(entry->SetFlashingTransparentColor(33));
    Require(entry->UseTransparentColor(true));
    Require(entry->SetTransparentColor(34));

    FillEntry(Get(root, &Root::AddTextListEntry, AddList(root, &Root::AddTextList, L"States")), 6);
    // Stays without entries, so that its description is the list line alone.
    AddList(root, &Root::AddTextList, L"Empty");
}

std::string DescribeEntry(const Ptr<IGfxRDFResourceListEntry>& entry)
{
    using I = IGfxRDFGraphicListEntry;
    std::string text = "entry" + Fields(entry, &I::GetSubElementID, &I::GetFlags, &I::GetRefElementID, &I::GetValue,
                                        &I::GetValueRange1, &I::GetValueRange2);
    // Only an entry that answers to the graphic interface gets the seven flashing and transparency
    // fields, on the same line; a text entry ends after the six common ones.
    if (Hmi::Query<I>(entry))
        text += Fields(entry, &I::GetFlashingEnabled, &I::GetFlashingRate, &I::GetFlashingGraphicRefElementID,
                       &I::GetUseFlashingTransparentColor, &I::GetFlashingTransparentColor, &I::GetUseTransparentColor,
                       &I::GetTransparentColor);
    return text + '\n';
}

} // namespace

// The lists come first, so their entries refer to graphic 8 and text 6 before resources with those
// ids are added.
void AddSampleResources(const Ptr<Root>& root)
{
    AddLists(root);
    AddLibraries(root);
}

std::string Describe(const Ptr<IGfxRDFResourceLibraryObject>& library)
{
    using I = IGfxRDFResourceLibraryObject;
    return "library" + Fields(library, &I::GetType, &I::GetLocale) + ' ' +
           Show(Get(library, &I::GetResourceIdArray, 42U)) +
           Fields(library, &I::GetResourceArray, &I::GetAttributeArray) + '\n';
}

// The count that the list reports stands on its own line above the entries actually walked, so a
// disagreement between the two shows in the text.
std::string Describe(const Ptr<List>& list)
{
    return "list" +
           Fields(list, &List::GetType, &List::GetResourceListID, &List::GetResourceListName, &List::GetRefObjectID,
                  &List::GetUserID, &List::GetRangeType, &List::GetEntryCount) +
           '\n' + Children(list, &List::GetFirstResourceListEntry, &List::GetNextResourceListEntry, DescribeEntry);
}

std::string DescribeResources(const Ptr<Root>& root)
{
    return Children(root, &Root::GetFirstTextResourceLibrary, &Root::GetNextTextResourceLibrary, Describe) +
           Children(root, &Root::GetFirstFontResourceLibrary, &Root::GetNextFontResourceLibrary, Describe) +
           Children(root, &Root::GetFirstGraphicResourceLibrary, &Root::GetNextGraphicResourceLibrary, Describe) +
           Children(root, &Root::GetFirstResourceList, &Root::GetNextResourceList, Describe);
}

} // namespace test
