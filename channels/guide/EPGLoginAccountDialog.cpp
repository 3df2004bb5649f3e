/*
 * Runs the sign-in step of the guide-data setup as a round trip with the settings wrapper. A field
 * button opens the keyboard, whose text comes back through HandleMessage into the button that has
 * the focus. DoNext raises Checking and hands both texts over; the answer arrives later as a
 * GILDOCheckEvent in HandleEvent, which lowers Checking and either posts the move to the next page
 * or calls Refuse. Initialize registers the page for messages, and Close takes that back.
 */
#include "channels/guide/EPGLoginAccountDialog.h"

#include "channels/guide/EPGCountrySelectDialog.h"
#include "core/agent/MessageAgent.h"
#include "core/events/MiddlewareEvents.h"
#include "core/structures/RefInt.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/runtime/ClassRegistry.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace Channels {

namespace {

// Height kept below the warning for the fields, Next and the information line: a warning 48 high
// with a caption and no frame gives a page of 48 + 250 + 30 = 328.
constexpr int32_t WarningRoom = 250;

void SetUpLabel(Views::Text* label, const Kit::String& text, Kit::Rect bounds)
{
    label->OnSetBounds(bounds);
    label->OnSetString(text);
    label->OnSetFont(Fonts::MediumFont);
    label->OnSetColor(Colors::StandardTextColor);
    label->OnSetAlignH(Views::AlignLeft);
    label->OnSetAlignV(Views::AlignMiddle);
}

}  // namespace

EPGLoginAccountDialog::EPGLoginAccountDialog()
{
    OnSetBounds({0, 0, 520, 319});
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicChannelsMenu"));
    OnSetNextState(&EPGCountrySelectDialog::ClassOf());
    OnSetIsShortcut(true);
    OnSetCaption(Kit::String(Strings::EPGLoginCaption.Get(Kit::GetLanguage())));
    Warning->OnSetAutoSize(false);
    Warning->OnSetBounds({19, 47, 410, 110});
    EPGLoginAccountDialog::OnSetWarningInfo(Kit::String(Strings::EPGLoginPrompt.Get(Kit::GetLanguage())));
    InfoText->OnSetString(Kit::String(Strings::EPGLoginInfo.Get(Kit::GetLanguage())));
    // Replaces the base's NextSlot, so that Next starts the check and the page stays open until
    // the answer.
    NextButton->OnActivate = Kit::SlotOf(this, &EPGLoginAccountDialog::DoNext);
    // The labels reach to their buttons: "Mot de passe :" needs the room.
    SetUpLabel(LoginLabel, Kit::String(Strings::EPGLoginName.Get(Kit::GetLanguage())), {101, 121, 251, 147});
    SetUpLabel(PasswordLabel, Kit::String(Strings::SID_PASSWORD.Get(Kit::GetLanguage())), {101, 160, 251, 186});
    LoginButton->OnSetBounds({261, 120, 411, 147});
    LoginButton->OnActivate = Kit::SlotOf(this, &EPGLoginAccountDialog::DoActivate);
    PasswordButton->OnSetBounds({261, 159, 411, 186});
    PasswordButton->OnActivate = Kit::SlotOf(this, &EPGLoginAccountDialog::DoActivate);
    Add(LoginLabel);
    Add(PasswordLabel);
    Add(LoginButton);
    Add(PasswordButton);
    OnSetFocus(LoginButton);
}

void EPGLoginAccountDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    EPGSetupDialogClass::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    // A value other than 1 counts as no accepted account; the fields are then emptied, so an
    // earlier entry does not show again.
    if (settings.OnGetIsEPGAccountSetup() == 1) {
        RuziRiv::EPGSetupGILDOAccount* account = settings.GetUserAccount();
        LoginButton->OnSetText(account->UserName);
        OnSetPassword(account->Password);
    } else {
        LoginButton->OnSetText({});
        OnSetPassword({});
    }
}

Kit::XObject* EPGLoginAccountDialog::HandleEvent(Core::Event* event)
{
    if (auto* check = Kit::Cast<Events::GILDOCheckEvent>(event)) {
        Checking = false;
        if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
            owner->ShowWaitingCircle(::NonMenuSystem::NonMenuSystem::WaitingCircleHide,
                                     ::NonMenuSystem::NonMenuSystem::WaitingImageCircle);
        // Only negative values are a refusal; 0 and above accept the account.
        if (check->Status < 0) {
            Refuse();
            return this;
        }
        RuziRiv::Wrapper& settings = MainApp::Settings();
        if (settings.OnGetIsEPGAccountSetup() != 1)
            settings.OnSetIsEPGAccountSetup(1);
        // The base's NextSlot is named here because the button's own handler, DoNext, would send
        // the account for another check.
        Kit::PostSignal(Kit::SlotOf(static_cast<EPGSetupDialogClass*>(this), &EPGSetupDialogClass::NextSlot), this);
        return this;
    }
    auto* key = Kit::Cast<Core::KeyEvent>(event);
    // Presses and releases are both swallowed, so a second Next cannot start while a check runs;
    // events other than keys still reach the base.
    if (Checking && key) {
        if (key->Down)
            ResetTimeout();
        return this;
    }
    return EPGSetupDialogClass::HandleEvent(event);
}

void EPGLoginAccountDialog::HandleMessage(Structures::Message* message)
{
    Structures::RefString* label = TakeLabel(message);
    if (!label)
        return;
    // Only the text is taken from the message, so the focused button decides which field it fills;
    // with the focus elsewhere the text is dropped.
    Forms::Ctrl* focused = GetFocusedCtrl();
    if (focused == LoginButton.Get())
        LoginButton->OnSetText(label->Value);
    else if (focused == PasswordButton.Get())
        OnSetPassword(label->Value);
}

void EPGLoginAccountDialog::Close()
{
    EPGSetupDialogClass::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void EPGLoginAccountDialog::OnSetWarningInfo(Kit::String text)
{
    FitWarning(text, WarningRoom);
}

// The login name is offered for editing as it stands, while the password starts empty and is typed
// again in full.
void EPGLoginAccountDialog::DoActivate(Kit::XObject* sender)
{
    if (sender == LoginButton.Get())
        OpenKeyPad(LoginKeyPadLength, LoginButton->OnGetText());
    else if (sender == PasswordButton.Get())
        OpenKeyPad(PasswordKeyPadLength, {}, true);
}

// The lengths are checked before the page changes its state: a login of 64 to 128 characters,
// which the keyboard takes, is refused here, and so is a password of exactly 64.
void EPGLoginAccountDialog::DoNext(Kit::XObject*)
{
    const Kit::String login = LoginButton->OnGetText();
    // The service keeps at most 63 characters of each: a longer entry is
    // refused here rather than cut without a word.
    if (login.Length() > ServiceTextLength || Password.Length() > ServiceTextLength) {
        Refuse();
        return;
    }
    InfoText->OnSetString(Kit::String(Strings::EPGLoginProcessing.Get(Kit::GetLanguage())));
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->ShowWaitingCircle(::NonMenuSystem::NonMenuSystem::WaitingCircleShow,
                                 ::NonMenuSystem::NonMenuSystem::WaitingImageCircle);
    // Raised before the request, so that an answer arriving during the call finds it up and lowers
    // it; raised afterwards, it could stay up and block the keys.
    Checking = true;
    MainApp::Settings().SetUsernamePassword(login, Password);
}

// The real text is held in Password and the button gets a mask of equal length, "***" for "abc",
// so DoNext must read Password and not the button.
void EPGLoginAccountDialog::OnSetPassword(const Kit::String& password)
{
    Password = password;
    Kit::String mask;
    for (int32_t n = 0; n < password.Length(); ++n)
        mask = mask + "*";
    PasswordButton->OnSetText(mask);
}

// Reached from DoNext for a text too long and from HandleEvent for a negative status. Both entries
// stay as typed, so they can be corrected.
void EPGLoginAccountDialog::Refuse()
{
    InfoText->OnSetString(Kit::String(Strings::EPGLoginRefused.Get(Kit::GetLanguage())));
    InfoIcon->OnSetBitmap(&Bitmaps::RecordTimerAlert);
    // The larger warning disc is placed again, whole inside the panel.
    Refresh();
    ResetTimeout();
    OnSetFocus(LoginButton);
}

}  // namespace Channels
