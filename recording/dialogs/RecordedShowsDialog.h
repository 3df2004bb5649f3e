#pragma once

#include "kit/runtime/Timer.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "nonmenu/system/WidgetClass.h"
#include "recording/dialogs/EPGInfoForm.h"
#include "recording/lists/RecordedShowsList.h"

#include <cstdint>

namespace Record {

// The recording history: every recorded show in a list, the focused show's
// guide information under it, and a banner with the input, channel and
// clock. The red key deletes the focused show's entry from the recording
// database after a question (its files stay); volume and mute work here.
class RecordedShowsDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Record, RecordedShowsDialog, NonMenuSystem::WidgetClass)
public:
    static constexpr Kit::Rect ListBounds {35, 88, 925, 324};
    static constexpr int32_t VolumeShowTime = 2000;

    RecordedShowsDialog();

    // The widget's initialisation and the registration with the message
    // agent; the banner; the list (it loads the shows) and the information.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The confirmed deletion deletes the focused show's entry.
    void HandleMessage(Structures::Message* message) override;
    // Closes as a form and leaves the message agent.
    void Close() override;

    void UpdateSourceImage(int32_t sourceType);
    void UpdateBanner();
    // The focused show's guide information, or none.
    void UpdateEPGInfo(Kit::XObject* sender = nullptr);
    void UpdateVolume(int32_t keyCode);
    void ClearVolume(Kit::XObject* sender = nullptr);
    void ToggleMute();

    Kit::Ref<ListForm::RecordedShowsList> List {this, Kit::New<ListForm::RecordedShowsList>()};
    Kit::Ref<EPGInfoForm> GuideInfo {this, Kit::New<EPGInfoForm>()};
    Kit::Ref<Core::Timer> VolumeTimer {this, Kit::New<Core::Timer>()};
    Kit::Ref<Views::Image> SourceImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> SourceText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Frame> ChannelFrame {this, Kit::New<Views::Frame>()};
    Kit::Ref<Views::Image> ChannelLogo {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ChannelNumber {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> StationName {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> VolumeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ClockText {this, Kit::New<Views::Text>()};
};

}  // namespace Record
