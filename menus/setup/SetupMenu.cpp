/*
 * Builds the setup page and the TV settings page below it from two constant row tables, then fits
 * them to the state of the set. The constructors lay out rows, slots and captions; Initialize lets
 * the base run first and then greys rows by source and network application, and on the setup page
 * picks the dialog behind the scan and the reset from the stored PINs. A language change is
 * handled on the open page: values are loaded again, help texts are rebuilt, and the help bar
 * learns the focused row's new text through the message agent.
 */
#include "menus/setup/SetupMenu.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/PageRows.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "platform/velk/VelkSource.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// These numbers share a table column with the option types: a Select row holds its option there, a
// Link row the number that goes with its dialog. They therefore mean something only together with
// the target class of the same row.
constexpr int32_t ConfirmQuickSetup = 2;
constexpr int32_t ConfirmResetAll = 33;
constexpr int32_t EnterPinAutoTuning = 3;
constexpr int32_t EnterPinResetAll = 4;

constexpr const char* AutoTuningConfirm = "Channels::AutoTuningConfirmDialog";
constexpr const char* EnterPin = "NonMenuSystem::EnterPinDialog";
constexpr const char* Confirm = "NonMenuSystem::ConfirmMultiOptionDialog";

// The scan row carries the PIN dialog's number 3 from the start although its target is the plain
// confirmation, so Initialize has to change only the target. The reset row starts with 33 and the
// confirmation, and there both values change.
constexpr PageRow SetupRows[] = {
    {SetupMenu::MenuLanguage, RowKind::Select, &Strings::SID_MENU_LANGUAGE, OptionDatabase::OPTION_TYPE_MENU_LANGUAGE,
     nullptr},
    {SetupMenu::AntCableIn, RowKind::Select, &Strings::SID_ANT_CABLE_IN, OptionDatabase::OPTION_TYPE_ANT_CABLE_IN,
     nullptr},
    {SetupMenu::AutoTuning, RowKind::Link, &Strings::SID_AUTO_TUNING, EnterPinAutoTuning, AutoTuningConfirm},
    {SetupMenu::ManualTuning, RowKind::Link, &Strings::SID_MANUAL_TUNING, 0, "Channels::ManualTuningDialog"},
    {SetupMenu::TVSettings, RowKind::Link, &Strings::SID_TV_SETTINGS, 0, "MenuSystem::TVSettingsMenu"},
    {SetupMenu::QuickSetup, RowKind::Link, &Strings::SID_QUICK_SETUP, ConfirmQuickSetup, Confirm},
    {SetupMenu::Location, RowKind::Select, &Strings::SID_LOCATION, RuziRiv::OPTION_TYPE_LOCATION, nullptr},
    {SetupMenu::SoftwareUpgrade, RowKind::Link, &Strings::SID_SOFTWARE_UPGRADE, 0, "Update::CheckingMessage"},
    {SetupMenu::SoftwareLicences, RowKind::Link, &Strings::SID_SOFTWARE_LICENCES, 0,
     "NonMenuSystem::SoftwareLicencesDialog"},
    {SetupMenu::SystemInformation, RowKind::Link, &Strings::SID_SYS_INFO, 0, "NonMenuSystem::SystemInfoDialog"},
    {SetupMenu::ResetTV, RowKind::Link, &Strings::SID_RESET_TV, ConfirmResetAll, Confirm},
};
// Stops the build when the table and the enum drift apart; the code below finds its rows by enum
// value.
static_assert(RowsInPlace(SetupRows, SetupMenu::RowCount), "each row stands where its name says");

constexpr PageRow TVSettingsRows[] = {
    {TVSettingsMenu::ChannelOptions, RowKind::Link, &Strings::SID_CHAN_OPTIONS, 0, "Channels::ChannelOptionDialog"},
    {TVSettingsMenu::CaptionSettings, RowKind::Link, &Strings::SID_CC_AND_AUDIO, 0, "MenuSystem::ClosedCaptionMenu"},
    {TVSettingsMenu::LocalTime, RowKind::Link, &Strings::SID_LOCAL_TIME_SETTING, 0, "MenuSystem::LocalTimeMenu"},
    {TVSettingsMenu::ChannelTuningMode, RowKind::Select, &Strings::SID_CHANNEL_TUNING_MODE,
     RuziRiv::OPTION_TYPE_CHANNEL_TUNING_MODE, nullptr},
};
static_assert(RowsInPlace(TVSettingsRows, TVSettingsMenu::RowCount), "each row stands where its name says");

// Asks for the current source at each call and keeps nothing, so the greying reflects the source
// at the moment a page is initialised.
int32_t MainSourceType()
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    return settings.GetSourceType(settings.GetCurrentSource(0));
}

}  // namespace

SetupMenu::SetupMenu()
{
    BuildRows(SetupRows);
    // The row exists only after BuildRows, so the slot has to be attached after it.
    RowAt<SubMenuItemValueSelect>(MenuLanguage)->OnValueChanged = Kit::SlotOf(this, &SetupMenu::UpdateMenuLanguage);
    OnSetWinID(WinIDs::WIN_ID_SetupMenu);
    SetCaption(Strings::SID_SETUP);
}

void SetupMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool notTuner = !settings.IsTunerSource();
    // Both answers are written, so a return to the tuner frees the four rows again.
    for (Row row : {AntCableIn, AutoTuning, ManualTuning, QuickSetup})
        RowAt(row)->OnSetIsDisabled(notTuner);
    // With IsDemoFlash true, an active network application does not grey these two rows.
    if (settings.GetActiveNetAppStatus() && !settings.IsDemoFlash()) {
        RowAt(SoftwareUpgrade)->OnSetIsDisabled(true);
        RowAt(ResetTV)->OnSetIsDisabled(true);
    }
    const bool pin = settings.IsPinExisting();
    // Without either PIN both targets are written back and not just left alone, because an earlier
    // Initialize may have pointed them at the PIN dialog.
    if (!pin && !settings.Is3DPinExisting()) {
        RowAt(ResetTV)->OptionType = ConfirmResetAll;
        RowAt(ResetTV)->OnSetNextState(TargetClass(Confirm));
        RowAt(AutoTuning)->OnSetNextState(TargetClass(AutoTuningConfirm));
        return;
    }
    // With only a 3D PIN the scan keeps its confirmation.
    if (pin)
        RowAt(AutoTuning)->OnSetNextState(TargetClass(EnterPin));
    // Target and number change as a pair: 33 goes with the confirmation, 4 with the PIN dialog. A
    // 3D PIN alone is enough to get here, so with that PIN only, the reset asks for a PIN while
    // the scan does not.
    RowAt(ResetTV)->OnSetNextState(TargetClass(EnterPin));
    RowAt(ResetTV)->OptionType = EnterPinResetAll;
}

void SetupMenu::UpdateMenuLanguage(Kit::XObject*)
{
    // The rows show value texts loaded under the former language, so they are loaded again before
    // the help texts follow.
    LoadSettings();
    for (int32_t i = 0; i < RowCount; ++i) {
        auto* row = Kit::Cast<SubMenuItem>(GetCtrlAt(i));
        if (!row)
            continue;
        // A row keeps its help as finished text, which does not follow the language by itself.
        // Rows that change a value in place offer "edit", rows that lead elsewhere offer "enter".
        row->HelpString = Kit::IsA(row, &SubMenuItemValueSelect::ClassOf())
                              ? RuziRiv::HelpLabels(Strings::SID_EDIT, Strings::SID_BACK)
                              : RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_BACK);
    }
    // All rows have their new text by now; leaving here skips only the help bar, which has nothing
    // to show without a focused row.
    auto* focused = Kit::Cast<SubMenuItem>(GetFocusedCtrl());
    if (!focused || !Menus())
        return;
    // The guard stands before the first Kit::New and lasts past the dispatch, so the message and
    // its boxed text are not collected while only locals refer to them.
    Kit::NoCollection sending;
    auto* message = Kit::New<Structures::Message>(
        Constants::MSG_UPDATE_HELP_BAR, Kit::New<Structures::RefString>(focused->HelpString), focused->HelpMask);
    MainApp::MessageAgent.Get()->Dispatch(message, &NonMenuSystem::NonMenuSystem::ClassOf());
}

TVSettingsMenu::TVSettingsMenu()
{
    BuildRows(TVSettingsRows);
    OnSetWinID(WinIDs::WIN_ID_TVSettingsMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(&SetupMenu::ClassOf());
    SetCaption(Strings::SID_TV_SETTINGS);
}

void TVSettingsMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    const int32_t type = MainSourceType();
    const bool tuner = type == VELK_SOURCE_TYPE_RF_TUNER || type == VELK_SOURCE_TYPE_RF_DIGITAL;
    // Worked through for HDMI: channel options, captions and tuning mode are all greyed and only
    // local time is left as the base set it. On a tuner source the channel options are free, and
    // the tuning mode is free only while the antenna or cable setting reads 0.
    RowAt(ChannelOptions)->OnSetIsDisabled(!tuner);
    if (type == VELK_SOURCE_TYPE_AV_HDMI || type == VELK_SOURCE_TYPE_AV_DVI || type == VELK_SOURCE_TYPE_AV_VGA ||
        type == VELK_SOURCE_TYPE_EXT)
        RowAt(CaptionSettings)->OnSetIsDisabled(true);
    RowAt(ChannelTuningMode)->OnSetIsDisabled(!(tuner && MainApp::Settings().OnGetAntCableIn() == 0));
}

}  // namespace MenuSystem
