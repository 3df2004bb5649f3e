// Scroll forms, scroll bars and image indicators.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "kit/forms/ImageIndicator.h"
#include "kit/forms/ScrollBar.h"
#include "kit/forms/ScrollForm.h"
#include "kit/resources/Bitmap.h"
#include "tests/kit/views/ViewsTestSupport.h"

using namespace ViewsTest;

namespace {

// Records every ArrangeTracker call as (pos, page, content).
class Bar : public Forms::ScrollBar {
    KIT_CLASS(FormsTest, Bar, Forms::ScrollBar)
public:
    // The call is only recorded and not passed on to the base class, so the tests see which values
    // the bar was given and how often.
    void ArrangeTracker(int32_t pos, int32_t page, int32_t content) override { Calls.emplace_back(pos, page, content); }
    std::vector<std::tuple<int32_t, int32_t, int32_t>> Calls;
};

// A 200 x 100 page over ten rows of 200 x 30 (content 300 high), with a
// vertical scroll bar at the right that does not scroll.
struct Page : ::testing::Test {
    // Runs anew for each test on a fresh fixture. The bar is both added as a child and named as
    // the vertical scroll bar, and it lies over the last 10 pixels of the rows' width.
    void SetUp() override
    {
        Form = Kit::New<Forms::ScrollForm>();
        Form->OnSetBounds({100, 100, 300, 200});
        Screen.Root->Add(Form);
        for (int i = 0; i < 10; ++i) {
            Rows[i] = Kit::New<Forms::Ctrl>();
            Rows[i]->OnSetBounds({0, i * 30, 200, i * 30 + 30});
            Form->Add(Rows[i]);
        }
        Scroll = Kit::New<Bar>();
        Scroll->OnSetBounds({190, 0, 200, 100});
        Form->Add(Scroll);
        Form->OnSetVertScrollBar(Scroll);
        // Changes to the children take effect on the scroll range when signals are processed, so
        // this settles the layout before a test body starts.
        Kit::ProcessSignals();
    }

    TestScreen Screen;
    Forms::ScrollForm* Form = nullptr;
    // Plain pointers into the form's children; the tests do not use a row's pointer again once it
    // has been removed.
    Forms::Ctrl* Rows[10] = {};
    Bar* Scroll = nullptr;
};

TEST_F(Page, TheScrollPositionIsClampedAndMovesTheContentButNotTheBars)
{
    EXPECT_EQ(Form->GetContentArea(), (Kit::Rect {0, 0, 200, 300}));
    EXPECT_EQ(Form->OnGetMaxScrollPos(), (Kit::Point {0, 200}));
    struct Case {
        Kit::Point Asked, Result;
    };
    // The range is 300 - 100 = 200 down and 200 - 200 = 0 across, so {30, 500} becomes {0, 200}
    // and negative positions become zero.
    const Case cases[] = {{{0, 50}, {0, 50}}, {{30, 500}, {0, 200}}, {{-5, -5}, {0, 0}}};
    for (const Case& c : cases) {
        Form->OnSetScrollPos(c.Asked);
        EXPECT_EQ(Form->OnGetScrollPos(), c.Result);
        // Scrolling moves the children themselves: at position 200 the second row's top is 30 -
        // 200 = -170.
        EXPECT_EQ(Rows[1]->OnGetBounds().Top, 30 - c.Result.Y);
        EXPECT_EQ(Scroll->OnGetBounds().Top, 0);
        EXPECT_EQ(Form->GetContentArea(), (Kit::Rect {0, 0, 200, 300}));  // unscrolled, wherever it stands
    }
    // Starts from the {0, 0} the last case left. Three lines move 30 pixels, one page moves 100,
    // and the next page would reach 230 but stops at 200, which still counts as a move.
    EXPECT_TRUE(Form->ScrollLines(0, 3));
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 30}));
    EXPECT_TRUE(Form->ScrollPages(0, 1));
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 130}));
    EXPECT_TRUE(Form->ScrollPages(0, 1));
    EXPECT_FALSE(Form->ScrollPages(0, 1));  // at the bottom
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 200}));
    EXPECT_EQ(Scroll->Calls.back(), std::make_tuple(200, 100, 300));
}

TEST_F(Page, ChangedContentIsClampedAgainAfterTheEventAndTheBarFollows)
{
    Form->OnSetScrollPos({0, 200});
    for (int i = 4; i < 10; ++i)
        Form->Remove(Rows[i]);
    // Four rows, 120 high, remain, yet the old position stands until the signals are processed;
    // then it drops to 120 - 100 = 20.
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 200}));
    Kit::ProcessSignals();
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 20}));  // content 120 high
    EXPECT_EQ(Rows[0]->OnGetBounds().Top, -20);
    Form->Remove(Rows[3]);
    Kit::ProcessSignals();
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 0}));
    EXPECT_EQ(Scroll->Calls.back(), std::make_tuple(0, 0, 0));  // 90 fit into the page
    // The position is 0 here, so these bounds are content coordinates too: the bottom at 160
    // leaves 160 - 100 = 60 to scroll.
    Rows[2]->OnSetBounds({0, 60, 200, 160});                    // a child grows
    Kit::ProcessSignals();
    EXPECT_EQ(Scroll->Calls.back(), std::make_tuple(0, 100, 160));
    EXPECT_EQ(Form->OnGetMaxScrollPos(), (Kit::Point {0, 60}));
}

TEST_F(Page, FocusingAControlWithAutoScrollBringsItIntoThePage)
{
    // Each focus change scrolls at once, by the least that shows the whole row: 180 - 100 = 80
    // aligns the row's bottom with the page's, then 30 aligns a row's top.
    Form->OnSetAutoScroll(true);
    Form->OnSetFocus(Rows[5]);  // 150..180 below the page
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 80}));
    Form->OnSetFocus(Rows[1]);  // 30..60, above the page now
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 30}));
    Form->OnSetFocus(Rows[2]);  // already inside
    EXPECT_EQ(Form->OnGetScrollPos(), (Kit::Point {0, 30}));
}

TEST(ScrollBar, TheTrackerIsArrangedOncePerChangeAndEmptyWhenNothingScrolls)
{
    TestScreen screen;
    Bar* bar = Kit::New<Bar>();
    screen.Root->Add(bar);
    // SetValues takes content, page and position, the reverse of what ArrangeTracker receives. The
    // repeated call changes nothing and adds no record.
    bar->SetValues(100, 10, 45);
    bar->SetValues(100, 10, 45);
    bar->OnSetPos(50);
    // A page as large as the content leaves nothing to scroll, so the tracker gets three zeros and
    // not the position 50.
    bar->OnSetPage(100);
    EXPECT_EQ(bar->Calls,
              (std::vector<std::tuple<int32_t, int32_t, int32_t>> {{45, 10, 100}, {50, 10, 100}, {0, 0, 0}}));
}

TEST(ImageIndicator, ShowsItsBitmapOnlyWhileEnabledInTheFrameOfTheState)
{
    TestScreen screen;
    Resources::Bitmap arrows(10, 10, 4);
    // Four frames of 10 x 10 lie one below the other, and the lowest byte of each pixel is its
    // frame's number plus one, so one pixel on the screen tells which frame was drawn.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 10; ++x)
            arrows.Pixels().At(x, y) = 0xFF000000u | static_cast<uint32_t>(y / 10 + 1);
    auto* indicator = Kit::New<Forms::ImageIndicator>();
    indicator->OnSetBitmap(&arrows);
    indicator->OnSetBounds({5, 5, 15, 15});
    screen.Root->Add(indicator);
    screen.Redraw();
    EXPECT_EQ(screen.Pixel(10, 10), 0xFF000001u);
    indicator->OnSetEnabled(false);
    // Disabling must also mark exactly the indicator's bounds for redrawing, or the old picture
    // would stay on the screen.
    EXPECT_EQ(screen.Redraw(), (Kit::Rect {5, 5, 15, 15}));
    EXPECT_EQ(screen.Pixel(10, 10), 0u);
    indicator->OnSetEnabled(true);
    // The state is set directly, without moving the focus; the value 4 read below means frame 3.
    indicator->UpdateCtrlState(Forms::CtrlStateFocused);
    screen.Redraw();
    EXPECT_EQ(screen.Pixel(10, 10), 0xFF000004u);
    indicator->OnSetBitmap(nullptr);
    // A state change without a bitmap must still work, and leaves frame 0.
    indicator->UpdateCtrlState(Forms::CtrlStateDefault);
    EXPECT_EQ(indicator->OnGetFrameNumber(), 0);
}

}  // namespace
