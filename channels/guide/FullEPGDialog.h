#pragma once

#include "channels/guide/EPGChannelForm.h"
#include "channels/guide/EPGInfoForm.h"
#include "channels/guide/EPGThemeForm.h"
#include "core/primitives/KeyRoutingParameter.h"
#include "facade/widgets/OptionButton.h"
#include "kit/runtime/Timer.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "nonmenu/system/WidgetClass.h"
#include "recording/record/EPGRecordTimerDialog.h"

#include <array>
#include <cstdint>

namespace Channels {

// The full-screen programme guide (the guide key on a digital channel):
// input, channel and clock on top, the live picture scaled into a window
// at (10, 324), the information panel beside it, and the guide body above
// them: the channels beside the listed channel's programmes (or, where the
// set offers themes, the themes beside their programmes). Resting on a
// channel tunes it (or only lists it while the tuner records); the guide
// follows the acquisition, keeps the clock and the panel current, and
// handles volume and mute itself. Closing it gives the picture the whole
// screen again.
class FullEPGDialog : public NonMenuSystem::WidgetClass, public Record::FocusedProgrammeTexts {
    KIT_CLASS(Channels, FullEPGDialog, NonMenuSystem::WidgetClass)
public:
    static constexpr int32_t GuideTimeOut = 60000;
    static constexpr int32_t ClockPeriod = 2000;
    static constexpr int32_t VolumeShowTime = 2000;
    static constexpr Kit::Rect VideoWindow {10, 324, 376, 530};

    FullEPGDialog();

    // Tunes, lists and lays out everything anew; puts the live picture into
    // the video window.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The channel-acquired event and the keys (see the .cpp).
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The visible programme list first, then the video-window and
    // record-current-show messages.
    void HandleMessage(Structures::Message* message) override;
    // Closes, stops the clock and the panel's refresh, and gives the picture
    // the whole screen again.
    void Close() override;

    // The focused programme's title and description, for the timer dialogs
    // that record a programme from the guide.
    Kit::String GetFocusedProgramTitle() override;
    Kit::String GetFocusedProgramSubtitle() override;

    // The channel banner on top: number, name and logo of the channel being
    // watched, the pop-up fitted to them, the volume text between the
    // pop-ups.
    void UpdateBanner();
    // The clock text and pop-up (every 2 s).
    void RefreshSlot(Kit::XObject* sender = nullptr);
    // The focused programme into the panel: title, description, start and
    // duration, or "No Information Available" without guide data.
    void UpdateEPGInfo(Kit::XObject* sender = nullptr);
    // The channel (or theme) list published a new choice: its programmes are
    // listed and the change is done.
    void ChannelChangeSlot(Kit::XObject* sender = nullptr);
    void ClearVolume(Kit::XObject* sender = nullptr);
    // Restores the video window and lists the listed channel again (nothing
    // starts it).
    void UpdateEPGSlot(Kit::XObject* sender = nullptr);
    // The tuner button's activation: opens the tuner chooser.
    void DoActivate(Kit::XObject* sender = nullptr);
    // The tuner chooser's answer, in ChosenSource: the main window switches
    // to it when it is another source.
    void TunerChangedSlot(Kit::XObject* sender = nullptr);
    // Volume up or down by one within 0 to 100, shown for 2 s.
    void UpdateVolume(int32_t keyCode);
    void ToggleMute();
    // Between the channel view and the theme view.
    void ToggleTheme();
    // Switches the main window between the two tuners and initialises the
    // guide again once the new source is acquired.
    void ToggleTuner();

    // The guide can show themes: the set offers them, on antenna, with the
    // theme selection on.
    bool ThemeAvailable();
    // Themes show now.
    bool ThemeMode();

    bool ReinitOnAcquire = false;
    // The source the tuner chooser wrote.
    int32_t ChosenSource = 0;
    Kit::Ref<Views::Frame> ChannelPopup {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> ClockPopup {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Frame> VideoBorder {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> ChannelNumberText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelNameText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ClockText {this, Kit::New<Views::Text>()};
    Kit::Ref<EPGInfoForm> InfoPanel {this, Kit::New<EPGInfoForm>()};
    Kit::Ref<Views::Frame> SourcePopup {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Text> SourceText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> VolumeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Core::Timer> VolumeTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Core::Timer> ClockTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Views::Image> RecordFlag {this, Kit::New<Views::Image>()};
    Kit::Ref<Core::Timer> UpdateTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Network::OptionButton> TunerButton {this, Kit::New<Network::OptionButton>()};
    Kit::Ref<EPGChannelForm> ChannelForm {this, Kit::New<EPGChannelForm>()};
    Kit::Ref<EPGThemeForm> ThemeForm {this, Kit::New<EPGThemeForm>()};
    // The parameter of the last Initialize, for the one after a tuner switch.
    Kit::Ref<Primitives::KeyRoutingParameter> Parameter {this};
    Kit::Ref<Views::Image> ChannelLogo {this, Kit::New<Views::Image>()};

private:
    // The clock text of the current time, right-aligned in its pop-up.
    void PlaceClock();
    void ShowWaitingCircle(bool show);
};

}  // namespace Channels
