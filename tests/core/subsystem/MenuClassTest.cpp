// The menu page base: item layout, the focused item's index, scrolling that
// hides items outside the page.

#include <gtest/gtest.h>

#include <vector>

#include "core/primitives/KeyRoutingCtrl.h"
#include "core/subsystem/MenuClass.h"
#include "tests/core/primitives/ScreenTestSupport.h"

namespace {

// The page under test is 200 wide and 50 high and holds three items of different sizes, followed
// by a plain view. The unequal sizes make a mix-up of widths, heights or order show in the
// expected positions.
class MenuClassTest : public ScreenTest::Fixture {
protected:
    void SetUp() override
    {
        ScreenTest::Fixture::SetUp();
        Page = Kit::New<SubSystem::MenuClass>();
        Page->OnSetBounds({0, 0, 200, 50});
        const Kit::Point sizes[] = {{50, 20}, {60, 30}, {40, 10}};
        for (Kit::Point size : sizes) {
            auto* item = Kit::New<Primitives::KeyRoutingCtrl>();
            // Bounds are given as two corners, so the 50 by 20 item starts out as 300, 300, 350,
            // 320.
            item->OnSetBounds({300, 300, 300 + size.X, 300 + size.Y});  // anywhere until arranged
            Page->Add(item);
        }
        Page->Add(Kit::New<Core::View>());  // not an item
        Turn();
    }
    void TearDown() override
    {
        // The page is let go before the base fixture shuts down, the reverse of the order in
        // SetUp.
        Page = Kit::Pin<SubSystem::MenuClass>();
        ScreenTest::Fixture::TearDown();
    }
    std::vector<Kit::Point> Places()
    {
        std::vector<Kit::Point> places;
        for (int32_t i = 0; i < 3; ++i)
            places.push_back(Page->GetCtrlAt(i)->OnGetOrigin());
        return places;
    }

    Kit::Pin<SubSystem::MenuClass> Page;
};

TEST_F(MenuClassTest, ItemsAreArrangedInARowOrAColumnWhenThePageIsResized)
{
    struct Case {
        uint16_t Mode;
        std::vector<Kit::Point> Places;
    };
    // In a row, x runs 5, then 5 + 50 + 3 = 58, then 58 + 60 + 3 = 121. In a column, y runs 7,
    // then 7 + 20 + 3 = 30, then 30 + 30 + 3 = 63. The mode 2 row expects the column again, so it
    // must follow the mode 1 row.
    const Case cases[] = {
        {0, {{5, 7}, {58, 7}, {121, 7}}},
        {1, {{5, 7}, {5, 30}, {5, 63}}},
        {2, {{5, 7}, {5, 30}, {5, 63}}},  // left as it was
    };
    Page->OnSetItemXOffset(5);
    Page->OnSetItemYOffset(7);
    Page->OnSetItemInterval(3);
    int32_t width = 200;
    for (const Case& c : cases) {
        Page->OnSetArrangeMode(c.Mode);
        // The width grows by one in each round (201, 202, 203), so that each call is a real change
        // of size and not a repeat of the same bounds.
        Turn([&] { Page->OnSetBounds({0, 0, ++width, 50}); });
        EXPECT_EQ(Places(), c.Places) << "mode " << c.Mode;
    }
    EXPECT_EQ(Page->GetCtrlAt(1)->OnGetSize(), (Kit::Point {60, 30})) << "items keep their sizes";
}

TEST_F(MenuClassTest, CurrentItemIndexFollowsTheFocus)
{
    EXPECT_EQ(Page->OnGetCurrentItemIndex(), 0);
    // Item indexes count from 1, with 0 for no focused item, while GetCtrlAt counts from 0. Index
    // 2 is therefore GetCtrlAt(1).
    Page->OnSetCurrentItemIndex(2);
    EXPECT_EQ(Page->OnGetFocus(), Page->GetCtrlAt(1));
    Page->OnSetFocus(Page->GetCtrlAt(2));
    EXPECT_EQ(Page->OnGetCurrentItemIndex(), 3);
    // Reading the current index also moves the previous one into the last index, so the order of
    // these lines matters. The first read of 3 leaves 2 behind, and the second read leaves 3.
    EXPECT_EQ(Page->OnGetLastItemIndex(), 2);
    EXPECT_EQ(Page->OnGetCurrentItemIndex(), 3);
    EXPECT_EQ(Page->OnGetLastItemIndex(), 3) << "read twice without a move";

    Page->OnSetCurrentItemIndex(9);  // no such item: the focus stays
    EXPECT_EQ(Page->OnGetFocus(), Page->GetCtrlAt(2));
    Page->OnSetFocus(nullptr);
    EXPECT_EQ(Page->OnGetCurrentItemIndex(), 0);
    EXPECT_EQ(Page->OnGetLastItemIndex(), 3);
}

TEST_F(MenuClassTest, ScrollingShowsOnlyTheItemsWhollyInsideThePage)
{
    Page->OnSetArrangeMode(1);
    Page->Refresh();  // a column: 0..20, 20..50, 50..60 in a page 50 high
    Page->OnSetScrollPos({0, 10});
    std::vector<bool> visible;
    for (int32_t i = 0; i < 3; ++i)
        visible.push_back(Page->GetCtrlAt(i)->OnGetVisible());
    // Scrolled by 10, the items lie at -10..10, 10..40 and 40..50. The first crosses the upper
    // edge and is hidden; the third ends exactly on the lower edge and still counts as inside.
    EXPECT_EQ(visible, (std::vector<bool> {false, true, true}));
    EXPECT_EQ(Page->GetCtrlAt(1)->OnGetOrigin(), (Kit::Point {0, 10}));
}

}  // namespace
