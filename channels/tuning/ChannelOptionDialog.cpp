/*
 * Puts a channel option list beside "All" and "Clear" buttons and keeps the key help in step with
 * whichever of them has the focus. The constructor wires the slots, focuses the list and lays
 * everything out through Refresh. Keys go first to the shared MoveFocus and then to the base
 * class, while the buttons' work is passed on to the list. Handled focus keys, moves within the
 * list and button presses restart the time-out.
 */
#include "channels/tuning/ChannelOptionDialog.h"

#include "channels/tuning/ChannelEditLayout.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

using ChannelEdit::ButtonGap;
using ChannelEdit::ButtonLeft;
using ChannelEdit::ListLeft;
using ChannelEdit::RowLeft;

ChannelOptionDialog::ChannelOptionDialog()
{
    OnSetBounds({0, 0, 500, 370});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_ChannelOptionDialog);
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicChannelsMenu"));
    OnSetIsShortcut(true);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_CHAN_OPTIONS));
    ChannelList->FocusMove = Kit::SlotOf(this, &ChannelOptionDialog::ResetTimeout);
    ChannelList->OnExit = Kit::SlotOf(this, &ChannelOptionDialog::ExitSlot);
    ChannelEdit::SetUpHeading(ChannelHeading, OptionDatabase::TextOf(&Strings::SID_CH_ABBREV));
    ChannelEdit::SetUpHeading(TypeHeading, OptionDatabase::TextOf(&Strings::SID_TYPE));
    ChannelEdit::SetUpHeading(LabelHeading, OptionDatabase::TextOf(&Strings::SID_LABEL));
    ChannelEdit::SetUpAllClearButtons(AllButton, ClearButton);
    // Both buttons lead to the same slot, where the sender decides between switching on and off.
    AllButton->OnActivate = Kit::SlotOf(this, &ChannelOptionDialog::EnableAllChannels);
    ClearButton->OnActivate = Kit::SlotOf(this, &ChannelOptionDialog::EnableAllChannels);
    // Until RIGHT leaves a button for the first time, LEFT from the list goes to "All".
    LastFocused = AllButton.Get();
    Add(ChannelList);
    Add(ChannelHeading);
    Add(TypeHeading);
    Add(LabelHeading);
    Add(AllButton);
    Add(ClearButton);
    OnSetFocus(ChannelList);
    // The layout takes its sizes from the list and buttons, so it follows their set-up.
    ChannelOptionDialog::Refresh();
}

void ChannelOptionDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    // The text depends on the focus, which the constructor has put on the list, so the list's help
    // normally appears first.
    UpdateHelp();
    ChannelList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
}

Kit::XObject* ChannelOptionDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (ChannelEdit::MoveFocus(this, key.Code, ChannelList, AllButton, ClearButton, LastFocused)) {
        // Only LEFT and RIGHT cross between the list and the buttons and so change the help. UP
        // and DOWN, when handled, stay among the buttons, which share one text.
        if (key.Code == Core::KEY_LEFT || key.Code == Core::KEY_RIGHT)
            UpdateHelp();
        ResetTimeout();
        return this;
    }
    return ChannelsDialogClass::HandleKeyDown(key);
}

void ChannelOptionDialog::HandleFocus(bool focused)
{
    ChannelsDialogClass::HandleFocus(focused);
    // Losing the focus changes nothing, so the help stays until something else replaces it.
    if (focused)
        UpdateHelp();
}

void ChannelOptionDialog::Refresh()
{
    ChannelsDialogClass::Refresh();
    const int32_t frame = FrameWidth;
    // Read after the base class's Refresh, so that a divider moved there carries the headings,
    // buttons and list along.
    const int32_t top = Divider->OnGetBounds().Bottom + 4;
    // With frame 0 the headings span 112 to 186, 188 to 242 and 244 to 373. They start 20 pixels
    // right of the list's edge, where its rows begin.
    ChannelEdit::PlaceHeadings({ChannelHeading, TypeHeading, LabelHeading}, {74, 54, 129}, frame + RowLeft, top);
    const int32_t listTop = top + ChannelEdit::HeadingHeight;
    const Kit::Point list = ChannelList->OnGetSize();
    // Only the position changes; the right and bottom edges are rebuilt from the list's own size.
    ChannelList->OnSetBounds({frame + ListLeft, listTop, frame + ListLeft + list.X, listTop + list.Y});
    const Kit::Point button = AllButton->OnGetSize();
    AllButton->OnSetOrigin({frame + ButtonLeft, top});
    ClearButton->OnSetOrigin({frame + ButtonLeft, top + button.Y + ButtonGap});
}

void ChannelOptionDialog::Close()
{
    ChannelList->Close();
    ChannelsDialogClass::Close();
}

void ChannelOptionDialog::UpdateHelp()
{
    ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
    if (!owner)
        return;
    // The red key's label is offered only while the list is focused. The flags and the labels must
    // agree in number and order: four keys here, three for the buttons.
    if (GetFocusedCtrl() == ChannelList.Get())
        owner->UpdateHelp(
            ::NonMenuSystem::HelpNavi | ::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpRed |
                ::NonMenuSystem::HelpReturn,
            RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ENTER, Strings::SID_SKIP, Strings::SID_BACK));
    else
        owner->UpdateHelp(::NonMenuSystem::HelpNavi | ::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpReturn,
                          RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ENTER, Strings::SID_BACK));
}

void ChannelOptionDialog::EnableAllChannels(Kit::XObject* sender)
{
    // True stands for "All" and switches the channels on; any other sender switches them off.
    ChannelList->EnableAllChannels(sender == AllButton.Get());
    ResetTimeout();
}

void ChannelOptionDialog::ExitSlot(Kit::XObject*)
{
    ClearAll();
}

}  // namespace Channels
