/*
 * Runs the screen that lists one USB disk's recordings and leads on to the player screens.
 * UpdateMediaList turns DeviceName into a mount path and loads the list with it, so DeviceName
 * must be set before the call. OK on a row comes back through DoItemActivate, which picks the next
 * screen by the resume point, and Launch then closes this dialog and changes the subsystem's
 * state.
 */
#include "recording/lists/RecordPlaybackDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/ruziriv/Wrapper.h"
#include "kit/runtime/ClassRegistry.h"
#include "nonmenu/system/FormClasses.h"
#include "resources/winids/WinIDs.h"

#include <array>

namespace Record {

RecordPlaybackDialog::RecordPlaybackDialog()
{
    OnSetWinID(WinIDs::WIN_ID_RecordPlaybackDialog);
    OnSetLayer(1);
    OnSetBounds({0, 0, 960, 540});
    OnSetTimeOutValue(0);
    OnTimeOut = Kit::SlotValue {};
    OnSetPreemptiveFocus(true);
    WidgetOrigin = {0, 0};
    OnSetPrevState(NonMenuSystem::FormClass(NonMenuSystem::Form::MediaDeviceSelectDialog));
    PlaybackList->OnSetOrigin(ListOrigin);
    Add(PlaybackList);
    OnSetFocus(PlaybackList);
}

// The disks are tried in the array's order, not by their place in the name: "usbc1" gives
// "/mnt/removable/usbc", and a name holding both "usbb" and "usba" gives the path of "usba".
Kit::String RecordPlaybackDialog::GetUsbPath(const Kit::String& device)
{
    static constexpr std::array<const char*, 4> Disks {"usba", "usbb", "usbc", "usbd"};
    for (const char* disk : Disks)
        if (device.Find(Kit::String(disk)) >= 0)
            return Kit::String("/mnt/removable/") + disk;
    return "/mnt/removable/usba";
}

void RecordPlaybackDialog::Close()
{
    PlaybackList->PreviewTimer->OnSetEnabled(false);
    WidgetClass::Close();
}

void RecordPlaybackDialog::UpdateMediaList()
{
    PlaybackList->UsbPath = GetUsbPath(DeviceName);
    PlaybackList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // An index of 3 puts the cursor on row 3 and is then reset to -1, so the next load starts at
    // row 1; 0 is treated like -1.
    if (InitialItemIndex > 0) {
        PlaybackList->OnSetCurrentItemIndex(InitialItemIndex);
        InitialItemIndex = -1;
    } else {
        PlaybackList->OnSetCurrentItemIndex(1);
    }
    PlaybackList->OnSetVisible(true);
}

void RecordPlaybackDialog::DoItemActivate(ListForm::RecordPlaybackListItem* item)
{
    if (!item)
        return;
    if (item->ResumePoint != 0) {
        MainApp::Wrapper.Get()->RecordPlaybackStop(0);
        LaunchPlayOptionsDialog();
    } else {
        LaunchFullScreenPlayer();
    }
}

void RecordPlaybackDialog::LaunchPlayOptionsDialog()
{
    Launch("Record::PlayOptionsDialog");
}

void RecordPlaybackDialog::LaunchFullScreenPlayer()
{
    Launch("Record::RecordPlaybackFullScreenDialog");
}

void RecordPlaybackDialog::Launch(const char* formClass)
{
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    auto* row = Kit::Cast<ListForm::RecordPlaybackListItem>(PlaybackList->OnGetFocus());
    if (!subsystem || !row)
        return;
    // The selection is copied out of the focused row before Close, while the list still has its
    // focus.
    auto* selected = Kit::New<MediaPlayer::SelectedParam>();
    selected->ItemIndex = row->Index;
    selected->ReturnClass = OnGetPrevState();
    selected->ItemName = row->FileName;
    selected->DeviceName = DeviceName;
    // The player screens belong to this subsystem's recording side and are
    // looked up by name: one not registered opens nothing.
    auto* state = Kit::New<SubSystem::State>(Kit::FindClass(formClass), selected);
    // The next screen's previous state is this dialog's class, while ReturnClass carries the class
    // this dialog itself would go back to.
    state->PrevState = &GetClass();
    Close();
    subsystem->ChangeState(state);
}

}  // namespace Record
