/*
 * Builds the channel browser page from a table of rows and then adjusts what the base page makes
 * of it. The constructor turns the table into rows and sets the page's place in the menus.
 * Initialize lets ThirdMenu set the page up, stretches the frame to its fixed height and greys one
 * row by a setting. Refresh lets the base refresh first and then moves the reset button, whose
 * place depends on the frame height and on the last list row.
 */
#include "menus/setup/ChBrowserSetupMenu.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/third/PageRows.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

constexpr int32_t ConfirmResetChBrowser = 39;
constexpr int32_t FullHeight = 258;

// The fourth column is an option type for the Select rows. For the reset link it is the number
// that goes with the confirm dialog named in the fifth.
constexpr PageRow ChBrowserRows[] = {
    {ChBrowserSetupMenu::Navigation, RowKind::Select, &Strings::SID_NAVIGATION, RuziRiv::OPTION_TYPE_NAVIGATION,
     nullptr},
    {ChBrowserSetupMenu::HistoryList, RowKind::Select, &Strings::SID_HISTORY_LIST, RuziRiv::OPTION_TYPE_HISTORY_LIST,
     nullptr},
    {ChBrowserSetupMenu::AntCableList, RowKind::Select, &Strings::SID_ANT_CABLE_LIST,
     RuziRiv::OPTION_TYPE_ANT_CABLE_LIST, nullptr},
    {ChBrowserSetupMenu::InputsList, RowKind::Select, &Strings::SID_INPUTS_LIST, RuziRiv::OPTION_TYPE_INPUTS_LIST,
     nullptr},
    {ChBrowserSetupMenu::FavoritesList, RowKind::Select, &Strings::SID_FAVORITES_LIST,
     RuziRiv::OPTION_TYPE_FAVORITES_LIST, nullptr},
    {ChBrowserSetupMenu::KelsaLinkList, RowKind::Select, &Strings::SID_KELSA_LINK_LIST,
     RuziRiv::OPTION_TYPE_KELSA_LINK_LIST, nullptr},
    {ChBrowserSetupMenu::Reset, RowKind::Link, &Strings::SID_RESET, ConfirmResetChBrowser,
     "NonMenuSystem::ConfirmMultiOptionDialog"},
};
// RowAt is called with the enum names, so a row added to the table out of enum order has to stop
// the build here.
static_assert(RowsInPlace(ChBrowserRows, ChBrowserSetupMenu::RowCount), "each row stands where its name says");

}  // namespace

ChBrowserSetupMenu::ChBrowserSetupMenu()
{
    BuildRows(ChBrowserRows);
    RowAt(Reset)->OnSetTextAlignH(Views::AlignCenter);
    OnSetItemInterval(3);
    OnSetWinID(WinIDs::WIN_ID_ChBrowserSetupMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_CHAN_BROWSER_SETUP);
}

void ChBrowserSetupMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    const Kit::Rect bounds = OnGetBounds();
    // Left, top and right stay as the base set them and the bottom alone moves: a top of 100 gives
    // a bottom of 358.
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + FullHeight});
    if (MainApp::Settings().OnGetEnableKELSA() == 0)
        RowAt(KelsaLinkList)->OnSetIsDisabled(true);
}

// Centres the button across the page and between the last list row and the bottom edge. With a
// page height of 258, a last row ending at 190 and a button 24 high, top is (258 + 190 - 24) / 2 =
// 212, which leaves 22 above and 22 below. It does nothing if either row is absent.
void ChBrowserSetupMenu::Refresh()
{
    ThirdMenu::Refresh();
    SubMenuItem* reset = RowAt(Reset);
    SubMenuItem* last = RowAt(KelsaLinkList);
    if (!reset || !last)
        return;
    const Kit::Point size = OnGetSize();
    const int32_t height = reset->OnGetSize().Y;
    const int32_t left = (size.X - ResetWidth) / 2;
    const int32_t top = (size.Y + last->OnGetBounds().Bottom - height) / 2;
    reset->OnSetBounds({left, top, left + ResetWidth, top + height});
}

}  // namespace MenuSystem
