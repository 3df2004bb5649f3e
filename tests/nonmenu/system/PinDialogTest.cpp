// The PIN prompt and the PIN-change dialog: which stored PIN a type checks,
// where a right PIN leads, what a wrong one shows, the keys they swallow, the
// 3D unlock prompt's time-out, and that a new PIN is stored only hashed.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "core/persistent/PersistentData.h"
#include "facade/ruziriv/Settings.h"
#include "nonmenu/system/ChangePinDialog.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "tests/kit/graphics/GraphicsTestSupport.h"

#include <string>

namespace {

using namespace NonMenuTest;
using namespace Core;
using NonMenuSystem::ChangePinDialog;
using NonMenuSystem::EnterPinDialog;
using NonMenuSystem::Form;

class PinDialogTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        GraphicsTest::UiFont();
        NonMenuFixture::SetUp();
        NonMenuSystem::SetFormClass(Form::PINSettingMenu, &Stub<11>::ClassOf());
        NonMenuSystem::SetFormClass(Form::PreferencesMenu, &Stub<12>::ClassOf());
        NonMenuSystem::SetFormClass(Form::ThreeDPinMenu, &Stub<13>::ClassOf());
        NonMenuSystem::SetFormClass(Form::ClassicLocksMenu, &Stub<14>::ClassOf());
        NonMenuSystem::SetFormClass(Form::Start3DWizard, &Stub<15>::ClassOf());
        NonMenuSystem::SetFormClass(Form::ThreeDMenu, &Stub<16>::ClassOf());
        // Tests start with neither PIN stored and put in what they need. The last test depends on
        // this: it stores only a 3D PIN and expects IsPinExisting to stay false.
        Store()->RemoveString("Password");
        Store()->RemoveString("PIN3D");
    }
    static PersistentData::PersistentData* Store() { return MainApp::PersistentData.Get(); }
    // Stores a PIN; an empty one removes the key (no PIN).
    static void SetPin(const char* key, const char* pin)
    {
        // Only the first character is looked at, so pin may be empty but must not be null.
        if (*pin)
            EXPECT_EQ(Store()->PutString(key, pin), UDSM_OK);
        else
            Store()->RemoveString(key);
    }

    // The type and origin travel to the dialog inside the state object's UserRefInt. The result is
    // pinned so that tests can still ask a closed dialog for IsOpen or its digit count. Dialog
    // must be the class expected to open, since the cast looks for exactly that kind of form.
    template <class Dialog>
    Kit::Pin<Dialog> OpenDialog(int32_t type, int32_t origin = Constants::MSG_FROM_NONMENUSYSTEM)
    {
        auto* state = Kit::New<SubSystem::State>(&Dialog::ClassOf(), Kit::New<RuziRiv::UserRefInt>(type, origin));
        Kit::Pin<Dialog> dialog = Kit::Cast<Dialog>(ChangeState(state).Get());
        return dialog;
    }
    // Types the digits of text, one key each.
    void Type(const std::string& digits)
    {
        // Relies on the digit key codes being consecutive from KEY_0, so '7' becomes KEY_0 + 7.
        // The text must hold digits only.
        for (char digit : digits)
            Press(KEY_0 + (digit - '0'));
    }
    // The class of the screen opened last by a stand-in; null when none.
    static const Kit::Class* LastOpened() { return OpenedForms.empty() ? nullptr : OpenedForms.back().Class; }
};

TEST_F(PinDialogTest, EachTypeChecksItsOwnStoredPin)
{
    struct Case {
        const char* Name;
        int32_t Type;
        const char* Parental;
        const char* ThreeD;
        const char* Typed;
        bool Accepted;
    };
    // The two PINs differ wherever both are stored, so an accepted entry shows which key was
    // checked. Type 4 is the one whose key depends on the store: 5678 is accepted while no
    // parental PIN exists and refused once 1234 is stored beside it.
    const Case cases[] = {
        {"parental PIN for the PIN settings", 1, "1234", "", "1234", true},
        {"3D PIN refused for the PIN settings", 1, "1234", "5678", "5678", false},
        {"3D PIN for the 3D PIN settings", 9, "1234", "5678", "5678", true},
        {"parental PIN refused for 3D", 9, "1234", "5678", "1234", false},
        {"TV reset takes the 3D PIN without a parental PIN", 4, "", "5678", "5678", true},
        {"TV reset takes the parental PIN when there is one", 4, "1234", "5678", "1234", true},
        {"TV reset refuses the 3D PIN beside a parental PIN", 4, "1234", "5678", "5678", false},
        {"no PIN stored matches nothing", 1, "", "", "0000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CloseAll();
        SetPin("Password", c.Parental);
        SetPin("PIN3D", c.ThreeD);
        Kit::Pin<EnterPinDialog> dialog = OpenDialog<EnterPinDialog>(c.Type);
        ASSERT_TRUE(dialog && dialog->IsOpen());
        Type(c.Typed);
        // The fourth digit triggers the check without OK. A match closes the prompt with its four
        // digits still in the entry; a mismatch keeps it open, shows the error and empties the
        // entry to 0.
        EXPECT_EQ(dialog->IsOpen(), !c.Accepted);
        EXPECT_EQ(MessageShown(), c.Accepted ? 0 : NonMenuSystem::DirectMsgTypePINError);
        EXPECT_EQ(dialog->Entry->DigitCount(), c.Accepted ? 4 : 0);
    }
}

TEST_F(PinDialogTest, ARightPinOpensTheNextScreenWithItsValue)
{
    EXPECT_EQ(Store()->PutString("Password", "2468"), UDSM_OK);
    EXPECT_EQ(Store()->PutString("PIN3D", "1357"), UDSM_OK);
    Kit::Pin<EnterPinDialog> dialog = OpenDialog<EnterPinDialog>(NonMenuSystem::EnterPinTypePinSetting);
    Type("2468");
    ASSERT_EQ(LastOpened(), &Stub<11>::ClassOf());
    EXPECT_EQ(OpenedForms.back().Value, 0);

    CloseAll();
    dialog = OpenDialog<EnterPinDialog>(NonMenuSystem::EnterPinTypeResetAll);
    Type("2468");
    auto* confirm = Kit::Cast<NonMenuSystem::ConfirmMultiOptionDialog>(Find(WinIDs::WIN_ID_ConfirmMultiOptionsDialog));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->ConfirmType, NonMenuSystem::ConfirmTypeResetAll);
}

TEST_F(PinDialogTest, AWrongPinShowsTheErrorAndClearsTheEntryAsOftenAsItIsTyped)
{
    EXPECT_EQ(Store()->PutString("Password", "2468"), UDSM_OK);
    Kit::Pin<EnterPinDialog> dialog = OpenDialog<EnterPinDialog>(NonMenuSystem::EnterPinTypePinSetting);
    // Six wrong tries in a row bring no lock-out: the seventh entry, the right PIN, is still
    // accepted after the loop.
    for (int attempt = 0; attempt < 6; ++attempt) {
        SCOPED_TRACE(attempt);
        Type("1111");
        ASSERT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypePINError);
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_EQ(dialog->Entry->DigitCount(), 0);
        // The bar sits centred on the prompt.
        Primitives::KeyRoutingForm* bar = Find(WinIDs::WIN_ID_DirectMessageBar);
        const Kit::Rect prompt = dialog->OnGetBounds();
        const Kit::Rect shown = bar->OnGetBounds();
        // The side margins must match exactly, while top and bottom may differ by one pixel, as
        // happens when the spare height is odd.
        EXPECT_EQ(shown.Left - prompt.Left, prompt.Right - shown.Right);
        EXPECT_NEAR(shown.Top - prompt.Top, prompt.Bottom - shown.Bottom, 1);
        // OK goes to the message bar and closes only that. The prompt underneath stays open and
        // takes the next attempt's digits.
        Press(KEY_OK);
        ASSERT_EQ(MessageShown(), 0);
    }
    Type("2468");
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(LastOpened(), &Stub<11>::ClassOf());
}

TEST_F(PinDialogTest, OkAndTheArrowsOnlyRestartTheTimeOut)
{
    for (int code : {KEY_OK, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) {
        SCOPED_TRACE(code);
        CloseAll();
        Kit::Pin<EnterPinDialog> dialog = OpenDialog<EnterPinDialog>(NonMenuSystem::EnterPinTypePinSetting);
        Type("12");
        // The prompt has to be open 20 seconds after the digits, 10 on either side of the key, and
        // gone 16 seconds after the key.
        Advance(10000);
        Press(code);
        Advance(10000);
        ASSERT_TRUE(dialog->IsOpen());
        // Left takes the last digit back; the others leave the entry alone.
        EXPECT_EQ(dialog->Entry->DigitCount(), code == KEY_LEFT ? 1 : 2);
        // Two digits are not a whole PIN, so even OK submits nothing and no next screen opens.
        EXPECT_EQ(LastOpened(), nullptr);
        Advance(6000);
        EXPECT_FALSE(dialog->IsOpen());
    }
}

TEST_F(PinDialogTest, BackReturnsToThePreviousScreenOrCloses)
{
    struct Case {
        int32_t Type;
        const Kit::Class* Opened;
    };
    const Case cases[] = {
        {NonMenuSystem::EnterPinTypePinSetting, &Stub<12>::ClassOf()},
        {NonMenuSystem::EnterPinType3DPinSetting, &Stub<16>::ClassOf()},
        {NonMenuSystem::EnterPinTypeAutoTuning, nullptr},
        // Its previous screen is not there: the prompt only closes.
        {NonMenuSystem::EnterPinTypeUSBDiskFormat, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        CloseAll();
        OpenedForms.clear();
        Kit::Pin<EnterPinDialog> dialog = OpenDialog<EnterPinDialog>(c.Type);
        Press(KEY_BACK);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(LastOpened(), c.Opened);
    }
}

TEST_F(PinDialogTest, TheQuickSetupPinRestartsFirstTimeSetup)
{
    EXPECT_EQ(Store()->PutString("Password", "2468"), UDSM_OK);
    // Any value other than 1 would do here; it makes the return to step 1 visible.
    Store()->PutInteger("SetupStep", 9);
    Kit::Pin<EnterPinDialog> dialog = OpenDialog<EnterPinDialog>(NonMenuSystem::EnterPinTypeQuickSetup);
    Type("2468");
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(Store()->GetInteger("SetupStep"), 1);
}

TEST_F(PinDialogTest, TheThreeDUnlockPromptGivesUpAfterAMinuteOnlyWithTheTimerLock)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    for (bool timerLock : {true, false}) {
        SCOPED_TRACE(timerLock ? "timer lock on" : "timer lock off");
        CloseAll();
        settings.OnSetThreeDTimerLock(timerLock ? 1 : 0);
        // Set again in each pass, because the pass with the timer lock ends with the state at
        // State3DAs2D and the next one must start in 3D.
        settings.Setup3D->Format = 3;
        settings.Setup3D->State = RuziRiv::Setup3D::State3D;
        Kit::Pin<EnterPinDialog> dialog = OpenDialog<EnterPinDialog>(NonMenuSystem::EnterPinType3DUnlock);
        // Every key but escape and exit is swallowed.
        for (int code : {KEY_BACK, KEY_MENU, KEY_OK, KEY_UP})
            Press(code);
        // The two steps bracket the minute: at 59 seconds the prompt is open in both passes, at 61
        // seconds it is gone only with the timer lock. The state drops to State3DAs2D together
        // with that closing.
        Advance(59000);
        ASSERT_TRUE(dialog->IsOpen());
        Advance(2000);
        EXPECT_EQ(dialog->IsOpen(), !timerLock);
        EXPECT_EQ(settings.Setup3D->State, timerLock ? RuziRiv::Setup3D::State3DAs2D : RuziRiv::Setup3D::State3D);
    }
    // Exit leaves 3D as well.
    Kit::Pin<EnterPinDialog> dialog = OpenDialog<EnterPinDialog>(NonMenuSystem::EnterPinType3DUnlock);
    // The last pass ran without the timer lock and left the state at State3D, so the change
    // checked below comes from this key. The 100 ms that follow are also far too short for the
    // time-out.
    Press(KEY_EXIT);
    Advance(100);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(settings.Setup3D->State, RuziRiv::Setup3D::State3DAs2D);
}

TEST_F(PinDialogTest, ANewPinIsStoredHashedOnlyWhenBothEntriesAgreeAndItIsNotTheRefusedOne)
{
    struct Case {
        const char* First;
        const char* Second;
        int32_t Bar;
    };
    // 5283 is the refused PIN. Entered twice it gives the invalid-PIN message, but followed by
    // 1397 it gives the ordinary PIN error, so a mismatch takes precedence over the refusal.
    const Case cases[] = {
        {"1397", "1397", 0},
        {"5283", "5283", NonMenuSystem::DirectMsgTypeInvalidPIN},
        {"5283", "1397", NonMenuSystem::DirectMsgTypePINError},
        {"1397", "7931", NonMenuSystem::DirectMsgTypePINError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.First) + " then " + c.Second);
        CloseAll();
        OpenedForms.clear();
        // The first case stores a PIN. If it stayed, the later cases could not use IsPinExisting
        // to show that nothing was saved.
        Store()->RemoveString("Password");
        Kit::Pin<ChangePinDialog> dialog = OpenDialog<ChangePinDialog>(NonMenuSystem::ChangePinTypePassword);
        ASSERT_TRUE(dialog && dialog->IsOpen());
        Type(c.First);
        // The fourth digit moves the focus to the second entry by itself, which is why the next
        // digits can be typed straight away.
        EXPECT_EQ(dialog->OnGetFocus(), dialog->ConfirmEntry.Get());
        Type(c.Second);
        EXPECT_EQ(MessageShown(), c.Bar);
        if (c.Bar == 0) {
            EXPECT_FALSE(dialog->IsOpen());
            EXPECT_EQ(LastOpened(), &Stub<14>::ClassOf());
            // The two checks belong together: the typed digits verify against the store, yet the
            // stored text is not those digits.
            EXPECT_TRUE(Store()->VerifySecret("Password", c.First));
            EXPECT_NE(Store()->GetString("Password"), Kit::String(c.First));
        } else {
            EXPECT_TRUE(dialog->IsOpen());
            EXPECT_FALSE(MainApp::Settings().IsPinExisting());
            // After a failure both entries are emptied and the focus returns to the first, so the
            // user starts over with the new PIN and not just its confirmation.
            EXPECT_EQ(dialog->NewEntry->DigitCount(), 0);
            EXPECT_EQ(dialog->ConfirmEntry->DigitCount(), 0);
            EXPECT_EQ(dialog->OnGetFocus(), dialog->NewEntry.Get());
            // The bar sits centred on the dialog.
            const Kit::Rect box = dialog->OnGetBounds();
            const Kit::Rect shown = Find(WinIDs::WIN_ID_DirectMessageBar)->OnGetBounds();
            EXPECT_NEAR(shown.Left - box.Left, box.Right - shown.Right, 1);
            EXPECT_NEAR(shown.Top - box.Top, box.Bottom - shown.Bottom, 1);
        }
    }
}

TEST_F(PinDialogTest, TheChangeDialogSwallowsUpAndDownAndWaitsForAWholeNewPin)
{
    Kit::Pin<ChangePinDialog> dialog = OpenDialog<ChangePinDialog>(NonMenuSystem::ChangePinType3D);
    EXPECT_EQ(dialog->Caption.ToUtf8(), "3D PIN");
    Type("123");
    // With three digits entered, neither arrow may move the focus or close the dialog; only the
    // fourth digit moves on to the confirmation.
    Press(KEY_DOWN);
    Press(KEY_UP);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->OnGetFocus(), dialog->NewEntry.Get());
    Type("4");
    EXPECT_EQ(dialog->OnGetFocus(), dialog->ConfirmEntry.Get());
    Type("1234");
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(Store()->VerifySecret("PIN3D", "1234"));
    // IsPinExisting does not count the 3D PIN: it stays false although PIN3D has just been stored.
    EXPECT_FALSE(MainApp::Settings().IsPinExisting());
}

}  // namespace
