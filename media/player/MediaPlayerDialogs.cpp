/*
 * Gives the media player's pop-up dialogs their layout, their key handling and their way to the
 * next or previous state. A key goes through the most derived HandleKeyDown first and falls back
 * to the base class when it is not taken there. The yes/no dialog turns an activated button into a
 * slot signal followed by a state change, and the USB question builds on it by presetting the next
 * state and listening for the removal of its medium.
 */
#include "media/player/MediaPlayerDialogs.h"

#include "core/events/MediaEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/KeyCodes.h"
#include "kit/views/Align.h"
#include "media/player/USBMediaPlayerMenu.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>

namespace MediaPlayer {

namespace {

bool IsEscape(int32_t code)
{
    return code == Core::KEY_ESCAPE || code == Core::KEY_EXIT;
}

// The key codes a confirm-template dialog lets through below the volume keys.
bool ReachesConfirmTemplate(int32_t code)
{
    switch (code) {
    case Core::KEY_OK:
    case Core::KEY_ESCAPE:
    case Core::KEY_MENU:
    case Core::KEY_LEFT:
    case Core::KEY_RIGHT:
    case Core::KEY_FUNC1:
    case Core::KEY_BACK:
    case Core::KEY_EXIT:
        return true;
    default:
        // This relies on the numeric order of the key codes: a code not listed above passes if it
        // is KEY_VOLUME_UP or higher and is reported as not reaching the dialog otherwise.
        return code >= Core::KEY_VOLUME_UP;
    }
}

}  // namespace

// ---- Dialog template -------------------------------------------------------

MediaPlayerDialogTemplate::MediaPlayerDialogTemplate()
{
    OnSetBounds({0, 0, 450, 200});
    OnTimeOut = Kit::SlotValue {};
    OnSetTimeOutValue(DialogTimeOut);
    OnSetFrameWidth(0);
    RestackBack(Divider);
}

// OK closes the dialog and then changes to the next state; without a next state it just closes,
// and without a subsystem the key goes to the base class with nothing closed here.
Kit::XObject* MediaPlayerDialogTemplate::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_OK) {
        NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
        if (!subsystem)
            return ZornWidgetClass::HandleKeyDown(key);
        Kit::NoCollection holding;
        // Read before Close, so the change below does not depend on what closing leaves in the
        // dialog.
        const Kit::Class* next = OnGetNextState();
        Close();
        if (next)
            subsystem->ChangeState(Kit::New<SubSystem::State>(next));
        return this;
    }
    if (IsEscape(key.Code))
        MainApp::Settings().OnSetIsMediaRenderInstallation(false);
    return ZornWidgetClass::HandleKeyDown(key);
}

// ---- Confirm template ------------------------------------------------------

MediaPlayerConfirmDialogTemplate::MediaPlayerConfirmDialogTemplate()
{
    MessageText->OnSetBounds({30, 30, 410, 150});
    MessageText->OnSetFont(Fonts::MediumFont);
    MessageText->OnSetColor(Colors::White);
    MessageText->OnSetAlignV(Views::AlignTop);
    MessageText->OnSetString("Message Text");
    Add(MessageText);
}

Kit::XObject* MediaPlayerConfirmDialogTemplate::HandleKeyDown(Core::KeyEvent& key)
{
    // The filter covers codes from 0 to KEY_DOT; a negative code or one above KEY_DOT skips it and
    // goes straight to the base class.
    if (key.Code >= 0 && key.Code <= Core::KEY_DOT && !ReachesConfirmTemplate(key.Code))
        return this;
    return MediaPlayerDialogTemplate::HandleKeyDown(key);
}

void MediaPlayerConfirmDialogTemplate::DoFocus(Core::View* control)
{
    auto* button = Kit::Cast<RuziRiv::Button>(control);
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    if (button && subsystem)
        subsystem->UpdateHelp(button->HelpMask, button->HelpString);
}

// ---- Yes/no question -------------------------------------------------------

MediaPlayerConfirmDialog::MediaPlayerConfirmDialog()
{
    OnSetBounds({0, 0, 530, 200});
    OnTimeOut = Kit::SlotValue {};
    OnSetTimeOutValue(MediaPlayerDialogTemplate::DialogTimeOut);
    OnSetWinID(WinIDs::WIN_ID_ConfirmMultiOptionsDialog);
    OnSetFrameWidth(0);
    Warning->OnSetBounds({53, 81, 480, 120});
    // Refresh computes the button places from these two sizes, so the bounds given to the buttons
    // below hold until its first run.
    ItemWidth = 110;
    ItemHeight = 27;
    for (RuziRiv::Button* button : {YesButton.Get(), NoButton.Get()}) {
        button->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
        button->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
        button->OnActivate = Kit::SlotOf(this, &MediaPlayerConfirmDialog::DoActivate);
        Add(button);
    }
    YesButton->OnSetBounds({140, 130, 250, 157});
    NoButton->OnSetBounds({270, 130, 380, 157});
    OnSetYesButtonLabel(OptionDatabase::TextOf(&Strings::SID_YES));
    OnSetNoButtonLabel(OptionDatabase::TextOf(&Strings::SID_NO));
    OnSetFocus(NoButton);
}

// Centres the row by halving the width left over by two buttons and one gap. At 530 by 200 with no
// frame, left is (530 - 220 - 20) / 2 = 145 and top is 200 - 27 - 0 - 25 = 148, so Yes spans 145
// to 255 and No 275 to 385, with 145 pixels free on each side.
void MediaPlayerConfirmDialog::Refresh()
{
    ConfirmOptionDialog::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t left = (size.X - 2 * ItemWidth - ButtonGap) / 2;
    const int32_t top = size.Y - ItemHeight - FrameWidth - ButtonBottomGap;
    YesButton->OnSetBounds({left, top, left + ItemWidth, top + ItemHeight});
    const int32_t right = left + ItemWidth + ButtonGap;
    NoButton->OnSetBounds({right, top, right + ItemWidth, top + ItemHeight});
}

// The base class takes the label and the button shows it, so both must be set together; the No
// setter works the same way.
void MediaPlayerConfirmDialog::OnSetYesButtonLabel(Kit::String label)
{
    ConfirmOptionDialog::OnSetYesButtonLabel(label);
    YesButton->OnSetText(label);
}

void MediaPlayerConfirmDialog::OnSetNoButtonLabel(Kit::String label)
{
    ConfirmOptionDialog::OnSetNoButtonLabel(label);
    NoButton->OnSetText(label);
}

Kit::XObject* MediaPlayerConfirmDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_OK:
        // The focused button takes OK first; this is OK with no button focused.
        EnterNextState();
        return this;
    case Core::KEY_ESCAPE:
    case Core::KEY_EXIT:
        MainApp::Settings().OnSetIsMediaRenderInstallation(false);
        return ConfirmOptionDialog::HandleKeyDown(key);
    case Core::KEY_UP:
        SelectPrev();
        return this;
    case Core::KEY_DOWN:
        SelectNext();
        return this;
    // Left and right are consumed even when the focus is already at that end, so the base class
    // does not see them.
    case Core::KEY_LEFT:
        if (OnGetFocus() == NoButton.Get())
            OnSetFocus(YesButton);
        return this;
    case Core::KEY_RIGHT:
        if (OnGetFocus() == YesButton.Get())
            OnSetFocus(NoButton);
        return this;
    default:
        return ConfirmOptionDialog::HandleKeyDown(key);
    }
}

void MediaPlayerConfirmDialog::DoActivate(Kit::XObject* sender)
{
    if (sender == NoButton.Get())
        DoNoMethod();
    else if (sender == YesButton.Get())
        DoYesMethod();
}

void MediaPlayerConfirmDialog::DoYesMethod()
{
    Kit::NoCollection holding;
    // The slot is signalled ahead of the state change, so a listener is told before the dialog
    // moves on.
    Kit::Signal(OnYesSlot, this);
    EnterNextState();
}

void MediaPlayerConfirmDialog::DoNoMethod()
{
    Kit::NoCollection holding;
    Kit::Signal(OnNoSlot, this);
    EnterPrevState();
}

// ---- The USB question ------------------------------------------------------

MediaPlayerOpenConfirmDialog::MediaPlayerOpenConfirmDialog()
{
    // The base constructor put the focus on No; here Yes gets it, so a plain OK accepts.
    OnSetFocus(YesButton);
    OnSetNextState(&USBMediaPlayerMenu::ClassOf());
    OnSetWinID(WinIDs::WIN_ID_OpenConfirmDialog);
    OnSetFrameWidth(0);
    OnSetHasCaption(false);
    // Tall enough for the question on three lines above the buttons, as
    // French and Spanish wrap it.
    const Kit::Rect bounds = OnGetBounds();
    // The lower edge moves down only if the dialog is under 160 pixels high: 150 becomes 160,
    // while 200 stays 200.
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + std::max<int32_t>(bounds.Height(), 160)});
    OnSetWarningInfo(OptionDatabase::TextOf(&Strings::SID_USB_OPEN_MEDIA_PLAYER));
}

void MediaPlayerOpenConfirmDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaPlayerConfirmDialog::Initialize(parameter);
    // A null parameter or data of another type leaves RemovableCode as it is, -1 on a new dialog.
    if (auto* selected = Kit::Cast<SelectedParam>(parameter ? parameter->Data.Get() : nullptr))
        RemovableCode = selected->ItemIndex;
    ClearAll();
}

Kit::XObject* MediaPlayerOpenConfirmDialog::HandleEvent(Core::Event* event)
{
    // Every status event ends here, including the removal of some other medium, and is not passed
    // to the base class.
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        if (status->IsMedium(Events::MediumChange::Removed)) {
            Kit::Trace("Receieved Usb remove event", status->SubCode0, status->SubCode2);
            if (status->SubCode2 == RemovableCode)
                Close();
        }
        return this;
    }
    return MediaPlayerConfirmDialog::HandleEvent(event);
}

}  // namespace MediaPlayer
