// The catalog of a screen's items, below the objects.

#include "gfxvelisto/screen.h"
#include "model/screen/elementcatalogs.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace HmiGfx;

CRdfTarv20ScreenItem Item(std::uint32_t typeId, std::uint32_t elementId)
{
    CRdfTarv20ScreenItem item;
    item.Type = typeId;
    item.ElementId = elementId;
    return item;
}

// Three items are filed at positions 0, 1 and 2, two of them with the screen's type, so the count
// has to follow a drop down from 2 to 1.
TEST(ElementCatalog, CountsTheItemsOfTheScreensTypeThatItDrops)
{
    CScreenItemsCatalog items(Hmi::Make<ElementNotes>());
    ASSERT_EQ(items.Add(Item(kScreenTypeId, 0)), CF_SUCCESS);
    ASSERT_EQ(items.Add(Item(10011, 1)), CF_SUCCESS);
    ASSERT_EQ(items.Add(Item(kScreenTypeId, 2)), CF_SUCCESS);
    EXPECT_EQ(items.ScreenTypedCount(), 2U);
    // Only positions from 1 on are offered to the predicate, so the item at position 0 stays
    // although its type matches too.
    items.DropSince(1, [](const CRdfTarv20ScreenItem& item) { return item.Type == kScreenTypeId; });
    EXPECT_EQ(items.size(), 2U);
    EXPECT_EQ(items.ScreenTypedCount(), 1U);
    EXPECT_FALSE(items.Contains(2));
}

} // namespace
} // namespace test
