// The PREFERENCES page and its HDMI-CEC and energy pages: the rows of the
// set's series, the PIN rows, the master switches that grey and reset their
// rows, and store mode.

#include "tests/menus/ThirdMenuTestSupport.h"

#include "menus/setup/PreferencesMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Core;
using MenuSystem::CECSetupMenu;
using MenuSystem::PreferencesMenu;

class PreferencesMenuTest : public MenuTest::PageFixture {
protected:
    void TearDown() override
    {
        // The series is a plain field shared by all tests, so a test that changes it would
        // otherwise alter the rows of later pages.
        Settings().SeriesType = 4;
        PageFixture::TearDown();
    }
    static std::string Text(MenuSystem::ThirdMenu* page, int32_t index)
    {
        return Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(index))->OnGetText().ToUtf8();
    }
    // Takes the number of rows from the page, since it differs between pages and series. One
    // character stands for each row from the top, 1 for greyed.
    static std::string Greyed(MenuSystem::ThirdMenu* page)
    {
        std::string greyed;
        for (int32_t i = 0; i < page->OnGetItemsNum(); ++i)
            greyed += Kit::Cast<MenuSystem::SubMenuItem>(page->GetCtrlAt(i))->OnGetIsDisabled() ? '1' : '0';
        return greyed;
    }
};

// Rows that a series lacks are not added at all: RowOf gives null and the rows below move up.
// Series 0 lacks five rows and series 3 only two, so "3D Setup" takes index 0 there, where series
// 0 has the HDMI-CEC row. A position on the page is therefore not a Row value; look rows up with
// RowOf.
TEST_F(PreferencesMenuTest, ThePageHasTheRowsOfItsSeries)
{
    // The power-on control and the unconfigured media renderer are left out
    // on every series.
    Settings().SeriesType = 0;
    Kit::Pin<PreferencesMenu> page = OpenPage<PreferencesMenu>();
    ASSERT_NE(page.Get(), nullptr);
    for (PreferencesMenu::Row row :
         {PreferencesMenu::ThreeDSetup, PreferencesMenu::IRControl, PreferencesMenu::PowerLed,
          PreferencesMenu::PowerOnControl, PreferencesMenu::MediaRenderer})
        EXPECT_EQ(page->RowOf(row), nullptr) << row;
    EXPECT_EQ(page->OnGetItemsNum(), PreferencesMenu::RowCount - 5);
    EXPECT_EQ(Text(page.Get(), 0), "HDMI-CEC Control Setup");
    EXPECT_EQ(page->OnGetWinID(), WinIDs::WIN_ID_PreferencesMenu);
    CloseAll();

    // The page is closed before the series changes and opened anew after it, as the test expects
    // the rows of a newly built page.
    Settings().SeriesType = 3;
    page = OpenPage<PreferencesMenu>();
    EXPECT_EQ(page->OnGetItemsNum(), PreferencesMenu::RowCount - 2);
    EXPECT_EQ(Text(page.Get(), 0), "3D Setup");
    ASSERT_NE(page->RowOf(PreferencesMenu::PowerLed), nullptr);
    EXPECT_EQ(page->RowOf(PreferencesMenu::PowerLed)->OnGetText().ToUtf8(), "POWER LED");
}

// An empty stored string counts as no PIN. The PIN row then leads to the dialog that creates one,
// and the lock row is greyed. Once "1234" is stored, a newly opened page frees the lock row and
// sends the PIN row to the entry dialog instead.
TEST_F(PreferencesMenuTest, WithoutAPinTheLocksAreGreyedAndPinSettingCreatesOne)
{
    KitTest::RunTurn([] { EXPECT_EQ(Store().PutString("Password", ""), UDSM_OK); });
    Kit::Pin<PreferencesMenu> page = OpenPage<PreferencesMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_TRUE(page->RowOf(PreferencesMenu::ParentalLocks)->OnGetIsDisabled());
    MenuSystem::SubMenuItem* pin = page->RowOf(PreferencesMenu::PinSetting);
    ASSERT_NE(pin->OnGetNextState(), nullptr);
    EXPECT_STREQ(pin->OnGetNextState()->Name, "NonMenuSystem::ChangePinDialog");
    EXPECT_EQ(pin->OptionType, 1);
    CloseAll();

    KitTest::RunTurn([] { EXPECT_EQ(Store().PutString("Password", "1234"), UDSM_OK); });
    page = OpenPage<PreferencesMenu>();
    EXPECT_FALSE(page->RowOf(PreferencesMenu::ParentalLocks)->OnGetIsDisabled());
    EXPECT_STREQ(page->RowOf(PreferencesMenu::PinSetting)->OnGetNextState()->Name, "NonMenuSystem::EnterPinDialog");
}

// Turning the control off greys the other four rows and clears the link list, but the speaker
// choice stays at 1 as long as the amplifier control is on. Turning off the amplifier control
// greys the speaker row alone and resets its choice to 0.
TEST_F(PreferencesMenuTest, TheCecSwitchGreysItsRowsAndTheSpeakerFallsBackToTheTv)
{
    // Everything starts switched on, so that each fallback to 0 below is a visible change.
    KitTest::RunTurn([] {
        Settings().OnSetEnableKELSA(1);
        Settings().OnSetAmplifierControl(1);
        Settings().OnSetSpeakerPreference(1);
        Settings().OnSetKELSALinkList(1);
    });
    Kit::Pin<CECSetupMenu> page = OpenPage<CECSetupMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(Greyed(page.Get()), "00000");
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetEnableKELSA(), 0);
    EXPECT_EQ(Greyed(page.Get()), "01111");
    EXPECT_EQ(Settings().OnGetKELSALinkList(), 0) << "the browser's HDMI-CEC list goes with the control";
    EXPECT_EQ(Settings().OnGetSpeakerPreference(), 1) << "amplifier control on keeps the amplifier";

    Hit(KEY_RIGHT);
    EXPECT_EQ(Greyed(page.Get()), "00000");
    // Three downs lead from the switch, row 0, to the amplifier control, row 3. The speaker row is
    // the one below it, the last character of the string.
    Hit(KEY_DOWN);
    Hit(KEY_DOWN);
    Hit(KEY_DOWN);
    Hit(KEY_RIGHT);
    EXPECT_EQ(Settings().OnGetAmplifierControl(), 0);
    EXPECT_EQ(Greyed(page.Get()), "00001");
    EXPECT_EQ(Settings().OnGetSpeakerPreference(), 0) << "TV Speakers";
}

// The first row is greyed as soon as the page opens in store mode, while the second stays live.
TEST_F(PreferencesMenuTest, StoreModeGreysAutomaticPowerDown)
{
    KitTest::RunTurn([] { Settings().OnSetLocation(1); });
    Kit::Pin<MenuSystem::EnergySavingSettingsMenu> page = OpenPage<MenuSystem::EnergySavingSettingsMenu>();
    ASSERT_NE(page.Get(), nullptr);
    EXPECT_EQ(Greyed(page.Get()), "10");
    // The location is a stored setting, so it is put back to 0 to keep store mode out of later
    // tests.
    KitTest::RunTurn([] { Settings().OnSetLocation(0); });
}

}  // namespace
