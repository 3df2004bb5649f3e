#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "facade/widgets/Progress.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"

#include <cstdint>

namespace Record {

// The banner of the full-screen player of recordings: the file's name and
// size, elapsed and total time with a progress bar, the play state, the
// speed and the repeat mode. Its time-out only hides it; it stays open and
// follows the middleware once a second whether shown or not.
class PlaybackFullScreenBanner : public Primitives::KeyRoutingForm {
    KIT_CLASS(Record, PlaybackFullScreenBanner, Primitives::KeyRoutingForm)
public:
    PlaybackFullScreenBanner();

    // The form's Open; under a player, the file it was opened with and the
    // viewer's repeat mode.
    void Open() override;
    // The background follows the size.
    void OnSetBounds(Kit::Rect bounds) override;

    void StatusCheckSlot(Kit::XObject* sender = nullptr);
    void ShowFileSize(const Kit::String& path);
    // Shows the banner for `ms` from now; 0 keeps it up until a later call.
    void ChangeTimeOut(int32_t ms);
    // The time-out: hides the banner.
    void Exit(Kit::XObject* sender = nullptr);

    int32_t OnGetPlayState() { return PlayState; }
    void OnSetPlayState(int32_t value);
    int32_t OnGetPlayRate() { return PlayRate; }
    void OnSetPlayRate(int32_t value);
    int32_t OnGetRepeatMode() { return RepeatMode; }
    void OnSetRepeatMode(int32_t value);

    int32_t PlayState = 2;
    int32_t PlayRate = 0;
    int32_t RepeatMode = 0;
    Kit::Point WidgetOrigin {80, 410};
    Kit::Ref<Core::Timer> StatusTimer {this, Kit::New<Core::Timer>()};

    Kit::Ref<Views::Frame> BackgroundFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> PlayPanel {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Image> StateIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ElapsedText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TotalText {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::ProgressZorn> ProgressBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Text> RateText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> FileNameText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> FileSizeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> RepeatIcon {this, Kit::New<Views::Image>()};
};

}  // namespace Record
