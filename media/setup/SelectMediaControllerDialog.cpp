/*
 * Builds the page on which controllers are ticked, and carries the ticks over to the media service
 * when Done is pressed. Initialize fills the list through InitList and settles the two
 * neighbouring states, which differ between the installation walk and a normal visit. Until Done,
 * ticks live only in the list's rows; DoDone reads them from there, makes one service call per row
 * and then changes state. List and button share UpdateHelp, so the help bar follows whichever has
 * the focus.
 */
#include "media/setup/SelectMediaControllerDialog.h"

#include "facade/optiondb/OptionDataClass.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Settings.h"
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

#include <algorithm>

namespace MediaPlayer {

namespace {

using OptionDatabase::TextOf;

// Joins the texts with commas for the help bar, in the order given: three labels A, B and C become
// "A,B,C". The length test keeps a comma from leading the result, and an empty argument list gives
// an empty string.
Kit::String Labels(std::initializer_list<const Resources::StringConstant*> texts)
{
    Kit::String labels;
    for (const Resources::StringConstant* text : texts)
        labels = labels.Length() ? labels + "," + TextOf(*text) : TextOf(*text);
    return labels;
}

using namespace NonMenuSystem;

// Each mask goes with a label list of the same length: four flags and four labels here, five and
// five for the list, where HelpBlue is matched by the delete label. Change a mask and its labels
// together.
constexpr int32_t DoneHelpMask = HelpOk | HelpPageUD | HelpRed | HelpReturn;
constexpr int32_t ListHelpMask = HelpOk | HelpPageUD | HelpRed | HelpBlue | HelpReturn;

}  // namespace

SelectMediaControllerDialog::SelectMediaControllerDialog()
{
    OnSetBounds({0, 0, 660, 410});
    OnSetCaption(TextOf(Strings::SID_SELECT_MEDIA_CONTROLLER));
    struct Heading {
        Views::Text* View;
        Kit::Rect Bounds;
        const Resources::StringConstant* Text;
    };
    const Heading headings[] = {
        {NameHeading, {63, 50, 152, 72}, &Strings::SID_DEVICE_NAME},
        {MacHeading, {288, 50, 376, 72}, &Strings::SID_MAC_ADDRESS},
    };
    for (const Heading& heading : headings) {
        heading.View->OnSetBounds(heading.Bounds);
        heading.View->OnSetFont(Fonts::MediumFont);
        heading.View->OnSetColor(Colors::White);
        heading.View->OnSetAlignV(Views::AlignMiddle);
        heading.View->OnSetAutoSize(true);
        heading.View->OnSetString(TextOf(*heading.Text));
        Add(heading.View);
    }
    ControllerList->OnSetBounds({26, 76, 486, 316});
    ControllerList->OnSetPageUpKey(Core::KEY_CHANNEL_UP);
    ControllerList->OnSetPageDownKey(Core::KEY_CHANNEL_DOWN);
    ControllerList->OnFocusOption = Kit::SlotOf(this, &SelectMediaControllerDialog::UpdateHelp);
    // Moving through the rows restarts the page's time-out, so browsing a long list does not let
    // it run out.
    ControllerList->FocusMove = Kit::SlotOf(this, &SelectMediaControllerDialog::ResetTimeout);
    Add(ControllerList);
    DoneButton->OnSetBounds({496, 286, 566, 316});
    DoneButton->Nonfocused_Bitmap = &Bitmaps::ChannelLockButtonNonfocus;
    DoneButton->Focused_Bitmap = &Bitmaps::ChannelLockButtonFocus;
    DoneButton->OnSetText(TextOf(Strings::SID_DONE));
    DoneButton->HelpString =
        Labels({&Strings::SID_ENTER, &Strings::SID_PAGE, &Strings::SID_UPDATE, &Strings::SID_BACK});
    DoneButton->HelpMask = DoneHelpMask;
    DoneButton->OnActivate = Kit::SlotOf(this, &SelectMediaControllerDialog::DoDone);
    DoneButton->OnFocus = Kit::SlotOf(this, &SelectMediaControllerDialog::UpdateHelp);
    Add(DoneButton);
    // Copies the list's rectangle, so this has to come after the list's own bounds are set above.
    EmptyText->OnSetBounds(ControllerList->OnGetBounds());
    EmptyText->OnSetFont(Fonts::MediumFont);
    EmptyText->OnSetColor(Colors::White);
    EmptyText->OnSetAlignH(Views::AlignCenter);
    EmptyText->OnSetAlignV(Views::AlignMiddle);
    EmptyText->OnSetString(TextOf(Strings::NoMediaControllers));
    EmptyText->OnSetVisible(false);
    Add(EmptyText);
    OnSetFocus(ControllerList);
}

void SelectMediaControllerDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaPlayerDialogTemplate::Initialize(parameter);
    // The help first shown has no delete entry; the list's focus notice brings it in through
    // UpdateHelp.
    if (NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem())
        subsystem->UpdateHelp(DoneHelpMask, Labels({&Strings::SID_SELECT_DESELECT, &Strings::SID_PAGE,
                                                    &Strings::SID_UPDATE, &Strings::SID_BACK}));
    InitList();
    // During the installation walk Done goes forward to the maximum volume and back leads to the
    // confirmation. Otherwise next is set to the previous state, so Done returns to the page this
    // one was opened from.
    if (MainApp::Settings().OnGetIsMediaRenderInstallation()) {
        OnSetNextState(Kit::FindClass("MediaPlayer::MaximumVolumeSetupDialog"));
        OnSetPrevState(Kit::FindClass("MediaPlayer::SelectMediaControllerConfirmDialog"));
    } else {
        OnSetNextState(OnGetPrevState());
    }
}

void SelectMediaControllerDialog::InitList()
{
    Kit::NoCollection holding;
    ControllerList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // Decided anew on each fetch, so the text appears or goes away as the count reaches or leaves
    // zero.
    EmptyText->OnSetVisible(Media::Wrapper.Get()->GetMediaControllorCount() == 0);
}

void SelectMediaControllerDialog::UpdateHelp(Kit::XObject* sender)
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    if (!subsystem)
        return;
    // The sender alone tells the cases apart: anything other than the Done button gets the list's
    // help.
    if (sender == DoneButton.Get()) {
        subsystem->UpdateHelp(DoneButton->HelpMask, DoneButton->HelpString);
        return;
    }
    subsystem->UpdateHelp(ListHelpMask, Labels({&Strings::SID_SELECT_DESELECT, &Strings::SID_PAGE, &Strings::SID_UPDATE,
                                                &Strings::SID_DELETE, &Strings::SID_BACK}));
}

Kit::XObject* SelectMediaControllerDialog::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    // Left and right pick between the list and the button and are consumed even when the target
    // already has the focus.
    case Core::KEY_LEFT:
        OnSetFocus(ControllerList);
        return this;
    case Core::KEY_RIGHT:
        OnSetFocus(DoneButton);
        return this;
    case Core::KEY_FUNC1:
        InitList();
        return this;
    case Core::KEY_FUNC3: {
        auto* row = Kit::Cast<ListForm::MediaControllerListItem>(ControllerList->OnGetFocus());
        Media::MediaWrapper* media = Media::Wrapper.Get();
        // The list has a focused row of its own, so the dialog's focus is tested too: with Done
        // focused, the blue key deletes nothing. The index test leaves out a row that stands for
        // no controller, for instance index 2 when the service counts 2.
        if (row && OnGetFocus() == ControllerList.Get() && row->Index < media->GetMediaControllorCount()) {
            media->RemoveMediaControllor();
            InitList();
        }
        return this;
    }
    default:
        return MediaPlayerDialogTemplate::HandleKeyDown(key);
    }
}

void SelectMediaControllerDialog::DoDone(Kit::XObject*)
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    const Kit::Class* next = OnGetNextState();
    // Checked before the loop, so a page with nowhere to go registers nothing and stays open.
    if (!subsystem || !next)
        return;
    Kit::NoCollection holding;
    Media::MediaWrapper* media = Media::Wrapper.Get();
    // The smaller number bounds the loop both by the controllers known and by the rows the pool
    // has: 3 controllers and a pool of 8 would give rows 0 to 2.
    const int32_t rows = std::min(media->GetMediaControllorCount(), ControllerList->MaxItemNum);
    for (int32_t i = 0; i < rows; ++i) {
        auto* row = Kit::Cast<ListForm::MediaControllerListItem>(ControllerList->GetPoolItem(i));
        if (!row)
            continue;
        // The service is told the row's own Index, not the pool position. Unticked rows are
        // unregistered explicitly, which is how removing a tick takes effect.
        if (row->IsChecked)
            media->RegisterMediaControllor(row->Index);
        else
            media->UnRegisterMediaControllor(row->Index);
    }
    Close();
    subsystem->ChangeState(Kit::New<SubSystem::State>(next));
}

}  // namespace MediaPlayer
