/*
 * Builds three menu pages from constant row tables and keeps the greyed state of their rows in
 * step with the settings. Each constructor passes its table to BuildRows before it reaches for
 * single rows, then sets window id, menu level and the page to go back to. The setup page and the
 * safety page run the base Initialize first and adjust their rows afterwards. A changed select row
 * comes back through OnValueChanged to the page's RefreshGrayout, the same method that Initialize
 * calls.
 */
#include "menus/threed/ThreeDMenu.h"

#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/rows/AdjustItemSlider.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/PageRows.h"
#include "nonmenu/options/AdjustmentBar.h"
#include "nonmenu/system/ChangePinDialog.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace ThreeD {

namespace {

using MenuSystem::AdjustItemSlider;
using MenuSystem::PageRow;
using MenuSystem::RowKind;
using MenuSystem::SubMenuItem;
using MenuSystem::SubMenuItemValueSelect;

// The fourth column depends on the row kind: an option type for sliders and selects, a dialog type
// or 0 for links. The last column is the class to open, given as a ClassOf function or as a name;
// select rows have none.
constexpr PageRow ThreeDRows[] = {
    {ThreeDMenu::Depth, RowKind::SliderBar, &Strings::SID_2D_3D_Depth, RuziRiv::OPTION_TYPE_2D_3D_DEPTH,
     &NonMenuSystem::AdjustmentBar::ClassOf},
    {ThreeDMenu::AutoStart, RowKind::Select, &Strings::SID_3D_AUTO_START, RuziRiv::OPTION_TYPE_3D_AUTO_START, nullptr},
    {ThreeDMenu::Pin, RowKind::Link, &Strings::SID_3D_PIN, NonMenuSystem::ChangePinType3D,
     &NonMenuSystem::ChangePinDialog::ClassOf},
    {ThreeDMenu::Safety, RowKind::Link, &Strings::SID_3D_SAFETY_SETTINGS, NonMenuSystem::EnterPinType3DSafeMenu,
     &NonMenuSystem::EnterPinDialog::ClassOf},
    {ThreeDMenu::ImportantInfo, RowKind::Link, &Strings::SID_3D_INFORMATION, 0, "ThreeD::ImportantInfoDialog"},
};
// The pages fetch rows by enumerator, so moving a table entry without its enumerator has to stop
// the build.
static_assert(RowsInPlace(ThreeDRows, ThreeDMenu::RowCount), "each row stands where its name says");

constexpr PageRow PinRows[] = {
    {ThreeDPinMenu::ChangePin, RowKind::Link, &Strings::SID_CHANGE_PIN, NonMenuSystem::ChangePinType3D,
     &NonMenuSystem::ChangePinDialog::ClassOf},
    {ThreeDPinMenu::DeletePin, RowKind::Link, &Strings::SID_DELETE_PIN, NonMenuSystem::ConfirmTypeDelete3DPin,
     &NonMenuSystem::ConfirmMultiOptionDialog::ClassOf},
};
static_assert(RowsInPlace(PinRows, ThreeDPinMenu::RowCount), "each row stands where its name says");

constexpr PageRow SafetyRows[] = {
    {ThreeDSafetyMenu::StartMessage, RowKind::Select, &Strings::SID_3D_START_MESSAGE,
     RuziRiv::OPTION_TYPE_3D_START_MESSAGE, nullptr},
    {ThreeDSafetyMenu::Lock, RowKind::Select, &Strings::SID_3D_LOCK, RuziRiv::OPTION_TYPE_3D_LOCK, nullptr},
    {ThreeDSafetyMenu::TimerLock, RowKind::Select, &Strings::SID_3D_TIMER_LOCK, RuziRiv::OPTION_TYPE_3D_TIMER_LOCK,
     nullptr},
    {ThreeDSafetyMenu::EnableTimer, RowKind::Select, &Strings::SID_ENABLE_3D_TIMER,
     RuziRiv::OPTION_TYPE_ENABLE_3D_TIMER, nullptr},
};
static_assert(RowsInPlace(SafetyRows, ThreeDSafetyMenu::RowCount), "each row stands where its name says");

}  // namespace

ThreeDMenu::ThreeDMenu()
{
    BuildRows(ThreeDRows);
    RowAt<AdjustItemSlider>(Depth)->OnSetSliderMiddlePoint(false);
    auto* autoStart = RowAt<SubMenuItemValueSelect>(AutoStart);
    autoStart->OnValueChanged = Kit::SlotOf(this, &ThreeDMenu::RefreshGrayout);
    // A select row opens nothing.
    autoStart->OnActivate = Kit::SlotValue();
    OnSetWinID(WinIDs::WIN_ID_ThreeDMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(MenuSystem::TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_3D_SETUP);
}

void ThreeDMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    RefreshGrayout();
    const bool pin = MainApp::Settings().Is3DPinExisting();
    // The link opens a dialog that asks for the 3D PIN, so without a PIN the row is greyed.
    RowAt(Safety)->OnSetIsDisabled(!pin);
    // Target class and OptionType change as a pair, because each dialog has its own set of types.
    // Choosing here rather than in the constructor picks up a PIN created or deleted since the
    // page was last initialized.
    if (pin) {
        RowAt(Pin)->OnSetNextState(&NonMenuSystem::EnterPinDialog::ClassOf());
        RowAt(Pin)->OptionType = NonMenuSystem::EnterPinType3DPinSetting;
    } else {
        RowAt(Pin)->OnSetNextState(&NonMenuSystem::ChangePinDialog::ClassOf());
        RowAt(Pin)->OptionType = NonMenuSystem::ChangePinType3D;
    }
}

void ThreeDMenu::RefreshGrayout(Kit::XObject*)
{
    RuziRiv::Setup3D* state = MainApp::Settings().Setup3D;
    state->RefreshState();
    // Both conditions must hold for the depth row to be left alone: State2DAs3D with any mode
    // other than Mode2D still greys it.
    if (state->State != RuziRiv::Setup3D::State2DAs3D || state->Mode != RuziRiv::Setup3D::Mode2D)
        RowAt(Depth)->OnSetIsDisabled(true);
}

ThreeDPinMenu::ThreeDPinMenu()
{
    BuildRows(PinRows);
    OnSetWinID(WinIDs::WIN_ID_ThreeDPinMenu);
    OnSetMenuLevel(5);
    OnSetPrevState(&ThreeDMenu::ClassOf());
    SetCaption(Strings::SID_3D_PIN);
}

ThreeDSafetyMenu::ThreeDSafetyMenu()
{
    BuildRows(SafetyRows);
    RowAt<SubMenuItemValueSelect>(Lock)->OnValueChanged = Kit::SlotOf(this, &ThreeDSafetyMenu::RefreshGrayout);
    OnSetWinID(WinIDs::WIN_ID_ThreeDSafetyMenu);
    OnSetMenuLevel(5);
    OnSetPrevState(&ThreeDMenu::ClassOf());
    SetCaption(Strings::SID_3D_SAFETY_SETTINGS);
}

void ThreeDSafetyMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    RefreshGrayout();
}

void ThreeDSafetyMenu::RefreshGrayout(Kit::XObject*)
{
    RuziRiv::Wrapper& settings = MainApp::Settings();
    const bool locked = settings.OnGetThreeDLock() != 0;
    // Turning the 3D lock off also clears the timer lock, and LoadSettings then brings the new
    // value into the rows. With both at 1, setting the lock to 0 leaves both at 0 and the timer
    // row greyed. Initialize takes this path too, so opening the page with the lock off clears a
    // timer lock that is still set.
    if (!locked) {
        settings.OnSetThreeDTimerLock(0);
        LoadSettings();
    }
    RowAt(TimerLock)->OnSetIsDisabled(!locked);
}

}  // namespace ThreeD
