/*
 * Asks for confirmation before a wireless join, with variants for the push button, a generated PIN
 * and a typed PIN or key. OK signals OnYesSlot, where each variant builds its request and hands it
 * to the network setup, and then EnterNextState closes the dialog and opens the next page with the
 * network name. Cancel signals OnNoSlot instead. Layout runs from the bottom up: Refresh places
 * the two buttons from the dialog's size, and an entry field is then placed relative to the OK
 * button, so the base Refresh has to come first.
 */
#include "network/setup/NetworkConfirmDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/structures/WLAN_Info.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "network/setup/ApInfo.h"
#include "network/setup/EasySetupPIN_ApList.h"
#include "network/setup/EasySetupPages.h"
#include "network/setup/NetworkStatusDialog.h"
#include "network/setup/NetworkWidgetClass.h"
#include "network/setup/SetupErrorPages.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>

namespace Network {

namespace {

using OptionDatabase::TextOf;

constexpr int32_t ButtonWidth = 110;
constexpr int32_t ButtonHeight = 27;
constexpr int32_t CaptionBand = 30;
constexpr int32_t ButtonBottomGap = 25;
// The margins are the height FitWarning keeps free below the text. The PIN dialogs need more than
// the push-button one, as their entry field stands between text and buttons.
constexpr int32_t PbcMargin = 100;
constexpr int32_t PinMargin = 140;
// A join request that leaves the security method to the middleware.
constexpr uint8_t SecurityNotGiven = 0xFF;

const char* const WifiSetupCaption = "WiFi Setup";

// The PIN or key field: a black-edged box with white text and a "PIN:" label.
void SetUpEntry(Views::Border* border, Views::Text* text, Views::Text* label, int32_t top)
{
    border->OnSetWidth(4);
    border->OnSetColor(Colors::Black);
    // The box is 38 high with a 4 wide edge; the text starts 4 below its top and ends 4 above its
    // bottom, so it stays inside the edge. PlaceEntry keeps these offsets when it moves the field.
    border->OnSetBounds({82, top, 245, top + 38});
    text->OnSetFont(Fonts::EPGListFont);
    text->OnSetColor(Colors::White);
    text->OnSetAlignV(Views::AlignMiddle);
    text->OnSetBounds({92, top + 4, 241, top + 34});
    label->OnSetFont(Fonts::EPGListFont);
    label->OnSetColor(Colors::StandardTextColor);
    label->OnSetAutoSize(true);
    label->OnSetBounds({34, top + 6, 66, top + 30});
    label->OnSetString("PIN:");
}

}  // namespace

void NetworkConfirmDialog::UseDialogButtonLook(RuziRiv::Button* button)
{
    button->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    button->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
}

NetworkConfirmDialog::NetworkConfirmDialog()
{
    OnSetWinID(WinIDs::WIN_ID_ConfirmMultiOptionsDialog);
    OnSetNextState(&NetworkStatusDialog::ClassOf());
    IsShortcut = true;
    OnSetCaption(WifiSetupCaption);
    ItemWidth = ButtonWidth;
    ItemHeight = ButtonHeight;
    Warning->OnSetColor(Colors::StandardTextColor);
    YesButton->OnSetText(TextOf(&Strings::SID_OK));
    // Provisional bounds; the Refresh at the end of the constructor computes the real ones.
    YesButton->OnSetBounds({140, 130, 250, 157});
    NoButton->OnSetText(TextOf(&Strings::SID_CANCEL));
    NoButton->OnSetBounds({270, 130, 380, 157});
    for (RuziRiv::Button* button : {YesButton.Get(), NoButton.Get()}) {
        UseDialogButtonLook(button);
        button->OnActivate = Kit::SlotOf(this, &NetworkConfirmDialog::DoActivateSlot);
        Add(button);
    }
    // The default for Cancel. It is a slot, so another action can be put in its place without
    // overriding DoActivate.
    OnNoSlot = Kit::SlotOf(this, &NetworkConfirmDialog::EnterPrevStateSlot);
    OnSetBounds({0, 0, 530, 200});
    // Cancel has the focus at first, so pressing OK straight away does not start a join. The
    // dialogs with an entry field move the focus to that field's button.
    OnSetFocus(NoButton);
    // Needs the bounds set above. The qualified name makes plain that this class's version runs,
    // as it would in a constructor anyway.
    NetworkConfirmDialog::Refresh();
}

void NetworkConfirmDialog::Refresh()
{
    ConfirmOptionDialog::Refresh();
    const Kit::Point size = OnGetSize();
    // Centres the two buttons and the gap as one block. At a width of 530 with buttons of 110,
    // left is (530 - 220 - 20) / 2 = 145 and the Cancel button starts at 145 + 110 + 20 = 275.
    const int32_t left = (size.X - 2 * ItemWidth - ButtonGap) / 2;
    const int32_t top = size.Y - ItemHeight - FrameWidth - ButtonBottomGap;
    YesButton->OnSetBounds({left, top, left + ItemWidth, top + ItemHeight});
    const int32_t right = left + ItemWidth + ButtonGap;
    NoButton->OnSetBounds({right, top, right + ItemWidth, top + ItemHeight});
}

Kit::XObject* NetworkConfirmDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_UP:
        SelectUpper();
        break;
    case Core::KEY_DOWN:
        SelectLower();
        break;
    case Core::KEY_LEFT:
        // With the focus on a third control, such as the Generate button, left and right move
        // nothing, but the key still counts as handled and restarts the time-out.
        if (OnGetFocus() == NoButton.Get())
            OnSetFocus(YesButton);
        break;
    case Core::KEY_RIGHT:
        if (OnGetFocus() == YesButton.Get())
            OnSetFocus(NoButton);
        break;
    default:
        // Returns directly, so ResetTimeout below is not reached for these keys.
        return ConfirmOptionDialog::HandleKeyDown(key);
    }
    ResetTimeout();
    return this;
}

void NetworkConfirmDialog::HandleFocus(bool focused)
{
    ConfirmOptionDialog::HandleFocus(focused);
    if (focused && OnGetNonMenuSystem())
        OnGetNonMenuSystem()->ClearHelpBar();
}

void NetworkConfirmDialog::EnterNextState()
{
    // Held until the function ends: members are still read after Close, and the new box and state
    // are held only by local pointers until ChangeState takes them.
    Kit::NoCollection holding;
    // Closing comes before the checks, so without a next page or an owner the dialog simply
    // disappears.
    Close();
    const Kit::Class* next = OnGetNextState();
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!next || !owner)
        return;
    auto* box = Kit::New<RuziRiv::UserRefInt>(0, OriginTag());
    // The status page is told the network's name; an error page, the caption
    // of the page that failed, which it shows as its own.
    box->Text = next->IsA(AssistedSetupSecureError::ClassOf()) ? Caption : NetworkName;
    auto* state = Kit::New<SubSystem::State>(next, box);
    // The next page learns which dialog opened it, by the actual class of this object and not the
    // base class.
    state->PrevState = &GetClass();
    owner->ChangeState(state);
}

void NetworkConfirmDialog::OnSetConfirmType(int32_t type)
{
    ConfirmType = type;
}

void NetworkConfirmDialog::DoActivate(Kit::XObject* sender)
{
    Kit::NoCollection holding;
    if (sender == NoButton.Get()) {
        Kit::Signal(OnNoSlot, this);
    } else if (sender == YesButton.Get()) {
        // The slot runs first, so the join request is handed over before the dialog closes and the
        // next page opens. A sender other than the two buttons is ignored.
        Kit::Signal(OnYesSlot, this);
        EnterNextState();
    }
}

void NetworkConfirmDialog::DoActivateSlot(Kit::XObject* sender)
{
    // Goes through the virtual DoActivate, so an override in a derived dialog is reached from the
    // buttons too.
    DoActivate(sender);
}

void NetworkConfirmDialog::EnterPrevStateSlot(Kit::XObject*)
{
    EnterPrevState();
}

void NetworkConfirmDialog::PlaceEntry(Core::View* label, Core::View* text, Core::View* border, Core::View* button)
{
    // Everything is measured from the top of the OK button, which must already be in its final
    // place. The border, 38 high and starting 56 above, ends 18 above the button; the text starts
    // 4 and the label and button 6 below the border's top.
    const int32_t top = YesButton->OnGetBounds().Top;
    auto moveTo = [](Core::View* view, int32_t y) {
        // Only the vertical position changes; left, right and height are kept.
        const Kit::Rect r = view->OnGetBounds();
        view->OnSetBounds({r.Left, y, r.Right, y + r.Height()});
    };
    moveTo(label, top - 50);
    moveTo(button, top - 50);
    moveTo(text, top - 52);
    moveTo(border, top - 56);
}

void NetworkConfirmDialog::FitWarning(const Kit::String& text, int32_t margin)
{
    WarningInfo = text;
    // Measured before the new text goes in, as the comparison below decides whether the dialog is
    // resized at all.
    const int32_t before = Warning->OnGetBounds().Height();
    Warning->OnSetAutoSize(true);
    Warning->OnSetString(text);
    const int32_t after = Warning->OnGetBounds().Height();
    if (after == before)
        return;
    const Kit::Rect bounds = OnGetBounds();
    // Uses the larger of the two heights, so a shorter text does not reduce the space counted for
    // it. If the text shrinks from 159 to 120 with a margin of 100 and a caption, the result is
    // 159 + 100 + 30 = 289 plus the frame twice.
    const int32_t height = std::max(before, after) + 2 * FrameWidth + margin + (HasCaption ? CaptionBand : 0);
    // The top left corner and the width stay; only the bottom edge moves.
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + height});
}

// ---- Push button ------------------------------------------------------------------

WPSPBCDialog::WPSPBCDialog()
{
    OnSetCaption("WPS: Push Button Config");
    OnSetBounds({0, 0, 430, 330});
    // Set before the text: its height of 159 is what FitWarning compares with the height the text
    // really takes.
    Warning->OnSetBounds({53, 81, 380, 240});
    OnSetWarningInfo("Does your router support WPS: Push Button?\n\nIf yes, select the OK button and go to your router "
                     "to press WPS button in 2 minutes.\n\nOtherwise, select the cancel button to exit this "
                     "function.");
    OnYesSlot = Kit::SlotOf(this, &WPSPBCDialog::ConnectAp);
}

void WPSPBCDialog::OnSetWarningInfo(Kit::String text)
{
    FitWarning(text, PbcMargin);
}

void WPSPBCDialog::ConnectAp(Kit::XObject*)
{
    auto* request = Kit::New<Structures::WPS_Connection>();
    // A push-button join carries neither PIN nor network name.
    request->PushButton = 1;
    Setup()->WPS_Join(request);
}

// ---- PIN enrol --------------------------------------------------------------------

WPSGeneratePinDialog::WPSGeneratePinDialog()
{
    OnSetCaption("WPS: PIN Enroll Mode");
    OnSetBounds({0, 0, 510, 380});
    Warning->OnSetBounds({53, 81, 460, 240});
    OnSetWarningInfo("Does your router support WPS: PIN Enroll?\n\nIf yes, select the Generate button to generate a "
                     "random PIN. Then input this PIN into your AP or router, and select the OK button to try to "
                     "connect. \n\nOtherwise, select the cancel button to exit this function.");
    GenerateButton->OnSetText("Generate");
    GenerateButton->OnSetBounds({266, 221, 376, 248});
    UseDialogButtonLook(GenerateButton);
    GenerateButton->OnActivate = Kit::SlotOf(this, &WPSGeneratePinDialog::GeneratePin);
    // The tops given here and for the Generate button only last until Refresh, where PlaceEntry
    // moves the whole field above the OK button.
    SetUpEntry(PinBorder, PinView, PinLabel, 215);
    Add(PinBorder);
    Add(PinView);
    Add(PinLabel);
    Add(GenerateButton);
    OnSetFocus(GenerateButton);
    OnYesSlot = Kit::SlotOf(this, &WPSGeneratePinDialog::ConnectAp);
}

void WPSGeneratePinDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkConfirmDialog::Initialize(parameter);
    // Kept for two uses: the SSID of the join request and the text handed to the next page.
    NetworkName = PayloadText(parameter);
    // A fixed first PIN would let a nearby device that knows it enrol in the
    // set's place: the dialog opens with a fresh one.
    GeneratePin();
}

void WPSGeneratePinDialog::Refresh()
{
    NetworkConfirmDialog::Refresh();
    // As on the PIN entry dialog: at its own place the PIN would cover the
    // text's last lines.
    PlaceEntry(PinLabel, PinView, PinBorder, GenerateButton);
}

void WPSGeneratePinDialog::OnSetWarningInfo(Kit::String text)
{
    FitWarning(text, PinMargin);
}

void WPSGeneratePinDialog::GeneratePin(Kit::XObject*)
{
    // Kept as text, so that leading zeros survive: 1234567 becomes "01234567". The string on the
    // screen is the same one ConnectAp sends, and each new PIN replaces the last.
    Pin = PinText(Setup()->WPS_GeneratePin());
    PinView->OnSetString(Pin);
}

void WPSGeneratePinDialog::ConnectAp(Kit::XObject*)
{
    if (Pin.IsEmpty())
        return;
    auto* request = Kit::New<Structures::WPS_Connection>();
    request->PushButton = 0;
    request->Pin = Pin;
    request->SSID = NetworkName;
    // 1 goes with a PIN made by the set; PinEnterDialog sends 0 with the PIN of the router.
    request->JoinFlag = 1;
    Setup()->WPS_Join(request);
}

// ---- PIN or key entry -------------------------------------------------------------

PinEnterDialog::PinEnterDialog()
{
    // No warning text is set here, since it depends on the mode, which is known only in
    // Initialize.
    OnSetBounds({0, 0, 490, 310});
    Warning->OnSetBounds({53, 81, 460, 140});
    KeyboardButton->OnSetText("KB");
    KeyboardButton->OnSetBounds({266, 255, 376, 282});
    UseDialogButtonLook(KeyboardButton);
    KeyboardButton->OnActivate = Kit::SlotOf(this, &PinEnterDialog::ShowKeyboard);
    SetUpEntry(EntryBorder, EntryView, EntryLabel, 249);
    Add(EntryBorder);
    Add(EntryView);
    Add(EntryLabel);
    Add(KeyboardButton);
    OnSetFocus(KeyboardButton);
    OnYesSlot = Kit::SlotOf(this, &PinEnterDialog::ConnectAp);
}

void PinEnterDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    NetworkConfirmDialog::Initialize(parameter);
    // From here on HandleMessage can receive the keyboard's text. Close undoes it, so the two must
    // stay paired.
    MainApp::MessageAgent.Get()->Register(this);
    // Without a parameter, or with data of another class, Mode keeps its default, the WPS PIN, and
    // the network name stays as it was.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr)) {
        Mode = box->Value;
        NetworkName = box->Text;
    }
    if (Mode == ModeWpsPin) {
        OnSetCaption("WPS: PIN Register Mode");
        OnSetWarningInfo("Please select KB button and use your remote controller to enter the PIN. \nYou could "
                         "find the 4 or 8 digital PIN on the bottom of your router.");
    } else {
        OnSetCaption(WifiSetupCaption);
        OnSetWarningInfo(Kit::String("Please select KB button and use your remote controller to enter in passphrase "
                                     "or key for access point ") +
                         NetworkName + ".");
    }
}

void PinEnterDialog::Close()
{
    // EnterNextState also comes through here, so the dialog stops listening both when it is
    // cancelled and when it goes on to the next page.
    NetworkConfirmDialog::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void PinEnterDialog::Refresh()
{
    NetworkConfirmDialog::Refresh();
    PlaceEntry(EntryLabel, EntryView, EntryBorder, KeyboardButton);
}

void PinEnterDialog::OnSetWarningInfo(Kit::String text)
{
    FitWarning(text, PinMargin);
}

void PinEnterDialog::ShowKeyboard(Kit::XObject*)
{
    NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    Kit::NoCollection holding;
    // The box carries the longest entry allowed, 64, which is the length of a WPA key written in
    // hex digits. The dialog is not closed here, as it has to stay registered for the answer.
    auto* box = Kit::New<RuziRiv::UserRefInt>(MaxEntryLength, OriginTag());
    box->Flag = true;
    box->Secret = true;  // a WPS PIN or a key phrase
    owner->ChangeState(Kit::New<SubSystem::State>(ClassNamed("NonMenuSystem::KeyPad"), box));
}

void PinEnterDialog::HandleMessage(Structures::Message* message)
{
    if (!message || message->Id != Constants::MSG_LABEL_CHANGE)
        return;
    // The focus comes back before the data is looked at, so it returns even when the message
    // carries no text; the entry then stays unchanged.
    if (NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->OnSetFocus(this);
    if (auto* text = Kit::Cast<Structures::RefString>(message->Data.Get()))
        UpdateLabel(text->Value);
}

void PinEnterDialog::UpdateLabel(const Kit::String& text)
{
    // The real text is stored for the join and only its length reaches the screen. The new text
    // replaces the former entry instead of being added to it.
    Entry = text;
    EntryView->OnSetString(Masked(text.Length()));
}

void PinEnterDialog::ConnectAp(Kit::XObject*)
{
    if (Entry.IsEmpty())
        return;
    // A router PIN goes out as a WPS request; any other mode takes the path below and joins the
    // named network with the entry as its key.
    if (Mode == ModeWpsPin) {
        auto* request = Kit::New<Structures::WPS_Connection>();
        request->PushButton = 0;
        request->Pin = Entry;
        request->SSID = NetworkName;
        request->JoinFlag = 0;
        Setup()->WPS_Join(request);
        return;
    }
    auto* request = Kit::New<Structures::WLAN_Connection>();
    request->Security = SecurityNotGiven;
    request->KeyIndex = 0;
    // The limit keeps the value within 0 to 64 before it is narrowed to eight bits; a key of 13
    // characters gives 13.
    request->KeyLength = static_cast<uint8_t>(std::min(Entry.Length(), MaxEntryLength));
    request->SSID = NetworkName;
    request->KeyPhrase = Entry;
    Setup()->WLAN_JoinNetwork(request);
}

}  // namespace Network
