#pragma once

#include "facade/widgets/Progress.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Border.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/WidgetClass.h"
#include "recording/dialogs/RecordShowInfo.h"
#include "recording/lists/RecordPlaybackList.h"

#include <cstdint>

namespace Structures {
class Message;
}

namespace Record {

// The whole-screen list of the recordings on one USB disk, beside the
// preview of the focused one (its list starts the previews itself), with the
// file's name, size, play state, times and speed below the preview. The
// viewer plays, pauses, winds, skips, stops, renames and deletes here, opens
// the show information, and opens a recording full screen (through the play
// options when it has a resume point). While the list is open the picture is
// the recordings source scaled into the preview window.
class RecordPlaybackDialog : public NonMenuSystem::WidgetClass, public ListForm::RecordPlaybackOwner {
    KIT_CLASS(Record, RecordPlaybackDialog, NonMenuSystem::WidgetClass)
public:
    // The list keeps its own size (eight rows) at this place of the list
    // frame.
    static constexpr Kit::Point ListOrigin {25, 87};
    // Where the picture plays: left, top, right, bottom.
    static constexpr Kit::Rect PreviewBounds {465, 86, 865, 311};

    RecordPlaybackDialog();

    // "/mnt/removable/" and the first of "usba" to "usbd" found in the
    // device's name; "usba" when none is.
    static Kit::String GetUsbPath(const Kit::String& device);
    // hh:mm:ss.
    static Kit::String PlayTimeFormat(int32_t seconds);

    // Takes the device from a MediaPlayer::SelectedParam, or the device and
    // the recording to focus from a RuziRiv::UserRefInt (a player coming
    // back); switches to the recordings source, writes the clock, loads the
    // list and scales the picture into the preview.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes the information pane and the warning, puts the picture back on
    // the whole screen. Closed by a clear-all (not handed over to a player or
    // the play options) it also stops playback and restores the viewer's
    // input.
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleMessage(Structures::Message* message) override;
    void HandleFocus(bool focused) override;
    // Back to the device choice in its recordings mode.
    void EnterPrevState() override;

    // Loads the list for DeviceName's disk, puts the cursor on
    // InitialItemIndex (once) or the first row, and shows the list.
    void UpdateMediaList();
    void ApplySortChange() { UpdateMediaList(); }
    // OK on a row: a recording with a resume point stops the preview and
    // offers the play options; one without opens the full-screen player.
    void DoItemActivate(ListForm::RecordPlaybackListItem* item) override;
    // Both hand the focused row to the next screen, after this dialog has
    // closed; nothing without a subsystem or a focused row.
    void LaunchPlayOptionsDialog();
    void LaunchFullScreenPlayer();
    // The file of the focused row: name, size, position in the list.
    void UpdateContentInfo(Kit::XObject* sender = nullptr);
    void ShowFileSize(const Kit::String& path);
    // Once a second: the play state, speed and times of the middleware.
    void StatusCheckSlot(Kit::XObject* sender = nullptr);
    // Volume keys change the volume only between 1 and 99.
    void UpdateVolume(int32_t key);
    void ClearVolume(Kit::XObject* sender = nullptr);
    void ToggleMute();
    // The keypad for a new title of the focused recording.
    void UpdateProgramTitle();
    void ShowWarningMessage();
    void RemoveWarningMessage();
    void WarningMessageTimeOutSlot(Kit::XObject* sender = nullptr);
    // The disk went away: playback stops, the UI clears and says so.
    void ExitByDeviceRemoved();
    void ToggleInfoPane();

    int32_t OnGetShowWaiting() { return ShowWaiting; }
    void OnSetShowWaiting(int32_t value);
    int32_t OnGetPlayState() { return PlayState; }
    void OnSetPlayState(int32_t value);
    int32_t OnGetPlayRate() { return PlayRate; }
    void OnSetPlayRate(int32_t value);

    Kit::Ref<ListForm::RecordPlaybackList> PlaybackList {this, Kit::New<ListForm::RecordPlaybackList>()};
    Kit::String DeviceName;
    // The 1-based row to focus at the next list load; -1 none.
    int32_t InitialItemIndex = -1;
    int32_t ShowWaiting = -1;
    int32_t PlayState = 2;
    int32_t PlayRate = 0;
    Kit::Ref<NonMenuSystem::WidgetClass> WarningMessage {this};
    Kit::Ref<RecordShowInfo> InfoPane {this};
    Kit::Ref<Core::Timer> VolumeTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Core::Timer> StatusTimer {this, Kit::New<Core::Timer>()};

    Kit::Ref<Views::Image> BackgroundImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> TitleImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Frame> ListFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> PreviewFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> InfoFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> CounterText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Frame> ClockFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> ClockText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> VolumeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> FileNameText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Rectangle> PreviewRect {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> PreviewBorder {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Text> FileSizeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Frame> PlayPanel {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Image> StateIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ElapsedText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TotalText {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::ProgressZorn> ProgressBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Text> RateText {this, Kit::New<Views::Text>()};

private:
    void Launch(const char* formClass);
    void PlayFocused(int32_t startMs);
    void ShowStopped();
    // Stops playback and puts back the viewer's input, once.
    void StopAndRestore();
    // The focused row; null without one.
    ListForm::RecordPlaybackListItem* FocusedRow();

    // Set while the dialog hands the screen to a player or the play options,
    // or has already stopped playback and restored the input.
    bool HandingOver_ = false;
};

}  // namespace Record
