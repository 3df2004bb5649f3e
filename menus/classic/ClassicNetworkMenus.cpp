/*
 * Builds the networking, wireless setup, WPS PIN and screen saver pages from constant row tables.
 * Each constructor hands its table to BuildRows, then sets its parent page and title. The
 * networking pages form a chain from level 3 to level 5, while the screen saver page hangs
 * directly under the settings page. Two pages also extend LoadSettings, so that a stored setting
 * changes their layout or colour.
 */
#include "menus/classic/ClassicNetworkMenus.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/classic/ClassicSettingsMenus.h"
#include "nonmenu/system/ColorPad.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/ScreenSaverColor.h"
#include "nonmenu/system/ScreenSaverWindow.h"
#include "nonmenu/update/CheckingMessage.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum ClassicRowKind;

// Shared by the scan rows of two pages. Their last column differs: 0 on the wireless setup page, 1
// on the WPS PIN page.
constexpr RowTarget WirelessScan {"Network::WirelessScanDialog"};

// A label is either a string resource or a literal text, and the other column stays null. Value
// rows have no target and carry an option id instead. Targets written as text name a class, while
// the ClassOf ones refer to it directly.
constexpr ClassicRow NetworkingRows[] = {
    {ClassicNetworkingMenu::NetworkTypeLine, &Strings::SID_NETWORK_TYPE, nullptr, Value, None,
     OPTION_TYPE_NETWORK_TYPE},
    {ClassicNetworkingMenu::WirelessSetupLine, &Strings::NetworkingMenuWirelessSetup, nullptr, Navigation,
     &ClassicWirelessSetup::ClassOf, 0},
    {ClassicNetworkingMenu::NetworkSetupLine, &Strings::SID_NETWORK_SETUP, nullptr, Dialog,
     "Network::NetworkSetupDialog", 0},
    {ClassicNetworkingMenu::TestConnectionLine, &Strings::NetworkingMenuTestConnection, nullptr, Dialog,
     "Network::ConnectionTestDialog", 0},
    {ClassicNetworkingMenu::SoftwareUpgradeLine, &Strings::SID_SOFTWARE_UPGRADE, nullptr, Dialog,
     &Update::CheckingMessage::ClassOf, 0},
};
// Row(line) is used with these enum names, so the table order must match the enum. Swapping two
// entries or dropping one stops the build here.
static_assert(RowsInPlace(NetworkingRows, ClassicNetworkingMenu::LineCount, 1), "each row stands where its name says");

constexpr ClassicRow WirelessRows[] = {
    {ClassicWirelessSetup::WirelessScanLine, &Strings::NetworkingMenuWirelessScan, nullptr, Dialog, WirelessScan, 0},
    {ClassicWirelessSetup::WirelessAdvancedLine, &Strings::NetworkingMenuWirelessAdvance, nullptr, Dialog,
     "Network::WirelessAdvancedDialog", 0},
    {ClassicWirelessSetup::WPSPBCLine, &Strings::NetworkingMenuWPSPBC, nullptr, Dialog, "Network::WPSPBCDialog", 0},
    {ClassicWirelessSetup::WPSPinLine, &Strings::NetworkingMenuWPSPIN, nullptr, Navigation, &ClassicWPSPinMenu::ClassOf,
     0},
};
static_assert(RowsInPlace(WirelessRows, ClassicWirelessSetup::LineCount, 1), "each row stands where its name says");

constexpr ClassicRow WPSPinRows[] = {
    {ClassicWPSPinMenu::PinModeLine, nullptr, "PIN Mode", Value, None, OPTION_TYPE_WPS_PIN_MODE},
    {ClassicWPSPinMenu::StartScanLine, &Strings::SID_START_SCAN, nullptr, Dialog, WirelessScan, 1},
};
static_assert(RowsInPlace(WPSPinRows, ClassicWPSPinMenu::LineCount, 1), "each row stands where its name says");

constexpr ClassicRow ScreenSaverRows[] = {
    {ClassicScreenSaverMenu::DelayLine, &Strings::ScreenSaverMenuActivationDelay, nullptr, Value, None,
     OPTION_TYPE_SCREEN_SAVER_DELAY},
    {ClassicScreenSaverMenu::ColorLine, &Strings::ScreenSaverMenuBackgroundColor, nullptr, Dialog,
     &NonMenuSystem::ColorPad::ClassOf, 0},
    {ClassicScreenSaverMenu::TestLine, &Strings::ScreenSaverMenuTest, nullptr, Dialog,
     &NonMenuSystem::ScreenSaverWindow::ClassOf, 0},
    {ClassicScreenSaverMenu::ResetLine, &Strings::ScreenSaverMenuResetScreenSaver, nullptr, Dialog,
     &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf, NonMenuSystem::ConfirmTypeResetScreenSaver},
};
static_assert(RowsInPlace(ScreenSaverRows, ClassicScreenSaverMenu::LineCount, 1),
              "each row stands where its name says");

}  // namespace

ClassicNetworkingMenu::ClassicNetworkingMenu()
{
    BuildRows(NetworkingRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS, &Strings::SettingsMenuNetworking);
}

void ClassicNetworkingMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // Taken out before the base class initializes the page, so the base works with the rows that
    // remain.
    RemoveRow(Row(SoftwareUpgradeLine));
    ClassicSubMenu::Initialize(parameter);
}

void ClassicNetworkingMenu::LoadSettings()
{
    ClassicSubMenu::LoadSettings();
    const bool wireless = MainApp::Settings().OnGetNetworkType() != 0;
    ClassicSubMenuItem* setup = Row(WirelessSetupLine);
    // All three flags follow the network type, so on a wired network the row is neither seen nor
    // usable.
    setup->OnSetIsDisabled(!wireless);
    setup->OnSetEnabled(wireless);
    setup->OnSetVisible(wireless);
    // Software Upgrade is left out; the wireless setup counts only on a
    // wireless network.
    if (wireless) {
        // The line number serves as a row count: TestConnectionLine is 4, so four rows count on a
        // wireless network and three on a wired one.
        OnSetItemsNum(TestConnectionLine);
        // Restacking moves a row behind the others. After a wired layout of type, network setup,
        // test, wireless setup, moving network setup and then the test gives type, wireless setup,
        // network setup, test. The order of these two calls matters.
        RestackTop(Row(NetworkSetupLine));
        RestackTop(Row(TestConnectionLine));
    } else {
        OnSetItemsNum(TestConnectionLine - 1);
        // The hidden row goes last, past the three that count, so it leaves no gap between them.
        RestackTop(setup);
    }
    ReplaceItems();
}

ClassicWirelessSetup::ClassicWirelessSetup()
{
    BuildRows(WirelessRows);
    OnSetMenuLevel(4);
    OnSetPrevState(&ClassicNetworkingMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS, &Strings::SID_WIRELESS_SETUP);
}

ClassicWPSPinMenu::ClassicWPSPinMenu()
{
    BuildRows(WPSPinRows);
    OnSetMenuLevel(5);
    OnSetPrevState(&ClassicWirelessSetup::ClassOf());
    // The title is put together from two parts, so the constructor runs the same code that a
    // change of language does.
    ClassicWPSPinMenu::ReInit();
}

void ClassicWPSPinMenu::ReInit()
{
    ClassicSubMenu::ReInit();
    // Set after the base call so that this title is the one that stands. Only the first part is
    // translated.
    OnSetLabelstring(OptionDatabase::TextOf(&Strings::SID_WIRELESS_SETUP) + Kit::String(" - WPS PIN"));
}

ClassicScreenSaverMenu::ClassicScreenSaverMenu()
{
    BuildRows(ScreenSaverRows);
    Row(ColorLine)->OnSetIsColor(true);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS, &Strings::SettingsMenuScreenSaver);
}

void ClassicScreenSaverMenu::LoadSettings()
{
    ClassicSubMenu::LoadSettings();
    const std::optional<NonMenuSystem::ScreenSaverColor> stored = NonMenuSystem::ScreenSaverColor::Read();
    // Checked before the casts to uint8_t below, which would wrap: a stored 256 would turn into 0.
    if (!stored || stored->Red > 255 || stored->Green > 255 || stored->Blue > 255)
        return;
    ClassicSubMenuItem* row = Row(ColorLine);
    // Only red, green and blue are taken from the stored colour; the swatch keeps its present
    // alpha.
    const Graphics::Color colour = row->OnGetColor();
    row->OnSetColor(Graphics::MakeColor(static_cast<uint8_t>(stored->Red), static_cast<uint8_t>(stored->Green),
                                        static_cast<uint8_t>(stored->Blue), Graphics::AlphaOf(colour)));
}

}  // namespace MenuSystem
