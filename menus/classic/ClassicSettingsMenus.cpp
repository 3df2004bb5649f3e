#include "menus/classic/ClassicSettingsMenus.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/classic/ClassicCaptionMenus.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/classic/ClassicNetworkMenus.h"
#include "menus/classic/ClassicPictureMenus.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/datetime/DateTimeDialog.h"
#include "nonmenu/input/InputLabelingDialog.h"
#include "nonmenu/sysinfo/ZornSystemInfoDialog.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"

#include <array>

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum RowKind;

constexpr RowTarget Confirm {&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf};

enum SettingsLine : int32_t {
    InputLine = 1,
    PipLine = 5,
    ScreenSaverLine = 6,
    TimersLine = 7,
    ResetAllLine = 14,
};

const std::array<RowEntry, 14> SettingsRows {{
    {&Strings::SettingsMenuInput, nullptr, Navigation, {&ClassicInputMenu::ClassOf}, 0},
    {&Strings::InputMenuInputLabels, nullptr, Dialog, {&NonMenuSystem::InputLabelingDialog::ClassOf}, 0},
    {&Strings::InputMenuPCSettings, nullptr, Navigation, {&ClassicScaleWindowMenu::ClassOf}, 0},
    {&Strings::SettingsMenuClosedCaptions, nullptr, Navigation, {&ClassicCCMenu::ClassOf}, 0},
    {&Strings::SettingsMenuPIP, nullptr, Navigation, {&ClassicPIPMenu::ClassOf}, 0},
    {&Strings::SettingsMenuScreenSaver, nullptr, Navigation, {&ClassicScreenSaverMenu::ClassOf}, 0},
    {&Strings::SettingsMenuTimers, nullptr, Inert, None, 0},
    {&Strings::SettingsMenuDateTime, nullptr, Navigation, {&ClassicDateTimeMenu::ClassOf}, 0},
    {&Strings::SettingsMenuMenuLanguage, nullptr, Value, None, OPTION_TYPE_MENU_LANGUAGE},
    {&Strings::SettingsMenuSystemInfo, nullptr, Dialog, {&NonMenuSystem::ZornSystemInfoDialog::ClassOf}, 0},
    {&Strings::SettingsMenuNetworking, nullptr, Navigation, {&ClassicNetworkingMenu::ClassOf}, 0},
    {&Strings::SettingsMenuHomeNetwork, nullptr, Value, None, RuziRiv::OPTION_TYPE_ENABLE_DLNA},
    {&Strings::SettingsMenuFrontPanelLED, nullptr, Value, None, RuziRiv::OPTION_TYPE_DISPLAY_LED},
    {&Strings::SettingsMenuResetAll, nullptr, Dialog, Confirm, NonMenuSystem::ConfirmTypeResetAll},
}};

const std::array<RowEntry, 2> InputRows {{
    {&Strings::InputMenuInputLabels, nullptr, Dialog, {&NonMenuSystem::InputLabelingDialog::ClassOf}, 0},
    {&Strings::InputMenuHDMICEC, nullptr, Navigation, {&ClassicCECMenu::ClassOf}, 0},
}};

const std::array<RowEntry, 5> CECRows {{
    {&Strings::InputMenuHDMICEC, nullptr, Value, None, OPTION_TYPE_ENABLE_CEC},
    {&Strings::CECMenuTVState, nullptr, Value, None, OPTION_TYPE_TV_AUTO_POWER},
    {&Strings::CECMenuDevState, nullptr, Value, None, OPTION_TYPE_AUTO_STANDBY},
    {&Strings::CECMenuDeckControl, nullptr, Inert, None, 0},
    {&Strings::CECDiscovery, nullptr, Inert, None, 0},
}};

const std::array<RowEntry, 6> PIPRows {{
    {&Strings::SID_MODE, nullptr, Value, None, RuziRiv::OPTION_TYPE_PIP_MODE},
    {&Strings::PIPMenuSource, nullptr, Value, None, RuziRiv::OPTION_TYPE_PIP_INPUT},
    {&Strings::PIPMenuSwap, nullptr, Inert, None, 0},
    {&Strings::PIPMenuPosition, nullptr, Inert, None, 0},
    {&Strings::PIPMenuSize, nullptr, Value, None, RuziRiv::OPTION_TYPE_PIP_SIZE},
    {&Strings::PIPMenuAudio, nullptr, Value, None, RuziRiv::OPTION_TYPE_PIP_AUDIO},
}};

const std::array<RowEntry, 5> ScaleWindowRows {{
    {&Strings::ScaleWindowHPosition, nullptr, SliderInPlace, None, RuziRiv::OPTION_TYPE_WINDOW_HPOS},
    {&Strings::ScaleWindowVPosition, nullptr, SliderInPlace, None, RuziRiv::OPTION_TYPE_WINDOW_VPOS},
    {&Strings::HSize, nullptr, SliderInPlace, None, RuziRiv::OPTION_TYPE_WINDOW_HSIZE},
    {&Strings::VSize, nullptr, SliderInPlace, None, RuziRiv::OPTION_TYPE_WINDOW_VSIZE},
    {&Strings::SID_RESET, nullptr, Dialog, Confirm, NonMenuSystem::ConfirmTypeResetScaleWindow},
}};

const std::array<RowEntry, 2> HVsizeRows {{
    {&Strings::HSize, nullptr, SliderBar, None, OPTION_TYPE_HORIZONTAL_SIZE},
    {&Strings::VSize, nullptr, SliderBar, None, OPTION_TYPE_VERTICAL_SIZE},
}};

const std::array<RowEntry, 3> DateTimeRows {{
    {&Strings::SID_TIME_ZONE, nullptr, Value, None, OPTION_TYPE_TIME_ZONE_ZORN},
    {&Strings::SID_DAYLIGHT_SAVINGS, nullptr, Value, None, OPTION_TYPE_DAYLIGHT_SAVING_TIME},
    {&Strings::DateTimeMenuManualTimeSetting, nullptr, Dialog, {&NonMenuSystem::DateTimeDialog::ClassOf}, 0},
}};

}  // namespace

ClassicSettingsMenu::ClassicSettingsMenu()
{
    BuildRows(SettingsRows);
    // Row 1 is built but never counted.
    OnSetItemsNum(13);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS);
}

void ClassicSettingsMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    if (!MainApp::Settings().IsPipEnabled())
        RemoveRow(Row(PipLine));
    RemoveRow(Row(InputLine), false);
    RemoveRow(Row(ScreenSaverLine));
    RemoveRow(Row(TimersLine));
    ClassicSubMenu::Initialize(parameter);
    // Reset All asks for the PIN first when one is set.
    ClassicSubMenuItem* reset = Row(ResetAllLine);
    if (MainApp::Settings().IsPinExisting()) {
        reset->OnSetNextState(&NonMenuSystem::EnterPinDialog::ClassOf());
        reset->OnSetOptionType(NonMenuSystem::EnterPinTypeResetAll);
    } else {
        reset->OnSetNextState(&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf());
        reset->OnSetOptionType(NonMenuSystem::ConfirmTypeResetAll);
    }
}

ClassicInputMenu::ClassicInputMenu()
{
    BuildRows(InputRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS, &Strings::SID_INPUT);
}

ClassicCECMenu::ClassicCECMenu()
{
    BuildRows(CECRows);
    OnSetMenuLevel(4);
    OnSetPrevState(&ClassicInputMenu::ClassOf());
    SetTitle(&Strings::SID_INPUT, &Strings::SID_KELSA_LINK);
}

void ClassicCECMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RemoveRow(Row(4));
    RemoveRow(Row(5));
    ClassicSubMenu::Initialize(parameter);
}

ClassicPIPMenu::ClassicPIPMenu()
{
    BuildRows(PIPRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    OnSetLabelstring("Settings-Picture In Picture");
    Row(3)->OnActivate = Kit::SlotOf(this, &ClassicPIPMenu::SwapSource);
}

void ClassicPIPMenu::LoadSettings()
{
    const bool off = MainApp::Settings().OnGetPipMode() == 0;
    for (int32_t line = 2; line <= 6; ++line)
        Row(line)->OnSetIsDisabled(off);
    OnSetItemsNum(off ? 1 : 6);
    ClassicSubMenu::LoadSettings();
}

void ClassicPIPMenu::SwapSource(Kit::XObject*)
{
    if (MenuSystem* menus = Menus())
        menus->TearDownMenus();
    MainApp::Settings().SwapSource();
}

ClassicScaleWindowMenu::ClassicScaleWindowMenu()
{
    BuildRows(ScaleWindowRows);
    // The steps of the sliders leave the page's time-out running.
    for (int32_t line = 1; line <= 4; ++line)
        Row(line)->OnResetTimeout = Kit::SlotValue();
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS, &Strings::InputMenuPCSettings);
}

ClassicHVsizeMenu::ClassicHVsizeMenu()
{
    BuildRows(HVsizeRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicPictureMenu::ClassOf());
    SetTitle(&Strings::MainMenuPicture, &Strings::HVSize);
}

ClassicDateTimeMenu::ClassicDateTimeMenu()
{
    BuildRows(DateTimeRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS, &Strings::SettingsMenuDateTime);
}

}  // namespace MenuSystem
