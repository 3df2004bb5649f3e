// The SOUND pages: the rows and their options, dynamic volume against dynamic
// range control, unmuting on a change, when dynamic range control is greyed,
// and the hidden way to the equaliser page and back.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "menus/rows/AdjustItemSlider.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/sound/AdvancedSoundSettingsMenu.h"
#include "menus/sound/SoundMenu.h"
#include "platform/velk/VelkSound.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace Core;
using MenuSystem::AdvancedSoundSettingsMenu;
using MenuSystem::AudysseyEQMenu;
using MenuSystem::SoundMenu;

// One half of the hidden gesture. The other is the set's own menu button, and the last test shows
// that neither half is enough alone.
constexpr int32_t HeldInfo = 0x35;

// The helpers arrange what a page finds when it opens, so they are called before the page is on
// screen.
class SoundMenuTest : public MenuTest::PageFixture {
protected:
    // The audio service the main window plays is of `type`.
    static void AudioType(int32_t type)
    {
        // Fields other than the type stay zero. The record is handed over as raw bytes because the
        // simulated call fills its output parameter from a byte vector.
        VelkAudioServiceInfo record {};
        record.Type = type;
        std::vector<uint8_t> bytes(sizeof record);
        std::memcpy(bytes.data(), &record, sizeof record);
        // Result and output belong together: the call returns 0, and its first output, index 0,
        // carries the record.
        Sim::TestMode::SetResult("VELK_GetCurrentAudioServiceInfo", 0);
        Sim::TestMode::SetOut("VELK_GetCurrentAudioServiceInfo", 0, bytes);
    }
    // SOUND with `row` (1-based) focused.
    Kit::Pin<SoundMenu> OpenSound(int32_t row)
    {
        // A third-level page takes its first focus from the row remembered for level 3, so the row
        // has to be set before the page opens.
        KitTest::RunTurn([&] { Menus()->SetMenuIndex(3, row); });
        return OpenPage<SoundMenu>();
    }
};

TEST_F(SoundMenuTest, ThePagesShowTheirRowsUnderTheirTitles)
{
    Kit::Pin<SoundMenu> page = OpenSound(1);
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_SoundMenu);
    EXPECT_EQ(page->Title->OnGetString(), Kit::String("SOUND"));
    // The height is one row step short of the full 258: 258 - 26 = 232, which is room for seven
    // rows.
    EXPECT_EQ(page->OnGetBounds(), (Kit::Rect {160, 0, 686, 232}));
    EXPECT_EQ(page->RowAt<MenuSystem::AdjustItemSliderSelect>(SoundMenu::Balance)->Min, -50);
    EXPECT_EQ(page->RowAt<MenuSystem::AdjustItemSliderSelect>(SoundMenu::Balance)->Max, 50);
    EXPECT_EQ(page->RowAt<MenuSystem::SubMenuItemValueSelect>(SoundMenu::DynamicVolume)->ItemCount, 3);
    // UP from row 1 wraps to row 7, and two more reach row 5, the advanced settings. The index
    // checked at the end of the test confirms it.
    Hit(KEY_UP);
    Hit(KEY_UP);
    Hit(KEY_UP);
    Hit(KEY_OK);
    Kit::Pin<AdvancedSoundSettingsMenu> advanced = OpenPageOf<AdvancedSoundSettingsMenu>();
    ASSERT_NE(advanced.Get(), nullptr);
    EXPECT_EQ(advanced->Title->OnGetString(), Kit::String("Advanced Sound Settings"));
    // Two rows leave out six of the eight steps: 258 - 156 = 102.
    EXPECT_EQ(advanced->OnGetBounds().Height(), 258 - 6 * 26);
    EXPECT_EQ(Menus()->GetMenuIndex(3), 5);
}

TEST_F(SoundMenuTest, DynamicVolumeAndDynamicRangeControlAreNeverOnTogether)
{
    SourceType(5);
    AudioType(3);
    // Range control is switched on beforehand, so that turning on the volume has something to
    // switch off.
    KitTest::RunTurn([] { Settings().OnSetDynamicRangeControl(1); });
    Kit::Pin<SoundMenu> page = OpenSound(6);
    // Source 5 with audio type 3 leaves the row open. If it were greyed, the second half of this
    // test could not change it by key.
    EXPECT_FALSE(page->RowAt<MenuSystem::SubMenuItemValueSelect>(SoundMenu::DynamicRangeControl)->OnGetIsDisabled());
    EXPECT_EQ(page->RowAt<MenuSystem::SubMenuItemValueSelect>(SoundMenu::DynamicRangeControl)->ValueString,
              Kit::String("On"));
    // The page was opened on row 6, dynamic volume, and RIGHT takes it from off to its next
    // option.
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetDynamicVolume(), 1);
    EXPECT_EQ(Settings().OnGetDynamicRangeControl(), 0);
    // The other row is on the same open page, so it must take up the new setting without the page
    // being built again.
    EXPECT_EQ(page->RowAt<MenuSystem::SubMenuItemValueSelect>(SoundMenu::DynamicRangeControl)->ValueString,
              Kit::String("Off"))
        << "the row shows it at once";

    // The same exchange the other way round, one row further down: range control goes on and
    // dynamic volume goes off.
    Hit(KEY_DOWN);
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetDynamicRangeControl(), 1);
    EXPECT_EQ(Settings().OnGetDynamicVolume(), 0);
    EXPECT_EQ(page->RowAt<MenuSystem::SubMenuItemValueSelect>(SoundMenu::DynamicVolume)->ValueString,
              Kit::String("Off"));
}

TEST_F(SoundMenuTest, ChangingASoundSettingWhileMutedUnmutes)
{
    KitTest::RunTurn([] {
        Settings().OnSetBalance(0);
        Settings().OnSetMute(1);
    });
    Kit::Pin<SoundMenu> page = OpenSound(2);
    Hit(KEY_RIGHT);
    // Only the direction is checked, not the size of a step, since how far one key press moves the
    // balance is no matter of this test.
    EXPECT_GT(Settings().OnGetBalance(), 0);
    EXPECT_EQ(Settings().OnGetMute(), 0);
    // The number beside the slider is compared with the stored setting, so row and setting cannot
    // drift apart unnoticed.
    EXPECT_EQ(page->RowAt<MenuSystem::AdjustItemSliderSelect>(SoundMenu::Balance)->ValueText->OnGetString(),
              Kit::String::FromInt(Settings().OnGetBalance()));

    // Four steps up from row 2 go by way of 1, 7 and 6 to row 5, which opens the advanced page.
    Hit(KEY_UP);
    Hit(KEY_UP);
    Hit(KEY_UP);
    Hit(KEY_UP);
    Hit(KEY_OK);
    // Muted again, because the balance change has already lifted the first mute and the check
    // below would hold without any key.
    KitTest::RunTurn([] { Settings().OnSetMute(1); });
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetMute(), 0) << "the advanced page's rows unmute too";
}

// Source and sound both count. Audio type 3 leaves the row open on a digital channel, but not on
// an analogue one or on the PC input. Types 2 and 5 grey it even on a digital channel and on DVI.
TEST_F(SoundMenuTest, DynamicRangeControlIsGreyedWhereTheSoundCannotUseIt)
{
    struct Case {
        const char* Name;
        int32_t Source;
        bool Digital;
        int32_t Audio;
        bool Greyed;
    };
    const Case cases[] = {
        {"analogue channel", 1, false, 3, true},
        {"digital channel, Dolby Digital", 1, true, 3, false},
        {"digital channel, MPEG audio", 12, true, 2, true},
        {"HDMI, Dolby Digital Plus", 5, false, 4, false},
        {"DVI, PCM", 10, false, 5, true},
        {"PC input, Dolby Digital", 6, false, 3, true},
        {"media player, Dolby Digital", 9, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Source, channel kind and audio type are set anew in each case before the page opens, as
        // the row's state is read from a fresh page.
        SourceType(c.Source);
        ChannelDigital(c.Digital);
        AudioType(c.Audio);
        Kit::Pin<SoundMenu> page = OpenSound(7);
        ASSERT_NE(page.Get(), nullptr);
        EXPECT_EQ(page->RowAt<MenuSystem::SubMenuItemValueSelect>(SoundMenu::DynamicRangeControl)->OnGetIsDisabled(),
                  c.Greyed);
        // The value one case leaves is the start of the next, so the test looks for a change and
        // not for a fixed value. A greyed row keeps the focus but must ignore RIGHT.
        const int32_t before = Settings().OnGetDynamicRangeControl();
        Hit(KEY_RIGHT);
        EXPECT_EQ(Settings().OnGetDynamicRangeControl() != before, !c.Greyed);
        CloseAll();
    }
}

TEST_F(SoundMenuTest, TheHiddenGestureOpensTheEqualiserPageAndBackReturnsRowByRow)
{
    OpenSound(5);
    Hit(KEY_OK);
    ASSERT_NE(OpenPageOf<AdvancedSoundSettingsMenu>(), nullptr);
    // Goes to the second row, so that the level's memory and the focus after BACK can be told from
    // a page that merely starts at the top.
    Hit(KEY_DOWN);
    Velk::SetKeyHeld(HeldInfo, true);
    Press(KEY_MENU, true);
    Advance(100);
    Velk::SetKeyHeld(HeldInfo, false);
    Kit::Pin<AudysseyEQMenu> eq = OpenPageOf<AudysseyEQMenu>();
    ASSERT_NE(eq.Get(), nullptr);
    EXPECT_EQ(eq->OnGetWinID(), WinIDs::WIN_ID_AudEQMenu);
    // Menu indexes count from 1 and GetIndexOf() from 0, so this 2 and the 1 checked after BACK
    // are the same row.
    EXPECT_EQ(Menus()->GetMenuIndex(4), 2);

    // The setting is changed behind an open page, which is then told to load it again. That way
    // RIGHT starts from 0 whatever was stored before.
    KitTest::RunTurn([] { Settings().OnSetAudysseyEQ(0); });
    KitTest::RunTurn([&] { eq->LoadSettings(); });
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetAudysseyEQ(), 1);

    Hit(KEY_BACK);
    Kit::Pin<AdvancedSoundSettingsMenu> advanced = OpenPageOf<AdvancedSoundSettingsMenu>();
    ASSERT_NE(advanced.Get(), nullptr);
    EXPECT_EQ(advanced->GetIndexOf(advanced->GetFocusedCtrl()), 1);
    Hit(KEY_BACK);
    Kit::Pin<SoundMenu> again = OpenPageOf<SoundMenu>();
    ASSERT_NE(again.Get(), nullptr);
    // Index 4 is row 5, the row SOUND was opened on, so the way back kept the memory of both
    // levels.
    EXPECT_EQ(again->GetIndexOf(again->GetFocusedCtrl()), 4) << "on Advanced Sound Settings";
}

// Each half drops one part of the gesture: first the set's button without the held key, then the
// held key with the remote's menu key.
TEST_F(SoundMenuTest, WithoutTheHeldKeyTheMenuButtonClosesTheMenus)
{
    OpenSound(5);
    Hit(KEY_OK);
    ASSERT_NE(OpenPageOf<AdvancedSoundSettingsMenu>(), nullptr);
    Press(KEY_MENU, true);
    Advance(100);
    EXPECT_EQ(OpenPageOf<AudysseyEQMenu>(), nullptr);
    EXPECT_FALSE(Menus()->IsMenuOpen());

    // The first half closed the menus, so the whole way to the advanced page is walked again.
    OpenSound(5);
    Hit(KEY_OK);
    Velk::SetKeyHeld(HeldInfo, true);
    Press(KEY_MENU);
    Advance(100);
    Velk::SetKeyHeld(HeldInfo, false);
    EXPECT_EQ(OpenPageOf<AudysseyEQMenu>(), nullptr) << "the remote's menu key is no gesture";
}

}  // namespace
