#pragma once

#include "kit/runtime/Timer.h"
#include "kit/views/Frame.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/WidgetClass.h"
#include "recording/lists/ScheduledRecordList.h"

#include <cstdint>

namespace Record {

// "Upcoming Recording Schedules": the whole-screen list of the scheduled
// recordings, with the focused entry's details under it, a banner with the
// input, channel and clock, and a help line. The list opens the timer
// editors through this dialog's subsystem and hears the messages this dialog
// receives. The red key deletes the focused entry after a question, INFO
// shows its information pane, the blue key the last three recordings (one
// pane at a time); volume and mute work without leaving.
class ScheduledRecordDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Record, ScheduledRecordDialog, NonMenuSystem::WidgetClass)
public:
    static constexpr Kit::Rect ListBounds {35, 132, 925, 341};
    static constexpr int32_t VolumeShowTime = 2000;

    ScheduledRecordDialog();

    // The widget's initialisation and the registration with the message
    // agent; the banner; then the list's (it loads the schedules).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Closes the panes, closes as a form and leaves the message agent.
    void Close() override;
    // Every message goes to the list first; the confirmed deletion deletes
    // the focused entry.
    void HandleMessage(Structures::Message* message) override;

    // The focused entry's details, as the list copied them.
    void UpdateRecordInfo(Kit::XObject* sender = nullptr);
    // The current channel's number, name and logo.
    void UpdateBanner();
    // The icon of an input type; none for a type without one.
    void UpdateSourceImage(int32_t sourceType);
    void UpdateVolume(int32_t keyCode);
    void ClearVolume(Kit::XObject* sender = nullptr);
    void ToggleMute();

    // Opens the information pane of the focused entry, or closes it.
    void ToggleInfoPane();
    // Opens the last three recordings, or closes them.
    void ToggleHistoryPane();

    Kit::Ref<ListForm::ScheduledRecordList> List {this, Kit::New<ListForm::ScheduledRecordList>()};
    Kit::Ref<Primitives::KeyRoutingForm> InfoPane {this};
    Kit::Ref<Primitives::KeyRoutingForm> HistoryPane {this};
    Kit::Ref<Core::Timer> VolumeTimer {this, Kit::New<Core::Timer>()};

    Kit::Ref<Views::Image> SourceImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> SourceText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> ChannelLogo {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> ChannelNumber {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelName {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> VolumeText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ClockText {this, Kit::New<Views::Text>()};
    // The detail values: title, current schedule, schedule time, start,
    // end, method.
    Kit::Ref<Views::Text> TitleText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> StateText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ScheduleText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> StartText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> EndText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> MethodText {this, Kit::New<Views::Text>()};

private:
    void ClosePane(Kit::Ref<Primitives::KeyRoutingForm>& pane);
    void DeleteFocusedEntry();
};

}  // namespace Record
