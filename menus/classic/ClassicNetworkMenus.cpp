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

#include <array>

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum RowKind;

constexpr RowTarget WirelessScan {nullptr, "Network::WirelessScanDialog"};

const std::array<RowEntry, 5> NetworkingRows {{
    {&Strings::SID_NETWORK_TYPE, nullptr, Value, None, OPTION_TYPE_NETWORK_TYPE},
    {&Strings::NetworkingMenuWirelessSetup, nullptr, Navigation, {&ClassicWirelessSetup::ClassOf}, 0},
    {&Strings::SID_NETWORK_SETUP, nullptr, Dialog, {nullptr, "Network::NetworkSetupDialog"}, 0},
    {&Strings::NetworkingMenuTestConnection, nullptr, Dialog, {nullptr, "Network::ConnectionTestDialog"}, 0},
    {&Strings::SID_SOFTWARE_UPGRADE, nullptr, Dialog, {&Update::CheckingMessage::ClassOf}, 0},
}};

const std::array<RowEntry, 4> WirelessRows {{
    {&Strings::NetworkingMenuWirelessScan, nullptr, Dialog, WirelessScan, 0},
    {&Strings::NetworkingMenuWirelessAdvance, nullptr, Dialog, {nullptr, "Network::WirelessAdvancedDialog"}, 0},
    {&Strings::NetworkingMenuWPSPBC, nullptr, Dialog, {nullptr, "Network::WPSPBCDialog"}, 0},
    {&Strings::NetworkingMenuWPSPIN, nullptr, Navigation, {&ClassicWPSPinMenu::ClassOf}, 0},
}};

const std::array<RowEntry, 2> WPSPinRows {{
    {&Strings::NetworkingMenuPINMode, nullptr, Value, None, OPTION_TYPE_WPS_PIN_MODE},
    {&Strings::SID_START_SCAN, nullptr, Dialog, WirelessScan, 1},
}};

const std::array<RowEntry, 4> ScreenSaverRows {{
    {&Strings::ScreenSaverMenuActivationDelay, nullptr, Value, None, OPTION_TYPE_SCREEN_SAVER_DELAY},
    {&Strings::ScreenSaverMenuBackgroundColor, nullptr, Dialog, {&NonMenuSystem::ColorPad::ClassOf}, 0},
    {&Strings::ScreenSaverMenuTest, nullptr, Dialog, {&NonMenuSystem::ScreenSaverWindow::ClassOf}, 0},
    {&Strings::ScreenSaverMenuResetScreenSaver,
     nullptr,
     Dialog,
     {&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf},
     NonMenuSystem::ConfirmTypeResetScreenSaver},
}};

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
    RemoveRow(Row(5));
    ClassicSubMenu::Initialize(parameter);
}

void ClassicNetworkingMenu::LoadSettings()
{
    ClassicSubMenu::LoadSettings();
    const bool wireless = MainApp::Settings().OnGetNetworkType() != 0;
    ClassicSubMenuItem* setup = Row(WirelessSetupLine);
    setup->OnSetIsDisabled(!wireless);
    setup->OnSetEnabled(wireless);
    setup->OnSetVisible(wireless);
    if (wireless) {
        OnSetItemsNum(4);
        RestackTop(Row(3));
        RestackTop(Row(4));
    } else {
        OnSetItemsNum(3);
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
    ClassicWPSPinMenu::ReInit();
}

void ClassicWPSPinMenu::ReInit()
{
    ClassicSubMenu::ReInit();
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
    if (!stored || stored->Red > 255 || stored->Green > 255 || stored->Blue > 255)
        return;
    ClassicSubMenuItem* row = Row(ColorLine);
    const Graphics::Color colour = row->OnGetColor();
    row->OnSetColor(Graphics::MakeColor(static_cast<uint8_t>(stored->Red), static_cast<uint8_t>(stored->Green),
                                        static_cast<uint8_t>(stored->Blue), Graphics::AlphaOf(colour)));
}

}  // namespace MenuSystem
