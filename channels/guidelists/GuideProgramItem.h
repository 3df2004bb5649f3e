#pragma once

#include <cstdint>

#include "channels/guidelists/GuideCouriers.h"
#include "core/structures/ChannelData.h"
#include "core/structures/LocalTime.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// The common part of the programme rows of the full guide, the theme view
// and the mini guide: the title as the button text, the start as a date
// text ("Aug 25") and a 12-hour time text, the recording-type icon, and the
// programme's stored fields. Each row class takes only couriers of its own
// class; anything else shows "No Information Available".
class GuideProgramItem : public ListItem {
    KIT_CLASS(ListForm, GuideProgramItem, ListItem)
public:
    GuideProgramItem();

    // The programme's fields into `data` when it is a courier of this row's
    // class, else into a new one.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // A courier of this row's class: title, index, start, stored fields and
    // the recording type. Anything else: the fall-back row (null answered).
    Kit::XObject* SetData(Kit::XObject* data) override;

    // The start (null: none) with the date and time texts made from it.
    Structures::LocalTime* OnGetStartTime() { return StartTime; }
    void OnSetStartTime(Structures::LocalTime* time);
    // 0 to 5 choose the icon (0 none), the plain one for an enabled timer and
    // the "0" variant for a disabled one; any other type keeps the icon.
    int32_t OnGetRecordType() { return RecordType; }
    void OnSetRecordType(int32_t type);

    // "Aug 25": the month's abbreviation and the day as two digits; empty
    // without a time.
    static Kit::String DateText(Structures::LocalTime* time);
    // The item of a list without programmes: "No Information Available" as
    // title and description, no start, no recording.
    static void FillNoInformation(EPGProgramListCourier* courier);
    // The programme's title, start, minutes, description and flag, then its
    // schedule entry looked up by tuner, map, channel and start.
    static void FillProgram(EPGProgramListCourier* courier, Structures::EventInfo* program, int32_t tuner, int32_t map,
                            int32_t major, int32_t minor);

    Kit::Ref<Structures::LocalTime> StartTime {this};
    int32_t RecordType = 0;
    int32_t Duration = 0;
    Kit::String Description;
    bool EventFlag = false;
    bool TimerEnabled = false;
    int32_t TimerId = 0;

    Kit::Ref<Views::Text> DateLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TimeLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> RecordIcon {this, Kit::New<Views::Image>()};

protected:
    // The courier class of this row, and a new one of it.
    virtual const Kit::Class& CourierClass();
    virtual EPGProgramListCourier* NewCourier();
    // The fields a subclass adds, both ways; the base has none.
    virtual void ExtraFromCourier(EPGProgramListCourier* courier);
    virtual void ExtraToCourier(EPGProgramListCourier* courier);
    // Whether the row shows a date text (the mini guide does not).
    virtual bool ShowsDate() { return true; }
    // Gives the date and time texts the button text's font and colour, and
    // puts the icon at (width - 32), centred vertically.
    void FollowCaption();
    // Places the caption between two x positions over the whole height.
    void PlaceCaption(int32_t left, int32_t right);

private:
    void ShowFallBack();
};

}  // namespace ListForm
