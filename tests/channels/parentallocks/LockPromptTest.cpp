// The lock PIN prompts: the channel-lock prompt checks on the fourth digit
// and cannot be dismissed; the temporary unlock checks on "Done" and closes
// on "Cancel" or back. The right PIN lifts the locks until standby; a wrong
// one clears the entry and shows the PIN-error bar over the prompt.

#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include "channels/parentallocks/ChannelLockEnterPin.h"
#include "channels/parentallocks/TempUnlock.h"
#include "core/persistent/PersistentData.h"
#include "facade/ruziriv/Settings.h"
#include "facade/utility/WrapperUtility.h"
#include "nonmenu/system/NonMenuConstants.h"

#include <algorithm>

namespace {

using namespace NonMenuTest;
using ParentalLocks::ChannelLockEnterPin;
using ParentalLocks::TempUnlock;

// Drives a PIN prompt the way a viewer would and judges it from outside. A test opens the prompt
// as a menu state, feeds it digit keys or a button call, then reads the lock state from the
// settings, the error bar from the screen and the recorded traces. SetUp stores the PIN 1234 and
// requires lock state 2, so a test can take 1 as proof of a right PIN and 2 as proof that nothing
// was lifted.
class LockPromptTest : public NonMenuFixture {
protected:
    void SetUp() override
    {
        NonMenuFixture::SetUp();
        EXPECT_EQ(MainApp::PersistentData.Get()->PutString("Password", "1234"), UDSM_OK);
        // A new set has the parental locks on.
        ASSERT_EQ(LocksState(), 2);
    }
    // Callers go on asking the returned pin for IsOpen after the prompt has closed, so they must
    // hold the pin and not a bare pointer.
    template <class T>
    Kit::Pin<T> OpenPrompt()
    {
        Kit::Pin<Primitives::KeyRoutingForm> form = ChangeState(Kit::New<SubSystem::State>(&T::ClassOf()));
        Kit::Pin<T> prompt = Kit::Cast<T>(form.Get());
        EXPECT_NE(prompt.Get(), nullptr);
        return prompt;
    }
    // Takes only the characters 0 to 9, because each becomes an offset from KEY_0: '4' gives KEY_0
    // + 4. The digits go in as separate key presses, so a prompt that checks by itself does so on
    // the last press of the loop.
    void Type(const char* digits)
    {
        for (const char* d = digits; *d; ++d)
            Press(Core::KEY_0 + (*d - '0'));
    }
    static int32_t LocksState() { return MainApp::Settings().GetParentalLocksState(); }
    bool AnyTraceHolds(const std::string& text)
    {
        return std::any_of(Traces.begin(), Traces.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // The error bar sits centred over the prompt.
    void ExpectBarCentredOver(Primitives::KeyRoutingForm* prompt)
    {
        // The offset is relative to the prompt, so the prompt's origin is added before comparing:
        // with the prompt at X 255, an offset of 50 expects the bar at 305.
        Primitives::KeyRoutingForm* bar = Find(WinIDs::WIN_ID_DirectMessageBar);
        ASSERT_NE(bar, nullptr);
        const Kit::Point size = prompt->OnGetSize();
        const Kit::Point barSize = bar->OnGetSize();
        const Kit::Point offset = ::Wrapper::GetCenterPosition(size.X, size.Y, barSize.X, barSize.Y);
        EXPECT_EQ(bar->OnGetOrigin(),
                  (Kit::Point {prompt->OnGetOrigin().X + offset.X, prompt->OnGetOrigin().Y + offset.Y}));
    }
};

TEST_F(LockPromptTest, TheFourthRightDigitUnlocksUntilStandbyWithoutOK)
{
    Kit::Pin<ChannelLockEnterPin> prompt = OpenPrompt<ChannelLockEnterPin>();
    EXPECT_EQ(prompt->OnGetOrigin(), (Kit::Point {255, 440}));
    EXPECT_EQ(prompt->OnGetSize(), (Kit::Point {450, 80}));
    Type("123");
    EXPECT_TRUE(prompt->IsOpen());
    EXPECT_EQ(LocksState(), 2);
    Type("4");
    EXPECT_FALSE(prompt->IsOpen());
    EXPECT_EQ(LocksState(), 1);
    EXPECT_EQ(MessageShown(), 0);
    // The PIN has just been accepted, and even then it must not appear in any recorded trace line,
    // not even inside a longer one.
    EXPECT_FALSE(AnyTraceHolds("1234"));
}

TEST_F(LockPromptTest, WrongPINsLeaveThePromptOpenEmptyAndTheBarCentred)
{
    Kit::Pin<ChannelLockEnterPin> prompt = OpenPrompt<ChannelLockEnterPin>();
    // No round clears the entry itself. Each relies on the prompt having emptied it after the
    // previous wrong PIN, or its four digits would not form a PIN of their own.
    for (const char* wrong : {"1111", "4321", "0000"}) {
        SCOPED_TRACE(wrong);
        Type(wrong);
        EXPECT_TRUE(prompt->IsOpen());
        EXPECT_TRUE(prompt->Entry->CurrentPin().IsEmpty());
        EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypePINError);
        ExpectBarCentredOver(prompt);
        EXPECT_TRUE(Traced("PasswordIncorrect"));
        Forget();
    }
    EXPECT_EQ(LocksState(), 2);
    EXPECT_FALSE(AnyTraceHolds("1111"));
}

TEST_F(LockPromptTest, WithoutAPINNoFourDigitsUnlock)
{
    // SetUp stored this very PIN, so the digits typed below would unlock if the removal did not
    // come first.
    MainApp::PersistentData.Get()->RemoveString("Password");
    Kit::Pin<ChannelLockEnterPin> prompt = OpenPrompt<ChannelLockEnterPin>();
    Type("1234");
    EXPECT_TRUE(prompt->IsOpen());
    EXPECT_EQ(LocksState(), 2);
}

TEST_F(LockPromptTest, BackEscapeAndExitDoNotDismissTheChannelPrompt)
{
    Kit::Pin<ChannelLockEnterPin> prompt = OpenPrompt<ChannelLockEnterPin>();
    for (int code : {Core::KEY_BACK, Core::KEY_ESCAPE, Core::KEY_EXIT}) {
        Press(code);
        EXPECT_TRUE(prompt->IsOpen()) << code;
    }
    Advance(70000);
    EXPECT_TRUE(prompt->IsOpen()) << "it never times out";
}

TEST_F(LockPromptTest, TempUnlockChecksOnDoneOnly)
{
    Kit::Pin<TempUnlock> dialog = OpenPrompt<TempUnlock>();
    Type("1234");
    EXPECT_TRUE(dialog->IsOpen()) << "four digits alone check nothing";
    EXPECT_EQ(LocksState(), 2);
    // The four digits from above are still in the entry; without clearing them, "123" would not be
    // a three-digit PIN.
    KitTest::RunTurn([&] { dialog->Entry->Clear(); });
    Type("123");
    KitTest::RunTurn([&] { dialog->ButtonSlot(dialog->DoneButton); });
    EXPECT_TRUE(dialog->IsOpen()) << "three digits are a wrong PIN";
    EXPECT_EQ(MessageShown(), NonMenuSystem::DirectMsgTypePINError);
    ExpectBarCentredOver(dialog);
    EXPECT_TRUE(dialog->Entry->CurrentPin().IsEmpty());
    CloseAll();

    // "Done" reads the PIN stored at that moment.
    dialog = OpenPrompt<TempUnlock>();
    // The dialog opened while 1234 was stored. Had it kept that value, 5678 would be refused and
    // the locks would stay at 2.
    EXPECT_EQ(MainApp::PersistentData.Get()->PutString("Password", "5678"), UDSM_OK);
    Type("5678");
    KitTest::RunTurn([&] { dialog->ButtonSlot(dialog->DoneButton); });
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(LocksState(), 1);
}

TEST_F(LockPromptTest, TempUnlockClosesOnCancelAndBackAndMovesBetweenItsControls)
{
    Kit::Pin<TempUnlock> dialog = OpenPrompt<TempUnlock>();
    EXPECT_EQ(dialog->OnGetFocus(), dialog->Entry.Get());
    Press(Core::KEY_DOWN);
    Core::View* button = dialog->OnGetFocus();
    // Either button will do as the landing place; what matters is that Down leaves the entry and
    // Up returns to it.
    EXPECT_TRUE(button == dialog->CancelButton.Get() || button == dialog->DoneButton.Get());
    Press(Core::KEY_UP);
    EXPECT_EQ(dialog->OnGetFocus(), dialog->Entry.Get());
    Press(Core::KEY_BACK);
    EXPECT_FALSE(dialog->IsOpen());

    dialog = OpenPrompt<TempUnlock>();
    KitTest::RunTurn([&] { dialog->ButtonSlot(dialog->CancelButton); });
    EXPECT_FALSE(dialog->IsOpen());
    // One check covers both ways out, since nothing in between restores the locks.
    EXPECT_EQ(LocksState(), 2);
}

}  // namespace
