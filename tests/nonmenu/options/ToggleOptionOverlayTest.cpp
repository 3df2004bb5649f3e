// The toggle overlay: a list option stepped round its values, each step
// written at once, and the feature keys that step their own option only.

#include "tests/nonmenu/options/OptionWidgetTestSupport.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "nonmenu/options/ToggleOptionOverlay.h"

namespace {

using namespace OptionWidgetTest;
using namespace ::Core;

constexpr int32_t PictureMode = RuziRiv::OPTION_TYPE_PICTURE_MODE;

class ToggleOptionOverlayTest : public Fixture {};

TEST_F(ToggleOptionOverlayTest, StepsRoundTheValuesBothWays)
{
    Kit::Pin<NonMenuSystem::ToggleOptionOverlay> overlay = OpenFor<NonMenuSystem::ToggleOptionOverlay>(PictureMode);
    ASSERT_NE(overlay.Get(), nullptr);
    EXPECT_EQ(overlay->OnGetBounds().Left, 10);
    EXPECT_EQ(overlay->OnGetBounds().Top, 504);
    const int32_t count = overlay->ValueNum;
    ASSERT_GE(count, 2);
    EXPECT_EQ(overlay->CurrentId, CurrentId(PictureMode));
    EXPECT_EQ(overlay->Caption->OnGetString().ToUtf8(), Record(PictureMode)->Name.ToUtf8());
    EXPECT_TRUE(overlay->LeftArrow->OnGetVisible());

    // Forward to the last value, then once more to the first.
    while (overlay->CurrentId != count - 1)
        Press(KEY_RIGHT);
    EXPECT_EQ(CurrentId(PictureMode), count - 1);
    Press(KEY_RIGHT);
    EXPECT_EQ(overlay->CurrentId, 0);
    EXPECT_EQ(CurrentId(PictureMode), 0);
    // Backward from the first gives the last.
    Press(KEY_LEFT);
    EXPECT_EQ(overlay->CurrentId, count - 1);
    EXPECT_EQ(CurrentId(PictureMode), count - 1);
    EXPECT_FALSE(overlay->ValueText->OnGetString().IsEmpty());
}

TEST_F(ToggleOptionOverlayTest, OneValueShowsNoArrowsAndNoValuesWriteNothing)
{
    Kit::Pin<NonMenuSystem::ToggleOptionOverlay> overlay = OpenFor<NonMenuSystem::ToggleOptionOverlay>(PictureMode);
    // The option reduced to one value, as an option of one value loads.
    overlay->ValueNum = 1;
    KitTest::RunTurn([&] { overlay->ToggleOption(true); });
    EXPECT_EQ(overlay->CurrentId, 0);
    EXPECT_EQ(CurrentId(PictureMode), 0);

    // Without values nothing moves and nothing is written.
    overlay->ValueNum = 0;
    Forget();
    KitTest::RunTurn([&] { overlay->ToggleOption(false); });
    EXPECT_EQ(overlay->CurrentId, 0);
    EXPECT_TRUE(Sim::TestMode::CallLog("VELK_SetVideoPreset").empty());

    // An id without a record: default texts; one value or none hides the
    // arrows.
    Kit::Pin<NonMenuSystem::ToggleOptionOverlay> empty =
        OpenFor<NonMenuSystem::ToggleOptionOverlay>(static_cast<int32_t>(0x810000F0u));
    EXPECT_EQ(empty->ValueText->OnGetString().ToUtf8(), "Value");
    EXPECT_FALSE(empty->LeftArrow->OnGetVisible());
    EXPECT_FALSE(empty->RightArrow->OnGetVisible());
}

TEST_F(ToggleOptionOverlayTest, FeatureKeyStepsOnlyItsOwnOption)
{
    Kit::Pin<NonMenuSystem::ToggleOptionOverlay> overlay = OpenFor<NonMenuSystem::ToggleOptionOverlay>(PictureMode);
    const int32_t start = overlay->CurrentId;
    EXPECT_EQ(Handle(*overlay, KEY_MTS), nullptr);
    EXPECT_EQ(Handle(*overlay, KEY_CLOSED_CAPTION), nullptr);
    EXPECT_EQ(overlay->CurrentId, start);
    CloseAll();

    Kit::Pin<NonMenuSystem::ToggleOptionOverlay> audio =
        OpenFor<NonMenuSystem::ToggleOptionOverlay>(RuziRiv::OPTION_TYPE_MTS_KEY);
    const int32_t before = audio->CurrentId;
    EXPECT_EQ(Handle(*audio, KEY_MTS), audio.Get());
    if (audio->ValueNum > 1) {
        EXPECT_NE(audio->CurrentId, before);
    }
}

}  // namespace
