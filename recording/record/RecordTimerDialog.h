#pragma once

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Record {

// The "Record Schedule Timer" dialog: the editor of a manual recording timer.
// It edits the settings object's buffered record of the active timer. An
// opener that edits an existing timer sets IsUpdate, StartTime and Duration
// after opening it and then calls ApplySourceType; a new timer needs only
// ApplySourceType.
class RecordTimerDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Record, RecordTimerDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t Width = 760;
    static constexpr int32_t Height = 300;
    // A new timer records for one hour from now.
    static constexpr int32_t NewTimerDuration = 3600;

    RecordTimerDialog();

    // The widget's initialisation; the parameter's value is the record
    // source type; the input shown now is remembered.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    bool OnGetIsUpdate() { return IsUpdate; }
    void OnSetIsUpdate(bool value) { IsUpdate = value; }

    // Fills the active timer's record: a manual timer; a new one starts now
    // for an hour and is enabled; an edited one takes StartTime and Duration.
    // The day mask follows the repeat type, the margins their defaults, and
    // OldTimer keeps a copy of the record as it is now.
    void ApplySourceType();

    bool IsUpdate = false;
    bool IsLoading = true;
    Kit::Ref<Structures::LocalTime> StartTime {this};
    int32_t Duration = NewTimerDuration;  // seconds
    int32_t RecordSourceType = 1;
    Kit::Ref<Structures::TimerData> OldTimer {this};
    int32_t EntrySource = 0;
};

}  // namespace Record
