#pragma once

#include <cstdint>

#include "facade/widgets/DigitEntry.h"

namespace RuziRiv {

// The clock-time entry of the timer items: hour tens, hour units, ":", minute
// tens and the minute units fixed at "0", so that times from 0:00 to 12:00 in
// steps of ten minutes can be typed. A digit that would make no such time is
// refused; digits after the minute tens replace it. OK stores the time typed
// (in minutes) in TimeIndex and signals OnTimeChanged.
class EnterTime : public DigitEntry {
    KIT_CLASS(RuziRiv, EnterTime, DigitEntry)
public:
    enum BoxIndex : int32_t { HourTens, HourUnits, Separator, MinuteTens, MinuteUnits };

    EnterTime();

    // The time the boxes show in minutes; a single hour digit counts as the
    // tens ("1" is ten hours).
    int32_t GetTimeIndex();
    void RefreshButtons() override;

    Kit::Slot OnTimeChanged {this};
    int32_t TimeIndex = 0;

protected:
    void Confirm() override;

private:
    // Shows the digit in `box` and moves the focus to `next` when `accepted`;
    // otherwise takes the count back by one.
    void Accept(bool accepted, int32_t box, int32_t next);
};

}  // namespace RuziRiv
