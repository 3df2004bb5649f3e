// The channel browser dialog: switching between the enabled strips, the help
// of each strip, a stored strip id that names no strip, the banner row's
// logo and resolution, the lock and low-signal messages, and the way back.

#include "tests/lists/input/InputListTestSupport.h"

#include "core/agent/MessageAgent.h"
#include "kit/core/KeyCodes.h"
#include "lists/browser/CBLists.h"
#include "nonmenu/browser/ChBrowserDialog.h"
#include "nonmenu/system/HelpBar.h"
#include "nonmenu/system/NonMenuConstants.h"

namespace {

using namespace ::Core;
using NonMenuSystem::ChBrowserDialog;

// Drives the channel browser dialog with key presses over the simulated set and reads the result
// from the dialog itself, the settings store and the help bar. A case first sets the source, the
// enabled strips and the stored strip as it needs them, then calls OpenBrowser, which pins the
// dialog in Dialog for the checks that follow. A case that opens the dialog again closes it first,
// with CloseAll or the back key, so that each opening reads the settings afresh.
class ChBrowserDialogTest : public InputListTest::Fixture {
protected:
    void TearDown() override
    {
        // The pin goes before the base teardown, so the fixture no longer holds the dialog while
        // the screen and the settings are taken down.
        Dialog = Kit::Pin<ChBrowserDialog>();
        InputListTest::Fixture::TearDown();
    }
    // A non-zero origin travels as the state's data and tells the dialog who opened it; 0 passes
    // no data at all. The result is null if the form opened is not a channel browser.
    ChBrowserDialog* OpenBrowser(int32_t origin = 0)
    {
        Kit::XObject* data = origin ? Kit::New<RuziRiv::UserRefInt>(0, origin) : nullptr;
        Dialog = Kit::Cast<ChBrowserDialog>(
            ChangeState(Kit::New<SubSystem::State>(&ChBrowserDialog::ClassOf(), data)).Get());
        // The cases read the dialog's children as soon as this returns, so one more turn runs
        // first.
        KitTest::RunTurn();
        return Dialog.Get();
    }
    // Enables exactly the strips listed (the option switches the tuner's
    // strips by source).
    static void Enable(std::initializer_list<int32_t> lists)
    {
        // Every strip is switched off first; otherwise one left on by default would join the
        // rotation. Enable({}) therefore leaves none.
        for (int32_t list = 0; list < ChBrowserDialog::ListKinds; ++list)
            Settings().SetCBListStatus(list, false);
        for (int32_t list : lists)
            Settings().SetCBListStatus(list, true);
    }
    // Gives 0 when no help bar is open, so callers can compare the mask without a null check.
    int32_t Mask()
    {
        auto* bar = Kit::Cast<NonMenuSystem::HelpBar>(Find(WinIDs::WIN_ID_HelpBar));
        return bar ? static_cast<int32_t>(bar->OnGetHelpButtonMask()) : 0;
    }

    Kit::Pin<ChBrowserDialog> Dialog;
};

TEST_F(ChBrowserDialogTest, UpAndDownWrapThroughTheEnabledStripsAndKeepTheChoice)
{
    Settings().SetSource(0, 1);
    Advance(100);
    // With 0 and 2 enabled and 2 stored, Down finds no enabled strip after 2 and wraps to 0, and
    // Up from 0 wraps back to 2. Each step must also reach the store, not just the dialog.
    Enable({0, 2});
    Settings().OnSetCurrentCBList(2);
    OpenBrowser();
    ASSERT_NE(Dialog->ActiveList.Get(), nullptr);
    EXPECT_TRUE(Kit::IsExactly<ListForm::CBInputList>(Dialog->ActiveList.Get()));
    Press(KEY_DOWN);
    EXPECT_EQ(Dialog->CurrentList, 0);
    EXPECT_TRUE(Kit::IsExactly<ListForm::CBHistoryList>(Dialog->ActiveList.Get()));
    EXPECT_EQ(Store().GetInteger("CB_CurrentList"), 0);
    Press(KEY_UP);
    EXPECT_EQ(Dialog->CurrentList, 2);
    EXPECT_EQ(Store().GetInteger("CB_CurrentList"), 2);
}

TEST_F(ChBrowserDialogTest, OnlyTheFavouritesOfferDeleteAndAdd)
{
    Enable({0});
    // Enable has just switched strip 3 off, yet the stored choice 3 is still expected to open the
    // favourites.
    Settings().OnSetCurrentCBList(3);
    OpenBrowser();
    EXPECT_TRUE(Kit::IsExactly<ListForm::CBFavoritesList>(Dialog->ActiveList.Get()));
    EXPECT_EQ(Mask(), ChBrowserDialog::FavoritesHelpMask);
    CloseAll();
    Settings().OnSetCurrentCBList(0);
    OpenBrowser();
    EXPECT_EQ(Mask(), ChBrowserDialog::HelpMask);
}

TEST_F(ChBrowserDialogTest, AStoredIdThatNamesNoStripOpensNone)
{
    Settings().SetSource(0, 1);
    Advance(100);
    Enable({});
    // The id is written straight to the store, past the setter. With no strip enabled there is
    // also none to fall back on, so the dialog opens with a null ActiveList and the Down key has
    // to cope with that.
    Store().PutInteger("CB_CurrentList", 9);
    OpenBrowser();
    ASSERT_NE(Dialog, nullptr);
    EXPECT_EQ(Dialog->ActiveList.Get(), nullptr);
    Press(KEY_DOWN);
    EXPECT_EQ(Dialog->ActiveList.Get(), nullptr);
}

TEST_F(ChBrowserDialogTest, TheDialogSitsAtTheBottomOfTheScreen)
{
    OpenBrowser();
    EXPECT_EQ(Dialog->OnGetBounds().Left, 51);
    EXPECT_EQ(Dialog->OnGetBounds().Top, 407);
    EXPECT_EQ(Dialog->OnGetSize().X, 859);
    ASSERT_NE(Dialog->ActiveList.Get(), nullptr);
    // The list's corner is relative to the dialog, whose own corner is at 51, 407 on the screen.
    EXPECT_EQ(Dialog->ActiveList->OnGetBounds().Left, 6);
    EXPECT_EQ(Dialog->ActiveList->OnGetBounds().Top, 44);
}

TEST_F(ChBrowserDialogTest, WhatIsOnScreenGivesTheResolutionAndTheMessageOfALockOrAWeakSignal)
{
    // One situation on screen and what the browser should make of it; Message 0 means that no
    // message is expected. The same Status can give different results by Type: 0x17 brings the
    // input lock message on type 5 but nothing on type 9. A Signal of 5 counts only for a digital
    // channel with status 0.
    struct Case {
        const char* Name;
        int32_t Type;
        int32_t Status;
        bool Digital;
        int32_t Signal;
        int32_t Message;
        const char* Resolution;
    };
    const Case cases[] = {
        {"channel lock", 1, 4, true, 80, NonMenuSystem::DirectMsgTypeChannelLock, "1080p"},
        {"rating lock: no signal check", 1, 5, true, 5, NonMenuSystem::DirectMsgTypeRatingLock, "1080p"},
        {"weak digital signal", 1, 0, true, 5, NonMenuSystem::DirectMsgTypeCBLowSignal, "1080p"},
        {"weak analogue signal", 1, 0, false, 5, 0, "1080p"},
        {"strong digital signal", 12, 0, true, 80, 0, "1080p"},
        {"no tuner lock", 1, 1, true, 5, 0, ""},
        {"source lock on HDMI", 5, 0x17, false, 80, NonMenuSystem::DirectMsgTypeInputLock, "1080p"},
        {"source lock on type 9", 9, 0x17, false, 80, 0, "1080p"},
        {"rating lock on composite", 2, 0x14, false, 80, NonMenuSystem::DirectMsgTypeRatingLock, "1080p"},
        {"rating lock on HDMI", 5, 0x14, false, 80, 0, "1080p"},
        {"no signal on an input", 5, 0x11, false, 80, 0, ""},
    };
    Enable({0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Everything the dialog shows is programmed before it opens. The picture is the same in
        // each pass, so an empty resolution can come only from the type and status.
        SourceType(c.Type);
        ChannelDigital(c.Digital);
        // No key changes the signal: its quality is programmed.
        Sim::TestMode::SetOutInt("VELK_GetSignalQuality", 0, c.Signal);
        Video(1080, 2);
        KeepStatus(c.Status);
        Settings().OnSetCurrentCBList(0);
        OpenBrowser();
        EXPECT_EQ(MessageShown(), c.Message);
        EXPECT_EQ(Dialog->ResolutionText->OnGetString().ToUtf8(), c.Resolution);
        EXPECT_TRUE(Dialog->IsOpen()) << "the browser stays open under its message";
        CloseAll();
    }
}

TEST_F(ChBrowserDialogTest, AChannelWithALogoShowsItBeforeTheNumber)
{
    const int32_t major = Settings().GetCurrentChannel()->Major;
    const int32_t minor = Settings().GetCurrentChannel()->Minor;
    // The pass with 0 comes second, so it also proves that taking the logo away hides the picture
    // and moves the number back.
    for (int32_t logo : {3, 0}) {
        SCOPED_TRACE(logo);
        Settings().SetChannelLogoIndex(major, minor, logo);
        OpenBrowser();
        EXPECT_EQ(Dialog->ChannelLogo->OnGetVisible(), logo > 0);
        // The stored index counts from 1 and 0 means no logo, so logo 3 is picture 2, which is
        // also the frame number expected below.
        EXPECT_EQ(Dialog->ChannelLogo->OnGetBitmap(), logo > 0 ? Settings().GetBigChannelLogo(logo - 1) : nullptr);
        // The number starts at 537 without a logo. With one it moves right by the logo's width,
        // 573 - 537 = 36, and a gap of 10, to 583.
        EXPECT_EQ(Dialog->ChannelNumber->OnGetBounds().Left, logo > 0 ? 537 + 36 + 10 : 537);
        if (logo > 0) {
            EXPECT_EQ(Dialog->ChannelLogo->OnGetBounds(), (Kit::Rect {537, 5, 573, 32}));
            EXPECT_EQ(Dialog->ChannelLogo->OnGetFrameNumber(), 2);
        }
        CloseAll();
    }
}

TEST_F(ChBrowserDialogTest, BackTakesTheHelpDownAndHandsTheScreenToTheMenuThatOpenedIt)
{
    Kit::Pin<NonMenuTest::MenuListener> menus = Kit::New<NonMenuTest::MenuListener>();
    MainApp::MessageAgent.Get()->Register(menus.Get());
    // The listener's class stands in as the menu system's form, so what the dialog sends to the
    // menus ends up in Heard.
    NonMenuSystem::SetFormClass(NonMenuSystem::Form::MenuSystem, &NonMenuTest::MenuListener::ClassOf());
    for (bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "from a menu" : "from the browser key");
        menus->Heard.clear();
        OpenBrowser(fromMenu ? Constants::MSG_FROM_MENUSYSTEM : 0);
        EXPECT_EQ(Dialog->IsShortcut, fromMenu);
        ASSERT_NE(Find(WinIDs::WIN_ID_HelpBar), nullptr);
        Press(KEY_BACK);
        EXPECT_FALSE(Dialog->IsOpen());
        // The order counts: opened from a menu, the dialog sends 1 and then 3; opened by its key,
        // it must send the menus nothing.
        EXPECT_EQ(menus->Heard, fromMenu ? (std::vector<int32_t> {1, 3}) : std::vector<int32_t> {});
        EXPECT_EQ(Find(WinIDs::WIN_ID_HelpBar), nullptr);
    }
    // The message agent belongs to the program, so the listener is taken off before its pin ends
    // with the case.
    MainApp::MessageAgent.Get()->UnRegister(menus.Get());
}

}  // namespace
