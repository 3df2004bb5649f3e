// The channel lists inside their dialogs in the running set: renaming a
// channel through the on-screen keyboard and picking a logo in the logo
// picker, down to the simulated set's settings file.

#include "facade/ruziriv/Settings.h"
#include "tests/nonmenu/system/NonMenuTestSupport.h"

#include <fstream>
#include <sstream>
#include <string>

#include "channels/channellists/ChannelLogoGridView.h"
#include "channels/channellists/ChannelLogoSettingItem.h"
#include "channels/channellists/ChannelLogoSettingList.h"
#include "channels/channellists/ChannelOptionItem.h"
#include "channels/channellists/ChannelOptionList.h"
#include "channels/tuning/ChannelLogoPanel.h"
#include "channels/tuning/ChannelLogoSettingDialog.h"
#include "channels/tuning/ChannelOptionDialog.h"
#include "kit/system/Paths.h"
#include "nonmenu/keypad/KeyPad.h"
#include "platform/harness/TestMode.h"
#include "platform/sim/Tv.h"

namespace {

using namespace NonMenuTest;

// Drives whole dialogs with key presses and reads the result back from the settings file, so a
// test passes only if the list, the dialog and the simulated set all did their part.
class ChannelListsInDialogs : public NonMenuFixture {
protected:
    void TearDown() override
    {
        // The pins go here because a member would otherwise hold the dialogs until the fixture is
        // destroyed, which is after TearDown.
        Dialogs.clear();
        // The settings object is shared by the tests, so a channel table left in it would be seen
        // by the next one.
        MainApp::Settings().OnSetChannelList(nullptr);
        NonMenuFixture::TearDown();
    }
    // Opens a dialog of `Dialog` through the non-menu system; its list is
    // focused.
    template <class Dialog>
    Dialog* Open()
    {
        Kit::Pin<Primitives::KeyRoutingForm> form = ChangeState(Kit::New<SubSystem::State>(&Dialog::ClassOf()));
        auto* dialog = Kit::Cast<Dialog>(form.Get());
        EXPECT_NE(dialog, nullptr);
        // EXPECT only records the failure, so this return keeps a null dialog out of the vector;
        // the callers assert on the result to stop their test.
        if (!dialog)
            return nullptr;
        // The caller gets a plain pointer and the local pin ends with this function, so the copy
        // in the vector keeps the dialog alive for the test.
        Dialogs.push_back(form);
        KitTest::RunTurn();
        return dialog;
    }
    // The simulated set's own settings file, once the changes settled.
    static std::string SetSettings()
    {
        // The clock has to move on by the settle time before the file is read, or the latest
        // change may not be in it yet.
        Sim::TestMode::AdvanceClock(Sim::Tv::SettleMs);
        std::ifstream in(Kit::ResolvePath("/mnt/persistent/velk/settings.dat"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<Kit::Pin<Primitives::KeyRoutingForm>> Dialogs;
};

TEST_F(ChannelListsInDialogs, OkRenamesTheFocusedChannelThroughTheKeyboard)
{
    // The list opens on the watched channel, so tuning to 7-1 first decides which row is renamed
    // below.
    ASSERT_EQ(MainApp::Settings().SetChannel(7, 1, true, false), 0);
    auto* dialog = Open<Channels::ChannelOptionDialog>();
    ASSERT_NE(dialog, nullptr);
    ListForm::ChannelOptionList* list = dialog->ChannelList;
    auto* row = Kit::Cast<ListForm::ChannelOptionItem>(list->GetFocusedCtrl());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->OnGetText().ToUtf8(), "7-1");

    Press(Core::KEY_OK);
    auto* keypad = Kit::Cast<NonMenuSystem::KeyPad>(Find(WinIDs::WIN_ID_KeyPad));
    ASSERT_NE(keypad, nullptr);
    // The keyboard starts from the channel's name, while the row's own text is its number, 7-1.
    EXPECT_EQ(keypad->OnGetLabelString().ToUtf8(), "KABC-HD");
    EXPECT_EQ(keypad->OnGetMaxLabelLength(), ListForm::ChannelOptionList::MaxLabelLength);
    EXPECT_TRUE(dialog->IsOpen());

    // The text is set before the notification, so the answer that reaches the list already carries
    // it.
    KitTest::RunTurn([&] {
        keypad->OnSetLabelString("SEVEN");
        keypad->NotifyLabelChanged(true);
    });
    EXPECT_EQ(row->OnGetChannelLabel().ToUtf8(), "SEVEN");
    EXPECT_EQ(NonMenu()->OnGetFocus(), dialog);
    // The line break in the searched text keeps a longer name, such as SEVENTH, from matching.
    EXPECT_NE(SetSettings().find("channel 0 7 1 1 0 0 0 SEVEN\n"), std::string::npos) << SetSettings();
}

TEST_F(ChannelListsInDialogs, APickedLogoIsStoredForTheFocusedChannelAndTheSettingDialogGetsTheFocus)
{
    auto* dialog = Open<Channels::ChannelLogoSettingDialog>();
    ASSERT_NE(dialog, nullptr);
    ListForm::ChannelLogoSettingList* list = dialog->ChannelList;
    auto* row = Kit::Cast<ListForm::ChannelLogoSettingItem>(list->GetFocusedCtrl());
    ASSERT_NE(row, nullptr);

    Press(Core::KEY_OK);
    auto* panel = Kit::Cast<Channels::ChannelLogoPanel>(Find(WinIDs::WIN_ID_ChannelLogoPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(panel->OnGetLayer(), 0x80);
    Press(Core::KEY_RIGHT);
    Press(Core::KEY_OK);
    EXPECT_EQ(Find(WinIDs::WIN_ID_ChannelLogoPanel), nullptr);
    // Right moves from logo 0 to logo 1, and the stored index is one higher than the logo's, hence
    // 2.
    EXPECT_EQ(row->LogoIndex, 2);
    EXPECT_EQ(NonMenu()->OnGetFocus(), dialog);
    // This test tunes to no channel of its own, so the key is built from whichever channel the
    // focused row shows.
    const std::string key =
        "value Logo.0." + std::to_string(row->ChannelMajor) + "." + std::to_string(row->ChannelMinor) + " 2\n";
    EXPECT_NE(SetSettings().find(key), std::string::npos) << SetSettings();
}

}  // namespace
