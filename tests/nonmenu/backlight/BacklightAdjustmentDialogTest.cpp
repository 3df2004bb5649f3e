// The backlight curve editor: the middleware's levels on the curve, the
// sensor's polling, the slider adjusting starts on, levels that never fall
// from dark to bright (each change written at once), Cancel and Reset, and
// the way the arrows run between the sliders and the buttons.

#include "tests/nonmenu/options/OptionWidgetTestSupport.h"

#include "nonmenu/backlight/BacklightAdjustmentProDialog.h"
#include "nonmenu/curves/LinearBezier.h"
#include "platform/harness/TestMode.h"
#include "resources/bitmaps/BacklightBitmaps.h"

#include <array>
#include <string>
#include <vector>

namespace {

using namespace OptionWidgetTest;
using namespace ::Core;
using NonMenuSystem::BacklightAdjustmentProDialog;
using Levels = std::array<int32_t, BacklightAdjustmentProDialog::PointCount>;

// StoreLevels and StoredLevels work on the settings, SliderLevels on the open dialog. Comparing
// the two shows whether a change reached both sides. The fixture keeps no state of its own, so a
// test must set levels and sensor before opening, as the dialog reads both then.
class BacklightDialogTest : public Fixture {
protected:
    // The middleware's levels of the current picture mode.
    static void StoreLevels(const Levels& levels)
    {
        for (int32_t i = 0; i < static_cast<int32_t>(levels.size()); ++i)
            Settings().SetBacklightAdjustment(i, levels[static_cast<size_t>(i)]);
    }
    static Levels StoredLevels()
    {
        Levels levels {};
        for (int32_t i = 0; i < static_cast<int32_t>(levels.size()); ++i)
            levels[static_cast<size_t>(i)] = Settings().GetBacklightAdjustment(i);
        return levels;
    }
    // Walks the dialog's sliders into an array of PointCount entries, so it relies on there being
    // no more sliders than that. A missing one would show up as level 0.
    static Levels SliderLevels(BacklightAdjustmentProDialog& dialog)
    {
        Levels levels {};
        for (int32_t i = 0; i < dialog.Sliders.Count(); ++i)
            levels[static_cast<size_t>(i)] = dialog.Sliders[i]->OnGetValue();
        return levels;
    }
    // No key changes the room's light: the sensor's reading is programmed.
    static void Sensor(int32_t reading) { Sim::TestMode::SetOutInt("VELK_GetLightSensor", 0, reading); }
    // Each level written is one such call. The comma after 49 keeps calls for other property
    // numbers that merely begin with 49 out of the count.
    static size_t LevelWrites() { return Sim::TestMode::CallCount("VELK_SetExtOemProperty(49,"); }

    // Hands out a pin, so a test can still look into the dialog after it has closed, as the check
    // of the sensor timer does.
    Kit::Pin<BacklightAdjustmentProDialog> Open() { return OpenFromMenu<BacklightAdjustmentProDialog>(0); }
    // Opens the dialog and enters the adjusting view with `focused` slider.
    Kit::Pin<BacklightAdjustmentProDialog> OpenAdjusting(int32_t focused)
    {
        // OK switches from the result view to adjusting, where the dialog picks the first slider
        // from the ambient light. The focus is then set by hand, which makes the start independent
        // of the sensor.
        Kit::Pin<BacklightAdjustmentProDialog> dialog = Open();
        Press(KEY_OK);
        KitTest::RunTurn([&] { dialog->OnSetFocus(dialog->Sliders[focused]); });
        return dialog;
    }
    static int32_t FocusedSlider(BacklightAdjustmentProDialog& dialog)
    {
        return dialog.Sliders.IndexOf(dialog.GetFocusedCtrl());
    }
};

// Point i holds 10 times i, so with these levels a changed point stands out, and raising or
// lowering one by up to 10 leaves its neighbours alone.
constexpr Levels Rising {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

TEST_F(BacklightDialogTest, TheResultViewDrawsTheStoredLevelsAndTheSensorsReading)
{
    StoreLevels(Rising);
    Sensor(512);
    Kit::Pin<BacklightAdjustmentProDialog> dialog = Open();
    ASSERT_NE(dialog.Get(), nullptr);
    EXPECT_EQ(dialog->OnGetBounds(), (Kit::Rect {5, 235, 505, 535}));
    EXPECT_EQ(SliderLevels(*dialog), Rising);
    EXPECT_EQ(dialog->SavedLevels, Rising);
    // 512 of the sensor's 1023 is 50.05 percent, cut to 50.
    EXPECT_EQ(dialog->AmbientLevel, 50);
    EXPECT_EQ(dialog->AmbientBar->OnGetValue(), 50);
    EXPECT_FALSE(dialog->InAdjusting);
    // The casts give the slider and the button one common type for the list. Both must be hidden
    // and disabled in the result view, so that no key can reach them there.
    for (Core::View* control :
         {static_cast<Core::View*>(dialog->Sliders[0]), static_cast<Core::View*>(dialog->CancelButton.Get())}) {
        EXPECT_FALSE(control->OnGetVisible());
        EXPECT_FALSE(control->OnGetEnabled());
    }
    EXPECT_EQ(dialog->ChartBackground->OnGetBitmap(), &Bitmaps::BacklightAdjustResultBg);

    // Ten lines in the result colour over the chart at (120, 86) of the
    // dialog: level 0 lies at its y 130, level 100 at 0, the points 26 apart.
    auto* first = Kit::Cast<Curves::LinearBezier>(dialog->Curve->GetSegment(0));
    auto* last = Kit::Cast<Curves::LinearBezier>(dialog->Curve->GetSegment(9));
    ASSERT_TRUE(first && last);
    // A segment's points count from the curve's own corner, so the origin is added to compare them
    // in the dialog's coordinates.
    const Kit::Point origin = dialog->Curve->OnGetBounds().Origin();
    EXPECT_EQ(origin + first->OnGetPoint1(), (Kit::Point {120, 216}));
    // Point 1 has level 10: 13 of the 130 rows up from the bottom, so y is 86 + 117 = 203, and x
    // is 120 + 26 = 146.
    EXPECT_EQ(origin + first->OnGetPoint2(), (Kit::Point {146, 203}));
    EXPECT_EQ(origin + last->OnGetPoint2(), (Kit::Point {380, 86}));
    EXPECT_EQ(first->Color, BacklightAdjustmentProDialog::ResultCurveColor);
    // The end points' markers (10 x 10, centred) lie whole inside the curve,
    // which clips what it draws.
    const Kit::Point size = dialog->Curve->OnGetSize();
    for (Kit::Point end : {first->OnGetPoint1(), last->OnGetPoint2()}) {
        EXPECT_GE(end.X - 5, 0);
        EXPECT_GE(end.Y - 5, 0);
        EXPECT_LE(end.X + 5, size.X);
        EXPECT_LE(end.Y + 5, size.Y);
    }
}

TEST_F(BacklightDialogTest, TheSensorIsReadEveryOneAndAHalfSecondsOnlyInTheResultView)
{
    // This reading is taken on opening and must stand until the first poll.
    Sensor(0);
    Kit::Pin<BacklightAdjustmentProDialog> dialog = Open();
    Sensor(1023);
    // 1400 ms is just short of the first poll, so the old value still shows; 200 ms more passes
    // 1500 and reads full light. The next 1500 ms end at 3100, just past the second poll.
    Advance(1400);
    EXPECT_EQ(dialog->AmbientLevel, 0);
    Advance(200);
    EXPECT_EQ(dialog->AmbientLevel, 100);
    Sensor(512);
    Advance(1500);
    EXPECT_EQ(dialog->AmbientLevel, 50);

    Press(KEY_OK);
    Sensor(0);
    // Three whole periods pass while adjusting and none may read the 0. After OK has led back to
    // the result view, one period is enough to pick it up.
    Advance(4500);
    EXPECT_EQ(dialog->AmbientLevel, 50) << "no polling while adjusting";
    Press(KEY_OK);
    Advance(1500);
    EXPECT_EQ(dialog->AmbientLevel, 0);

    CloseAll();
    EXPECT_FALSE(dialog->SensorTimer->OnGetEnabled()) << "a closed dialog polls no more";
}

TEST_F(BacklightDialogTest, AdjustingStartsOnTheSliderNearestToTheAmbientLight)
{
    struct Case {
        int32_t Reading;
        int32_t Slider;
    };
    // 461 reads 45 %; 2000 is above the sensor's range and -5 wraps to a
    // huge reading: both stay on the last slider.
    const Case cases[] = {{0, 0}, {1023, 10}, {461, 5}, {2000, 10}, {-5, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reading);
        Sensor(c.Reading);
        // Each pass opens a new dialog after the sensor is set, because the starting slider
        // follows the reading known when OK is pressed. For 461 the 45 percent lies midway between
        // slider 4 at 40 and slider 5 at 50, and the brighter one is taken.
        Kit::Pin<BacklightAdjustmentProDialog> dialog = Open();
        Press(KEY_OK);
        EXPECT_TRUE(dialog->InAdjusting);
        EXPECT_EQ(FocusedSlider(*dialog), c.Slider);
        EXPECT_TRUE(dialog->Sliders[c.Slider]->Track->OnGetVisible());
        EXPECT_EQ(dialog->Sliders[c.Slider]->IndicatorImage->OnGetBitmap(), &Bitmaps::FocusedPoint);
        CloseAll();
    }
}

TEST_F(BacklightDialogTest, RaisingAPointRaisesTheBrighterOnesAndLoweringOneLowersTheDarkerOnes)
{
    // From point 3 on the levels are equal, so a single step up breaks the order at every brighter
    // point at once.
    StoreLevels({0, 10, 20, 30, 30, 30, 30, 30, 30, 30, 30});
    Kit::Pin<BacklightAdjustmentProDialog> dialog = OpenAdjusting(3);
    Forget();
    // The flag is cleared first, so the check below proves that the key press set it.
    Settings().SetOptionChange(RuziRiv::Wrapper::AdvancedPicture, false);
    Press(KEY_UP);
    const Levels raised {0, 10, 20, 31, 31, 31, 31, 31, 31, 31, 31};
    EXPECT_EQ(StoredLevels(), raised);
    EXPECT_EQ(SliderLevels(*dialog), raised);
    EXPECT_EQ(LevelWrites(), 8u) << "the point itself and the seven it raised";
    EXPECT_EQ(dialog->ValueText->OnGetString().ToUtf8(), "31");
    EXPECT_TRUE(Settings().IsOptionChanged(RuziRiv::Wrapper::AdvancedPicture));
    // Segment 3 starts at point 3: x is 120 + 3 * 26 = 198. Level 31 lies 130 * 69 / 100 = 89.7
    // rows down, cut to 89, so y is 86 + 89 = 175.
    EXPECT_EQ(dialog->Curve->OnGetBounds().Origin() + dialog->Curve->GetSegment(3)->GetPointAt(0),
              (Kit::Point {198, 175}));
    EXPECT_EQ(dialog->Curve->GetSegment(3)->Color, BacklightAdjustmentProDialog::AdjustingCurveColor);

    // Twelve steps take point 7 from 31 to 19. Points 3 to 6 follow it down, and point 2 goes from
    // 20 to 19 only on the last step. Point 1 is already lower, and the brighter points 8 to 10
    // stay at 31.
    KitTest::RunTurn([&] { dialog->OnSetFocus(dialog->Sliders[7]); });
    for (int n = 0; n < 12; ++n)
        Press(KEY_DOWN);
    EXPECT_EQ(StoredLevels(), (Levels {0, 10, 19, 19, 19, 19, 19, 19, 31, 31, 31}));
}

TEST_F(BacklightDialogTest, CancelWritesBackOnlyWhatDiffersAndResetReadsTheDefaults)
{
    StoreLevels(Rising);
    Kit::Pin<BacklightAdjustmentProDialog> dialog = OpenAdjusting(2);
    // 25 steps take point 2 from 20 to 45, which carries points 3 and 4 along from 30 and 40.
    // Point 5 at 50 is never reached, so exactly three levels differ when Cancel is pressed.
    for (int n = 0; n < 25; ++n)
        Press(KEY_UP);
    EXPECT_EQ(StoredLevels(), (Levels {0, 10, 45, 45, 45, 50, 60, 70, 80, 90, 100}));

    Forget();
    KitTest::RunTurn([&] { dialog->OnSetFocus(dialog->CancelButton); });
    Press(KEY_OK);
    EXPECT_EQ(StoredLevels(), Rising);
    EXPECT_EQ(SliderLevels(*dialog), Rising);
    EXPECT_EQ(LevelWrites(), 3u) << "points 2, 3 and 4";
    // Cancel restores the levels but does not leave the adjusting view, so the next DOWN can go on
    // to Reset.
    EXPECT_TRUE(dialog->InAdjusting);

    Press(KEY_DOWN);
    Press(KEY_OK);
    EXPECT_EQ(dialog->GetFocusedCtrl(), dialog->ResetButton.Get());
    EXPECT_EQ(SliderLevels(*dialog), StoredLevels());
    EXPECT_NE(SliderLevels(*dialog), Rising) << "the simulated middleware's defaults";
    // Reset changes the levels but not SavedLevels, which still holds those from the opening.
    EXPECT_EQ(dialog->SavedLevels, Rising);
}

TEST_F(BacklightDialogTest, TheArrowsRunFromTheEndsOfTheSlidersToTheLastButton)
{
    Kit::Pin<BacklightAdjustmentProDialog> dialog = OpenAdjusting(0);
    struct Step {
        int Key;
        Core::View* Focused;
    };
    // The list holds the dialog's own views, so it is built after opening. The way round is a
    // ring: RIGHT from a button enters at slider 0, LEFT at slider 10. Leaving the sliders at
    // either end returns to the button focused last, which is why RIGHT from slider 10 first gives
    // Reset and later Cancel.
    const std::vector<Step> steps {
        {KEY_LEFT, dialog->CancelButton}, {KEY_RIGHT, dialog->Sliders[0]},   {KEY_RIGHT, dialog->Sliders[1]},
        {KEY_LEFT, dialog->Sliders[0]},   {KEY_LEFT, dialog->CancelButton},  {KEY_DOWN, dialog->ResetButton},
        {KEY_LEFT, dialog->Sliders[10]},  {KEY_RIGHT, dialog->ResetButton},  {KEY_UP, dialog->CancelButton},
        {KEY_LEFT, dialog->Sliders[10]},  {KEY_RIGHT, dialog->CancelButton},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        Press(steps[i].Key);
        EXPECT_EQ(dialog->GetFocusedCtrl(), steps[i].Focused) << "step " << i;
    }
    // The last step ends on a button, where there is no slider value to show.
    EXPECT_EQ(dialog->ValueText->OnGetString().ToUtf8(), "---");
}

TEST_F(BacklightDialogTest, LeavingTheAdjustingViewKeepsTheLevelsAndItsKeysStopActing)
{
    StoreLevels(Rising);
    Kit::Pin<BacklightAdjustmentProDialog> dialog = OpenAdjusting(4);
    // One step takes point 4 from 40 to 39, still above point 3, so no other level moves.
    Press(KEY_DOWN);
    Press(KEY_OK);
    const Levels kept {0, 10, 20, 30, 39, 50, 60, 70, 80, 90, 100};
    EXPECT_FALSE(dialog->InAdjusting);
    // Leaving with OK accepts the levels: SavedLevels now takes the changed set, unlike after
    // Reset.
    EXPECT_EQ(dialog->SavedLevels, kept);
    EXPECT_EQ(dialog->GetFocusedCtrl(), nullptr);
    Forget();
    Press(KEY_UP);
    Press(KEY_DOWN);
    EXPECT_EQ(LevelWrites(), 0u) << "a hidden slider takes no keys";
    EXPECT_EQ(StoredLevels(), kept);
    Advance(50000);
    EXPECT_TRUE(dialog->IsOpen()) << "the arrows restarted the time-out";
}

}  // namespace
