#pragma once

#include "kit/forms/ImageIndicator.h"
#include "kit/views/Text.h"
#include "lists/listform/ListClass.h"
#include "recording/lists/ScheduledRecordList.h"

#include <cstdint>

namespace ListForm {

// One timer in conflict, 780 x 27: tuner, channel number, name, start time,
// duration, start-early and end-delay margins, repeat type and active mark.
// Its courier is the scheduled list's.
class ConflictTimerListItem : public ScheduleRowItem {
    KIT_CLASS(ListForm, ConflictTimerListItem, ScheduleRowItem)
public:
    ConflictTimerListItem();

    // The columns after one another; they follow the caption's look.
    void Refresh() override;

    // Show the margins as texts.
    void OnSetStartEarly(int32_t value) override;
    void OnSetEndDelay(int32_t value) override;

    Kit::Ref<Views::Text> StartEarlyText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> EndDelayText {this, Kit::New<Views::Text>()};
};

// The timers the timer being saved conflicts with, three rows at a time,
// from the settings object's conflict list. The list is passive: its owner
// forwards the up, down and page keys and decides the active marks.
class ConflictTimerList : public ListClass {
    KIT_CLASS(ListForm, ConflictTimerList, ListClass)
public:
    ConflictTimerList();

    // Loads the conflict list from the middleware (made on first use and
    // kept by the settings object), then the base's initialisation.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the arrows at the bottom right.
    void Refresh() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
