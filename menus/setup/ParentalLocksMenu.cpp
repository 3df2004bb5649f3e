/*
 * Sets up two separate pages, the parental locks and the PIN page, each from its own table of
 * rows. Both sit at level 4 with PreferencesMenu as the previous state. The PIN page needs nothing
 * beyond its constructor, while the locks page also checks at opening whether the timer menu is
 * up.
 */
#include "menus/setup/ParentalLocksMenu.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/WidgetManager.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/third/PageRows.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

// The same number that PreferencesMenu gives its PIN row for this dialog class.
constexpr int32_t ChangePinTypePassword = 1;
constexpr int32_t ConfirmDeletePin = 34;

// Select rows carry the option type they change. The link to the rating limits has none and passes
// 0.
constexpr PageRow ParentalRows[] = {
    {ParentalLocksMenu::EnableRatingBlock, RowKind::Select, &Strings::SID_ENABLE_RATING_BLOCKING,
     RuziRiv::OPTION_TYPE_ENABLE_RATING_BLOCK, nullptr},
    {ParentalLocksMenu::EditRatingLimits, RowKind::Link, &Strings::SID_EDIT_RATING_LIMITS, 0,
     "ParentalLocks::EditRatingLimits"},
    {ParentalLocksMenu::InputLock, RowKind::Select, &Strings::SID_INPUT_LOCK, RuziRiv::OPTION_TYPE_INPUT_LOCK, nullptr},
    {ParentalLocksMenu::PanelLock, RowKind::Select, &Strings::SID_PANEL_LOCK, OptionDatabase::OPTION_TYPE_PANEL_LOCK,
     nullptr},
    {ParentalLocksMenu::GameTimer, RowKind::Select, &Strings::SID_GAME_TIMER, RuziRiv::OPTION_TYPE_GAME_TIMER, nullptr},
};
static_assert(RowsInPlace(ParentalRows, ParentalLocksMenu::RowCount), "each row stands where its name says");

// Here the fourth column is not an option type: it holds the number each dialog is opened with, 1
// for the new PIN and 34 for the question before deletion.
constexpr PageRow PinRows[] = {
    {PINSettingMenu::ChangePin, RowKind::Link, &Strings::SID_CHANGE_PIN, ChangePinTypePassword,
     "NonMenuSystem::ChangePinDialog"},
    {PINSettingMenu::DeletePin, RowKind::Link, &Strings::SID_DELETE_PIN, ConfirmDeletePin,
     "NonMenuSystem::ConfirmMultiOptionDialog"},
};
static_assert(RowsInPlace(PinRows, PINSettingMenu::RowCount), "each row stands where its name says");

}  // namespace

ParentalLocksMenu::ParentalLocksMenu()
{
    BuildRows(ParentalRows);
    OnSetWinID(WinIDs::WIN_ID_ParentalLocks);
    OnSetMenuLevel(4);
    OnSetPrevState(TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_PARENTAL_CONTROL_AND_LOCKS);
}

void ParentalLocksMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    // The previous state set in the constructor stays PreferencesMenu. The shortcut flag is what
    // makes BACK behave differently, and it is set only if the timer form is found at this moment.
    if (MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_TimerMenu))
        OnSetIsShortcut(true);
}

PINSettingMenu::PINSettingMenu()
{
    BuildRows(PinRows);
    OnSetWinID(WinIDs::WIN_ID_PINSettingMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_PIN_SETTING);
}

}  // namespace MenuSystem
