#include "menus/setup/ParentalLocksMenu.h"

#include "facade/optionids/OptionTypes.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/WidgetManager.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/third/PageRows.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <iterator>

namespace MenuSystem {

namespace {

constexpr int32_t ChangePinTypePassword = 1;
constexpr int32_t ConfirmDeletePin = 34;

constexpr PageRow ParentalRows[] = {
    {RowKind::Select, &Strings::SID_ENABLE_RATING_BLOCKING, RuziRiv::OPTION_TYPE_ENABLE_RATING_BLOCK, nullptr},
    {RowKind::Link, &Strings::SID_EDIT_RATING_LIMITS, 0, "ParentalLocks::EditRatingLimits"},
    {RowKind::Select, &Strings::SID_INPUT_LOCK, RuziRiv::OPTION_TYPE_INPUT_LOCK, nullptr},
    {RowKind::Select, &Strings::SID_PANEL_LOCK, OptionDatabase::OPTION_TYPE_PANEL_LOCK, nullptr},
    {RowKind::Select, &Strings::SID_GAME_TIMER, RuziRiv::OPTION_TYPE_GAME_TIMER, nullptr},
};
static_assert(std::size(ParentalRows) == ParentalLocksMenu::RowCount, "one row of the table for each row of the page");

constexpr PageRow PinRows[] = {
    {RowKind::Link, &Strings::SID_CHANGE_PIN, ChangePinTypePassword, "NonMenuSystem::ChangePinDialog"},
    {RowKind::Link, &Strings::SID_DELETE_PIN, ConfirmDeletePin, "NonMenuSystem::ConfirmMultiOptionDialog"},
};
static_assert(std::size(PinRows) == PINSettingMenu::RowCount, "one row of the table for each row of the page");

}  // namespace

ParentalLocksMenu::ParentalLocksMenu()
{
    for (const PageRow& row : ParentalRows)
        AddRow(MakeRow(row.Kind), *row.Caption, row.Option, TargetClass(row.Target));
    OnSetFocus(RowAt(EnableRatingBlock));
    OnSetItemsNum(RowCount);
    OnSetWinID(WinIDs::WIN_ID_ParentalLocks);
    OnSetMenuLevel(4);
    OnSetPrevState(TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_PARENTAL_CONTROL_AND_LOCKS);
}

SubMenuItem* ParentalLocksMenu::RowAt(Row row)
{
    return Kit::Cast<SubMenuItem>(GetCtrlAt(row));
}

void ParentalLocksMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    if (MainApp::WidgetManager.Get()->FindForm(WinIDs::WIN_ID_TimerMenu))
        OnSetIsShortcut(true);
}

PINSettingMenu::PINSettingMenu()
{
    for (const PageRow& row : PinRows)
        AddRow(MakeRow(row.Kind), *row.Caption, row.Option, TargetClass(row.Target));
    OnSetFocus(GetCtrlAt(ChangePin));
    OnSetItemsNum(RowCount);
    OnSetWinID(WinIDs::WIN_ID_PINSettingMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_PIN_SETTING);
}

}  // namespace MenuSystem
