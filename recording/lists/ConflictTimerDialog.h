#pragma once

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "lists/record/ConflictTimerList.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Record {

// "Manage Conflict Schedules": the timers a refused timer overlaps, and the
// choice between keeping the new timer (the others become inactive) and
// keeping the others. Its opener sets IsUpdate, StartTime, Duration,
// OldTimer, Owner and the caption after opening it.
class ConflictTimerDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Record, ConflictTimerDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t Width = 900;
    static constexpr int32_t Height = 450;
    static constexpr Kit::Rect ListBounds {26, 160, 806, 261};

    ConflictTimerDialog();

    // The widget's initialisation; the parameter's value is the record source
    // type; the list loads the conflicting timers.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    bool OnGetIsUpdate() { return IsUpdate; }
    void OnSetIsUpdate(bool value) { IsUpdate = value; }

    Kit::Ref<ListForm::ConflictTimerList> List {this, Kit::New<ListForm::ConflictTimerList>()};
    bool IsUpdate = false;
    Kit::Ref<Structures::LocalTime> StartTime {this};
    int32_t Duration = 0;  // seconds
    int32_t RecordSourceType = 1;
    Kit::Ref<Structures::TimerData> OldTimer {this};
    Kit::Ref<NonMenuSystem::WidgetClass> Owner {this};
};

}  // namespace Record
