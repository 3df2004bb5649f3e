// The data source: cursor moves in every mode, and the item dispatch by the
// exact class of the asking list.

#include <gtest/gtest.h>

#include "lists/listform/ListDataSource.h"
#include "lists/listform/OptionList.h"
#include "tests/lists/listform/ListTestSupport.h"

namespace {

// A subclass of a list class with a getter: it has no getter of its own.
class DerivedOptionList : public ListForm::OptionList {
    KIT_CLASS(ListTest, DerivedOptionList, ListForm::OptionList)
};

class ListDataSourceTest : public ListTest::Fixture {};

TEST_F(ListDataSourceTest, MoveCursorClampsToTheItemsInEveryMode)
{
    struct Case {
        int32_t Num, Cursor, Delta, Mode, NewCursor, Moved;
    };
    const Case cases[] = {
        {10, 9, +1, 1, 9, 0},                         // past the last item
        {10, 2, -5, 1, 0, -2},                        // before the first
        {10, 5, 0, 2, 9, 4},                          // from the end
        {10, 5, -3, 2, 6, 1},  {10, 5, 3, 0, 3, -2},  // absolute
        {10, 5, 40, 0, 9, 4},  {10, 5, 3, 7, 0, -5},  // any other mode: the first item
        {0, 0, 3, 1, -1, -1},                         // no items at all
        {0, -1, 0, 2, -1, 0},
    };
    for (const Case& c : cases) {
        auto* source = Kit::New<ListForm::ListDataSource>();
        source->Num = c.Num;
        source->Cursor = c.Cursor;
        EXPECT_EQ(source->MoveCursor(c.Delta, c.Mode), c.Moved)
            << c.Num << " items from " << c.Cursor << ", " << c.Delta << " in mode " << c.Mode;
        EXPECT_EQ(source->Cursor, c.NewCursor);
    }
}

TEST_F(ListDataSourceTest, ItemsComeOnlyForListedClassesInsideTheItems)
{
    auto* source = Kit::New<ListForm::ListDataSource>();
    source->Num = 3;
    source->Cursor = 0;
    const Kit::Class* option = &ListForm::OptionList::ClassOf();
    EXPECT_EQ(source->GetItemData(option, -1), nullptr);  // nothing above the first item
    EXPECT_EQ(source->GetItemData(option, 3), nullptr);
    auto* courier = Kit::Cast<ListForm::ListCourier>(source->GetItemData(option, 2));
    ASSERT_NE(courier, nullptr);
    EXPECT_NE(courier, source->GetItemData(option, 2)) << "every fetch makes a new courier";

    EXPECT_EQ(source->GetItemData(&DerivedOptionList::ClassOf(), 0), nullptr);
    EXPECT_EQ(source->GetItemData(&ListForm::ListClass::ClassOf(), 0), nullptr);
    EXPECT_EQ(source->GetItemData(nullptr, 0), nullptr);
}

TEST_F(ListDataSourceTest, ThemeNamesAndInputIconsByIndex)
{
    auto* source = Kit::New<ListForm::ListDataSource>();
    EXPECT_EQ(source->ThemeNames[0].ToUtf8(), "Movie");
    EXPECT_EQ(source->ThemeNames[11].ToUtf8(), "Travel");
    EXPECT_EQ(source->ThemeNames[12].ToUtf8(), "");
    for (Resources::Bitmap* icon : source->SourceIcons)
        EXPECT_NE(icon, nullptr);
}

}  // namespace
