// The HDMI-CEC device list over the input dialog: opened by the right key on
// an input with a device, left by the arrows past its ends, and a device
// chosen by OK.

#include "tests/lists/input/InputListTestSupport.h"

#include "kit/core/KeyCodes.h"
#include "lists/input/CecInputItem.h"

namespace {

using namespace ::Core;

// Tests the device dialog that opens over the input dialog, and how focus and time-out pass
// between the two. OpenDevices walks the input list to HDMI 1 and presses Right; the cases then
// leave by an arrow or choose by OK and check which of the two dialogs is still open. Inputs stays
// pinned meanwhile, so it can be compared with the dialog found on screen.
class CecInputList : public InputListTest::Fixture {
protected:
    // Opens the input dialog with the focus on HDMI 1 (row 4), then its
    // device list.
    NonMenuSystem::CecInputDialog* OpenDevices()
    {
        OpenInputs();
        Keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_RIGHT});
        return OpenedDevices();
    }
};

TEST_F(CecInputList, TheRightArrowShowsOnlyOnTheFocusedInputWithADevice)
{
    OpenInputs();
    Keys({KEY_DOWN, KEY_DOWN, KEY_DOWN});
    Press(KEY_RIGHT);
    EXPECT_EQ(OpenedDevices(), nullptr) << "Component has no device";
    Press(KEY_DOWN);
    Advance(100);
    // Both HDMI rows have a device and so the mark, but only row 4 has the focus and so the arrow.
    for (int32_t position : {4, 5}) {
        SCOPED_TRACE(position);
        EXPECT_TRUE(Row(position)->CecMark->OnGetVisible());
        EXPECT_EQ(Row(position)->RightArrow->OnGetVisible(), position == 4);
    }
    EXPECT_FALSE(Row(3)->CecMark->OnGetVisible());
}

TEST_F(CecInputList, TheDeviceDialogListsTheDevicesBehindTheInput)
{
    NonMenuSystem::CecInputDialog* devices = OpenDevices();
    ASSERT_NE(devices, nullptr);
    EXPECT_EQ(devices->List->OnGetItemNum(), 1);
    // The full height of 181 loses 28 for each of the five rows not needed, which leaves 41 for a
    // single device.
    EXPECT_EQ(devices->OnGetSize().Y, 181 - 5 * 28);
    auto* row = Kit::Cast<ListForm::CecInputItem>(devices->List->GetFocusedCtrl());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->OnGetText(), Kit::String("1 BD Player"));
    EXPECT_EQ(row->SourceId, 15);
    EXPECT_EQ(OpenedInputs(), Inputs.Get()) << "the input dialog stays open below";
}

TEST_F(CecInputList, ArrowsPastTheEndsCloseTheDeviceListAndMoveTheInputFocus)
{
    struct Case {
        int Key;
        int32_t InputRow;
    };
    // With one device in the list, either arrow leaves it at once: from input row 4, Down goes on
    // to 5 and Up to 3.
    for (const Case& c : {Case {KEY_DOWN, 5}, Case {KEY_UP, 3}}) {
        SCOPED_TRACE(c.Key);
        ASSERT_NE(OpenDevices(), nullptr);
        Press(c.Key);
        EXPECT_EQ(OpenedDevices(), nullptr);
        ASSERT_EQ(OpenedInputs(), Inputs.Get());
        EXPECT_EQ(FocusedRow(Inputs->List), c.InputRow);
        CloseAll();
    }
}

TEST_F(CecInputList, LeftReturnsToTheInputsAndOkChoosesTheDevice)
{
    ASSERT_NE(OpenDevices(), nullptr);
    Press(KEY_LEFT);
    EXPECT_EQ(OpenedDevices(), nullptr);
    EXPECT_EQ(OpenedInputs(), Inputs.Get());
    EXPECT_EQ(Shown(), 0);

    // Left kept the input focus on row 4, so Right alone opens the devices again.
    Press(KEY_RIGHT);
    ASSERT_NE(OpenedDevices(), nullptr);
    Sim::TestMode::ClearCallLog();
    Press(KEY_OK);
    EXPECT_EQ(Sim::TestMode::CallLog("VELK_HdmiCecSetAddr(").size(), 1u);
    EXPECT_EQ(Shown(), 15);
    EXPECT_EQ(OpenedDevices(), nullptr);
    EXPECT_EQ(OpenedInputs(), nullptr) << "choosing a device clears the screen";
}

TEST_F(CecInputList, TheInputDialogWaitsUnderTheDeviceDialog)
{
    ASSERT_NE(OpenDevices(), nullptr);
    EXPECT_FALSE(Inputs->IsTimeoutRunning());
    Advance(5000);
    ASSERT_NE(OpenedDevices(), nullptr);
    Press(KEY_LEFT);
    EXPECT_TRUE(Inputs->IsTimeoutRunning());
    // Had the 5000 ms under the device dialog counted, 19000 would have passed by now and the
    // dialog would be gone. It closes between 14000 and 16000 ms after Left.
    Advance(14000);
    EXPECT_EQ(OpenedInputs(), Inputs.Get()) << "the time-out restarted in full";
    Advance(2000);
    EXPECT_EQ(OpenedInputs(), nullptr);
}

}  // namespace
