// The pixel-scrolling form base: clamping, placement, bars, keeping the focus
// in view.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/primitives/KeyRoutingCtrl.h"
#include "core/primitives/KeyRoutingScrollForm.h"
#include "kit/forms/ScrollBar.h"
#include "tests/core/primitives/ScreenTestSupport.h"

namespace {

// Records the values of every ArrangeTracker call as (pos, page, content).
class Bar : public Forms::ScrollBar {
    KIT_CLASS(ScrollTest, Bar, Forms::ScrollBar)
public:
    void ArrangeTracker(int32_t pos, int32_t page, int32_t content) override { Calls.emplace_back(pos, page, content); }
    std::vector<std::tuple<int32_t, int32_t, int32_t>> Calls;
};

// A 200 x 100 page at (100, 100) over `rows` rows of 200 x 30, the first
// `margin` pixels down, with a vertical bar at the right that does not scroll.
class KeyRoutingScrollFormTest : public ScreenTest::Fixture {
protected:
    void TearDown() override
    {
        Form = Kit::Pin<Primitives::KeyRoutingScrollForm>();
        ScreenTest::Fixture::TearDown();
    }
    void Make(int32_t rows, int32_t margin = 0)
    {
        Form = Kit::New<Primitives::KeyRoutingScrollForm>();
        Form->OnSetBounds({100, 100, 300, 200});
        Root->Add(Form);
        Rows.clear();
        for (int32_t i = 0; i < rows; ++i) {
            auto* row = Kit::New<Primitives::KeyRoutingCtrl>();
            row->OnSetBounds({0, margin + i * 30, 200, margin + i * 30 + 30});
            Form->Add(row);
            Rows.push_back(row);
        }
        Scroll = Kit::New<Bar>();
        Scroll->OnSetBounds({190, 0, 200, 100});
        Form->Add(Scroll);
        Form->OnSetVertScrollBar(Scroll);
        Turn();
    }
    int32_t TopOf(int32_t row) { return Rows[static_cast<size_t>(row)]->OnGetBounds().Top; }

    Kit::Pin<Primitives::KeyRoutingScrollForm> Form;
    std::vector<Primitives::KeyRoutingCtrl*> Rows;  // children of Form
    Bar* Scroll = nullptr;                          // a child of Form
};

TEST_F(KeyRoutingScrollFormTest, TheScrollPositionIsClampedAndEveryChildReturnsToItsPlace)
{
    struct Case {
        int32_t RowCount, Margin;
        Kit::Point Max;
        std::vector<std::pair<Kit::Point, Kit::Point>> Steps;  // asked, result
    };
    const Case cases[] = {
        {10, 0, {0, 200}, {{{0, 50}, {0, 50}}, {{30, 500}, {0, 200}}, {{-5, -5}, {0, 0}}}},
        {10, 10, {0, 210}, {{{0, 100}, {0, 100}}, {{0, 500}, {0, 210}}, {{0, 0}, {0, 0}}}},
        {2, 0, {0, -40}, {{{0, 30}, {0, 0}}}},  // content smaller than the page
    };
    for (const Case& c : cases) {
        Make(c.RowCount, c.Margin);
        EXPECT_EQ(Form->OnGetMaxScrollPos(), c.Max);
        for (const auto& [asked, result] : c.Steps) {
            Form->OnSetScrollPos(asked);
            EXPECT_EQ(Form->OnGetScrollPos(), result) << "margin " << c.Margin << ", asked " << asked.Y;
            for (int32_t i = 0; i < c.RowCount; ++i)
                EXPECT_EQ(TopOf(i), c.Margin + i * 30 - result.Y);
            EXPECT_EQ(Scroll->OnGetBounds().Top, 0) << "the bar does not scroll";
        }
    }
}

TEST_F(KeyRoutingScrollFormTest, BarsFollowAfterTheEventAndAResizeClampsAgain)
{
    Make(10);
    EXPECT_EQ(Scroll->Calls.back(), std::make_tuple(0, 100, 300));
    Form->ScrollLines(0, 3);
    Form->ScrollPages(0, 1);
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 130}));
    Turn();
    EXPECT_EQ(Scroll->Calls.back(), std::make_tuple(130, 100, 300));

    Turn([&] { Form->OnSetBounds({100, 100, 300, 350}); });  // a page of 250: at most 50
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 50}));
    EXPECT_EQ(TopOf(0), -50);
    EXPECT_EQ(Scroll->Calls.back(), std::make_tuple(50, 250, 300));
}

TEST_F(KeyRoutingScrollFormTest, AutoScrollKeepsTheFocusInViewAndScrollsToTheEnds)
{
    Make(10);
    auto* footer = Kit::New<Core::View>();  // content below the last control
    footer->OnSetBounds({0, 300, 200, 340});
    Form->Add(footer);

    Form->OnSetFocus(Rows[5]);
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 0})) << "only with AutoScroll";
    Form->OnSetAutoScroll(true);
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 80}));  // row 5 at the bottom of the page

    Form->OnSetFocus(Rows[9]);
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 200}));
    EXPECT_TRUE(Form->SelectLower());  // no row below: to the bottom of the content
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 240}));
    EXPECT_FALSE(Form->SelectLower());

    Form->OnSetFocus(Rows[0]);
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 0}));
    Form->OnSetAutoScroll(false);
    Form->OnSetFocus(Rows[9]);
    EXPECT_FALSE(Form->SelectLower());
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 0}));
}

}  // namespace
