/*
 * Builds the preferences page and two of the pages below it, HDMI-CEC setup and energy saving.
 * PreferencesMenu starts with the full table, takes out the rows that do not suit the set before
 * the base initializes the page, and greys others afterwards by the current state. The HDMI-CEC
 * page greys its rows in a chain: the main switch decides for three of them and then hands over to
 * the speaker rule, which also runs by itself when the amplifier row changes. The energy page has
 * a single check at opening.
 */
#include "menus/setup/PreferencesMenu.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/PageRows.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

constexpr int32_t ConfirmDeactivateVudu = 5;
constexpr int32_t ConfirmResetYahoo = 43;
// Goes with the PIN row whichever of the two PIN dialogs it opens.
constexpr int32_t PinTypeFirst = 1;
constexpr int32_t EnterPinParentalLock = 2;
constexpr const char* ChangePinClassName = "NonMenuSystem::ChangePinDialog";
constexpr const char* EnterPinClassName = "NonMenuSystem::EnterPinDialog";
constexpr const char* ConfirmClassName = "NonMenuSystem::ConfirmMultiOptionDialog";

// For a link, the fourth column is a number for the dialog it opens, or 0 where a plain page
// follows. For a Select row it is the option type to change. The PIN row's target here is only a
// start value, since Initialize sets it again.
constexpr PageRow PreferencesRows[] = {
    {PreferencesMenu::ThreeDSetup, RowKind::Link, &Strings::SID_3D_SETUP, 0, "ThreeD::ThreeDMenu"},
    {PreferencesMenu::CECSetup, RowKind::Link, &Strings::SID_KELSA_LINK_SETUP, 0, "MenuSystem::CECSetupMenu"},
    {PreferencesMenu::NetworkSetup, RowKind::Link, &Strings::SID_NETWORK_SETUP, 0, "MenuSystem::NetworkSetupMenu"},
    {PreferencesMenu::NetflixSetup, RowKind::Link, &Strings::SID_NETFLIX_SETUP, 0, "MenuSystem::NetflixSetupMenu"},
    {PreferencesMenu::VuduDeactivation, RowKind::Link, &Strings::SID_VUDU_DEACTIVATION, ConfirmDeactivateVudu,
     ConfirmClassName},
    {PreferencesMenu::ResetYahoo, RowKind::Link, &Strings::SID_RESET_YAHOO, ConfirmResetYahoo, ConfirmClassName},
    {PreferencesMenu::PowerOnControl, RowKind::Select, &Strings::SID_TV_POWERON_CONTROL,
     RuziRiv::OPTION_TYPE_TV_POWERON_CONTROL, nullptr},
    {PreferencesMenu::MediaRenderer, RowKind::Link, &Strings::SID_DMR_SETUP, 0, "MediaPlayer::MediaRenderSetupMenu"},
    {PreferencesMenu::Wallpaper, RowKind::Link, &Strings::SID_WALLPAPER_SETUP, 0, "MediaPlayer::PhotoFrameSetup"},
    {PreferencesMenu::ChBrowser, RowKind::Link, &Strings::SID_CHAN_BROWSER_SETUP, 0, "MenuSystem::ChBrowserSetupMenu"},
    {PreferencesMenu::PinSetting, RowKind::Link, &Strings::SID_PIN_SETTING, PinTypeFirst, ChangePinClassName},
    {PreferencesMenu::ParentalLocks, RowKind::Link, &Strings::SID_PARENTAL_CONTROL_AND_LOCKS, EnterPinParentalLock,
     EnterPinClassName},
    {PreferencesMenu::Display, RowKind::Link, &Strings::SID_DISPLAY_SETTINGS, 0, "MenuSystem::DisplaySettingsMenu"},
    {PreferencesMenu::AVConnection, RowKind::Link, &Strings::SID_EXT_INPUT_SETTINGS, 0, "MenuSystem::AVConnectionMenu"},
    {PreferencesMenu::AutoInput, RowKind::Link, &Strings::SID_AUTO_INPUT, 0, "MenuSystem::AutoInputMenu"},
    {PreferencesMenu::IRControl, RowKind::Select, &Strings::SID_IR_CONTROL, RuziRiv::OPTION_TYPE_IR_CONTROL, nullptr},
    {PreferencesMenu::EnergySaving, RowKind::Link, &Strings::SID_ENERGY_SAVING_SETTINGS, 0,
     "MenuSystem::EnergySavingSettingsMenu"},
    {PreferencesMenu::HdmiInformation, RowKind::Select, &Strings::SID_HDMI_INFORMATION_DISPLAY,
     RuziRiv::OPTION_TYPE_HDMI_INFORMATION_DISPLAY, nullptr},
    {PreferencesMenu::PowerLed, RowKind::Select, &Strings::SID_POWER_LED, RuziRiv::OPTION_TYPE_POWER_LED, nullptr},
};
// Initialize removes and greys rows by their enum names, so a table entry out of order would make
// it act on the wrong row.
static_assert(RowsInPlace(PreferencesRows, PreferencesMenu::RowCount), "each row stands where its name says");

constexpr PageRow CECRows[] = {
    {CECSetupMenu::EnableCEC, RowKind::Select, &Strings::SID_ENABLE_KELSA, OptionDatabase::OPTION_TYPE_ENABLE_CEC,
     nullptr},
    {CECSetupMenu::TVAutoPower, RowKind::Select, &Strings::SID_TV_AUTO_POWER, OptionDatabase::OPTION_TYPE_TV_AUTO_POWER,
     nullptr},
    {CECSetupMenu::AutoStandby, RowKind::Select, &Strings::SID_AUTO_STANDBY, OptionDatabase::OPTION_TYPE_AUTO_STANDBY,
     nullptr},
    {CECSetupMenu::AmplifierControl, RowKind::Select, &Strings::SID_AMPLIFIER_CONTROL,
     OptionDatabase::OPTION_TYPE_AMPLIFIER_CONTROL, nullptr},
    {CECSetupMenu::SpeakerPreference, RowKind::Select, &Strings::SID_SPEAKER_PREFERENCE,
     OptionDatabase::OPTION_TYPE_SPEAKER_PREFERENCE, nullptr},
};
static_assert(RowsInPlace(CECRows, CECSetupMenu::RowCount), "each row stands where its name says");

constexpr PageRow EnergyRows[] = {
    {EnergySavingSettingsMenu::AutomaticPowerDown, RowKind::Select, &Strings::SID_AUTOMATIC_POWER_DOWN,
     RuziRiv::OPTION_TYPE_AUTOMATIC_POWER_DOWN, nullptr},
    {EnergySavingSettingsMenu::NoSignalPowerDown, RowKind::Link, &Strings::SID_NO_SIGNAL_POWER_DOWN, 0,
     "MenuSystem::NoSignalPowerDownMenu"},
};
static_assert(RowsInPlace(EnergyRows, EnergySavingSettingsMenu::RowCount), "each row stands where its name says");

}  // namespace

PreferencesMenu::PreferencesMenu()
{
    BuildRows(PreferencesRows);
    OnSetWinID(WinIDs::WIN_ID_PreferencesMenu);
    SetCaption(Strings::SID_PREFERENCE);
}

// Rows are removed before the base initializes the page and greyed after it. RowAt is still called
// with the enum values once rows have gone, so removing one must not renumber the others.
void PreferencesMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const int32_t series = settings.OnGetSeriesType();
    // Series 2 and 3 keep the 3D and IR rows, and series 3 alone keeps the power LED row. Series 2
    // therefore loses just the LED row by these two tests, and series 1 loses all three.
    if (series != 2 && series != 3) {
        RemoveRow(ThreeDSetup);
        RemoveRow(IRControl);
    }
    if (series != 3)
        RemoveRow(PowerLed);
    RemoveRow(PowerOnControl);
    // The bridge can be null, and then the row goes without the second call being made.
    if (!MainApp::MediaBridge() || !MainApp::MediaBridge()->IsDmrConfiged())
        RemoveRow(MediaRenderer);
    ThirdMenu::Initialize(parameter);

    // Without a PIN there is nothing to enter, so the parental row is greyed and the PIN row leads
    // straight to the dialog that sets one. Once a PIN exists, the parental row opens and the PIN
    // row asks for the PIN first.
    const bool pin = settings.IsPinExisting();
    RowAt(ParentalLocks)->OnSetIsDisabled(!pin);
    RowAt(PinSetting)->OnSetNextState(TargetClass(pin ? EnterPinClassName : ChangePinClassName));
    RowAt(PinSetting)->OptionType = PinTypeFirst;
    if (settings.GetActiveNetAppStatus() && !settings.IsDemoFlash()) {
        RowAt(MediaRenderer)->OnSetIsDisabled(true);
        RowAt(Wallpaper)->OnSetIsDisabled(true);
    }
    if (settings.IsVuduDock())
        RowAt(VuduDeactivation)->OnSetIsDisabled(true);
}

CECSetupMenu::CECSetupMenu()
{
    BuildRows(CECRows);
    // The two slots differ on purpose: the main switch affects every other row, the amplifier row
    // only the speaker preference.
    RowAt<SubMenuItemValueSelect>(EnableCEC)->OnValueChanged = Kit::SlotOf(this, &CECSetupMenu::RefreshGrayout);
    RowAt<SubMenuItemValueSelect>(AmplifierControl)->OnValueChanged = Kit::SlotOf(this, &CECSetupMenu::RefreshSpeaker);
    OnSetWinID(WinIDs::WIN_ID_CECSetupMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(&PreferencesMenu::ClassOf());
    SetCaption(Strings::SID_KELSA_LINK_SETUP);
}

void CECSetupMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    RefreshGrayout();
}

// Any value other than 1 counts as off. The speaker row is left out of the loop because it depends
// on the amplifier setting as well, so RefreshSpeaker decides it.
void CECSetupMenu::RefreshGrayout(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool off = settings.OnGetEnableKELSA() != 1;
    for (Row row : {TVAutoPower, AutoStandby, AmplifierControl})
        RowAt(row)->OnSetIsDisabled(off);
    RefreshSpeaker();
    // Turning HDMI-CEC off also clears the list option that the channel browser page greys under
    // the same switch. No row of this page shows that option, so nothing is loaded again. Opening
    // the page while the switch is off writes the 0 too.
    if (off)
        settings.OnSetKELSALinkList(0);
}

// Opens the speaker row only while both HDMI-CEC and amplifier control are 1, and otherwise greys
// it. What happens to the stored preference then depends on the amplifier setting alone.
void CECSetupMenu::RefreshSpeaker(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool on = settings.OnGetEnableKELSA() == 1;
    const bool amplifier = settings.OnGetAmplifierControl() == 1;
    if (on && amplifier) {
        RowAt(SpeakerPreference)->OnSetIsDisabled(false);
        return;
    }
    RowAt(SpeakerPreference)->OnSetIsDisabled(true);
    // With HDMI-CEC off but amplifier control still 1, a preference of 1 is kept, so it is there
    // again when HDMI-CEC comes back on.
    if (amplifier)
        return;
    // Without amplifier control a preference of 1 falls back to 0. The write bypasses the row, so
    // LoadSettings follows, and a second run finds 0 and stops.
    if (settings.OnGetSpeakerPreference() == 1) {
        settings.OnSetSpeakerPreference(0);
        LoadSettings();
    }
}

EnergySavingSettingsMenu::EnergySavingSettingsMenu()
{
    BuildRows(EnergyRows);
    OnSetWinID(WinIDs::WIN_ID_EnergySavingSettingsMenu);
    OnSetMenuLevel(4);
    // PreferencesMenu is declared in the included header, so its class is taken directly and not
    // looked up by name as on the other pages.
    OnSetPrevState(&PreferencesMenu::ClassOf());
    SetCaption(Strings::SID_ENERGY_SAVING_SETTINGS);
}

void EnergySavingSettingsMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // Location 0 leaves the row usable and any other value greys it. The location is read at
    // opening, after the base has set the page up, and the no-signal row does not depend on it.
    if (MainApp::Settings().OnGetLocation() != 0)
        RowAt(AutomaticPowerDown)->OnSetIsDisabled(true);
}

}  // namespace MenuSystem
