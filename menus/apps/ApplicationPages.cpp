/*
 * Builds the application, media player, network and service pages from constant row tables, and
 * starts what their rows stand for. Each constructor turns its table into rows, then attaches
 * handlers through the page's Row names, so a table and its enum must keep the same order. Greying
 * is worked out from the current settings when a page is initialized or opened, not when it is
 * built. Launches go through the shared settings wrapper and end by clearing the screens with a
 * message. Many rows name their target page as text, which is why the page classes are registered
 * at the end.
 */
#include "menus/apps/ApplicationPages.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/Setup3D.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/WidgetManager.h"
#include "kit/runtime/ClassRegistry.h"
#include "menus/apps/TimerPages.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/rows/TimerSetItem.h"
#include "menus/system/MenuSystem.h"
#include "menus/third/PageRows.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// Shared by the channel and favorites rows; the favorites row has a handler that selects its list
// before the browser opens.
constexpr const char* ChBrowser = "NonMenuSystem::ChBrowserDialog";
constexpr const char* DeviceSelect = "MediaPlayer::MediaDeviceSelectDialog";

// The media player's browsers by the value the device dialog receives.
constexpr int32_t BrowseMusic = 1;
constexpr int32_t BrowsePhotos = 2;
constexpr int32_t BrowseMovies = 3;

// The application types of Flash applications.
constexpr int32_t FlashAppType = 3;
constexpr int32_t FlashLiteAppType = 4;

// Widget engine entries.
constexpr int32_t YahooDefaultEntry = 0;
constexpr int32_t YahooNetTVEntry = 1;

// The number in a row depends on its kind: a Timer or Select row holds the option it edits, a Link
// row the value for its target. A Link row with a null target does its work in an OnActivate
// handler attached by the constructor.
constexpr PageRow ApplicationRows[] = {
    {ApplicationsMenu::Widgets, RowKind::Link, &Strings::SID_WIDGETS, 0, nullptr},
    {ApplicationsMenu::NetTV, RowKind::Link, &Strings::SID_NET_TV, 0, nullptr},
    {ApplicationsMenu::Dummy, RowKind::Link, &Strings::Dummy, 0, "MenuSystem::DummyMenu"},
    {ApplicationsMenu::MediaPlayer, RowKind::Link, &Strings::SID_MEDIA_PLAYER, 0, "MenuSystem::AppMediaPlayerMenu"},
    {ApplicationsMenu::ChannelBrowser, RowKind::Link, &Strings::SID_CHANNEL_BROWSER, 0, ChBrowser},
    {ApplicationsMenu::FavoritesBrowser, RowKind::Link, &Strings::SID_FAVORITES_BROWSER, 0, ChBrowser},
    {ApplicationsMenu::OnTimer, RowKind::Link, &Strings::SID_ON_TIMER, 0, "MenuSystem::OnTimerMenu"},
    {ApplicationsMenu::SleepTimer, RowKind::Timer, &Strings::SID_SLEEP_TIMER, RuziRiv::OPTION_TYPE_SLEEP_TIMER,
     nullptr},
    {ApplicationsMenu::AutoDemo, RowKind::Link, &Strings::SID_AUTO_DEMO, 0, "MenuSystem::AutoDemoMenu"},
};
static_assert(RowsInPlace(ApplicationRows, ApplicationsMenu::RowCount), "each row stands where its name says");

// The values passed on do not follow the row order: Photo is row 0 but sends 2, while Music is row
// 2 and sends 1.
constexpr PageRow MediaPlayerRows[] = {
    {AppMediaPlayerMenu::Photo, RowKind::Link, &Strings::SID_PHOTO, BrowsePhotos, DeviceSelect},
    {AppMediaPlayerMenu::Movie, RowKind::Link, &Strings::SID_MOVIE, BrowseMovies, DeviceSelect},
    {AppMediaPlayerMenu::Music, RowKind::Link, &Strings::SID_MUSIC, BrowseMusic, DeviceSelect},
    {AppMediaPlayerMenu::Setup, RowKind::Link, &Strings::SID_MEDIA_PLAYER_SETUP, 0,
     "MediaPlayer::MediaPlayerSetupMenu"},
};
static_assert(RowsInPlace(MediaPlayerRows, AppMediaPlayerMenu::RowCount), "each row stands where its name says");

constexpr PageRow NetworkSetupRows[] = {
    {NetworkSetupMenu::NetworkType, RowKind::Select, &Strings::SID_NETWORK_TYPE,
     OptionDatabase::OPTION_TYPE_NETWORK_TYPE, nullptr},
    {NetworkSetupMenu::WirelessSetup, RowKind::Link, &Strings::SID_WIRELESS_SETUP, 0, "Network::WirelessSetupMenu"},
    {NetworkSetupMenu::AdvancedSetup, RowKind::Link, &Strings::SID_ADVANCED_NETWORK_SETUP, 0,
     "Network::AdvancedNetworkSetupMenu"},
    {NetworkSetupMenu::ConnectionTest, RowKind::Link, &Strings::SID_NETWORK_CONNECTION_TEST, 0,
     "Network::NetworkConnectionTest"},
};
static_assert(RowsInPlace(NetworkSetupRows, NetworkSetupMenu::RowCount), "each row stands where its name says");

// The confirmation dialog is a general one, so the number tells it which question to ask.
constexpr PageRow NetflixSetupRows[] = {
    {NetflixSetupMenu::ESN, RowKind::Link, &Strings::SID_ESN, 0, "Network::ESNDialog"},
    {NetflixSetupMenu::Deactivation, RowKind::Link, &Strings::SID_DEACTIVATION,
     NetflixSetupMenu::ConfirmDeactivateNetflix, "NonMenuSystem::ConfirmMultiOptionDialog"},
};
static_assert(RowsInPlace(NetflixSetupRows, NetflixSetupMenu::RowCount), "each row stands where its name says");

// No row has a target page; DoActivateChannels starts the service, using the Launchers entry at
// the same position.
constexpr PageRow LauncherRows[] = {
    {DummyMenu::Netflix, RowKind::Link, &Strings::SID_NETFLIX, 0, nullptr},
    {DummyMenu::Vudu, RowKind::Link, &Strings::SID_VUDU, 0, nullptr},
    {DummyMenu::YouTube, RowKind::Link, &Strings::SID_YOUTUBE, 0, nullptr},
    {DummyMenu::Skype, RowKind::Link, &Strings::SID_SKYPE, 0, nullptr},
    {DummyMenu::CinemaNow, RowKind::Link, &Strings::CinemaNowBlue, 0, nullptr},
    {DummyMenu::Blockbuster, RowKind::Link, &Strings::Blockbuster, 0, nullptr},
    {DummyMenu::Napster, RowKind::Link, &Strings::Napster, 0, nullptr},
    {DummyMenu::Pandora, RowKind::Link, &Strings::SID_PANDORA, 0, nullptr},
};
static_assert(RowsInPlace(LauncherRows, DummyMenu::RowCount), "each row stands where its name says");

// What a launcher row starts: a Flash application by id, or the VUDU dock.
struct Launcher {
    // Names the row for the compile-time order check; the lookup itself goes by position in the
    // array.
    int32_t Index;
    // When true the dock is launched and AppId is not read, as in the Vudu entry, whose id is 0.
    bool Dock;
    int32_t AppId;
};

constexpr Launcher Launchers[] = {
    {DummyMenu::Netflix, false, 1}, {DummyMenu::Vudu, true, 0},       {DummyMenu::YouTube, false, 9},
    {DummyMenu::Skype, false, 10},  {DummyMenu::CinemaNow, false, 7}, {DummyMenu::Blockbuster, false, 8},
    {DummyMenu::Napster, false, 6}, {DummyMenu::Pandora, false, 5},
};
// DoActivateChannels indexes this table with a row number, so without this check a reordered enum
// would silently start the wrong service.
static_assert(RowsInPlace(Launchers, DummyMenu::RowCount), "each launcher stands beside its row");

void ClearAll()
{
    // Taken before the message is created and held until the function returns, so the new message
    // cannot be collected during the dispatch.
    Kit::NoCollection sending;
    MainApp::MessageAgent.Get()->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
}

// A network application other than the store demonstration is in front.
bool NetAppInFront(RuziRiv::Wrapper* settings)
{
    return settings->GetActiveNetAppStatus() && !settings->IsDemoFlash();
}

}  // namespace

// ---- APPLICATIONS ---------------------------------------------------------------------

ApplicationsMenu::ApplicationsMenu()
{
    // The rows must exist before RowAt can find them, so this stays ahead of the handler
    // assignments.
    BuildRows(ApplicationRows);
    // Widgets and NetTV share one handler, which tells them apart by the sender.
    RowAt(Widgets)->OnActivate = Kit::SlotOf(this, &ApplicationsMenu::LaunchYahoo);
    RowAt(NetTV)->OnActivate = Kit::SlotOf(this, &ApplicationsMenu::LaunchYahoo);
    RowAt(FavoritesBrowser)->OnActivate = Kit::SlotOf(this, &ApplicationsMenu::EnterBrowser);
    RowAt<TimerSetItem>(SleepTimer)->OnIsEditChanged = Kit::SlotOf(this, &ApplicationsMenu::DoEditModeChanged);
    OnSetWinID(WinIDs::WIN_ID_ApplicationsMenu);
    SetCaption(Strings::SID_APPLICATIONS);
}

void ApplicationsMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    // Rows are taken out before the base class initializes, so it works with the final set. Dummy
    // goes every time, AutoDemo only when the location setting is 0.
    RemoveRow(Dummy);
    if (settings->OnGetLocation() == 0)
        RemoveRow(AutoDemo);
    ThirdMenu::Initialize(parameter);

    // Asked once, so all the rows below are greyed from the same answer.
    const bool netApp = NetAppInFront(settings);
    // Either reason is enough: an empty favorites list, or a network application in front even
    // when there are favorites. The channel browser follows the same pattern with its count of
    // lists.
    RowAt(FavoritesBrowser)->OnSetIsDisabled(settings->OnGetFavoritesList() == 0 || netApp);
    RowAt(ChannelBrowser)->OnSetIsDisabled(settings->GetCBListsNum() == 0 || netApp);
    if (netApp) {
        RowAt(MediaPlayer)->OnSetIsDisabled(true);
        RowAt(AutoDemo)->OnSetIsDisabled(true);
    }
}

void ApplicationsMenu::LaunchYahoo(Kit::XObject* sender)
{
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    RuziRiv::Setup3D* threeD = settings->Setup3D.Get();
    // State, Format and Mode are read just below, so they are refreshed first; otherwise the test
    // could use an earlier picture mode.
    threeD->RefreshState();
    // The picture counts as flat when the display state is not 3D and at least one of Format and
    // Mode is not 3D. With a 3D format but a 2D mode the launch goes ahead; with both 3D it is
    // refused, whatever the state.
    const bool flat = !RuziRiv::Setup3D::Is3DDisplay(threeD->State) &&
                      (!RuziRiv::Setup3D::Is3DMode(threeD->Format) || !RuziRiv::Setup3D::Is3DMode(threeD->Mode));
    if (!flat) {
        // The clear is sent before the notice. In the other order a clear-all would follow the
        // message just put up.
        ClearAll();
        // The guard inside ClearAll ended with that call, so the second message needs its own.
        Kit::NoCollection sending;
        MainApp::MessageAgent.Get()->Dispatch(
            Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, NonMenuSystem::DirectMsgTypeNAInTVMode),
            &NonMenuSystem::NonMenuSystem::ClassOf());
        return;
    }
    // The sender selects the entry: Widgets starts 0 and NetTV starts 1.
    if (sender == RowAt(Widgets))
        settings->LaunchYahooApp(YahooDefaultEntry, false);
    else if (sender == RowAt(NetTV))
        settings->LaunchYahooApp(YahooNetTVEntry, false);
    ClearAll();
}

void ApplicationsMenu::EnterBrowser(Kit::XObject* sender)
{
    MenuSystem* menus = Menus();
    SubMenuItem* row = RowAt(FavoritesBrowser);
    // Only the favorites row may lead on from here, and without a menu system there is nothing to
    // carry out the state change.
    if (sender != row || !menus)
        return;
    // Covers both the new state and the data attached to it until ChangeState has been given them.
    Kit::NoCollection holding;
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    // The list is set before the browser opens, and only if another one is current.
    if (settings->OnGetCurrentCBList() != FavoritesListId)
        settings->OnSetCurrentCBList(FavoritesListId);
    // PrevState and Data are set on this new object rather than on the row's own next state.
    // PrevState names this page, so the browser can come back to it.
    auto* state = Kit::New<SubSystem::State>(row->OnGetNextState());
    state->PrevState = &ClassOf();
    state->Data = Kit::New<RuziRiv::UserRefInt>(0, Constants::MSG_FROM_MENUSYSTEM);
    // Read while the page is still open, then stored for this menu level before the state changes,
    // so that returning can restore the same row.
    const int32_t index = OnGetCurrentItemIndex();
    Close();
    menus->SetMenuIndex(OnGetMenuLevel(), index);
    menus->ChangeState(state);
}

void ApplicationsMenu::DoEditModeChanged(Kit::XObject* sender)
{
    // A sender that is not a menu row, or a page without a menu system, leaves the help text
    // alone.
    auto* row = Kit::Cast<SubMenuItem>(sender);
    if (row && Menus())
        Menus()->UpdateHelp(row->HelpMask, row->HelpString);
}

// ---- Media Player ----------------------------------------------------------------------

AppMediaPlayerMenu::AppMediaPlayerMenu()
{
    BuildRows(MediaPlayerRows);
    OnSetWinID(WinIDs::WIN_ID_AppMediaPlayerMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(&ApplicationsMenu::ClassOf());
    SetCaption(Strings::SID_MEDIA_PLAYER);
}

void AppMediaPlayerMenu::Open()
{
    ThirdMenu::Open();
    // Checked at each opening, so a medium that came or went since the last one is noticed. A
    // missing bridge counts as having no sources.
    RuziRiv::MediaSettings* media = MainApp::MediaBridge();
    const bool sources = media && media->HasMediaSources();
    // Setup is not in the list and stays usable without a medium. The flag is written both ways,
    // so the rows come back once a source appears.
    for (Row row : {Photo, Movie, Music})
        RowAt(row)->OnSetIsDisabled(!sources);
}

// ---- Network Setup ---------------------------------------------------------------------

NetworkSetupMenu::NetworkSetupMenu()
{
    BuildRows(NetworkSetupRows);
    // Changing the type on the page updates the wireless row at once, without reopening it.
    RowAt<SubMenuItemValueSelect>(NetworkType)->OnValueChanged = Kit::SlotOf(this, &NetworkSetupMenu::RefreshGrayout);
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetMenuLevel(4);
    // The preferences page is found by its name, unlike ApplicationsMenu, whose class is used
    // directly by the other pages here.
    OnSetPrevState(TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_NETWORK_SETUP);
}

void NetworkSetupMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // Opened from the Network fan: Back returns to the fan.
    if (MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_NetworkMenu))
        OnSetIsShortcut(true);
    // The value handler runs only on a change, so the first state of the wireless row has to be
    // set here.
    RefreshGrayout();
}

void NetworkSetupMenu::RefreshGrayout(Kit::XObject*)
{
    // Type 0 is the wired network; any other value makes the wireless page available again.
    RowAt(WirelessSetup)->OnSetIsDisabled(MainApp::Settings().OnGetNetworkType() == 0);
}

// ---- Netflix Setup ---------------------------------------------------------------------

NetflixSetupMenu::NetflixSetupMenu()
{
    BuildRows(NetflixSetupRows);
    OnSetWinID(WinIDs::WIN_ID_NetflixSetupMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_NETFLIX_SETUP);
}

void NetflixSetupMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // The service cannot be deactivated while it runs.
    Structures::ActiveAppStatus* app = MainApp::Settings().GetActiveNetAppStatus();
    // Both the type and the name must match, and a null status means nothing is running. The name
    // is lowered first and may contain the word anywhere: "Netflix" is found at 0, so the row is
    // greyed.
    if (app && (app->AppType == FlashAppType || app->AppType == FlashLiteAppType) &&
        app->Name.Lower().Find(Kit::String("netflix")) >= 0)
        RowAt(Deactivation)->OnSetIsDisabled(true);
}

// ---- Dummy -----------------------------------------------------------------------------

DummyMenu::DummyMenu()
{
    BuildRows(LauncherRows);
    // One handler serves every row; it recovers the service from the sender's position.
    for (int32_t row = 0; row < RowCount; ++row)
        RowAt(row)->OnActivate = Kit::SlotOf(this, &DummyMenu::DoActivateChannels);
    OnSetWinID(WinIDs::WIN_ID_DummyMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(&ApplicationsMenu::ClassOf());
    SetCaption(Strings::Dummy);
}

void DummyMenu::DoActivateChannels(Kit::XObject* sender)
{
    auto* row = Kit::Cast<Forms::Ctrl>(sender);
    // A sender that is not a control becomes -1, so the single range check below rejects it
    // together with any position outside the table.
    const int32_t index = row ? GetIndexOf(row) : -1;
    if (index < 0 || index >= RowCount)
        return;
    // Skype is row 3, whose entry holds id 10, so Flash application 10 starts; Vudu is row 1 and
    // takes the dock branch instead.
    const Launcher& launcher = Launchers[index];
    RuziRiv::Wrapper* settings = &MainApp::Settings();
    if (launcher.Dock)
        settings->LaunchVuduDock(true, false);
    else
        settings->LaunchFlashApp(launcher.AppId, false);
    // Sent after either kind of launch, so the menus do not stay up over the started service.
    ClearAll();
}

void RegisterApplicationPages()
{
    // Row tables refer to pages such as "MenuSystem::OnTimerMenu" by text, and a name can be
    // resolved only once its class is registered. A new page reached by name needs its own line
    // here. The first four classes come from the timer pages.
    Kit::RegisterClass(OnTimerMenu::ClassOf());
    Kit::RegisterClass(LocalTimeMenu::ClassOf());
    Kit::RegisterClass(NoSignalPowerDownMenu::ClassOf());
    Kit::RegisterClass(AutoDemoMenu::ClassOf());
    Kit::RegisterClass(ApplicationsMenu::ClassOf());
    Kit::RegisterClass(AppMediaPlayerMenu::ClassOf());
    Kit::RegisterClass(NetworkSetupMenu::ClassOf());
    Kit::RegisterClass(NetflixSetupMenu::ClassOf());
    Kit::RegisterClass(DummyMenu::ClassOf());
}

}  // namespace MenuSystem
