/*
 * Shows the automatic input settings beside a picture of the remote control that follows the
 * focused row. The constructor adds the description and pictures, builds the rows and hooks the
 * enable row's change signal to RefreshGrayout. Initialize sets the greying, the frame height and
 * the lit key after the base page has done its part. Refresh likewise lets the base page lay out
 * the rows before it moves two of them, and DoFocus swaps the picture.
 */
#include "menus/setup/AutoInputMenu.h"

#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/Settings.h"
#include "menus/rows/SubMenuItemValueSelect.h"
#include "menus/third/PageRows.h"
#include "resources/bitmaps/AutoInputBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace MenuSystem {

namespace {

constexpr int32_t ConfirmResetAutoInput = 37;
constexpr Kit::Rect Frame {0, 0, 756, 320};
constexpr Kit::Rect DescriptionBox {35, 32, 580, 90};
constexpr Kit::Point RemotePlace {30, 130};
constexpr Kit::Point LitKeyPlace {163, 178};
// Only the sets of this series light the input key on the picture.
constexpr int32_t SeriesWithLitKey = 2;
constexpr int32_t SwitchTop = 95;
constexpr int32_t ResetGap = 20;

constexpr PageRow AutoInputRows[] = {
    {AutoInputMenu::EnableAutoInput, RowKind::Select, &Strings::SID_AUTO_INPUT_ENABLE,
     RuziRiv::OPTION_TYPE_AUTO_INPUT_ENABLE, nullptr},
    {AutoInputMenu::InputTV, RowKind::Select, &Strings::SID_TV, RuziRiv::OPTION_TYPE_AUTO_INPUT_TV, nullptr},
    {AutoInputMenu::InputCableSat, RowKind::Select, &Strings::SID_CABLE_SAT, RuziRiv::OPTION_TYPE_AUTO_INPUT_CABLE_SAT,
     nullptr},
    {AutoInputMenu::InputBDDVD, RowKind::Select, &Strings::SID_BD_DVD, RuziRiv::OPTION_TYPE_AUTO_INPUT_BD_DVD, nullptr},
    {AutoInputMenu::InputAUX, RowKind::Select, &Strings::SID_AUX, RuziRiv::OPTION_TYPE_AUTO_INPUT_AUX, nullptr},
    {AutoInputMenu::Reset, RowKind::Link, &Strings::SID_RESET, ConfirmResetAutoInput,
     "NonMenuSystem::ConfirmMultiOptionDialog"},
};
// PictureOf, RowAt and the greying loop all go by these enum names, so table and enum must stay in
// the same order.
static_assert(RowsInPlace(AutoInputRows, AutoInputMenu::RowCount), "each row stands where its name says");

// The picture of each row; the other rows show the plain remote control.
Resources::Bitmap* PictureOf(int32_t row)
{
    switch (row) {
    case AutoInputMenu::InputTV:
        return &Bitmaps::AutoInputTV;
    case AutoInputMenu::InputCableSat:
        return &Bitmaps::AutoInputCable;
    case AutoInputMenu::InputBDDVD:
        return &Bitmaps::AutoInputBD;
    case AutoInputMenu::InputAUX:
        return &Bitmaps::AutoInputAUX;
    // Also catches -1, which DoFocus passes when the sender is not a row.
    default:
        return &Bitmaps::AutoInputBase;
    }
}

// Moves `view` so that its top-left corner is at `place`, size kept.
void MoveTo(Core::View* view, Kit::Point place)
{
    const Kit::Point size = view->OnGetSize();
    view->OnSetBounds({place.X, place.Y, place.X + size.X, place.Y + size.Y});
}

}  // namespace

AutoInputMenu::AutoInputMenu()
{
    Description->OnSetFont(Fonts::MediumFont);
    Description->OnSetColor(Colors::StandardTextColor);
    Description->OnSetAlignH(Views::AlignLeft);
    Description->OnSetAlignV(Views::AlignMiddle);
    Description->OnSetBounds(DescriptionBox);
    Description->OnSetString(OptionDatabase::TextOf(&Strings::SID_AUTO_INPUT_TEXT));
    RemotePicture->OnSetAutoSize(true);
    RemotePicture->OnSetBitmap(&Bitmaps::AutoInputBase);
    // The bitmap is set before the move because MoveTo keeps whatever size the view has at that
    // moment.
    MoveTo(RemotePicture, RemotePlace);
    LitKey->OnSetAutoSize(true);
    LitKey->OnSetBitmap(&Bitmaps::RCU_Light);
    MoveTo(LitKey, LitKeyPlace);
    Add(Description);
    Add(RemotePicture);
    Add(LitKey);

    BuildRows(AutoInputRows);
    // Must follow BuildRows, which makes the row. The row signals after writing its option, so
    // RefreshGrayout reads the new setting.
    RowAt<SubMenuItemValueSelect>(EnableAutoInput)->OnValueChanged = Kit::SlotOf(this, &AutoInputMenu::RefreshGrayout);
    OnSetBounds(Frame);
    OnSetItemXOffset(240);
    OnSetItemYOffset(110);
    OnSetItemInterval(3);
    OnSetWinID(WinIDs::WIN_ID_AutoInputMenu);
    OnSetMenuLevel(4);
    OnSetPrevState(TargetClass("MenuSystem::PreferencesMenu"));
    SetCaption(Strings::SID_AUTO_INPUT);
}

Kit::Rect AutoInputMenu::GetPageArea()
{
    return Frame;
}

bool AutoInputMenu::IsExcluded(Core::View* view)
{
    // These three are children of the page but not menu rows. A null view goes straight to the
    // base class.
    if (view && (view == Description.Get() || view == RemotePicture.Get() || view == LitKey.Get()))
        return true;
    return ThirdMenu::IsExcluded(view);
}

void AutoInputMenu::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThirdMenu::Initialize(parameter);
    RefreshGrayout();
    const Kit::Rect bounds = OnGetBounds();
    // Keeps the position and width the base page settled on and fixes only the height at 320: a
    // top of 100 gives a bottom of 420.
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + Frame.Height()});
    if (MainApp::Settings().OnGetSeriesType() == SeriesWithLitKey) {
        MoveTo(LitKey, LitKeyPlace);
    } else {
        // Out of the frame, where it is not seen.
        const Kit::Point size = OnGetSize();
        // A top-left corner at the page's own width and height lies just past its bottom-right
        // corner.
        MoveTo(LitKey, {size.X, size.Y});
    }
}

void AutoInputMenu::RefreshGrayout(Kit::XObject*)
{
    const bool off = MainApp::Settings().OnGetEnableAutoInput() == 0;
    // The enable row is left out, so it stays usable to switch the feature back on.
    for (Row row : {InputTV, InputCableSat, InputBDDVD, InputAUX, Reset})
        RowAt(row)->OnSetIsDisabled(off);
}

void AutoInputMenu::Refresh()
{
    ThirdMenu::Refresh();
    SubMenuItem* first = RowAt(EnableAutoInput);
    SubMenuItem* last = RowAt(InputAUX);
    SubMenuItem* reset = RowAt(Reset);
    // Both moves need their rows, so the base layout stands if one of them is absent.
    if (!first || !last || !reset)
        return;
    MoveTo(first, {first->OnGetBounds().Left, SwitchTop});
    // Measured from the last input row, so Reset follows wherever the base layout put that row: a
    // bottom of 210 puts Reset at 230. Both targets are absolute, so repeated refreshes do not add
    // up.
    MoveTo(reset, {reset->OnGetBounds().Left, last->OnGetBounds().Bottom + ResetGap});
}

void AutoInputMenu::DoFocus(Kit::XObject* sender)
{
    ThirdMenu::DoFocus(sender);
    auto* row = Kit::Cast<SubMenuItem>(sender);
    RemotePicture->OnSetBitmap(PictureOf(row ? GetIndexOf(row) : -1));
}

}  // namespace MenuSystem
