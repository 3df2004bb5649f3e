/*
 * Puts a channel lock list beside "All" and "Clear" buttons and passes their actions on to the
 * list, which does the locking itself. The constructor wires the slots, adds the children and ends
 * with Refresh, which replaces the provisional positions by ones derived from the frame and the
 * divider. Keys go first to the shared MoveFocus and then to the base class. Handled focus keys,
 * moves within the list and presses of either button all restart the time-out.
 */
#include "channels/tuning/ChannelLockDialog.h"

#include "channels/tuning/ChannelEditLayout.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/bitmaps/CheckAndLockBitmaps.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

namespace {

using ChannelEdit::ButtonGap;
using ChannelEdit::ButtonLeft;
using ChannelEdit::ListLeft;
using ChannelEdit::RowLeft;
// The lock column of the rows: from 217 to 250 of a row.
constexpr int32_t LockColumnCentre = 233;

}  // namespace

ChannelLockDialog::ChannelLockDialog()
{
    OnSetBounds({0, 0, 450, 370});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_ChannelOptionDialog);
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicLocksMenu"));
    OnSetIsShortcut(true);
    OnSetCaption(OptionDatabase::TextOf(&Strings::LocksMenuChannelLocks));
    ChannelList->FocusMove = Kit::SlotOf(this, &ChannelLockDialog::ResetTimeout);
    ChannelList->OnExit = Kit::SlotOf(this, &ChannelLockDialog::ExitSlot);
    ChannelEdit::SetUpHeading(ChannelHeading, OptionDatabase::TextOf(&Strings::SID_CH_ABBREV));
    // This position is provisional: Refresh, called at the end of the constructor, places both
    // headings and the lock icon anew.
    ChannelHeading->OnSetBounds({20, 60, 78, 80});
    ChannelEdit::SetUpHeading(LabelHeading, OptionDatabase::TextOf(&Strings::SID_LABEL));
    LabelHeading->OnSetBounds({174, 60, 206, 80});
    ChannelEdit::SetUpAllClearButtons(AllButton, ClearButton);
    // Both buttons share one slot, which tells them apart by the sender.
    AllButton->OnActivate = Kit::SlotOf(this, &ChannelLockDialog::LockAllChannels);
    ClearButton->OnActivate = Kit::SlotOf(this, &ChannelLockDialog::LockAllChannels);
    // Gives the first LEFT from the list a button to go to, before any RIGHT has recorded one.
    LastFocused = AllButton.Get();
    LockIcon->OnSetBitmap(&Bitmaps::LockImage);
    LockIcon->OnSetAutoSize(true);
    LockIcon->OnSetOrigin({350, 80});
    Add(ChannelList);
    Add(ChannelHeading);
    Add(LabelHeading);
    Add(AllButton);
    Add(ClearButton);
    Add(LockIcon);
    OnSetFocus(ChannelList);
    // Comes last because it reads the sizes of the buttons, icon and list set up above. The
    // qualified name pins the call to this class's version.
    ChannelLockDialog::Refresh();
}

void ChannelLockDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    // The list gets a parameter of its own that names this dialog, not the one the dialog was
    // given.
    ChannelList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
}

Kit::XObject* ChannelLockDialog::HandleKeyDown(Core::KeyEvent& key)
{
    // MoveFocus may also update LastFocused, which it takes by reference. A key it has handled
    // stops here and does not reach the base class.
    if (ChannelEdit::MoveFocus(this, key.Code, ChannelList, AllButton, ClearButton, LastFocused)) {
        ResetTimeout();
        return this;
    }
    return ChannelsDialogClass::HandleKeyDown(key);
}

void ChannelLockDialog::HandleFocus(bool focused)
{
    ChannelsDialogClass::HandleFocus(focused);
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    // The owner can be absent, in which case no help is shown. Losing the focus leaves the help as
    // it is.
    if (focused && owner)
        owner->UpdateHelp(::NonMenuSystem::HelpNavi | ::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpReturn,
                          RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ENTER, Strings::SID_BACK));
}

void ChannelLockDialog::Refresh()
{
    ChannelsDialogClass::Refresh();
    const int32_t frame = FrameWidth;
    // The rows of controls hang below the divider, so its bounds are read after the base class has
    // refreshed.
    const int32_t top = Divider->OnGetBounds().Bottom + 4;
    ChannelEdit::PlaceHeadings({ChannelHeading, LabelHeading}, {74, 139}, frame + RowLeft, top);
    const Kit::Point icon = LockIcon->OnGetSize();
    // Centres the icon on the lock column and in the heading row. With frame 0, an icon 20 wide
    // and 16 high lands at x 112 + 233 - 10 = 335 and 3 pixels below top.
    LockIcon->OnSetOrigin(
        {frame + RowLeft + LockColumnCentre - icon.X / 2, top + (ChannelEdit::HeadingHeight - icon.Y) / 2});
    const int32_t listTop = top + ChannelEdit::HeadingHeight;
    const Kit::Point list = ChannelList->OnGetSize();
    // Moves the list under the headings and keeps its size.
    ChannelList->OnSetBounds({frame + ListLeft, listTop, frame + ListLeft + list.X, listTop + list.Y});
    const Kit::Point button = AllButton->OnGetSize();
    AllButton->OnSetOrigin({frame + ButtonLeft, top});
    // With buttons 30 pixels high, "Clear" starts 35 pixels below "All".
    ClearButton->OnSetOrigin({frame + ButtonLeft, top + button.Y + ButtonGap});
}

void ChannelLockDialog::Close()
{
    ChannelList->Close();
    ChannelsDialogClass::Close();
}

void ChannelLockDialog::LockAllChannels(Kit::XObject* sender)
{
    // The comparison yields true for "All", which locks; any other sender unlocks.
    ChannelList->LockAllChannels(sender == AllButton.Get());
    ResetTimeout();
}

void ChannelLockDialog::ExitSlot(Kit::XObject*)
{
    ClearAll();
}

}  // namespace Channels
