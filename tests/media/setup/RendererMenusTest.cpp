// The media renderer's setup menu: the maximum-volume row's number entry, the
// renderer switch handed to the media service, and the installation flag the
// menu clears; the controller setup's greyed row.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "facade/ruziriv/Wrapper.h"
#include "media/setup/RendererMenus.h"
#include "media/wrapper/MediaWrapper.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using MediaPlayer::MaxVolSeptupItem;
using MediaPlayer::MediaRenderSetupMenu;

// Keeps the open menu in Menu, which Open fills and Row reads, so Row may be called only after a
// successful Open. Cases press keys on the menu's rows and check the result on the page, in the
// settings and in the bridge.
class RendererMenusTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // The pin goes first, so the fixture no longer holds the page when everything is closed.
        Menu = Kit::Pin<MediaRenderSetupMenu>();
        Settings().OnSetIsMediaRenderInstallation(false);
        Settings().OnSetDMC_AccessControl(0);
        CloseAll();
        Advance(500);
        MenuTest::PageFixture::TearDown();
    }
    static Media::MediaWrapper& Bridge() { return *Media::Wrapper.Get(); }
    MediaRenderSetupMenu* Open()
    {
        Menu = OpenPage<MediaRenderSetupMenu>(Box(0, Constants::MSG_FROM_MENUSYSTEM));
        return Menu.Get();
    }
    MaxVolSeptupItem* Row() { return Kit::Cast<MaxVolSeptupItem>(Menu->RowAt(MediaRenderSetupMenu::MaxVolume)); }
    void Keys(const std::vector<int>& codes)
    {
        for (int code : codes)
            Hit(code);
    }
    Kit::Pin<MediaRenderSetupMenu> Menu;
};

TEST_F(RendererMenusTest, TypedMaximumVolumeIsClampedAndStored)
{
    // Digits gather into one number that OK stores: 1, 2 gives 12, while 1, 5, 0 makes 150 and is
    // stored as the upper limit, 100.
    const struct {
        std::vector<int> Keys;
        int32_t Stored;
    } cases[] = {
        {{Core::KEY_1, Core::KEY_2, Core::KEY_OK}, 12},
        {{Core::KEY_1, Core::KEY_5, Core::KEY_0, Core::KEY_OK}, 100},
        // Down while typing gives the default back at once.
        {{Core::KEY_7, Core::KEY_DOWN}, 50},
        // Up while typing does not leave the row.
        {{Core::KEY_3, Core::KEY_UP, Core::KEY_OK}, 3},
    };
    for (const auto& c : cases) {
        // 40 differs from every expected result, so a key sequence that changed nothing would
        // fail.
        Settings().OnSetMax_Volume_Setup(40);
        ASSERT_NE(Open(), nullptr);
        Keys({Core::KEY_DOWN, Core::KEY_DOWN, Core::KEY_DOWN, Core::KEY_DOWN});
        ASSERT_EQ(Row(), Menu->GetFocusedCtrl());
        EXPECT_EQ(Row()->Value, 40);
        Keys(c.Keys);
        EXPECT_FALSE(Row()->IsNumberEdit);
        EXPECT_EQ(Row()->Value, c.Stored);
        EXPECT_EQ(Settings().OnGetMax_Volume_Setup(), c.Stored);
        // The settings file is searched too, for example for [MaxVolSetupDefault]=<12>, which
        // shows that the value was written out and not just kept in memory.
        EXPECT_NE(SettingsFileText().find("[MaxVolSetupDefault]=<" + std::to_string(c.Stored) + ">"),
                  std::string::npos);
        EXPECT_EQ(Row(), Menu->GetFocusedCtrl());
        CloseAll();
        Advance(500);
    }
}

TEST_F(RendererMenusTest, LeavingTheRowWhileTypingKeepsTheValue)
{
    Settings().OnSetMax_Volume_Setup(40);
    ASSERT_NE(Open(), nullptr);
    // Up from the first row wraps to the last, the maximum-volume row.
    Keys({Core::KEY_UP, Core::KEY_9});
    ASSERT_TRUE(Row()->IsNumberEdit);
    EXPECT_EQ(HelpBarShown() ? HelpBarShown()->OnGetHelpButtonMask() : 0u, 0x40202u) << "the entry's help";
    // The focus is moved by code because Up does not leave the row while a number is being typed.
    // Losing the focus drops the 9 and keeps 40.
    KitTest::RunTurn([&] { Menu->OnSetFocus(Menu->RowAt(MediaRenderSetupMenu::Install)); });
    EXPECT_FALSE(Row()->IsNumberEdit);
    EXPECT_EQ(Row()->Value, 40);
    EXPECT_EQ(Settings().OnGetMax_Volume_Setup(), 40);
    // OK on the row does nothing; the next digit starts a fresh number.
    KitTest::RunTurn([&] { Menu->OnSetFocus(Row()); });
    // The dropped 9 does not come back: OK with nothing typed changes nothing, and 5 gives 5, not
    // 95.
    Keys({Core::KEY_OK, Core::KEY_5, Core::KEY_OK});
    EXPECT_EQ(Row()->Value, 5);
}

TEST_F(RendererMenusTest, TheRendererRowSwitchesTheMediaService)
{
    Settings().OnSetMediaRenderer(0);
    ASSERT_NE(Open(), nullptr);
    Hit(Core::KEY_DOWN);
    // Right toggles the row, 0 to 1 and back to 0. Switching off clears the renderer flag alone
    // and leaves DLNA enabled.
    Hit(Core::KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetMediaRenderer(), 1);
    EXPECT_TRUE(Bridge().DlnaEnabled);
    EXPECT_TRUE(Bridge().DmrEnabled);
    Hit(Core::KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetMediaRenderer(), 0);
    EXPECT_TRUE(Bridge().DlnaEnabled);
    EXPECT_FALSE(Bridge().DmrEnabled);
}

TEST_F(RendererMenusTest, OpeningTheMenuEndsAnInstallationLeftMidway)
{
    Settings().OnSetIsMediaRenderInstallation(true);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Settings().OnGetIsMediaRenderInstallation());
}

TEST_F(RendererMenusTest, ControllerChoiceIsGreyedWhileAccessControlIsOff)
{
    Settings().OnSetDMC_AccessControl(0);
    Kit::Pin<MediaPlayer::MediaControllerSetupMenu> menu =
        OpenPage<MediaPlayer::MediaControllerSetupMenu>(Box(0, Constants::MSG_FROM_MENUSYSTEM));
    ASSERT_NE(menu.Get(), nullptr);
    using Page = MediaPlayer::MediaControllerSetupMenu;
    EXPECT_TRUE(menu->RowAt(Page::SelectController)->OnGetIsDisabled());
    // Right on the access-control row, which has the focus on opening, switches it on; the
    // controller row follows at once, without the page being opened again, and greys again on the
    // next press.
    Hit(Core::KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetDMC_AccessControl(), 1);
    EXPECT_FALSE(menu->RowAt(Page::SelectController)->OnGetIsDisabled());
    Hit(Core::KEY_RIGHT);
    EXPECT_TRUE(menu->RowAt(Page::SelectController)->OnGetIsDisabled());
}

}  // namespace
