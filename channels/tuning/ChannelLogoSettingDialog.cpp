/*
 * Lists the channels with their logos and offers to delete the focused channel's logo. The
 * constructor fixes the list's bounds, and Refresh aligns the headings to them and hangs the hint
 * from the dialog's bottom edge. The red key is handled here by asking for confirmation, while
 * other keys go to the base class. Help is put up both when the dialog is initialized and when it
 * gains the focus, through the same ShowHelp.
 */
#include "channels/tuning/ChannelLogoSettingDialog.h"

#include "channels/channellists/ChannelLogoSettingItem.h"
#include "channels/tuning/ChannelEditLayout.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/MessageIds.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

namespace Channels {

namespace {

constexpr const char* HintText = "To add station logo, highlight the channel and press OK to select.";
// The list's rows begin 20 pixels into it; their columns: logo, number,
// label.
constexpr int32_t RowLeft = 20;
// The 5-pixel gap and 48-pixel hint take 53 of these pixels, which leaves one below the text.
constexpr int32_t HintArea = 54;

}  // namespace

ChannelLogoSettingDialog::ChannelLogoSettingDialog()
{
    OnSetBounds({0, 0, 408, 414});
    OnSetFrameWidth(0);
    OnSetWinID(WinIDs::WIN_ID_ChannelLogoSettingDialog);
    OnSetPrevState(Kit::FindClass("MenuSystem::ClassicChannelsMenu"));
    OnSetIsShortcut(true);
    OnSetCaption("Channel Logo Setting");
    // Refresh reads the left and top of these bounds to place the headings, so moving the list
    // here moves the headings with it.
    ChannelList->OnSetBounds({0, 70, 340, 274});
    ChannelList->FocusMove = Kit::SlotOf(this, &ChannelLogoSettingDialog::ResetTimeout);
    ChannelList->OnExit = Kit::SlotOf(this, &ChannelLogoSettingDialog::ExitSlot);
    ChannelEdit::SetUpHeading(ChannelHeading, OptionDatabase::TextOf(&Strings::SID_CH_ABBREV));
    ChannelEdit::SetUpHeading(LogoHeading, "Logo");
    ChannelEdit::SetUpHeading(LabelHeading, OptionDatabase::TextOf(&Strings::SID_LABEL));
    ChannelEdit::SetUpHint(InfoIcon, Separator, Hint, HintText);
    Add(ChannelList);
    Add(ChannelHeading);
    Add(LogoHeading);
    Add(LabelHeading);
    Add(InfoIcon);
    Add(Separator);
    Add(Hint);
    OnSetFocus(ChannelList);
    // Runs after the list has its bounds and the icon its bitmap, because the layout is computed
    // from both.
    ChannelLogoSettingDialog::Refresh();
}

void ChannelLogoSettingDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ChannelsDialogClass::Initialize(parameter);
    ShowHelp();
    ChannelList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
}

Kit::XObject* ChannelLogoSettingDialog::HandleKeyDown(Core::KeyEvent& key)
{
    if (key.Code == Core::KEY_FUNC1) {
        // The focused control is used only if it really is a logo row; otherwise the key falls
        // through to the base class.
        auto* row = Kit::Cast<ListForm::ChannelLogoSettingItem>(ChannelList->GetFocusedCtrl());
        ::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem();
        // An index of 0 or less counts as having no logo, so there is nothing to ask about and the
        // key goes on to the base class.
        if (row && row->LogoIndex > 0 && owner) {
            // This only raises the question; nothing is deleted in this method. The second
            // argument names the source of the request.
            owner->ShowConfirmDialog(::NonMenuSystem::ConfirmTypeDeleteChannelLogo, Constants::MSG_FROM_NONMENUSYSTEM);
            return this;
        }
    }
    return ChannelsDialogClass::HandleKeyDown(key);
}

void ChannelLogoSettingDialog::HandleFocus(bool focused)
{
    ChannelsDialogClass::HandleFocus(focused);
    // Puts this dialog's labels back when it regains the focus, for example after another window
    // has shown its own.
    if (focused)
        ShowHelp();
}

void ChannelLogoSettingDialog::Refresh()
{
    ChannelsDialogClass::Refresh();
    const Kit::Point size = OnGetSize();
    const int32_t frame = FrameWidth;
    const int32_t listTop = ChannelList->OnGetBounds().Top;
    // Each heading stands over its column of the rows: the logo at x 16,
    // the number and the name 10 pixels right of the row's separators.
    ChannelEdit::PlaceHeadings({LogoHeading, ChannelHeading, LabelHeading}, {53, 88, 149},
                               ChannelList->OnGetBounds().Left + RowLeft + 16,
                               listTop - ChannelEdit::HeadingHeight - 2);
    // At height 414 and frame 0 the separator lies at y 360, well below the list's bottom at 274.
    ChannelEdit::PlaceHint(InfoIcon, Separator, Hint, size.X - frame, size.Y - frame - HintArea);
}

void ChannelLogoSettingDialog::Close()
{
    ChannelList->Close();
    ChannelsDialogClass::Close();
}

void ChannelLogoSettingDialog::ExitSlot(Kit::XObject*)
{
    ClearAll();
}

void ChannelLogoSettingDialog::ShowHelp()
{
    if (::NonMenuSystem::NonMenuSystem* owner = OnGetNonMenuSystem())
        owner->UpdateHelp(
            ::NonMenuSystem::HelpNavi | ::NonMenuSystem::HelpOk | ::NonMenuSystem::HelpRed |
                ::NonMenuSystem::HelpReturn,
            RuziRiv::HelpLabels(Strings::SID_SELECT, Strings::SID_ENTER, Strings::SID_DELETE, Strings::SID_BACK));
}

}  // namespace Channels
