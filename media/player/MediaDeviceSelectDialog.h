#pragma once

#include "media/lists/MediaListOwner.h"
#include "media/lists/MediumDeviceList.h"
#include "media/player/MediaPlayerDialogs.h"

#include <cstdint>

namespace Structures {
class Message;
}

namespace MediaPlayer {

// "Select Device": the media devices (for recordings, the USB disks) between
// whatever asked for media and the browse screen of that kind. The chosen
// device goes to the browse screen in a SelectedParam; with a single usable
// device the dialog skips itself, and with none it says so and closes.
class MediaDeviceSelectDialog : public MediaPlayerDialogTemplate, public ListForm::MediumDeviceOwner {
    KIT_CLASS(MediaPlayer, MediaDeviceSelectDialog, MediaPlayerDialogTemplate)
public:
    // Media kinds of the parameter's value.
    static constexpr int32_t KindMusic = 1;
    static constexpr int32_t KindPhoto = 2;
    static constexpr int32_t KindVideo = 3;
    static constexpr int32_t KindRecordings = 4;

    MediaDeviceSelectDialog();

    // Chooses the browse screen from the media kind, counts the devices and
    // either skips itself (one device), gives up (none) or lists them.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleMessage(Structures::Message* message) override;
    void Close() override;
    // Opens the browse screen with the chosen device.
    void EnterNextState() override;

    // A row was chosen: a device that can be browsed now opens.
    void LaunchPlayer(int32_t rowIndex, int32_t handle, int32_t kind, bool available, const Kit::String& name) override;
    // Back: to the media menus that opened the dialog, else to the menus.
    void ReturnPrevState(Kit::XObject* sender = nullptr);
    // Clears the UI and says that no device is connected.
    void ShowNoDevice(Kit::XObject* sender = nullptr);

    bool IsRecordMode = false;
    Kit::Ref<ListForm::MediumDeviceList> DeviceList {this, Kit::New<ListForm::MediumDeviceList>()};
    int32_t DeviceIndex = -1;
    Kit::String DeviceName;

private:
    void Reload();
    void EnterNextStateSlot(Kit::XObject* sender);

    // Set by a browse screen that stepped back to this dialog.
    bool SteppedBack_ = false;
};

}  // namespace MediaPlayer
