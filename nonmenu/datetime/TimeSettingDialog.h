#pragma once

#include "facade/widgets/Navigator.h"
#include "kit/views/Text.h"
#include "nonmenu/options/OptionPopUpStyles.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// The time editor: hour (1 to 12), minute and AM/PM spinners. Up and down
// change the focused spinner, left and right step between spinners with
// wrap-around, OK, back and the 15 s time-out close it. Every change is
// reported to the Owner's UpdateTimeSettings; closing signals ChangeSlot.
class TimeSettingDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, TimeSettingDialog, ZornWidgetClass)
public:
    TimeSettingDialog();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Closes; a dialog that was open then signals ChangeSlot.
    void Close() override;

    // Loads "AM" and "PM" into the AM/PM spinner.
    void Init();
    // A spinner's change: restarts the time-out and reports the time to the
    // owner.
    void ValueChanged(Kit::XObject* sender = nullptr);

    int32_t OnGetHourVal() { return HourSpinner->OnGetCurrent(); }
    void OnSetHourVal(int32_t hour) { HourSpinner->OnSetCurrent(hour); }
    int32_t OnGetMinVal() { return MinuteSpinner->OnGetCurrent(); }
    void OnSetMinVal(int32_t minute) { MinuteSpinner->OnSetCurrent(minute); }
    // 0 AM, 1 PM.
    int32_t OnGetAMPMVal() { return AmPmSpinner->OnGetCurrent(); }
    void OnSetAMPMVal(int32_t value) { AmPmSpinner->OnSetCurrent(value); }

    Kit::Ref<NumberSpinner> HourSpinner {this, Kit::New<NumberSpinner>()};
    Kit::Ref<Views::Text> Colon {this, Kit::New<Views::Text>()};
    Kit::Ref<NumberSpinner> MinuteSpinner {this, Kit::New<NumberSpinner>()};
    Kit::Ref<TextSpinner> AmPmSpinner {this, Kit::New<TextSpinner>()};
    Kit::Ref<RuziRiv::Navigator> Navigator {this, Kit::New<RuziRiv::Navigator>()};
    // The screen the changes are reported to (see DateTimeEditorOwner).
    Kit::Ref<Kit::XObject> Owner {this};
    Kit::Slot ChangeSlot {this};

private:
    void ExitSlot(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
