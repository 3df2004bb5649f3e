/*
 * Runs the page on which the renderer's name is edited. Initialize copies the media service's name
 * onto NameButton, whose text is the working copy until Done hands it back. OK on that button
 * makes ShowSWK hide the page and change state to the keypad; the answer arrives through the
 * message agent in HandleMessage, which either shows the new text or opens a notice. A non-null
 * MessageBar means the notice is up, and the key handling and Refresh both depend on it.
 * Initialize registers the page with the agent and Close unregisters it, so the two calls belong
 * together.
 */
#include "media/setup/DeviceNameSetupDialog.h"

#include "facade/optiondb/OptionDataClass.h"

#include "core/agent/MessageAgent.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "kit/views/Align.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace MediaPlayer {

namespace {

using OptionDatabase::TextOf;

constexpr Kit::Point DialogSize {480, 200};
constexpr Kit::Rect MessageBounds {20, 42, 460, 98};
constexpr Graphics::Color LabelColor = 0xFFC8C8C8;
constexpr int32_t HelpEnter = NonMenuSystem::HelpOk | NonMenuSystem::HelpReturn;
// The keyboard's longest text.
constexpr int32_t KeyboardLength = 255;

// The characters a renderer name may not hold.
constexpr char16_t Refused[] = u"#$@[\\]^`{}~";

}  // namespace

DeviceNameSetupDialog::DeviceNameSetupDialog()
{
    OnSetBounds({0, 0, DialogSize.X, DialogSize.Y});
    OnSetCaption(TextOf(Strings::SID_DEVICE_NAME_SETUP));
    MessageText->OnSetBounds(MessageBounds);
    MessageText->OnSetString(TextOf(Strings::SID_ENTER_DEVICE_NAME));

    NameLabel->OnSetBounds({20, 104, 113, 126});
    NameLabel->OnSetFont(Fonts::MediumFont);
    NameLabel->OnSetColor(LabelColor);
    NameLabel->OnSetAlignV(Views::AlignMiddle);
    NameLabel->OnSetAutoSize(true);
    NameLabel->OnSetString(TextOf(Strings::SID_DEVICE_NAME_COLON));
    Add(NameLabel);

    // The three buttons differ in place and OK label alone, so the table holds those and the loop
    // sets the rest.
    struct Look {
        RuziRiv::Button* Button;
        Kit::Rect Bounds;
        const Resources::StringConstant* HelpLabel;
    };
    const Look looks[] = {
        {NameButton, {140, 100, 340, 130}, &Strings::SID_EDIT},
        {DoneButton, {169, 150, 292, 180}, &Strings::SID_ENTER},
        // Wide enough for "Réinitialiser" and "Restablecer".
        {ResetButton, {354, 100, 458, 130}, &Strings::SID_ENTER},
    };
    for (const Look& look : looks) {
        look.Button->OnSetBounds(look.Bounds);
        look.Button->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
        look.Button->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
        look.Button->Nonfocused_TextColor = Colors::White;
        look.Button->Focused_TextColor = Colors::White;
        // The comma separates one label for each part of HelpEnter: the OK label first, then Back.
        look.Button->HelpString = TextOf(*look.HelpLabel) + "," + TextOf(Strings::SID_BACK);
        look.Button->HelpMask = HelpEnter;
        look.Button->OnFocus = Kit::SlotOf(this, &DeviceNameSetupDialog::ButtonFocus);
        Add(look.Button);
    }
    DoneButton->OnSetText(TextOf(Strings::SID_DONE));
    ResetButton->OnSetText(TextOf(Strings::SID_RESET));
    // Focus is set after the loop has attached OnFocus and added the buttons.
    OnSetFocus(NameButton);
}

void DeviceNameSetupDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaPlayerConfirmDialogTemplate::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
    // Opening the page discards an earlier edit that was not confirmed with Done, because the text
    // is read from the service again.
    NameButton->OnSetText(Media::Wrapper.Get()->GetDmrName());
    const Kit::Class* menu = Kit::FindClass("MediaPlayer::MediaRenderSetupMenu");
    // During the installation walk the page sits between the on/off question and access control.
    // Otherwise both directions lead to the setup menu.
    if (MainApp::Settings().OnGetIsMediaRenderInstallation()) {
        OnSetNextState(Kit::FindClass("MediaPlayer::AccessControlSelectDialog"));
        OnSetPrevState(Kit::FindClass("MediaPlayer::MediaRendererOnOffDialog"));
    } else {
        OnSetNextState(menu);
        OnSetPrevState(menu);
    }
}

void DeviceNameSetupDialog::Close()
{
    if (MessageBar) {
        // The local pin holds the bar after the field is cleared. The field goes first, so code
        // that runs during the bar's Close already finds no notice.
        Kit::Pin<NonMenuSystem::DirectMessageBar> bar = MessageBar.Get();
        MessageBar = nullptr;
        bar->Close();
    }
    MediaPlayerConfirmDialogTemplate::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void DeviceNameSetupDialog::Refresh()
{
    MediaPlayerConfirmDialogTemplate::Refresh();
    // The bounds are set again after the template's Refresh, so the page's own message area is the
    // one that stays.
    MessageText->OnSetBounds(MessageBounds);
    // The buttons are hidden while a notice is up, which keeps a refresh in that time from
    // bringing them back over it.
    for (RuziRiv::Button* button : {NameButton.Get(), DoneButton.Get(), ResetButton.Get()})
        button->OnSetVisible(!MessageBar);
}

bool DeviceNameSetupDialog::IsValidName(const Kit::String& name)
{
    // Exactly 64 characters pass and 65 fail. "TV#1" fails in the loop and "TV " on its last
    // character, while " TV" passes because a leading space is not tested.
    const int32_t length = name.Length();
    if (length > MaxNameLength)
        return false;
    for (const char16_t* c = Refused; *c; ++c)
        if (name.Find(*c) >= 0)
            return false;
    // The length test comes first because an empty name, which is accepted, has no last character
    // to read.
    return length == 0 || name.CharAt(length - 1) != u' ';
}

void DeviceNameSetupDialog::ButtonFocus(Kit::XObject* sender)
{
    // The sender may be whatever view holds the focus, even none, since ShowFocusedHelp passes it
    // on unchecked. The cast result is therefore tested before use.
    auto* button = Kit::Cast<RuziRiv::Button>(sender);
    if (button && OnGetNonMenuSystem())
        OnGetNonMenuSystem()->UpdateHelp(button->HelpMask, button->HelpString);
}

void DeviceNameSetupDialog::ShowFocusedHelp()
{
    ButtonFocus(OnGetFocus());
}

void DeviceNameSetupDialog::ShowSWK()
{
    // The owner is tested before anything is hidden, so without one the page stays on screen
    // unchanged.
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    // The guard spans the whole hand-over: box and state are held just by local pointers until
    // ChangeState receives the state.
    Kit::NoCollection holding;
    OnSetVisible(false);
    // The menu flag wins when both flags are set; with neither set the origin is the non-menu
    // system.
    const int32_t origin = MenuTriggered        ? Constants::MSG_FROM_MENUSYSTEM
                           : QuickMenuTriggered ? Constants::MSG_FROM_QUICKMENU
                                                : Constants::MSG_FROM_NONMENUSYSTEM;
    // The keyboard's limit of 255 is wider than MaxNameLength, so a name of 100 characters can be
    // typed and is refused when it comes back to HandleMessage.
    auto* box = Kit::New<RuziRiv::UserRefInt>(KeyboardLength, origin);
    box->Flag = true;
    box->Text = NameButton->OnGetText();
    auto* state = Kit::New<SubSystem::State>(Kit::FindClass("NonMenuSystem::KeyPad"), box);
    // Naming this class as the previous state gives the keypad the page to return to.
    state->PrevState = &GetClass();
    owner->ChangeState(state);
}

void DeviceNameSetupDialog::HandleMessage(Structures::Message* message)
{
    // The answer is dropped unless a button has the focus, because that button is the one that
    // receives the text.
    if (!message || message->Id != Constants::MSG_LABEL_CHANGE || !Kit::Cast<RuziRiv::Button>(OnGetFocus()))
        return;
    Kit::NoCollection holding;
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    // A payload of another type leaves text null. The page is then shown again below with its old
    // name.
    auto* text = Kit::Cast<Structures::RefString>(message->Data.Get());
    if (text && !IsValidName(text->Value)) {
        // This hides the page's parts but makes the page itself visible again after ShowSWK hid
        // it; the bar becomes its child and needs a visible parent.
        HideSelf(true);
        auto* bar = Kit::New<NonMenuSystem::DirectMessageBar>();
        const Kit::Point size = NonMenuSystem::DirectMessageBar::BarSize;
        const Kit::Point own = OnGetSize();
        // Centres the bar within the page: on the 480 wide page a bar 400 wide would start at 40.
        const int32_t left = (own.X - size.X) / 2;
        const int32_t top = (own.Y - size.Y) / 2;
        bar->OnSetBounds({left, top, left + size.X, top + size.Y});
        bar->OnSetMessageInfo(TextOf(Strings::SID_DLNA_DMR_INVALID_STRING));
        bar->OnSetTimeOutValue(NoticeTimeOut);
        bar->OnTimeOut = Kit::SlotOf(this, &DeviceNameSetupDialog::OnMsgTimeout);
        bar->OnSetParent(this);
        bar->Open();
        // MessageBar must be set before Refresh, which reads it to decide whether the buttons
        // show.
        MessageBar = bar;
        Refresh();
        if (owner) {
            // With the focus on the page, Back reaches HandleKeyDown. The help names Back alone
            // because OK and the arrows do nothing while the notice is up.
            owner->OnSetFocus(this);
            owner->UpdateHelp(NonMenuSystem::HelpReturn, TextOf(Strings::SID_BACK));
        }
        return;
    }
    // Undoes the hiding done by ShowSWK and closes a notice that is still open.
    HideSelf(false);
    ShowFocusedHelp();
    if (owner)
        owner->OnSetFocus(this);
    // The new name is display text at this point; the service receives it when Done is pressed.
    if (text)
        if (auto* button = Kit::Cast<RuziRiv::Button>(OnGetFocus()))
            button->OnSetText(text->Value);
}

void DeviceNameSetupDialog::OnMsgTimeout(Kit::XObject*)
{
    // Closing the notice first clears MessageBar. The keyboard then starts from NameButton's last
    // accepted name, because the refused text was never stored there.
    HideSelf(false);
    ShowSWK();
}

void DeviceNameSetupDialog::HideSelf(bool hide)
{
    // The page is made visible in both cases, since hiding it would hide the notice inside it as
    // well.
    OnSetVisible(true);
    for (Core::View* view : std::initializer_list<Core::View*> {NameLabel.Get(), NameButton.Get(), DoneButton.Get(),
                                                                ResetButton.Get(), MessageText.Get(), FrameImage.Get(),
                                                                Background.Get(), CaptionText.Get(), Divider.Get()})
        view->OnSetVisible(!hide);
    if (!hide && MessageBar) {
        Kit::Pin<NonMenuSystem::DirectMessageBar> bar = MessageBar.Get();
        MessageBar = nullptr;
        bar->Close();
    }
}

Kit::XObject* DeviceNameSetupDialog::HandleKeyDown(Core::KeyEvent& key)
{
    // Returning this ends the key here, while breaking out of the switch passes it to the
    // template.
    Core::View* focused = OnGetFocus();
    switch (key.Code) {
    case Core::KEY_OK:
        if (MessageBar)
            return this;
        if (focused == NameButton.Get()) {
            ShowSWK();
        } else if (focused == ResetButton.Get()) {
            // Reset acts on the service at once, without waiting for Done, and the name is then
            // read back from it.
            Media::Wrapper.Get()->ResetDmrName();
            NameButton->OnSetText(Media::Wrapper.Get()->GetDmrName());
            OnSetFocus(NameButton);
        } else if (focused == DoneButton.Get() && OnGetNextState() && OnGetNonMenuSystem()) {
            Kit::NoCollection holding;
            // Owner, next page and name are all taken before Close, so nothing is asked of the
            // page once it is closed.
            NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
            const Kit::Class* next = OnGetNextState();
            Media::Wrapper.Get()->SetDmrName(NameButton->OnGetText());
            Close();
            owner->ChangeState(Kit::New<SubSystem::State>(next));
        }
        return this;
    // Name is on the left with Reset to its right and Done below, so Up leads to Name from either
    // of the others and Down leads to Done.
    case Core::KEY_UP:
        if (!MessageBar)
            OnSetFocus(NameButton);
        return this;
    case Core::KEY_DOWN:
        if (!MessageBar)
            OnSetFocus(DoneButton);
        return this;
    case Core::KEY_LEFT:
        if (!MessageBar && focused == ResetButton.Get())
            OnSetFocus(NameButton);
        return this;
    case Core::KEY_RIGHT:
        if (!MessageBar && focused == NameButton.Get())
            OnSetFocus(ResetButton);
        return this;
    case Core::KEY_BACK:
        // The first Back just dismisses the notice and stays on the page without reopening the
        // keyboard; the next one goes to the template.
        if (MessageBar) {
            HideSelf(false);
            ShowFocusedHelp();
            return this;
        }
        break;
    default:
        break;
    }
    return MediaPlayerConfirmDialogTemplate::HandleKeyDown(key);
}

}  // namespace MediaPlayer
