#pragma once

#include "nonmenu/system/WidgetClass.h"
#include "recording/dialogs/PlaybackFullScreenBanner.h"

#include <cstdint>

namespace Structures {
class Message;
}
namespace RuziRiv {
class RecordPlaybackData;
}

namespace Record {

// Plays one recording over the whole screen, from its resume point. The
// arrows step to the previous or next recording of the list, the end of a
// recording follows the viewer's repeat choice, and back, stop or the end
// without repeat return to the recordings list on the recording that played.
// The dialog shows nothing itself; the banner is its only child.
class RecordPlaybackFullScreenDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Record, RecordPlaybackFullScreenDialog, NonMenuSystem::WidgetClass)
public:
    static constexpr int32_t BannerMs = 8000;
    static constexpr int32_t InfoBannerMs = 60000;

    RecordPlaybackFullScreenDialog();

    static Kit::String GetUsbPath(const Kit::String& device);

    // The recording from a MediaPlayer::SelectedParam; plays it from its
    // resume point under a hidden banner.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closed by a clear-all (not on its way back to the list) it also stops
    // playback and restores the viewer's input.
    void Close() override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void HandleMessage(Structures::Message* message) override;
    // Back to the recordings list, on the recording that played.
    void EnterPrevState() override;

    // The previous or next recording, wrapping; nothing with fewer than two.
    void SkipPlayback(bool forward);
    void ApplyRepeatChange();
    void ExitByDeviceRemoved();

    const Kit::Class* ReturnClass = nullptr;
    int32_t CurrentIndex = -1;
    Kit::String FileName;
    Kit::String DeviceName;
    Kit::Ref<PlaybackFullScreenBanner> Banner {this};

private:
    // The record at CurrentIndex; null when there is none.
    RuziRiv::RecordPlaybackData* CurrentRecord();
    void PlayCurrent(int32_t startMs);
    void ShowBanner(int32_t ms);
    void StopAndRestore();
    // The end of a recording, by the repeat choice.
    void RecordingEnded();

    bool HandingOver_ = false;
};

}  // namespace Record
