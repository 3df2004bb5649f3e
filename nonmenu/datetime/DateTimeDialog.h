#pragma once

#include "core/structures/LocalTime.h"
#include "facade/widgets/Button.h"
#include "facade/widgets/CheckBoxButton.h"
#include "kit/views/Text.h"
#include "nonmenu/datetime/DateTimeEditorOwner.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace NonMenuSystem {

// "Date & Time", opened from the date-and-time menu: today's date and the
// current time as two buttons, and two check boxes choosing where the clock
// comes from (the broadcast channel, the network time service, both or
// neither). While an automatic source is on the buttons are disabled;
// otherwise each opens its editor, whose changes the dialog shows at once
// and writes to the set's clock when the editor closes. A check box writes
// the automatic-update status at once.
class DateTimeDialog : public ZornWidgetClass, public DateTimeEditorOwner {
    KIT_CLASS(NonMenuSystem, DateTimeDialog, ZornWidgetClass)
public:
    // The automatic-update status the settings object keeps.
    static constexpr int32_t AutoUpdateNone = 0;
    static constexpr int32_t AutoUpdateChannel = 1;
    static constexpr int32_t AutoUpdateNetwork = 2;
    static constexpr int32_t AutoUpdateBoth = 3;

    DateTimeDialog();

    // Down, up, left and right between the buttons and the boxes; other keys
    // go to the widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The widget's Initialize, then the status and the clock as they are.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    // OK on the date or time button: reads the clock again and opens the
    // editor with its values.
    void DoActivate(Kit::XObject* sender);
    // The editors' reports: the button shows the value, CurrentTime takes it.
    void UpdateDateSettings(int32_t month, int32_t day, int32_t year) override;
    void UpdateTimeSettings(int32_t hour, int32_t minute, const Kit::String& ampm) override;
    // An editor closed: an edited CurrentTime becomes the set's clock.
    void LocalTimeChanged(Kit::XObject* sender = nullptr);
    // The status of the two flags (0 to 3); also sets IsAutoUpdate.
    int32_t GetAutoUpdateStatus();
    // Ticks the boxes for a status 0 to 3 (any other value leaves them and
    // prints a line); the buttons are enabled only for 0.
    void SetAutoUpdateStatus(int32_t status);
    // The check boxes' activations: toggle their flag and write the status.
    void SetAutoUpdateNet(Kit::XObject* sender = nullptr);
    void SetAutoUpdateNTP(Kit::XObject* sender = nullptr);

    bool OnGetIsAutoUpdate() { return IsAutoUpdate; }
    // Disables (or enables) the date and time buttons with it.
    void OnSetIsAutoUpdate(bool value);
    bool OnGetAutoUpdateNTP() { return AutoUpdateNTP; }
    void OnSetAutoUpdateNTP(bool value);
    bool OnGetAutoUpdateNet() { return AutoUpdateNet; }
    void OnSetAutoUpdateNet(bool value);

    Kit::Ref<Views::Text> DateLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> TimeLabel {this, Kit::New<Views::Text>()};
    Kit::Ref<RuziRiv::Button> DateButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> TimeButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::CheckBoxWithCaption> ChannelBox {this, Kit::New<RuziRiv::CheckBoxWithCaption>()};
    Kit::Ref<RuziRiv::CheckBoxWithCaption> NetworkBox {this, Kit::New<RuziRiv::CheckBoxWithCaption>()};
    bool IsAutoUpdate = false;
    bool AutoUpdateNTP = false;
    bool AutoUpdateNet = false;
    Kit::Ref<Structures::LocalTime> CurrentTime {this, Kit::New<Structures::LocalTime>()};

private:
    // Reads the clock into CurrentTime and shows it on the two buttons.
    void ReadClock();
    // An editor reported a change since it opened.
    bool Edited_ = false;
};

}  // namespace NonMenuSystem
