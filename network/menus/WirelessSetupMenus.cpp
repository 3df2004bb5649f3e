/*
 * Builds two linked menu pages from row tables: a branch page whose links open the setup methods,
 * and the easy setup page below it. Each table entry gives a row's kind, caption, option and
 * target class; Start Scan has no target, because its handler picks the page when it is pressed.
 * The handler reads the WPS setting that the method row's option stands for, closes the menu and
 * hands the next page to the menu system as a new state.
 */
#include "network/menus/WirelessSetupMenus.h"

#include "core/structures/WLAN_Info.h"
#include "core/subsystem/State.h"
#include "facade/optionids/OptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/system/MenuSystem.h"
#include "menus/third/PageRows.h"
#include "network/setup/AssistedSetup_ApInfo.h"
#include "network/setup/AssistedSetup_ApList.h"
#include "network/setup/EasySetupPIN_ApList.h"
#include "network/setup/EasySetupPages.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Network {

namespace {

// The branch page sits one level above the easy setup page, which names it as its previous state.
constexpr int32_t BranchLevel = 5;
constexpr int32_t PageLevel = 6;
// The easy setup page lays its two rows out itself: the method row where
// the column starts, as wide as the page area (a row shows only while it
// lies wholly inside it), Start Scan centred below it.
constexpr uint16_t ArrangeNone = 2;
constexpr Kit::Rect EasyPageArea {18, 40, 500, 250};
// Must stay inside EasyPageArea to be visible; it shares the area's left, top and right edges and
// is 25 high.
constexpr Kit::Rect MethodRowBounds {18, 40, 500, 65};
constexpr Kit::Rect StartScanBounds {193, 80, 333, 105};

using MenuSystem::PageRow;
using MenuSystem::RowKind;

constexpr PageRow WirelessSetupRows[] = {
    {WirelessSetupMenu::EasySetup, RowKind::Link, &Strings::SID_EASY_SETUP, 0, &EasySetupMenu::ClassOf},
    {WirelessSetupMenu::AssistedSetup, RowKind::Link, &Strings::SID_ASSISTED_SETUP, 0, &AssistedSetup_ApList::ClassOf},
    {WirelessSetupMenu::ManualSetup, RowKind::Link, &Strings::SID_MANUAL_SETUP, 0, &ManualSetup_ApInfo::ClassOf},
    {WirelessSetupMenu::Enhanced11n, RowKind::Select, &Strings::SID_ENHANCED_11N,
     OptionDatabase::OPTION_TYPE_ENHANCED_11N, nullptr},
};
static_assert(MenuSystem::RowsInPlace(WirelessSetupRows, WirelessSetupMenu::RowCount),
              "each row stands where its name says");

constexpr PageRow EasySetupRows[] = {
    {EasySetupMenu::Method, RowKind::Select, &Strings::SID_WPS_CONFIGURATION,
     OptionDatabase::OPTION_TYPE_WPS_CONFIGURATION, nullptr},
    {EasySetupMenu::StartScan, RowKind::Link, &Strings::SID_START_SCAN, 0, nullptr},
};
static_assert(MenuSystem::RowsInPlace(EasySetupRows, EasySetupMenu::RowCount), "each row stands where its name says");

}  // namespace

WirelessSetupMenu::WirelessSetupMenu()
{
    BuildRows(WirelessSetupRows);
    // Leaves the row without an activation handler; this has to follow BuildRows, which creates
    // the row.
    RowAt(Enhanced11n)->OnActivate = Kit::SlotValue {};
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetMenuLevel(BranchLevel);
    OnSetPrevState(MenuSystem::TargetClass("MenuSystem::NetworkSetupMenu"));
    SetCaption(Strings::SID_WIRELESS_SETUP);
}

void WirelessSetupMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    // The row goes before the base runs, so the base's set-up already works with the three
    // remaining rows.
    RemoveRow(Enhanced11n);
    ThirdMenu::Initialize(parameter);
}

EasySetupMenu::EasySetupMenu()
{
    BuildRows(EasySetupRows);
    RowAt(Method)->OnSetBounds(MethodRowBounds);
    MenuSystem::SubMenuItem* start = RowAt(StartScan);
    start->OnSetBounds(StartScanBounds);
    start->OnSetTextAlignH(Views::AlignCenter);
    start->OnActivate = Kit::SlotOf(this, &EasySetupMenu::StartScanSlot);
    // Keeps the bounds given to the two rows above from being replaced by the automatic
    // arrangement.
    OnSetArrangeMode(ArrangeNone);
    // Start Scan, centred below the method, is not counted among the rows.
    OnSetItemsNum(StartScan);
    OnSetWinID(WinIDs::WIN_ID_NetworkSetupMenu);
    OnSetMenuLevel(PageLevel);
    OnSetPrevState(&WirelessSetupMenu::ClassOf());
    SetCaption(Strings::SID_EASY_SETUP);
}

void EasySetupMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // Only the bottom edge changes, and only after the base has run: a top of 100 gives a bottom
    // of 228, whatever height was there before.
    const Kit::Rect bounds = OnGetBounds();
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + Height});
}

Kit::Rect EasySetupMenu::GetPageArea()
{
    return EasyPageArea;
}

// Any setting other than WpsPin counts as push button. In that case the join request goes out
// before the waiting page is opened; with a PIN no join is sent from here, as the access point is
// still to be chosen from the list.
void EasySetupMenu::StartScanSlot(Kit::XObject*)
{
    Kit::NoCollection holding;
    // Fetched while the menu is still open, since it is needed after Close.
    MenuSystem::MenuSystem* menus = Menus();
    Close();
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const Kit::Class* next = &EasySetupPIN_ApList::ClassOf();
    if (settings.OnGetWPSConfiguration() != WpsPin) {
        auto* request = Kit::New<Structures::WPS_Connection>();
        request->PushButton = 1;
        settings.NetworkSetup->WPS_Join(request);
        next = &EasySetupPBC::ClassOf();
    }
    if (menus)
        menus->ChangeState(Kit::New<SubSystem::State>(next));
}

}  // namespace Network
