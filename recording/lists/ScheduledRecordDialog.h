#pragma once

#include "lists/record/ScheduledRecordList.h"
#include "nonmenu/system/WidgetClass.h"

#include <cstdint>

namespace Record {

// "Upcoming Recording Schedules": the whole-screen list of the scheduled
// recordings. Its list opens the timer editors through this dialog's
// subsystem and hears the messages this dialog receives.
class ScheduledRecordDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Record, ScheduledRecordDialog, NonMenuSystem::WidgetClass)
public:
    static constexpr Kit::Rect ListBounds {35, 132, 925, 341};

    ScheduledRecordDialog();

    // The widget's initialisation and the registration with the message
    // agent, then the list's (it loads the schedules).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Closes as a form and leaves the message agent.
    void Close() override;
    // Every message goes to the list first.
    void HandleMessage(Structures::Message* message) override;

    Kit::Ref<ListForm::ScheduledRecordList> List {this, Kit::New<ListForm::ScheduledRecordList>()};
};

}  // namespace Record
