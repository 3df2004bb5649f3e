/*
 * Builds the Channel page from one constant row table and fits it to the set when it is
 * initialised. The constructor makes a row for each Line value; Initialize then takes out the rows
 * that are not offered, picks the target of the scan row and puts the remembered row back.
 * LoadSettings greys or enables the guide setup row according to the chosen guide service.
 * DoActivate sets the list of the channel browser first and then leaves the activation to the base
 * class.
 */
#include "menus/classic/ClassicChannelsMenu.h"

#include "channels/tuning/ChannelLogoSettingDialog.h"
#include "channels/tuning/ChannelOptionDialog.h"
#include "channels/tuning/FullEPGScanConfirmDialog.h"
#include "channels/tuning/ManualTuningDialog.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/classic/ClassicMainMenu.h"
#include "menus/system/MenuSystem.h"
#include "nonmenu/browser/ChBrowserDialog.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "platform/velk/VelkSource.h"
#include "resources/colors/Colors.h"
#include "resources/strings/Strings.h"

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum ClassicRowKind;

// Used by the table and again by Initialize, so the scan row leads to the same dialog class in
// both places.
constexpr const char* AutoTuningConfirmName = "Channels::AutoTuningConfirmDialog";

// Each row has either a string resource or a fixed text, the other being null. The last number is
// an option type in Value rows; in the scan row, a Dialog, it is a PIN type.
constexpr ClassicRow ChannelRows[] = {
    {ClassicChannelsMenu::MasterListLine, &Strings::ChannelsMenuMasterList, nullptr, Dialog,
     &Channels::ChannelOptionDialog::ClassOf, 0},
    {ClassicChannelsMenu::FavoritesLine, &Strings::ChannelsMenuFavorites, nullptr, Dialog,
     &NonMenuSystem::ChBrowserDialog::ClassOf, 0},
    {ClassicChannelsMenu::TunerLine, &Strings::SID_TUNER, nullptr, Value, None, OPTION_TYPE_ANT_CABLE_IN},
    {ClassicChannelsMenu::AdditiveScanLine, &Strings::ChannelsMenuAdditiveScan, nullptr, Value, None,
     OPTION_TYPE_ADDITIVE_SCAN},
    {ClassicChannelsMenu::AddAnalogLine, &Strings::ChannelsMenuAddAnalog, nullptr, Value, None, OPTION_TYPE_ADD_ANALOG},
    {ClassicChannelsMenu::AddDigitalLine, &Strings::ChannelsMenuAddDigital, nullptr, Value, None,
     OPTION_TYPE_ADD_DIGITAL},
    {ClassicChannelsMenu::ScanChannelsLine, &Strings::ChannelsMenuScanChannels, nullptr, Dialog, AutoTuningConfirmName,
     NonMenuSystem::EnterPinTypeAutoTuning},
    {ClassicChannelsMenu::FindChannelLine, &Strings::ChannelsMenuFindChannel, nullptr, Dialog,
     &Channels::ManualTuningDialog::ClassOf, 0},
    {ClassicChannelsMenu::FullEPGScanLine, nullptr, "Full EPG Scan", Dialog,
     &Channels::FullEPGScanConfirmDialog::ClassOf, 0},
    {ClassicChannelsMenu::EPGSetupLine, nullptr, "EPG Setup", Dialog, "Channels::EPGLoginAccountDialog", 0},
    {ClassicChannelsMenu::EPGDataServiceLine, nullptr, "EPG Data Service", Value, None,
     RuziRiv::OPTION_TYPE_EPG_SERVICE},
    {ClassicChannelsMenu::EPGTuningModeLine, nullptr, "EPG Tuning Mode", Value, None,
     RuziRiv::OPTION_TYPE_EPG_TUNING_MODE},
    {ClassicChannelsMenu::ChannelLogoLine, nullptr, "Channel Logo Setting", Dialog,
     &Channels::ChannelLogoSettingDialog::ClassOf, 0},
};
// The lines count from 1, so the table must follow the enum's order; a row added to only one of
// them stops the build.
static_assert(RowsInPlace(ChannelRows, ClassicChannelsMenu::LineCount, 1), "each row stands where its name says");

}  // namespace

ClassicChannelsMenu::ClassicChannelsMenu()
{
    BuildRows(ChannelRows);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    OnSetNeedAdjustCurrentItemIndex(true);
    SetTitle(&Strings::SID_CHANNEL);
    // The disabled colour of the setup row matters when LoadSettings disables it.
    Row(EPGSetupLine)->Disabled_TextColor = Colors::DisableTextColor;
    Row(ChannelLogoLine)->Disabled_TextColor = Colors::DisableTextColor;
}

void ClassicChannelsMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // The row still has its place in the table, because the table must match the Line enum; it is
    // taken out here instead.
    RemoveRow(Row(FullEPGScanLine));
    if (!settings.HasEPGTheme()) {
        RemoveRow(Row(EPGSetupLine));
        RemoveRow(Row(EPGDataServiceLine));
    }
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    for (int32_t line : {AdditiveScanLine, AddAnalogLine, AddDigitalLine})
        RemoveRow(Row(line));
    ClassicSubMenu::Initialize(parameter);
    // With a PIN stored the row leads to the PIN dialog, without one straight to the scan
    // confirmation. Only the target changes: the PIN type given in the table stays on the row.
    Row(ScanChannelsLine)
        ->OnSetNextState(settings.IsPinExisting() ? &NonMenuSystem::EnterPinDialog::ClassOf()
                                                  : Kit::FindClass(AutoTuningConfirmName));
    // Comes last, so that the remembered index is applied to the rows that are left after the
    // removals above.
    ApplyCurrentItemIndex();
}

void ClassicChannelsMenu::LoadSettings()
{
    // The base class loads first, so the colour and the enabled state set below are not
    // overwritten by it.
    ClassicSubMenu::LoadSettings();
    // A selection of 0 means that no guide service is chosen.
    const bool service = MainApp::Settings().OnGetEPGSelection() != 0;
    ClassicSubMenuItem* setup = Row(EPGSetupLine);
    setup->Nonfocused_TextColor = service ? Colors::White : Colors::DisableTextColor;
    setup->OnSetIsEnabled(service);
}

void ClassicChannelsMenu::DoActivate(Kit::XObject* sender)
{
    // The test for null comes first, so a missing sender can never match a missing row.
    if (sender && sender == Row(FavoritesLine)) {
        RuziRiv::Wrapper& settings = MainApp::Settings();
        const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
        // A digital or analog RF source gives list 3 (favourites); another type, such as an
        // external input, gives list 0 (history).
        const int32_t list =
            type == VELK_SOURCE_TYPE_RF_DIGITAL || type == VELK_SOURCE_TYPE_RF_TUNER ? FavoritesList : HistoryList;
        if (settings.OnGetCurrentCBList() != list)
            settings.OnSetCurrentCBList(list);
    }
    // The list has to be stored before this call, which goes on to the row's target, the channel
    // browser.
    ClassicSubMenu::DoActivate(sender);
}

}  // namespace MenuSystem
