/*
 * Shows the dialogs that choose between 2D and 3D and between picture formats, each a row of
 * picture buttons below a message. SelectMode lays out the buttons, moves the focus and handles
 * leaving, while the derived dialogs add their buttons and bind the slots. The mode dialogs write
 * the shared Setup3D state when a button is activated; the format dialogs write it as soon as a
 * button takes the focus, so activation there merely closes. Slots recognise their sender by its
 * place, so the order in which buttons are added must match the index names.
 */
#include "menus/threed/ThreeDChoosers.h"

#include "menus/threed/ThreeDStart.h"
#include "menus/threed/ThreeDState.h"

#include "core/agent/MessageAgent.h"
#include "core/persistent/PersistentData.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "menus/threed/ThreeDMenu.h"
#include "nonmenu/system/ConfirmMultiOptionDialog.h"
#include "nonmenu/system/DirectMessageBar.h"
#include "nonmenu/system/EnterPinDialog.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/bitmaps/ThreeDBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace ThreeD {

namespace {

using MainApp::Settings;
using RuziRiv::Setup3D;

constexpr Graphics::Color kButtonText = 0xFFCCCCCC;
// The choosers: the dialog, the message under the caption, the row of
// picture buttons.
constexpr Kit::Point ChooserSize {560, 270};
constexpr Kit::Rect MessageBox {20, 44, 540, 96};
constexpr Kit::Point ButtonSize {150, 128};
// The buttons run from 112 to 112 + 128 = 240, clear of the message, which ends at 96, and of the
// dialog's lower edge at 270.
constexpr int32_t ButtonTop = 112;
constexpr int32_t ButtonGap = 24;

}  // namespace

// ---------------------------------------------------------------------------
// IconButton

IconButton::IconButton()
{
    ApplyLook(this);
}

// Static and written for the base button class, so that AddButton can give the same look to
// buttons that are not of this file's IconButton.
void IconButton::ApplyLook(::Button::IconButton* button)
{
    button->Nonfocused_TextColor = kButtonText;
    button->Focused_TextColor = kButtonText;
    button->Default_TextColor = kButtonText;
    button->Nonfocused_TextFont = Fonts::MediumFont;
    button->Focused_TextFont = Fonts::MediumFont;
    button->Default_TextFont = Fonts::MediumFont;
    button->Caption->OnSetAlignV(Views::AlignBottom);
}

// ---------------------------------------------------------------------------
// SelectMode

SelectMode::SelectMode()
{
    OnSetWinID(WinIDs::WIN_ID_3D_Dialog);
    OnSetBounds({0, 0, ChooserSize.X, ChooserSize.Y});
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_3D_MODE_SELECT));
    Message->OnSetBounds(MessageBox);
    Message->OnSetFont(Fonts::MediumFont);
    Message->OnSetColor(Colors::DefaultTextColor);
    Message->OnSetAlignH(Views::AlignCenter);
    Message->OnSetAlignV(Views::AlignMiddle);
    Message->OnSetString(OptionDatabase::TextOf(&Strings::SID_SELECT_DESIRED_SETTING_MSG));
    Add(Message);
    // The default way out just closes; SelectMode_Flag and SelectFormat put their own slot in its
    // place.
    OnExit = Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::ClearAllSlot);
}

::Button::IconButton* SelectMode::AddButton(::Button::IconButton* button, const Resources::StringConstant& caption,
                                            Resources::Bitmap* icon, Resources::Bitmap* focusedIcon)
{
    button->OnSetText(OptionDatabase::TextOf(&caption));
    button->Nonfocused_Icon = icon;
    button->Default_Icon = icon;
    // Greyed buttons show the ordinary picture unless the dialog sets another, as Select2DFormat
    // does.
    button->Disabled_Icon = icon;
    button->Focused_Icon = focusedIcon;
    IconButton::ApplyLook(button);
    Buttons_.push_back(button);
    Add(button);
    // Every added button changes the width of the row, so all of them are placed again to keep it
    // centred.
    ArrangeButtons();
    // The format dialogs connect OnFocus only after their buttons are added, so this first focus
    // does not select a format.
    if (Buttons_.size() == 1)
        OnSetFocus(button);
    return button;
}

void SelectMode::ArrangeButtons()
{
    const auto count = static_cast<int32_t>(Buttons_.size());
    // Two buttons take 2 x 150 + 24 = 324 and start at (560 - 324) / 2 = 118; three take 498 and
    // start at 31. A fourth would need 672, more than the dialog's width.
    const int32_t width = count * ButtonSize.X + (count - 1) * ButtonGap;
    int32_t left = (OnGetBounds().Width() - width) / 2;
    for (::Button::IconButton* button : Buttons_) {
        button->OnSetBounds({left, ButtonTop, left + ButtonSize.X, ButtonTop + ButtonSize.Y});
        // The picture sits above the caption.
        button->IconImage->OnSetBounds({20, 14, 130, 84});
        left += ButtonSize.X + ButtonGap;
    }
}

int32_t SelectMode::FocusedButton()
{
    // Gives -1 when the focus is on none of the buttons, which the left and right keys rely on.
    for (int32_t i = 0; i < ButtonCount(); ++i)
        if (OnGetFocus() == ButtonAt(i))
            return i;
    return -1;
}

void SelectMode::FocusButton(int32_t index)
{
    // An index outside the row leaves the focus where it is.
    if (index >= 0 && index < ButtonCount())
        OnSetFocus(ButtonAt(index));
}

void SelectMode::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NonMenuSystem::BorderWidgetClass::Initialize(parameter);
    ShowHelp(this, NonMenuSystem::HelpLR | NonMenuSystem::HelpExit,
             RuziRiv::HelpLabels(Strings::SID_OK, Strings::SID_EXIT));
}

Kit::XObject* SelectMode::HandleKeyDown(Core::KeyEvent& key)
{
    const int32_t count = ButtonCount();
    switch (key.Code) {
    case Core::KEY_OK:
        // An OK that arrives here has no effect beyond restarting the timeout.
        break;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        Kit::Signal(OnExit, this);
        break;
    case Core::KEY_LEFT:
        // Left from the first button, or with none focused, goes to the last: with three buttons 0
        // leads to 2. Right mirrors this, from 2 or from no focus to 0.
        if (count > 0)
            FocusButton(FocusedButton() <= 0 ? count - 1 : FocusedButton() - 1);
        break;
    case Core::KEY_RIGHT:
        if (count > 0)
            FocusButton(FocusedButton() < 0 || FocusedButton() >= count - 1 ? 0 : FocusedButton() + 1);
        break;
    default:
        return NonMenuSystem::BorderWidgetClass::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

// ---------------------------------------------------------------------------
// SelectMode_Button

SelectMode_Button::SelectMode_Button()
{
    // A braced list is evaluated from left to right, so 2D to 3D becomes button 0 and 3D button 1.
    for (auto* button :
         {AddButton(Kit::New<::Button::IconButton>(), Strings::SID_2D_TO_3D, &Bitmaps::Mode3D_2Dto3D,
                    &Bitmaps::Mode3D_2Dto3D_Focus),
          AddButton(Kit::New<::Button::IconButton>(), Strings::SID_3D, &Bitmaps::Mode3D_3D, &Bitmaps::Mode3D_3D_Focus)})
        button->OnActivate = Kit::SlotOf(this, &SelectMode_Button::SelectMode);
}

void SelectMode_Button::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThreeD::SelectMode::Initialize(parameter);
    // Replaces the first-button focus from AddButton with the choice SelectMode last stored in
    // Chose3D.
    FocusButton(State3D().Chose3D == 1 ? Button3D : Button2Dto3D);
}

Kit::XObject* SelectMode_Button::HandleKeyDown(Core::KeyEvent& key)
{
    // BACK is taken without closing the dialog, but it still restarts the timeout.
    if (key.Code == Core::KEY_BACK) {
        ResetTimeout();
        return this;
    }
    // The 3D key leaves without a choice, as EXIT does.
    if (key.Code == Core::KEY_3D) {
        Kit::Signal(OnExit, this);
        ResetTimeout();
        return this;
    }
    return ThreeD::SelectMode::HandleKeyDown(key);
}

void SelectMode_Button::SelectMode(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    Setup3D& state = State3D();
    // The dialog is cleared first; the state must then be complete before EnterNextState starts
    // the wizard.
    ClearAll();
    if (sender == ButtonAt(Button3D)) {
        state.Chose3D = 1;
        state.State = Setup3D::State3D;
    } else {
        // This branch also sets Mode, while the 3D branch leaves it as it was.
        state.State = Setup3D::State2DAs3D;
        state.Mode = Setup3D::Mode2D;
        state.Chose3D = 0;
    }
    OnSetNextState(&Start3DWizard::ClassOf());
    EnterNextState();
}

// ---------------------------------------------------------------------------
// SelectMode_Flag

SelectMode_Flag::SelectMode_Flag()
{
    Message->OnSetString(OptionDatabase::TextOf(&Strings::SID_3D_SIGNAL_DETECTED) + "\n" +
                         OptionDatabase::TextOf(&Strings::SID_SELECT_DESIRED_SETTING_MSG));
    for (auto* button :
         {AddButton(Kit::New<::Button::IconButton>(), Strings::SID_3D, &Bitmaps::Mode3D_3D, &Bitmaps::Mode3D_3D_Focus),
          AddButton(Kit::New<::Button::IconButton>(), Strings::SID_2D, &Bitmaps::Mode3D_2D, &Bitmaps::Mode3D_2D_Focus)})
        button->OnActivate = Kit::SlotOf(this, &SelectMode_Flag::SelectMode);
    // Leaving runs the same slot as the buttons. The sender is then the dialog and not the 3D
    // button, so ESCAPE and EXIT end in the 2D branch.
    OnExit = Kit::SlotOf(this, &SelectMode_Flag::SelectMode);
    // An empty slot, so running out of time makes no choice for the viewer.
    OnTimeOut = Kit::SlotValue {};
}

Kit::XObject* SelectMode_Flag::HandleKeyDown(Core::KeyEvent& key)
{
    // Taken without any effect; unlike in SelectMode_Button, the timeout is not restarted either.
    if (key.Code == Core::KEY_BACK)
        return this;
    return ThreeD::SelectMode::HandleKeyDown(key);
}

void SelectMode_Flag::SelectMode(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    Setup3D& state = State3D();
    ClearAll();
    if (sender == ButtonAt(Button3D)) {
        state.State = Setup3D::State3D;
        OnSetNextState(&Start3DWizard::ClassOf());
        EnterNextState();
        return;
    }
    // "2D", ESCAPE or EXIT: the picture goes flat; a set that showed 3D says
    // so with the banner.
    const int32_t shown = state.State;
    // The old state was copied before this call, because the test below asks what was on screen
    // before the switch.
    state.SwitchTo2DState(true);
    if (Setup3D::Is3DDisplay(shown)) {
        OnSetNextState(&DisplayMode::ClassOf());
        EnterNextState();
    }
}

// ---------------------------------------------------------------------------
// SelectFormat

SelectFormat::SelectFormat()
{
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_3D_FORMAT_SELECT));
    for (auto* button : {AddButton(Kit::New<IconButton>(), Strings::SID_SIDE_BY_SIDE, &Bitmaps::Format3D_SBS,
                                   &Bitmaps::Format3D_SBS_Focus),
                         AddButton(Kit::New<IconButton>(), Strings::SID_TOP_AND_BOTTOM, &Bitmaps::Format3D_TAB,
                                   &Bitmaps::Format3D_TAB_Focus)}) {
        // The focused format has already been stored by SelectFormatSlot, so activating a button
        // only has to leave.
        button->OnActivate = Kit::SlotOf(this, &SelectFormat::ExitSlot);
        button->OnFocus = Kit::SlotOf(this, &SelectFormat::SelectFormatSlot);
    }
    OnExit = Kit::SlotOf(this, &SelectFormat::ExitSlot);
    OnSetTimeOutValue(8000);
    // Timing out leaves the same way as OK and EXIT, so the format focused last stands.
    OnTimeOut = Kit::SlotOf(this, &SelectFormat::ExitSlot);
    OnSetNextState(&Start3DWizard::ClassOf());
}

void SelectFormat::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThreeD::SelectMode::Initialize(parameter);
    // Opened from the quick menu, the dialog has no wizard to go on to and ExitSlot just closes
    // it.
    if (QuickMenuTriggered)
        OnSetNextState(nullptr);
    const int32_t mode = State3D().Mode;
    // Mode 3 means top and bottom and mode 2 side by side; with any other mode the stored choice
    // decides. Mode 1 with ChoseTopAndBottom at 1 therefore focuses top and bottom.
    const bool topAndBottom = mode == 3 || (mode != 2 && Settings().ChoseTopAndBottom == 1);
    FocusButton(topAndBottom ? ButtonTopAndBottom : ButtonSideBySide);
}

Kit::XObject* SelectFormat::HandleKeyDown(Core::KeyEvent& key)
{
    // BACK is swallowed when the wizard comes next; from the quick menu it goes on to the base
    // class.
    if (key.Code == Core::KEY_BACK && !QuickMenuTriggered)
        return this;
    return ThreeD::SelectMode::HandleKeyDown(key);
}

void SelectFormat::SelectFormatSlot(Kit::XObject* sender)
{
    int32_t format = 0;
    if (sender == ButtonAt(ButtonSideBySide)) {
        format = 2;
        // The choice is stored even when Mode already matches, so that Initialize can fall back on
        // it once Mode is neither 2 nor 3.
        Settings().ChoseTopAndBottom = 0;
    } else if (sender == ButtonAt(ButtonTopAndBottom)) {
        format = 3;
        Settings().ChoseTopAndBottom = 1;
    } else {
        return;
    }
    Setup3D& state = State3D();
    // Focusing the format already in use asks for nothing to be applied.
    if (state.Mode != format) {
        state.Mode = format;
        ApplyAtIdle();
    }
}

void SelectFormat::ExitSlot(Kit::XObject*)
{
    Kit::NoCollection holding;
    ClearAll();
    EnterNextState();
}

// ---------------------------------------------------------------------------
// Select2DFormat

Select2DFormat::Select2DFormat()
{
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_2D_FORMAT_SELECT));
    for (auto* button : {AddButton(Kit::New<IconButton>(), Strings::SID_NATIVE, &Bitmaps::Format3D_Native,
                                   &Bitmaps::Format3D_Native_Focus),
                         AddButton(Kit::New<IconButton>(), Strings::SID_SIDE_BY_SIDE, &Bitmaps::Format2D_SBS,
                                   &Bitmaps::Format2D_SBS_Focus),
                         AddButton(Kit::New<IconButton>(), Strings::SID_TOP_AND_BOTTOM, &Bitmaps::Format2D_TAB,
                                   &Bitmaps::Format2D_TAB_Focus)}) {
        // Activation only closes the dialog, since SelectFormat has already acted on the focus.
        button->OnActivate =
            Kit::SlotOf(static_cast<NonMenuSystem::WidgetClass*>(this), &NonMenuSystem::WidgetClass::ClearAllSlot);
        button->OnFocus = Kit::SlotOf(this, &Select2DFormat::SelectFormat);
    }
    ButtonAt(ButtonSideBySide)->Disabled_Icon = &Bitmaps::Format2D_SBS_Disabled;
    ButtonAt(ButtonTopAndBottom)->Disabled_Icon = &Bitmaps::Format2D_TAB_Disabled;
    OnSetTimeOutValue(8000);
}

void Select2DFormat::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ThreeD::SelectMode::Initialize(parameter);
    const Setup3D& state = State3D();
    // Format 3 rules out side by side and format 2 rules out top and bottom; any other value
    // leaves all three buttons enabled.
    if (state.Format == 3) {
        ButtonAt(ButtonSideBySide)->OnSetIsDisabled(true);
        // The focused picture is changed too, because SelectMode's left and right keys also stop
        // on greyed buttons.
        ButtonAt(ButtonSideBySide)->Focused_Icon = &Bitmaps::Format2D_SBS_Disabled_Focus;
    } else if (state.Format == 2) {
        ButtonAt(ButtonTopAndBottom)->OnSetIsDisabled(true);
        ButtonAt(ButtonTopAndBottom)->Focused_Icon = &Bitmaps::Format2D_TAB_Disabled_Focus;
    }
    // Modes other than 2 and 3 focus the native button.
    FocusButton(state.Mode == 2 ? ButtonSideBySide : state.Mode == 3 ? ButtonTopAndBottom : ButtonNative);
}

void Select2DFormat::SelectFormat(Kit::XObject* sender)
{
    auto* button = Kit::Cast<::Button::IconButton>(sender);
    // A greyed button can hold the focus, but it must not change the mode.
    if (!button || button->OnGetIsDisabled())
        return;
    int32_t mode = 0;
    if (button == ButtonAt(ButtonSideBySide))
        mode = 2;
    else if (button == ButtonAt(ButtonTopAndBottom))
        mode = 3;
    else if (button == ButtonAt(ButtonNative))
        mode = 1;
    else
        return;
    Setup3D& state = State3D();
    // Mode is written before ApplyAtIdle is called, and an unchanged mode requests nothing.
    if (state.Mode != mode) {
        state.Mode = mode;
        ApplyAtIdle();
    }
}

}  // namespace ThreeD
