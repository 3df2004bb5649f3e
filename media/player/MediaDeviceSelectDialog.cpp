/*
 * Finds out which media device to use and passes it to the browse screen for the requested kind of
 * media. Initialize picks that screen, counts the devices and then either shows the list or posts
 * a follow-up action. A chosen row arrives in LaunchPlayer, which stores the index and name that
 * EnterNextState packs into the parameter of the next state. Initialize registers the dialog with
 * the message agent and Close takes it off again; in between, device, network and server events
 * reload the list.
 */
#include "media/player/MediaDeviceSelectDialog.h"

#include "core/agent/MessageAgent.h"
#include "core/events/MediaEvents.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "core/structures/Message.h"
#include "core/structures/MessageIds.h"
#include "core/structures/SelectedParam.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/HelpTexts.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/USBMountedInfo.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/KeyCodes.h"
#include "kit/runtime/ClassRegistry.h"
#include "media/data/MediaEvents.h"
#include "media/player/PhotoMultiView.h"
#include "media/player/USBMediaPlayerMenu.h"
#include "media/wrapper/MediaWrapper.h"
#include "nonmenu/system/FormClasses.h"
#include "nonmenu/system/NonMenuConstants.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "resources/strings/Strings.h"

#include <string_view>

namespace MediaPlayer {

namespace {

constexpr int32_t MediaSource = 22;
// The menus' appearance requests: show yourself, take the focus.
constexpr int32_t AppearanceVisible = 1;
constexpr int32_t AppearanceFocus = 3;
// The media menus the dialog steps back to; from anywhere else it hands the
// screen back to the menus.
constexpr std::string_view MediaMenus[] = {"MediaPlayer::USBMediaPlayerMenu", "MenuSystem::AppMediaPlayerMenu",
                                           "MediaPlayer::PhotoFrameSetup"};

}  // namespace

MediaDeviceSelectDialog::MediaDeviceSelectDialog()
{
    // A frame of width 0 takes 68 pixels off both ways (492 x 212), as for
    // the other media dialogs: the size given is the framed size.
    OnSetBounds({0, 0, 560, 280});
    OnSetFrameWidth(0);
    OnSetCaption(OptionDatabase::TextOf(&Strings::SID_SELECT_DEVICE));
    DeviceList->OnSetOrigin({16, 56});
    DeviceList->FocusMove = Kit::SlotOf(this, &Primitives::KeyRoutingForm::ResetTimeout);
    Add(DeviceList);
    OnSetFocus(DeviceList);
}

void MediaDeviceSelectDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    MediaPlayerDialogTemplate::Initialize(parameter);
    MainApp::MessageAgent.Get()->Register(this);
    RuziRiv::Wrapper& settings = MainApp::Settings();
    auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr);
    // A missing parameter, or one of another type, gives kind 0, which ends up with no next state.
    const int32_t kind = box ? box->Value : 0;
    SteppedBack_ = box && box->Flag;
    IsRecordMode = false;
    switch (kind) {
    case KindMusic:
        OnSetNextState(Kit::FindClass("MediaPlayer::MusicListView"));
        break;
    case KindPhoto:
        OnSetNextState(settings.OnGetPhotoBrowseMode() != 0 ? Kit::FindClass("MediaPlayer::PhotoListView")
                                                            : &PhotoMultiView::ClassOf());
        break;
    case KindVideo:
        OnSetNextState(Kit::FindClass("MediaPlayer::MovieListView"));
        break;
    case KindRecordings:
        OnSetNextState(Kit::FindClass("Record::RecordPlaybackDialog"));
        IsRecordMode = true;
        break;
    default:
        OnSetNextState(nullptr);
        break;
    }

    Media::MediaWrapper* media = Media::Wrapper.Get();
    int32_t count = 0;
    // Recordings count the mounted USB disks; the other kinds count the media bridge's devices and
    // registered servers together.
    if (IsRecordMode) {
        if (!settings.MountedUSBList)
            settings.OnSetMountedUSBList(Kit::New<RuziRiv::USBMountedInfo>());
        settings.MountedUSBList->GetUSBMountedPoints();
        count = settings.MountedUSBList->GetMountedNum();
    } else {
        count = media->GetMediumCount() + media->GetRegisteredServerCount();
    }
    if (count < 1) {
        // The dialog is being opened: it closes right after.
        Kit::PostSignal(Kit::SlotOf(this, &WidgetClass::Exit), this);
        Kit::PostSignal(Kit::SlotOf(this, &MediaDeviceSelectDialog::ShowNoDevice), this);
        // Any other current source is left as it is.
        if (settings.GetCurrentSource(0) == MediaSource)
            settings.SetLastSource();
        return;
    }

    DeviceList->IsRecordMode = IsRecordMode;
    DeviceList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
    // The offset counts from the cursor, so minus the cursor reaches row 0: with the cursor on row
    // 2 it is -2.
    auto* first = Kit::Cast<ListForm::MediumDeviceCourier>(DeviceList->GetItemData(-DeviceList->GetCursor()));
    // One device is not enough by itself: a lone server that is not active is listed instead of
    // entered.
    const bool single =
        count == 1 && first &&
        (first->Type == Media::MediumDevice::TypeUsb || first->Type == Media::MediumDevice::TypeSdMemory ||
         (first->Type == Media::MediumDevice::TypeServer && first->IsActive));
    if (single) {
        // Entering the only device again would send the user straight back to the browse screen
        // just left, so the step back goes on past this dialog.
        if (SteppedBack_) {
            Kit::PostSignal(Kit::SlotOf(this, &MediaDeviceSelectDialog::ReturnPrevState), this);
            return;
        }
        DeviceIndex = 0;
        if (IsRecordMode && first->Type == Media::MediumDevice::TypeUsb) {
            const Kit::String mount = settings.MountedUSBList->MountPoints[0];
            // The name is the end of the mount point: "/mnt/sda1" gives "sda1", and a path of four
            // characters or fewer is taken whole.
            DeviceName = mount.Length() > 4 ? mount.Right(4) : mount;
        }
        // Posted rather than called, because entering the next state closes the dialog while
        // Initialize is still opening it.
        Kit::PostSignal(Kit::SlotOf(this, &MediaDeviceSelectDialog::EnterNextStateSlot), this);
        return;
    }
    if (NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem())
        subsystem->UpdateHelp(NonMenuSystem::HelpOk | NonMenuSystem::HelpRed | NonMenuSystem::HelpReturn,
                              RuziRiv::HelpLabels(Strings::SID_ENTER, Strings::SID_UPDATE, Strings::SID_BACK));
}

void MediaDeviceSelectDialog::Reload()
{
    // Rebuilds the list alone. The device count in Initialize is not repeated, so this neither
    // skips the dialog when one device is left nor closes it when there are none.
    DeviceList->Initialize(Kit::New<Primitives::KeyRoutingParameter>(this));
}

void MediaDeviceSelectDialog::Close()
{
    // Several paths end in Close; the check keeps a second call from running the base close and
    // the unregistering again.
    if (!IsOpen())
        return;
    MediaPlayerDialogTemplate::Close();
    MainApp::MessageAgent.Get()->UnRegister(this);
}

void MediaDeviceSelectDialog::EnterNextStateSlot(Kit::XObject*)
{
    // The dialog may have been cleared away before its turn came.
    if (IsOpen())
        EnterNextState();
}

void MediaDeviceSelectDialog::EnterNextState()
{
    const Kit::Class* next = OnGetNextState();
    // Without a next state the dialog stays open and the choice has no further effect.
    if (!next)
        return;
    // The objects made below are held only by local variables until they are handed over.
    Kit::NoCollection holding;
    NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem();
    Close();
    if (!subsystem)
        return;
    auto* selected = Kit::New<SelectedParam>();
    selected->IsRecordDevice = IsRecordMode;
    selected->DeviceIndex = DeviceIndex;
    // Passes on the state that came before this dialog, not the dialog itself.
    selected->ReturnClass = OnGetPrevState();
    selected->ItemName = DeviceName;
    subsystem->ChangeState(Kit::New<SubSystem::State>(next, selected));
}

void MediaDeviceSelectDialog::LaunchPlayer(int32_t rowIndex, int32_t, int32_t kind, bool available,
                                           const Kit::String& name)
{
    // The row's position is the device's index in the media bridge's list.
    DeviceIndex = rowIndex;
    DeviceName = name;
    switch (kind) {
    case Media::MediumDevice::TypeUsb:
    case Media::MediumDevice::TypeSdMemory:
    case Media::MediumDevice::TypeServer:
        // A device that is not available leaves the dialog open on its list, though its index and
        // name are already stored.
        if (available)
            EnterNextState();
        break;
    default:
        Kit::Trace("Unkown device type found", kind);
        Close();
        break;
    }
}

void MediaDeviceSelectDialog::ReturnPrevState(Kit::XObject*)
{
    const Kit::Class* previous = OnGetPrevState();
    // Compares full class names. A null previous state matches none of them and takes the
    // hand-over to the menus below.
    for (std::string_view menu : MediaMenus)
        if (previous && menu == previous->Name) {
            EnterPrevState();
            return;
        }
    // Closing comes first, so the dialog is off the message agent's list before the appearance
    // messages go out.
    Close();
    if (NonMenuSystem::NonMenuSystem* subsystem = OnGetNonMenuSystem())
        subsystem->ClearHelpBar();
    Kit::NoCollection holding;
    Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
    agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, AppearanceVisible),
                    nullptr);
    // Sent after the request to show, and addressed to the menu form alone, so that the focus goes
    // to menus already asked to appear.
    agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CHANGE_APPEARANCE, nullptr, AppearanceFocus),
                    NonMenuSystem::FormClass(NonMenuSystem::Form::MenuSystem));
}

void MediaDeviceSelectDialog::ShowNoDevice(Kit::XObject*)
{
    Kit::NoCollection holding;
    Agent::MessageAgent* agent = MainApp::MessageAgent.Get();
    // Has to come before the message: the other way round, the clearing could remove the message
    // as well.
    agent->Dispatch(Kit::New<Structures::Message>(Constants::MSG_CLEAR_ALL), nullptr);
    agent->Dispatch(
        Kit::New<Structures::Message>(Constants::MSG_SHOW_MESSAGE, nullptr, NonMenuSystem::DirectMsgTypeNoMediaDevice),
        &NonMenuSystem::NonMenuSystem::ClassOf());
}

Kit::XObject* MediaDeviceSelectDialog::HandleEvent(Core::Event* event)
{
    // Only presses are handled here; a key release falls through to the base class at the end.
    if (auto* key = Kit::Cast<Core::KeyEvent>(event); key && key->Down) {
        if (key->Code == Core::KEY_FUNC1) {
            Reload();
            return this;
        }
        if (key->Code == Core::KEY_BACK) {
            ReturnPrevState();
            return this;
        }
        return MediaPlayerDialogTemplate::HandleEvent(event);
    }
    // A lost connection does not reload the list; the event goes on to the checks below.
    if (auto* network = Kit::Cast<Media::NetworkEvent>(event); network && network->Connected) {
        Kit::Trace(">>>>MediaPlayerTemplate: Network Status Changed<<<<");
        Reload();
        return this;
    }
    // Each status event is consumed here, but only a medium change reloads the list.
    if (auto* status = Kit::Cast<Events::StatusEvent>(event)) {
        if (status->Status() == Events::MediaStatus::Medium)
            Reload();
        return this;
    }
    if (Kit::Cast<Media::ServerEvent>(event)) {
        Reload();
        return this;
    }
    return MediaPlayerDialogTemplate::HandleEvent(event);
}

void MediaDeviceSelectDialog::HandleMessage(Structures::Message* message)
{
    MediaPlayerDialogTemplate::HandleMessage(message);
    // The same focus request that ReturnPrevState sends to the menus, here received by the dialog:
    // its owner gives it the focus, and without an owner nothing happens.
    if (message && message->Id == Constants::MSG_CHANGE_APPEARANCE && message->Param == AppearanceFocus)
        if (Core::Group* owner = OnGetOwner())
            owner->OnSetFocus(this);
}

}  // namespace MediaPlayer
