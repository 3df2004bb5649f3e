#pragma once

#include "core/structures/ChannelData.h"
#include "core/structures/LocalTime.h"
#include "facade/widgets/Progress.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Record {

// Where the time bar of the timeshift banner stands: the buffered and the
// played seconds within the window (both bars), how long ago the window
// starts, and the marker's offset from the bar's left edge.
struct TimeBar {
    int32_t Buffered = 0;
    int32_t Position = 0;
    int32_t MarkerOffset = 0;
};
// The buffer beyond the window is cut off its old end (the position moves
// back with it); the marker stays within the bar, at its left edge when the
// window has no length.
TimeBar TimeBarOf(int32_t buffered, int32_t position, int32_t window, int32_t barWidth);
// The length of the timeshift window in seconds for the settings object's
// TimeshiftDuration 0 to 4; 0 for other values.
int32_t TimeshiftWindowOf(int32_t duration);

// The banner shown while live TV is time-shifted: channel and programme,
// clock, the signal details of the info banner on a tuner input, and a time
// bar over the buffer window with the play position. It passes the trick
// keys on to the middleware's timeshift keys and disappears five seconds
// after the last key.
class TimeshiftStatusDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Record, TimeshiftStatusDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t BannerTimeOut = 5000;

    TimeshiftStatusDialog();

    // From the quick menu, back and exit lead to it; reads the channel, the
    // signal details, the window length and the programme, and the status.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Stops the status checks with the banner.
    void Close() override;

    void LoadSettings();
    void UpdateBanner();
    void HideAllInfo();
    // Once a second: clock, state, speed and the time bar.
    void StatusCheckSlot(Kit::XObject* sender = nullptr);

    int32_t OnGetPlayState() { return PlayState; }
    void OnSetPlayState(int32_t value);
    int32_t OnGetPlayRate() { return PlayRate; }
    void OnSetPlayRate(int32_t value);

    int32_t PlayState = 2;
    int32_t PlayRate = 2;
    int32_t MaxBufferTime = 0;
    int32_t WindowLength = 0;
    Kit::Ref<Structures::LocalTime> CurrentTime {this};
    Kit::Ref<Structures::LocalTime> BufferStartTime {this};
    Kit::Ref<Structures::EventInfo> ProgramInfo {this};
    bool HasProgramInfo = false;
    Kit::Ref<Core::Timer> StatusTimer {this, Kit::New<Core::Timer>()};

    Kit::Ref<Views::Image> InputIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ChannelNumber {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> DolbyIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> AudioIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DefinitionIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> ResolutionIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ResolutionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> CCIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RecordIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> RatingText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ClockText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Rectangle> TopLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Image> ChannelLogo {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> StationName {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ProgramTitle {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ProgramTime {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Frame> PlayPanel {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Image> StateIcon {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> WindowStartText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> WindowEndText {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::ProgressZorn> BufferBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<RuziRiv::ProgressZorn> PositionBar {this, Kit::New<RuziRiv::ProgressZorn>()};
    Kit::Ref<Views::Rectangle> Marker {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> PositionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> RateText {this, Kit::New<Views::Text>()};
};

}  // namespace Record
