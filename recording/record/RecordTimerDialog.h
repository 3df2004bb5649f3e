#pragma once

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "facade/widgets/Button.h"
#include "facade/widgets/CheckBoxButton.h"
#include "facade/widgets/OptionButton.h"
#include "kit/views/Image.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/datetime/DateTimeEditorOwner.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <array>
#include <cstdint>

namespace Record {

// The "Record Schedule Timer" dialog: the editor of a manual recording timer
// (active, input, channel, date, time, duration, repeat type). It edits the
// settings object's buffered record of the active timer; Done writes it to
// the middleware and the schedule database, records at once when the timer's
// window covers the present, and hands a timer that overlaps others to the
// conflict dialog.
//
// An opener that edits an existing timer sets IsUpdate, StartTime and
// Duration after opening it and then calls ApplySourceType; a new timer needs
// only ApplySourceType. An opener that cannot name this class (the non-menu
// key table) leaves it out: the dialog then applies a new timer itself once
// the opening event is over.
class RecordTimerDialog : public NonMenuSystem::ZornWidgetClass, public NonMenuSystem::DateTimeEditorOwner {
    KIT_CLASS(Record, RecordTimerDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t Width = 760;
    static constexpr int32_t Height = 300;
    // A new timer records for one hour from now.
    static constexpr int32_t NewTimerDuration = 3600;
    // The parameter value the record options dialog is reopened with.
    static constexpr int32_t RecordOptionTypeHotKey = 1;

    RecordTimerDialog();

    // The widget's initialisation; the parameter's value is the record
    // source type; the input shown now is remembered; the option buttons
    // load their texts. Over the guide or a recordings list the dialog takes
    // their frame.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Lines, icon and help area follow the width.
    void Refresh() override;
    // Gives the record source back when the input was changed here.
    void Close() override;
    // Clears the help bar and closes; back to the menus (IsShortcut) or to
    // the previous state (not the guide).
    void EnterPrevState() override;
    // The time-out closes the dialog; opened from the menus, which it hid,
    // it shows them again as BACK does, so the keys never go to a hidden
    // menu.
    void ExitByTimeout(Kit::XObject* sender = nullptr);

    bool OnGetIsUpdate() { return IsUpdate; }
    // Editing an existing timer: Done reads "Update".
    void OnSetIsUpdate(bool value);

    // Fills the active timer's record: a manual timer; a new one starts now
    // for an hour, enabled; an edited one takes StartTime and Duration. The
    // day mask follows the repeat type, the margins their defaults, and
    // OldTimer keeps a copy of the record as it is now.
    void ApplySourceType();

    void UpdateDateSettings(int32_t month, int32_t day, int32_t year) override;
    void UpdateTimeSettings(int32_t hour, int32_t minute, const Kit::String& ampm) override;
    // The duration editor's change: the Duration button and the timer.
    void UpdateDuration(int32_t hours, int32_t minutes);

    // The option dialogs' value change, by the sender's option id.
    void DoValueChange(Kit::XObject* sender);
    // Saves the timer (see the class comment).
    void DoneSlot(Kit::XObject* sender = nullptr);
    // Starts recording the buffered timer now.
    void StartRecord();
    void DoActivate(Kit::XObject* sender);
    void DoFocus(Kit::XObject* sender);
    void SetTimerActive(Kit::XObject* sender = nullptr);

    // The Date button is enabled only for Once and Weekly; the others always.
    void RefreshGrayout();
    // Shows an option's text on its button (with the read and write-back of
    // the setting, so the settings object's corrections reach the timer).
    void LoadOptionItem(Network::OptionButton* button);
    // The timer's channel becomes the current channel of its input and map.
    void ApplyCurrentChannel();
    // What the help area says under Done: the repeat, the start and the end.
    Kit::String ScheduleSummary();

    // Controls, left to right, then Done.
    Kit::Ref<RuziRiv::CheckBoxButton> ActiveBox {this, Kit::New<RuziRiv::CheckBoxButton>()};
    Kit::Ref<Network::OptionButton> InputButton {this, Kit::New<Network::OptionButton>()};
    Kit::Ref<Network::OptionButton> ChannelButton {this, Kit::New<Network::OptionButton>()};
    Kit::Ref<RuziRiv::Button> DateButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> TimeButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> DurationButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<Network::OptionButton> TypeButton {this, Kit::New<Network::OptionButton>()};
    Kit::Ref<RuziRiv::Button> DoneButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<Views::MultilineText> HelpText {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Rectangle> UpperLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> LowerLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Image> InfoIcon {this, Kit::New<Views::Image>()};
    Kit::RefList<Views::Text> Labels {this, 7};

    bool IsUpdate = false;
    bool IsLoading = true;
    Kit::Ref<Structures::LocalTime> StartTime {this};
    int32_t Duration = NewTimerDuration;  // seconds
    int32_t RecordSourceType = 1;
    Kit::Ref<Structures::TimerData> OldTimer {this};
    int32_t EntrySource = 0;

private:
    // The control of a row of the layout table.
    ::Button::ButtonClass* Control(int32_t row);
    int32_t RowOf(Kit::XObject* control);
    void SetButtonEnable(::Button::ButtonClass* button, bool enabled);
    void ShowDate();
    void ShowTime();
    void ShowDuration();
    void ApplyIfNotApplied(Kit::XObject* sender);

    bool Applied_ = false;
};

}  // namespace Record
