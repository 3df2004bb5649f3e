// The input list in its dialog: which inputs can be chosen, the height of the
// rows shown, the switch on OK and after the input key's pause.

#include "tests/lists/input/InputListTestSupport.h"

#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/InputBitmaps.h"

namespace {

using namespace ::Core;

class InputList : public InputListTest::Fixture {};

TEST_F(InputList, GreyedInputsAreSkippedAndTheShownOneStillHasTheFocus)
{
    struct Case {
        const char* Name;
        int32_t InputLock;
        int32_t LiveState;
        // '+' a row that can be chosen, '-' a greyed one, in source order.
        const char* Rows;
        // The focused row at opening and after each of two down keys.
        std::vector<int32_t> Focus;
    };
    // Tuner 1 (row 0) and CVBS (row 2) are marked to be skipped.
    const Case cases[] = {
        {"skip marks", 0, 0, "-+-+++++++", {0, 1, 3}},
        {"input lock", 1, 0, "-+--------", {0, 1, 1}},
        {"recording", 0, 3, "++--------", {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Store().PutInteger("Source0Disable", 1);
        Store().PutInteger("Source1Disable", 1);
        Settings().OnSetInputLock(c.InputLock);
        LiveState(c.LiveState);
        OpenInputs();
        std::string rows;
        for (int32_t position = 0; position < 10; ++position)
            rows += Row(position)->OnGetIsDisabled() ? '-' : '+';
        EXPECT_EQ(rows, c.Rows);
        std::vector<int32_t> focus {FocusedRow(Inputs->List)};
        for (int step = 0; step < 2; ++step) {
            Press(KEY_DOWN);
            focus.push_back(FocusedRow(Inputs->List));
        }
        EXPECT_EQ(focus, c.Focus);
        CloseAll();
    }
}

TEST_F(InputList, TheListAndItsDialogShrinkByTheRowsMissing)
{
    // No key changes how many inputs the set has: the count is programmed.
    Sim::TestMode::SetOutInt("VELK_GetNumSources", 0, 7);
    OpenInputs();
    EXPECT_EQ(Inputs->List->OnGetItemNum(), 7);
    EXPECT_EQ(Inputs->List->OnGetSize().Y, 280 - 3 * 28);
    EXPECT_EQ(Inputs->OnGetSize().Y, 410 - 3 * 28);
    EXPECT_EQ(Inputs->OnGetBounds().Left, 60);
    EXPECT_EQ(Inputs->OnGetBounds().Top, 60);
}

TEST_F(InputList, TheInputKeyStepsDownAndSwitchesOnceAfterItsPause)
{
    OpenInputs();
    Sim::TestMode::ClearCallLog();
    Keys({KEY_INPUT, KEY_INPUT});
    Advance(400);
    Press(KEY_INPUT);
    Advance(400);
    EXPECT_EQ(Switches(), 0u) << "the pause restarts at every input key";
    EXPECT_EQ(FocusedRow(Inputs->List), 3);
    Advance(100);
    EXPECT_EQ(Switches(), 1u);
    EXPECT_EQ(Shown(), 12) << "Component, three rows down";
    EXPECT_EQ(OpenedInputs(), nullptr) << "the dialog closes after the switch";
}

TEST_F(InputList, AnArrowKeyCancelsThePendingSwitch)
{
    OpenInputs();
    Sim::TestMode::ClearCallLog();
    Keys({KEY_INPUT, KEY_INPUT, KEY_DOWN});
    Advance(2000);
    EXPECT_EQ(Switches(), 0u);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(FocusedRow(Inputs->List), 3);
    EXPECT_EQ(OpenedInputs(), Inputs.Get());
}

TEST_F(InputList, OkSwitchesOnlyToAnotherInput)
{
    OpenInputs();
    Sim::TestMode::ClearCallLog();
    Press(KEY_OK);
    EXPECT_EQ(Switches(), 0u);
    EXPECT_EQ(OpenedInputs(), nullptr) << "OK on the shown input closes the dialog";

    OpenInputs();
    Keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_OK});
    EXPECT_EQ(Shown(), 15);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_HdmiCecSetAddrEx").size(), 1u) << "an HDMI input addresses its device first";
    EXPECT_EQ(OpenedInputs(), nullptr);
}

TEST_F(InputList, ARowShowsTheInputsLabelOrItsDevice)
{
    EXPECT_EQ(Store().PutString("Source12Label", "DVD"), UDSM_OK);
    OpenInputs();
    EXPECT_EQ(Row(3)->OnGetText(), Kit::String("Component"));
    EXPECT_EQ(Row(3)->Label->OnGetString(), Kit::String("DVD"));
    EXPECT_FALSE(Row(3)->HasCecDevice);
    EXPECT_EQ(Row(4)->Label->OnGetString(), Kit::String("BD Player"));
    EXPECT_TRUE(Row(4)->HasCecDevice);
    EXPECT_EQ(Row(0)->SourceImage->OnGetBitmap(), Bitmaps::SourceTypeIcon(1));
    EXPECT_EQ(Row(9)->SourceImage->OnGetBitmap(), nullptr) << "the media input has no icon";
}

}  // namespace
