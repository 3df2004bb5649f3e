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

#include <array>

namespace MenuSystem {

namespace {

using namespace OptionDatabase;
using enum RowKind;

constexpr const char* AutoTuningConfirmName = "Channels::AutoTuningConfirmDialog";

const std::array<RowEntry, 13> ChannelRows {{
    {&Strings::ChannelsMenuMasterList, nullptr, Dialog, {&Channels::ChannelOptionDialog::ClassOf}, 0},
    {&Strings::ChannelsMenuFavorites, nullptr, Dialog, {&NonMenuSystem::ChBrowserDialog::ClassOf}, 0},
    {&Strings::SID_TUNER, nullptr, Value, None, OPTION_TYPE_ANT_CABLE_IN},
    {&Strings::ChannelsMenuAdditiveScan, nullptr, Value, None, OPTION_TYPE_ADDITIVE_SCAN},
    {&Strings::ChannelsMenuAddAnalog, nullptr, Value, None, OPTION_TYPE_ADD_ANALOG},
    {&Strings::ChannelsMenuAddDigital, nullptr, Value, None, OPTION_TYPE_ADD_DIGITAL},
    {&Strings::ChannelsMenuScanChannels,
     nullptr,
     Dialog,
     {nullptr, AutoTuningConfirmName},
     NonMenuSystem::EnterPinTypeAutoTuning},
    {&Strings::ChannelsMenuFindChannel, nullptr, Dialog, {&Channels::ManualTuningDialog::ClassOf}, 0},
    {&Strings::ChannelsMenuFullEPGScan, nullptr, Dialog, {&Channels::FullEPGScanConfirmDialog::ClassOf}, 0},
    {&Strings::EPGSetupCaption, nullptr, Dialog, {nullptr, "Channels::EPGLoginAccountDialog"}, 0},
    {&Strings::ChannelsMenuEPGDataService, nullptr, Value, None, RuziRiv::OPTION_TYPE_EPG_SERVICE},
    {&Strings::ChannelsMenuEPGTuningMode, nullptr, Value, None, RuziRiv::OPTION_TYPE_EPG_TUNING_MODE},
    {&Strings::ChannelsMenuChannelLogoSetting, nullptr, Dialog, {&Channels::ChannelLogoSettingDialog::ClassOf}, 0},
}};

}  // namespace

ClassicChannelsMenu::ClassicChannelsMenu()
{
    BuildRows(ChannelRows);
    OnSetPrevState(&ClassicMainMenu::ClassOf());
    OnSetNeedAdjustCurrentItemIndex(true);
    SetTitle(&Strings::SID_CHANNEL);
    Row(EPGSetupLine)->Disabled_TextColor = Colors::DisableTextColor;
    Row(13)->Disabled_TextColor = Colors::DisableTextColor;
}

void ClassicChannelsMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    RemoveRow(Row(9));
    if (!settings.HasEPGTheme()) {
        RemoveRow(Row(EPGSetupLine));
        RemoveRow(Row(11));
    }
    if (MenuSystem* menus = Menus())
        OnSetCurrentItemIndex(menus->GetMenuIndex(OnGetMenuLevel()));
    for (int32_t line : {4, 5, 6})
        RemoveRow(Row(line));
    ClassicSubMenu::Initialize(parameter);
    Row(ScanChannelsLine)
        ->OnSetNextState(settings.IsPinExisting() ? &NonMenuSystem::EnterPinDialog::ClassOf()
                                                  : Kit::FindClass(AutoTuningConfirmName));
    ApplyCurrentItemIndex();
}

void ClassicChannelsMenu::LoadSettings()
{
    ClassicSubMenu::LoadSettings();
    const bool service = MainApp::Settings().OnGetEPGSelection() != 0;
    ClassicSubMenuItem* setup = Row(EPGSetupLine);
    setup->Nonfocused_TextColor = service ? Colors::White : Colors::DisableTextColor;
    setup->OnSetIsEnabled(service);
}

void ClassicChannelsMenu::DoActivate(Kit::XObject* sender)
{
    if (sender && sender == Row(FavoritesLine)) {
        RuziRiv::Wrapper& settings = MainApp::Settings();
        const int32_t type = settings.GetSourceType(settings.GetCurrentSource(0));
        const int32_t list =
            type == VELK_SOURCE_TYPE_RF_DIGITAL || type == VELK_SOURCE_TYPE_RF_TUNER ? FavoritesList : HistoryList;
        if (settings.OnGetCurrentCBList() != list)
            settings.OnSetCurrentCBList(list);
    }
    ClassicSubMenu::DoActivate(sender);
}

}  // namespace MenuSystem
