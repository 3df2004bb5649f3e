// The software-update check message and the update progress dialog: what a
// result code leads to, the keys and events they swallow, the power key and
// the held timers around an update, and the limits that keep them from
// waiting for ever on an update service that never answers.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/events/UserEvents.h"
#include "core/persistent/PersistentData.h"
#include "facade/ruziriv/Settings.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/update/CheckingMessage.h"
#include "nonmenu/update/UpdatingDialog.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace NonMenuTest;
using namespace Core;
using Update::CheckingMessage;
using Update::UpdatingDialog;

// A test opens one of the two dialogs with OpenDialog, sends it an answer through Result or moves
// the clock with Advance, then looks at what replaced the dialog through ConfirmShown and
// MessageShown. PowerKeyCalls shows what was done to the power key meanwhile.
class UpdateDialogsTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        GraphicsTest::UiFont();
        NonMenuFixture::SetUp();
        // Both forms are bound to the real dialog classes, which OpenDialog's casts rely on.
        NonMenuSystem::SetFormClass(NonMenuSystem::Form::CheckingMessage, &CheckingMessage::ClassOf());
        NonMenuSystem::SetFormClass(NonMenuSystem::Form::UpdatingDialog, &UpdatingDialog::ClassOf());
    }

    static PersistentData::PersistentData* Store() { return MainApp::PersistentData.Get(); }
    static RuziRiv::Wrapper& Settings() { return MainApp::Settings(); }

    // Opens the dialog as the viewer does: the confirmation before it (49
    // before the check, 6 before the update) answered Yes: LEFT from No, OK.
    template <class Dialog>
    Kit::Pin<Dialog> OpenDialog()
    {
        // Each class has one class object, so comparing addresses tells which dialog was asked
        // for. This one flag picks both the confirmation type and the window id, and any Dialog
        // other than CheckingMessage takes the update branch.
        const bool check = &Dialog::ClassOf() == &CheckingMessage::ClassOf();
        KitTest::RunTurn([&] {
            NonMenu()->ShowConfirmDialog(check ? NonMenuSystem::ConfirmTypeUpdateExist
                                               : NonMenuSystem::ConfirmTypeUpdateStart,
                                         Constants::MSG_FROM_NONMENUSYSTEM);
        });
        Press(KEY_LEFT);
        Press(KEY_OK);
        // The result is null if the two keys did not lead to the dialog, so tests check the
        // pointer before IsOpen. They keep the pin to ask the dialog whether it is open even after
        // it has closed.
        Kit::Pin<Dialog> dialog =
            Kit::Cast<Dialog>(Find(check ? WinIDs::WIN_ID_UBN_Message : WinIDs::WIN_ID_UBN_Updating));
        return dialog;
    }
    // The update service's answer, as the set delivers it.
    void Result(int32_t code)
    {
        // The code travels in Value1. The event goes through Dispatch and not straight to a
        // dialog, so a test can also send an answer when no dialog is left to take it.
        auto* event = Kit::New<Events::VELK_EVENT_UBN_RESULT>();
        event->Value1 = code;
        Dispatch(event);
    }
    // The type of the open confirmation; 0 when none is open.
    int32_t ConfirmShown()
    {
        auto* confirm =
            Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog));
        return confirm ? confirm->ConfirmType : 0;
    }
    // The logged calls as text with their argument, in call order. Forget empties the log, so a
    // test that compares whole lists must know when that was last done.
    static std::vector<std::string> PowerKeyCalls() { return Sim::TestMode::CallLog("VELK_PowerKeyCtrl"); }
    // The bar opened over the dialog is centred on the dialog's rectangle.
    void ExpectCentredOn(Kit::Rect dialog)
    {
        Primitives::KeyRoutingForm* bar = Find(WinIDs::WIN_ID_DirectMessageBar);
        ASSERT_NE(bar, nullptr);
        const Kit::Rect shown = bar->OnGetBounds();
        // The sum of two opposite edges is twice the centre, so no division is needed. The
        // tolerance of 1 allows for odd and even sizes: a dialog from 100 to 301 gives 401, a bar
        // from 150 to 250 gives 400, and that counts as centred.
        EXPECT_LE(std::abs((shown.Left + shown.Right) - (dialog.Left + dialog.Right)), 1);
        EXPECT_LE(std::abs((shown.Top + shown.Bottom) - (dialog.Top + dialog.Bottom)), 1);
    }
};

TEST_F(UpdateDialogsTest, TheCheckResultChoosesTheNextScreen)
{
    struct Case {
        int32_t Result;
        int32_t Confirm;
        int32_t Bar;
    };
    // A 0 in Confirm or Bar means that none may be open, so each row also checks that the other
    // kind of screen stays away. The code -7 stands for one with no meaning of its own and ends
    // like 5001, as a network error.
    const Case cases[] = {
        {0, NonMenuSystem::ConfirmTypeUpdateCheck, 0},
        {3000, 0, NonMenuSystem::DirectMsgTypeUpdateDownloadError},
        {5000, 0, NonMenuSystem::DirectMsgTypeUpdateUnavailable},
        {5001, 0, NonMenuSystem::DirectMsgTypeUpdateNetworkError},
        {-7, 0, NonMenuSystem::DirectMsgTypeUpdateNetworkError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.Result));
        // Removes the confirmation or bar of the row before, which would otherwise be taken for
        // this row's answer.
        CloseAll();
        // Stored before the dialog opens, so that finding it empty afterwards proves that opening
        // the check cleared it.
        EXPECT_EQ(Store()->PutString("ConfirmedVersion", "1.2.3"), UDSM_OK);
        Kit::Pin<CheckingMessage> message = OpenDialog<CheckingMessage>();
        ASSERT_TRUE(message && message->IsOpen());
        EXPECT_TRUE(Store()->GetString("ConfirmedVersion").IsEmpty()) << "a check starts from no confirmed version";
        // Taken while the message is still open, because the bar is compared with it after the
        // result has closed it.
        const Kit::Rect shown = message->OnGetBounds();
        EXPECT_EQ(shown.Left + shown.Right, 960) << "centred across the screen";

        Result(c.Result);
        EXPECT_FALSE(message->IsOpen());
        EXPECT_EQ(ConfirmShown(), c.Confirm);
        EXPECT_EQ(MessageShown(), c.Bar);
        if (c.Bar)
            ExpectCentredOn(shown);
    }
}

TEST_F(UpdateDialogsTest, TheCheckSwallowsKeysAndGivesUpAfterAMinuteAsNoUpgradeAvailable)
{
    Kit::Pin<CheckingMessage> message = OpenDialog<CheckingMessage>();
    ASSERT_TRUE(message && message->IsOpen());
    for (int code : {KEY_ESCAPE, KEY_EXIT, KEY_BACK, KEY_OK, KEY_MENU})
        Press(code);
    Advance(59000);
    EXPECT_TRUE(message->IsOpen()) << "no key closes the check and it has no ordinary time-out";
    EXPECT_EQ(MessageShown(), 0);

    // 59000 + 1100 = 60100 ms, just past the minute. No result was sent, yet the bar is the one
    // that code 5000 brings.
    Advance(1100);
    EXPECT_FALSE(message->IsOpen());
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeUpdateUnavailable);
    EXPECT_EQ(ConfirmShown(), 0);
}

TEST_F(UpdateDialogsTest, AnAnswerBeforeTheLimitEndsTheWait)
{
    Kit::Pin<CheckingMessage> message = OpenDialog<CheckingMessage>();
    Advance(30000);
    Result(0);
    ASSERT_EQ(ConfirmShown(), NonMenuSystem::ConfirmTypeUpdateCheck);
    // 30000 + 40000 = 70000 ms since the check opened, so a limit still running would have fired
    // at 60000 and put up its bar.
    Advance(40000);
    EXPECT_EQ(MessageShown(), 0) << "the finished check must not answer a second time";
    EXPECT_EQ(ConfirmShown(), NonMenuSystem::ConfirmTypeUpdateCheck);
}

TEST_F(UpdateDialogsTest, TheUpdateResultShowsItsBarAndGivesThePowerKeyBackOnlyOnFailure)
{
    struct Case {
        const char* Name;
        int32_t Result;
        bool UsbPending;
        int32_t Bar;
        std::vector<std::string> PowerKey;
    };
    const std::vector<std::string> off {"VELK_PowerKeyCtrl(0)"};
    const std::vector<std::string> offThenOn {"VELK_PowerKeyCtrl(0)", "VELK_PowerKeyCtrl(1)"};
    // A pending USB update changes only the success bar: the failed row has one too and still
    // shows the general error bar.
    const Case cases[] = {
        {"USB update done", 0, true, NonMenuSystem::DirectMsgTypeUSBUpdateDone, off},
        {"update done", 0, false, NonMenuSystem::DirectMsgTypeUpdateDone, off},
        {"update failed", 3000, true, NonMenuSystem::DirectMsgTypeUpdateError, offThenOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Closing a success bar restarts the set.
        CloseAll();
        // With the set off there is no App to open a dialog in. Waking comes before Forget, so
        // that calls made while waking stay out of the log compared below.
        if (!App())
            WakeToNormalTV();
        Forget();
        // The stored USBUpdate string is what tells a USB update from any other, so the second row
        // must start without it.
        if (c.UsbPending)
            EXPECT_EQ(Store()->PutString("USBUpdate", "/mnt/usb/update.img"), UDSM_OK);
        else
            Store()->RemoveString("USBUpdate");
        EXPECT_EQ(Store()->PutString("ConfirmedVersion", "1.2.3"), UDSM_OK);
        Kit::Pin<UpdatingDialog> dialog = OpenDialog<UpdatingDialog>();
        ASSERT_TRUE(dialog && dialog->IsOpen());
        // The flag and the power key change together: opening the dialog sets the one and switches
        // off the other. Any result clears the flag, but after a success the key stays off.
        EXPECT_TRUE(Settings().InAppCriticalSection);
        EXPECT_EQ(PowerKeyCalls(), off);
        const Kit::Rect shown = dialog->OnGetBounds();

        Result(c.Result);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_FALSE(Settings().InAppCriticalSection);
        EXPECT_EQ(PowerKeyCalls(), c.PowerKey);
        EXPECT_EQ(MessageShown(), c.Bar);
        ExpectCentredOn(shown);
        // Both stored strings must go after a failure as well as a success, or the next update
        // would start with the old ones.
        EXPECT_TRUE(Store()->GetString("USBUpdate").IsEmpty());
        EXPECT_TRUE(Store()->GetString("ConfirmedVersion").IsEmpty());
    }
}

TEST_F(UpdateDialogsTest, NoKeyReachesAnythingWhileTheUpdateRuns)
{
    Kit::Pin<UpdatingDialog> dialog = OpenDialog<UpdatingDialog>();
    // Drops the VELK_PowerKeyCtrl(0) logged when the dialog opened, so the empty log expected
    // below means that neither the keys nor the wait touched the power key.
    Forget();
    for (int code : {KEY_POWER, KEY_ESCAPE, KEY_EXIT, KEY_MENU, KEY_INFO, KEY_VOLUME_UP})
        Press(code);
    Advance(5000);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_NE(App(), nullptr) << "the power key must not put the set to standby";
    EXPECT_EQ(Find(WinIDs::WIN_ID_InfoBanner), nullptr);
    EXPECT_TRUE(PowerKeyCalls().empty());
    // The service reports no progress here: the band and its bar stay hidden.
    EXPECT_FALSE(dialog->Band->OnGetVisible());
    EXPECT_FALSE(dialog->ProgressBar->OnGetVisible());
    EXPECT_TRUE(dialog->Text->OnGetVisible());
}

TEST_F(UpdateDialogsTest, AnUpdateWhoseProgressStandsStillForTenMinutesEndsAsFailed)
{
    Kit::Pin<UpdatingDialog> dialog = OpenDialog<UpdatingDialog>();
    Advance(599000);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(Settings().InAppCriticalSection);
    EXPECT_EQ(PowerKeyCalls(), std::vector<std::string> {"VELK_PowerKeyCtrl(0)"});

    // 599000 + 1100 = 600100 ms, just past ten minutes. The limit ends the update just as a failed
    // result does: error bar, flag cleared, power key back on.
    Advance(1100);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypeUpdateError);
    EXPECT_FALSE(Settings().InAppCriticalSection);
    EXPECT_EQ(PowerKeyCalls(), (std::vector<std::string> {"VELK_PowerKeyCtrl(0)", "VELK_PowerKeyCtrl(1)"}));
}

TEST_F(UpdateDialogsTest, ClearingTheScreenDuringTheUpdateGivesThePowerKeyBack)
{
    Kit::Pin<UpdatingDialog> dialog = OpenDialog<UpdatingDialog>();
    // Closes the dialog with no result at all. The flag and the power key must be restored on this
    // way out too, or the set would be left without its power key.
    CloseAll();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(Settings().InAppCriticalSection);
    EXPECT_EQ(PowerKeyCalls(), (std::vector<std::string> {"VELK_PowerKeyCtrl(0)", "VELK_PowerKeyCtrl(1)"}));
    Result(0);
    EXPECT_EQ(MessageShown(), 0) << "a closed dialog no longer answers";
}

}  // namespace
