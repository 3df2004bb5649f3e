#pragma once

#include "facade/widgets/Navigator.h"
#include "kit/views/Text.h"
#include "nonmenu/options/OptionPopUpStyles.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Record {

class RecordTimerDialog;

// The duration editor of the record timer dialog: hours (0 to 23) and
// minutes (0 to 59), at least 5 minutes while the hours are 0. Every change
// updates the owner's Duration button and the timer. Left and right step
// between the spinners with wrap-around, back and the time-out close it.
class TimerDurationDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Record, TimerDurationDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t ShortestMinutes = 5;

    TimerDurationDialog();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    int32_t OnGetHourVal() { return HourVal; }
    // Also sets the minutes' minimum (5 at 0 hours, raising the minutes).
    void OnSetHourVal(int32_t hours);
    int32_t OnGetMinVal() { return MinVal; }
    void OnSetMinVal(int32_t minutes);

    // A spinner's change: restarts the time-out, keeps the shortest timer
    // (a change of the hours raises the minutes; minutes typed too short are
    // settled by their spinner), then tells the owner.
    void ValueChanged(Kit::XObject* sender);

    Kit::Ref<NonMenuSystem::NumberSpinner> HourSpinner {this, Kit::New<NonMenuSystem::NumberSpinner>()};
    Kit::Ref<RuziRiv::Navigator> Navigator {this, Kit::New<RuziRiv::Navigator>()};
    Kit::Ref<NonMenuSystem::NumberSpinner> MinuteSpinner {this, Kit::New<NonMenuSystem::NumberSpinner>()};
    Kit::Ref<Views::Text> Colon {this, Kit::New<Views::Text>()};
    int32_t HourVal = 1;
    int32_t MinVal = 0;
    // The timer dialog whose duration this edits.
    Kit::Ref<RecordTimerDialog> Owner {this};

private:
    void FitMinutes();
    void ExitSlot(Kit::XObject* sender);
};

}  // namespace Record
