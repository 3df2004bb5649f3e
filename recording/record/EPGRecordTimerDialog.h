#pragma once

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Record {

// The "EPG Record Setting" dialog: makes or edits the recording timer of one
// programme of the guide. Its opener sets, after opening it, IsUpdate,
// canDelete, StartTime, Duration (seconds), the caption (the programme's
// title) and, when it has set the timer's channel itself, ChannelPreset;
// then it calls ApplySourceType.
class EPGRecordTimerDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Record, EPGRecordTimerDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t Width = 460;
    static constexpr int32_t Height = 417;

    EPGRecordTimerDialog();

    // The widget's initialisation; the parameter's value is the record
    // source type (3 the programme on air, 2 another one).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    bool OnGetIsUpdate() { return IsUpdate; }
    void OnSetIsUpdate(bool value) { IsUpdate = value; }
    bool OnGetcanDelete() { return canDelete; }
    void OnSetcanDelete(bool value) { canDelete = value; }

    // Fills the active timer's record as a guide timer. A new one is enabled,
    // starts at StartTime for Duration and, unless ChannelPreset, records the
    // current channel of the current tuner and map, with the default margins.
    // An edited one keeps its record and gives its start to StartTime. Then
    // the day mask follows the repeat type and OldTimer keeps a copy.
    void ApplySourceType();

    bool IsUpdate = false;
    bool canDelete = false;
    bool ChannelPreset = false;
    Kit::Ref<Structures::LocalTime> StartTime {this};
    int32_t Duration = 0;  // seconds
    int32_t RecordSourceType = 2;
    Kit::Ref<Structures::TimerData> OldTimer {this};
};

}  // namespace Record
