/*
 * Describes the Settings page and the pages below it as compile-time row tables, and turns each
 * table into a working page. A constructor hands its table to BuildRows, which creates the rows
 * and sets the count, and then adjusts the level, the page to go back to and the title. Where a
 * page drops rows, its Initialize takes them out before it calls the base class, which settles the
 * focus and the wheel on what is left. Later code finds rows by their Line value, so the tables
 * and the enums must stay in step.
 */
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

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum ClassicRowKind;

// Shared by the two reset rows. The dialog learns which reset it confirms from the row's option
// number, which DoActivate passes along when it opens the target.
constexpr RowTarget Confirm {&NonMenuSystem::ConfirmMultiOptionDialog::ClassOf};

// A row names either a string constant or a fixed text: BuildRows takes the constant when there is
// one, else the text. An option of 0 means the row has no setting, and LoadSettings skips it.
constexpr ClassicRow SettingsRows[] = {
    {ClassicSettingsMenu::InputLine, &Strings::SettingsMenuInput, nullptr, Navigation, &ClassicInputMenu::ClassOf, 0},
    {ClassicSettingsMenu::InputLabelsLine, &Strings::InputMenuInputLabels, nullptr, Dialog,
     &NonMenuSystem::InputLabelingDialog::ClassOf, 0},
    {ClassicSettingsMenu::ScaleWindowLine, &Strings::InputMenuPCSettings, nullptr, Navigation,
     &ClassicScaleWindowMenu::ClassOf, 0},
    {ClassicSettingsMenu::ClosedCaptionsLine, &Strings::SettingsMenuClosedCaptions, nullptr, Navigation,
     &ClassicCCMenu::ClassOf, 0},
    {ClassicSettingsMenu::PipLine, &Strings::SettingsMenuPIP, nullptr, Navigation, &ClassicPIPMenu::ClassOf, 0},
    {ClassicSettingsMenu::ScreenSaverLine, &Strings::SettingsMenuScreenSaver, nullptr, Navigation,
     &ClassicScreenSaverMenu::ClassOf, 0},
    {ClassicSettingsMenu::TimersLine, &Strings::SettingsMenuTimers, nullptr, Inert, None, 0},
    {ClassicSettingsMenu::DateTimeLine, &Strings::SettingsMenuDateTime, nullptr, Navigation,
     &ClassicDateTimeMenu::ClassOf, 0},
    {ClassicSettingsMenu::MenuLanguageLine, &Strings::SettingsMenuMenuLanguage, nullptr, Value, None,
     OPTION_TYPE_MENU_LANGUAGE},
    {ClassicSettingsMenu::SystemInfoLine, &Strings::SettingsMenuSystemInfo, nullptr, Dialog,
     &NonMenuSystem::ZornSystemInfoDialog::ClassOf, 0},
    {ClassicSettingsMenu::NetworkingLine, &Strings::SettingsMenuNetworking, nullptr, Navigation,
     &ClassicNetworkingMenu::ClassOf, 0},
    {ClassicSettingsMenu::HomeNetworkLine, nullptr, "Home Network", Value, None, RuziRiv::OPTION_TYPE_ENABLE_DLNA},
    {ClassicSettingsMenu::FrontPanelLine, nullptr, "Front Panel LED Display", Value, None,
     RuziRiv::OPTION_TYPE_DISPLAY_LED},
    {ClassicSettingsMenu::ResetAllLine, &Strings::SettingsMenuResetAll, nullptr, Dialog, Confirm,
     NonMenuSystem::ConfirmTypeResetAll},
};
// Row(PipLine) and the like rely on this order. A row added to the table without its enum value
// stops the build here instead of shifting the rows after it.
static_assert(RowsInPlace(SettingsRows, ClassicSettingsMenu::LineCount, 1), "each row stands where its name says");

constexpr ClassicRow InputRows[] = {
    {ClassicInputMenu::InputLabelsLine, &Strings::InputMenuInputLabels, nullptr, Dialog,
     &NonMenuSystem::InputLabelingDialog::ClassOf, 0},
    {ClassicInputMenu::HdmiCecLine, &Strings::InputMenuHDMICEC, nullptr, Navigation, &ClassicCECMenu::ClassOf, 0},
};
static_assert(RowsInPlace(InputRows, ClassicInputMenu::LineCount, 1), "each row stands where its name says");

// The two Inert rows have no next state, so DoActivate ignores them. They keep their places in the
// table to match the enum, and Initialize takes them off the page.
constexpr ClassicRow CECRows[] = {
    {ClassicCECMenu::HdmiCecLine, &Strings::InputMenuHDMICEC, nullptr, Value, None, OPTION_TYPE_ENABLE_CEC},
    {ClassicCECMenu::TVAutoPowerLine, &Strings::CECMenuTVState, nullptr, Value, None, OPTION_TYPE_TV_AUTO_POWER},
    {ClassicCECMenu::AutoStandbyLine, &Strings::CECMenuDevState, nullptr, Value, None, OPTION_TYPE_AUTO_STANDBY},
    {ClassicCECMenu::DeckControlLine, &Strings::CECMenuDeckControl, nullptr, Inert, None, 0},
    {ClassicCECMenu::DiscoveryLine, &Strings::CECDiscovery, nullptr, Inert, None, 0},
};
static_assert(RowsInPlace(CECRows, ClassicCECMenu::LineCount, 1), "each row stands where its name says");

// Swap is Inert because it opens nothing: the constructor gives it a slot of its own.
constexpr ClassicRow PIPRows[] = {
    {ClassicPIPMenu::ModeLine, &Strings::SID_MODE, nullptr, Value, None, RuziRiv::OPTION_TYPE_PIP_MODE},
    {ClassicPIPMenu::SourceLine, &Strings::PIPMenuSource, nullptr, Value, None, RuziRiv::OPTION_TYPE_PIP_INPUT},
    {ClassicPIPMenu::SwapLine, &Strings::PIPMenuSwap, nullptr, Inert, None, 0},
    {ClassicPIPMenu::PositionLine, &Strings::PIPMenuPosition, nullptr, Inert, None, 0},
    {ClassicPIPMenu::SizeLine, &Strings::PIPMenuSize, nullptr, Value, None, RuziRiv::OPTION_TYPE_PIP_SIZE},
    {ClassicPIPMenu::AudioLine, &Strings::PIPMenuAudio, nullptr, Value, None, RuziRiv::OPTION_TYPE_PIP_AUDIO},
};
static_assert(RowsInPlace(PIPRows, ClassicPIPMenu::LineCount, 1), "each row stands where its name says");

// The four sliders name no target, since they are stepped on the page itself. Only the reset
// leaves it for a dialog.
constexpr ClassicRow ScaleWindowRows[] = {
    {ClassicScaleWindowMenu::HPositionLine, nullptr, "H-Position", SliderInPlace, None,
     RuziRiv::OPTION_TYPE_WINDOW_HPOS},
    {ClassicScaleWindowMenu::VPositionLine, nullptr, "V-Position", SliderInPlace, None,
     RuziRiv::OPTION_TYPE_WINDOW_VPOS},
    {ClassicScaleWindowMenu::HSizeLine, &Strings::HSize, nullptr, SliderInPlace, None,
     RuziRiv::OPTION_TYPE_WINDOW_HSIZE},
    {ClassicScaleWindowMenu::VSizeLine, &Strings::VSize, nullptr, SliderInPlace, None,
     RuziRiv::OPTION_TYPE_WINDOW_VSIZE},
    {ClassicScaleWindowMenu::ResetLine, &Strings::SID_RESET, nullptr, Dialog, Confirm,
     NonMenuSystem::ConfirmTypeResetScaleWindow},
};
static_assert(RowsInPlace(ScaleWindowRows, ClassicScaleWindowMenu::LineCount, 1),
              "each row stands where its name says");

// Unlike the scale window's sliders, these open the adjustment bar for their option, and the page
// hides meanwhile.
constexpr ClassicRow HVsizeRows[] = {
    {ClassicHVsizeMenu::HSizeLine, &Strings::HSize, nullptr, SliderBar, None, OPTION_TYPE_HORIZONTAL_SIZE},
    {ClassicHVsizeMenu::VSizeLine, &Strings::VSize, nullptr, SliderBar, None, OPTION_TYPE_VERTICAL_SIZE},
};
static_assert(RowsInPlace(HVsizeRows, ClassicHVsizeMenu::LineCount, 1), "each row stands where its name says");

constexpr ClassicRow DateTimeRows[] = {
    {ClassicDateTimeMenu::TimeZoneLine, &Strings::SID_TIME_ZONE, nullptr, Value, None, OPTION_TYPE_TIME_ZONE_ZORN},
    {ClassicDateTimeMenu::DaylightSavingLine, &Strings::SID_DAYLIGHT_SAVINGS, nullptr, Value, None,
     OPTION_TYPE_DAYLIGHT_SAVING_TIME},
    {ClassicDateTimeMenu::ManualTimeLine, nullptr, "Manual Time Setting", Dialog,
     &NonMenuSystem::DateTimeDialog::ClassOf, 0},
};
static_assert(RowsInPlace(DateTimeRows, ClassicDateTimeMenu::LineCount, 1), "each row stands where its name says");

}  // namespace

ClassicSettingsMenu::ClassicSettingsMenu()
{
    // BuildRows sets the count to all 14 rows, so the correction to 13 has to come after it.
    BuildRows(SettingsRows);
    // The Input row is built but never counted.
    OnSetItemsNum(LineCount - 1);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS);
}

// Worked count: the constructor leaves 13. Without picture-in-picture that row goes (12), the
// Input row goes without being counted (still 12), then the screen saver and the timers (10). With
// picture-in-picture the page ends at 11.
void ClassicSettingsMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    if (!MainApp::Settings().IsPipEnabled())
        RemoveRow(Row(PipLine));
    // The constructor has already left this row out of the count. Lowering it again here would
    // count one row fewer than the page shows.
    RemoveRow(Row(InputLine), false);
    RemoveRow(Row(ScreenSaverLine));
    RemoveRow(Row(TimersLine));
    // Must follow the removals: the base class brings the remembered index into range and prepares
    // the wheel from the rows still present.
    ClassicSubMenu::Initialize(parameter);
    // Reset All asks for the PIN first when one is set.
    ClassicSubMenuItem* reset = Row(ResetAllLine);
    if (MainApp::Settings().IsPinExisting()) {
        // Target and type change together, because DoActivate hands the type number to whichever
        // dialog the target names, and each dialog has its own type constants.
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
    // Above level 2, the left and back keys close the page and open the class set as the previous
    // state, so the level and that class belong together.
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

// Leaves three of the five rows, removed before the base class looks at the count.
void ClassicCECMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RemoveRow(Row(DeckControlLine));
    RemoveRow(Row(DiscoveryLine));
    ClassicSubMenu::Initialize(parameter);
}

ClassicPIPMenu::ClassicPIPMenu()
{
    BuildRows(PIPRows);
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    // A fixed text rather than SetTitle, so there are no string constants for ReInit to rebuild
    // this title from.
    OnSetLabelstring("Settings-Picture In Picture");
    // BuildRows has connected the row to DoActivate, which would stop at the missing next state.
    // This replaces that slot and must come after BuildRows.
    Row(SwapLine)->OnActivate = Kit::SlotOf(this, &ClassicPIPMenu::SwapSource);
}

// Runs on opening and again on each option-change message, so changing the mode in the pop-up
// greys or frees the other rows at once. The count must be set before the base call, which reads
// the settings of counted rows only: 1 row while off, 6 while on. With a count of 1, up and down
// no longer turn the wheel.
void ClassicPIPMenu::LoadSettings()
{
    const bool off = MainApp::Settings().OnGetPipMode() == 0;
    for (int32_t line = SourceLine; line <= AudioLine; ++line)
        Row(line)->OnSetIsDisabled(off);
    // While the mode is off only the mode row counts.
    OnSetItemsNum(off ? ModeLine : LineCount);
    ClassicSubMenu::LoadSettings();
}

// The exchange goes through the settings object and uses nothing of this page, which the teardown
// has closed by then. It also takes place when there is no menu system.
void ClassicPIPMenu::SwapSource(Kit::XObject*)
{
    if (MenuSystem* menus = Menus())
        menus->TearDownMenus();
    MainApp::Settings().SwapSource();
}

// BuildRows connects each in-place slider to ResetTimeout, so the slots can only be cleared after
// it.
ClassicScaleWindowMenu::ClassicScaleWindowMenu()
{
    BuildRows(ScaleWindowRows);
    // The steps of the sliders leave the page's time-out running.
    for (int32_t line = HPositionLine; line <= VSizeLine; ++line)
        Row(line)->OnResetTimeout = Kit::SlotValue();
    OnSetMenuLevel(3);
    OnSetPrevState(&ClassicSettingsMenu::ClassOf());
    SetTitle(&Strings::SID_SETTINGS, &Strings::InputMenuPCSettings);
}

// Goes back to the picture page, not to Settings, though it stands at the same level as the pages
// around it.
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
