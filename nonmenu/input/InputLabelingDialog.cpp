/*
 * Lays out a list of input labels and skip marks under three column heads. Initialize settles
 * which screen comes next and tells the list where the dialog was opened from, then fits the
 * height to the rows. Each gain of focus sends the help bar its texts again, and the list's exit
 * clears the screen through ClearAll instead of only closing this dialog.
 */
#include "nonmenu/input/InputLabelingDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/MessageIds.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/UserRefInt.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t HeadsGap = 4;
constexpr int32_t HeadHeight = 27;
constexpr int32_t HeadGap = 2;
constexpr int32_t InputHeadLeft = 31;
constexpr int32_t InputHeadWidth = 128;
constexpr int32_t LabelHeadWidth = 156;
constexpr int32_t SkipHeadWidth = 60;
constexpr int32_t ListLeft = 11;

}  // namespace

InputLabelingDialog::InputLabelingDialog()
{
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, Size.X, Size.Y});
    OnSetWinID(WinIDs::WIN_ID_InputLabelingDialog);
    OnSetCaption(OptionDatabase::TextOf(&Strings::InputMenuInputLabels));
    OnSetIsShortcut(true);
    // The heads and their views are paired by index, so both arrays must keep the same order;
    // Refresh pairs its widths with the views in the same way.
    const Resources::StringConstant* heads[] = {&Strings::SID_INPUT, &Strings::SID_LABEL, &Strings::SID_SKIP};
    Views::Text* views[] = {InputHead, LabelHead, SkipHead};
    for (int n = 0; n < 3; ++n) {
        views[n]->OnSetFont(Fonts::MediumFont);
        views[n]->OnSetColor(Colors::DialogInfoTextColor);
        views[n]->OnSetAlignH(Views::AlignLeft);
        views[n]->OnSetAlignV(Views::AlignMiddle);
        views[n]->OnSetString(OptionDatabase::TextOf(heads[n]));
        Add(views[n]);
    }
    List->FocusMove = Kit::SlotOf(this, &InputLabelingDialog::ResetTimeout);
    List->OnExit = Kit::SlotOf(this, &InputLabelingDialog::ClearAllFromList);
    Add(List);
    OnSetFocus(List);
}

void InputLabelingDialog::HandleFocus(bool focused)
{
    ZornWidgetClass::HandleFocus(focused);
    // Nothing is sent on losing the focus, nor while the dialog has no owning system to show the
    // help bar.
    if (!focused || !OnGetNonMenuSystem())
        return;
    const Kit::String comma(",");
    // The four texts go out as one string parted by commas, in the order in which they are to
    // appear beside the icons of HelpMask.
    OnGetNonMenuSystem()->UpdateHelp(HelpMask, OptionDatabase::TextOf(&Strings::SID_EDIT) + comma +
                                                   OptionDatabase::TextOf(&Strings::SID_SKIP) + comma +
                                                   OptionDatabase::TextOf(&Strings::SID_USER_INPUT) + comma +
                                                   OptionDatabase::TextOf(&Strings::SID_BACK));
}

void InputLabelingDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    // The input menu is only the fallback; a previous state that is already set is kept.
    if (!OnGetPrevState())
        OnSetPrevState(FormClass(::NonMenuSystem::Form::ClassicInputMenu));
    const int32_t origin = MenuTriggered ? Constants::MSG_FROM_MENUSYSTEM : Constants::MSG_FROM_NONMENUSYSTEM;
    // The origin travels as the second value of the UserRefInt, with 0 as the first; it depends on
    // MenuTriggered, which therefore has to be set before this call.
    List->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this, Kit::New<RuziRiv::UserRefInt>(0, origin)));
    ListForm::ShrinkToRows(List, Size.Y, ListForm::InputLabelingList::RowHeight, this);
}

void InputLabelingDialog::Refresh()
{
    ZornWidgetClass::Refresh();
    const int32_t top = Divider->OnGetBounds().Bottom + HeadsGap;
    int32_t left = FrameWidth + InputHeadLeft;
    const int32_t widths[] = {InputHeadWidth, LabelHeadWidth, SkipHeadWidth};
    Views::Text* views[] = {InputHead, LabelHead, SkipHead};
    // Each column starts 2 pixels after the one before. With a frame width of 0 the heads span 31
    // to 159, 161 to 317 and 319 to 379.
    for (int n = 0; n < 3; ++n) {
        views[n]->OnSetBounds({left, top, left + widths[n], top + HeadHeight});
        left += widths[n] + HeadGap;
    }
    // The list starts right under the heads: a divider ending at 40 gives heads from 44 to 71 and
    // the list at 71.
    List->OnSetOrigin({FrameWidth + ListLeft, top + HeadHeight});
}

void InputLabelingDialog::Close()
{
    List->Close();
    ZornWidgetClass::Close();
}

// Fits ClearAll to the slot's signature; the sender is not used.
void InputLabelingDialog::ClearAllFromList(Kit::XObject*)
{
    ClearAll();
}

}  // namespace NonMenuSystem
