/*
 * Gives the account pages their common ground: a layout worked out from the page's size, movement
 * by the arrow keys, and the exchange with the on-screen keyboard. The constructor's positions are
 * only a start, since Refresh places the lower controls again from the bottom edge upwards.
 * FitWarning changes the page's height to suit the warning text. OpenKeyPad and TakeLabel are the
 * two halves of one exchange, the second run by the page when a message reaches it.
 */
#include "channels/guide/EPGSetupDialogClass.h"

#include <algorithm>

#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/RefInt.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/RecordBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

namespace {

constexpr Graphics::Color SeparatorColor = 0xFF787878;
constexpr int32_t CaptionBand = 30;
constexpr int32_t InfoBand = 54;
constexpr int32_t KeyPadNoAccents = 1;

}  // namespace

EPGSetupDialogClass::EPGSetupDialogClass()
{
    OnSetBounds({0, 0, 420, 200});
    OnSetWinID(WinIDs::WIN_ID_ConfirmMultiOptionsDialog);
    OnSetCaption(Kit::String(Strings::EPGSetupCaption.Get(Kit::GetLanguage())));
    OnSetFrameWidth(0);
    // The warning keeps its box until a text sizes it, so that a page sees
    // the change of height its text makes.
    Warning->OnSetAutoSize(false);
    // The box is 39 high; FitWarning compares this height with the fitted text's to decide whether
    // the page must change.
    Warning->OnSetBounds({53, 81, 480, 120});
    Warning->OnSetColor(Colors::StandardTextColor);
    OnSetItemWidth(110);
    OnSetItemHeight(27);
    NextButton->OnSetBounds({140, 130, 250, 157});
    NextButton->OnSetText(Kit::String(Strings::SID_NEXT.Get(Kit::GetLanguage())));
    NextButton->Nonfocused_Bitmap = &Bitmaps::DialogButtonNonfocus;
    NextButton->Focused_Bitmap = &Bitmaps::DialogButtonFocus;
    NextButton->OnActivate = Kit::SlotOf(this, &EPGSetupDialogClass::NextSlot);
    InfoIcon->OnSetBitmap(&Bitmaps::RecordTimerInfo);
    InfoIcon->OnSetBounds({307, 80, 350, 123});
    InfoIcon->OnSetAutoSize(true);
    Separator->OnSetColor(SeparatorColor);
    Separator->OnSetPoint1({0, 70});
    Separator->OnSetPoint2({356, 70});
    InfoText->OnSetBounds({17, 77, 297, 123});
    InfoText->OnSetFont(Fonts::BannerBasicInfo);
    InfoText->OnSetColor(Colors::StandardTextColor);
    InfoText->OnSetAlignH(Views::AlignLeft);
    InfoText->OnSetAlignV(Views::AlignMiddle);
    Add(NextButton);
    Add(InfoIcon);
    Add(Separator);
    Add(InfoText);
    OnSetFocus(NextButton);
}

Kit::XObject* EPGSetupDialogClass::HandleKeyDown(Core::KeyEvent& key)
{
    // An arrow counts as handled even when the focus could not move that way. The time-out is
    // restarted here because the base handler is not called.
    if (MoveByArrow(key.Code)) {
        ResetTimeout();
        return this;
    }
    return ConfirmOptionDialog::HandleKeyDown(key);
}

bool EPGSetupDialogClass::MoveByArrow(int32_t code)
{
    switch (code) {
    case Core::KEY_UP:
        SelectUpper();
        return true;
    case Core::KEY_DOWN:
        SelectLower();
        return true;
    case Core::KEY_LEFT:
        SelectLeft();
        return true;
    case Core::KEY_RIGHT:
        SelectRight();
        return true;
    default:
        return false;
    }
}

void EPGSetupDialogClass::HandleFocus(bool focused)
{
    ConfirmOptionDialog::HandleFocus(focused);
    if (focused)
        if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
            owner->ClearHelpBar();
}

// Everything hangs on the separator. On a page of 520 x 319 without a frame it lies at 319 - 54 =
// 265, and Next, 110 wide, goes to x (520 - 110) / 2 = 205 and y 265 - 48 = 217.
void EPGSetupDialogClass::Refresh()
{
    ConfirmOptionDialog::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth;
    const int32_t lineY = size.Y - frame - InfoBand;
    Separator->OnSetPoint1({2, lineY});
    Separator->OnSetPoint2({size.X - frame - 2, lineY});
    const Kit::Point icon = InfoIcon->OnGetSize();
    // The icon is placed from the right edge by its real width, and the text ends 10 pixels before
    // it; the lower bound of 20 keeps the text's right edge from passing its left one on a narrow
    // page.
    const int32_t iconLeft = size.X - frame - 11 - icon.X;
    InfoIcon->OnSetOrigin({iconLeft, lineY + 5});
    // Two lines of the information font.
    InfoText->OnSetBounds({20, lineY + 5, std::max(20, iconLeft - 10), lineY + 5 + 48});
    const int32_t left = (size.X - ItemWidth) / 2;
    NextButton->OnSetBounds({left, lineY - 48, left + ItemWidth, lineY - 48 + ItemHeight});
}

void EPGSetupDialogClass::NextSlot(Kit::XObject*)
{
    // A page that overrides EnterNextState changes what Next does without needing a slot of its
    // own.
    EnterNextState();
}

void EPGSetupDialogClass::FitWarning(Kit::String text, int32_t room)
{
    WarningInfo = text;
    // Measured before auto-size is turned on. It stays on after the first call, so later calls
    // compare one fitted height with another.
    const int32_t before = Warning->OnGetBounds().Height();
    Warning->OnSetAutoSize(true);
    Warning->OnSetString(text);
    const int32_t after = Warning->OnGetBounds().Height();
    if (after == before)
        return;
    const Kit::Rect bounds = OnGetBounds();
    // A warning of 48 with room 190, no frame and a caption makes 48 + 0 + 190 + 30 = 268; the
    // top, left and right edges stay.
    const int32_t height = after + 2 * FrameWidth + room + (HasCaption ? CaptionBand : 0);
    OnSetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + height});
}

void EPGSetupDialogClass::OpenKeyPad(int32_t maxLength, const Kit::String& text, bool secret)
{
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    // The keyboard's class is looked up by name; without it or an owning subsystem nothing opens.
    const Kit::Class* keypad = Kit::FindClass("NonMenuSystem::KeyPad");
    if (!owner || !keypad)
        return;
    auto* box = Kit::New<RuziRiv::UserRefInt>(maxLength, OriginTag());
    box->Flag = KeyPadNoAccents != 0;
    box->Text = text;
    box->Secret = secret;
    auto* state = Kit::New<SubSystem::State>(keypad, box);
    state->PrevState = &GetClass();
    owner->ChangeState(state);
}

Structures::RefString* EPGSetupDialogClass::TakeLabel(Structures::Message* message)
{
    if (!message || message->Id != Constants::MSG_LABEL_CHANGE)
        return nullptr;
    // The focus comes back before the data is looked at, so an answer that carries no text still
    // returns the user to the page.
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->OnSetFocus(this);
    return Kit::Cast<Structures::RefString>(message->Data.Get());
}

}  // namespace Channels
