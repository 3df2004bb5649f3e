#pragma once

#include "core/structures/LocalTime.h"
#include "core/structures/TimerData.h"
#include "facade/optiondb/OptionButton.h"
#include "facade/widgets/Button.h"
#include "facade/widgets/CheckBoxButton.h"
#include "kit/views/Image.h"
#include "kit/views/MultilineText.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace Record {

// What the programme guide tells a guide timer about the programme it
// focuses: its title and subtitle, the texts of the timer's schedule entry.
// The guide implements it; the timer dialog finds the guide by window id.
class FocusedProgrammeTexts {
public:
    virtual Kit::String GetFocusedProgramTitle() = 0;
    virtual Kit::String GetFocusedProgramSubtitle() = 0;

protected:
    ~FocusedProgrammeTexts() = default;
};

// The "EPG Record Setting" dialog: makes or edits the recording timer of one
// programme of the guide. The programme fixes channel, start and length; the
// viewer chooses whether the timer is active, its repeat type, up to 10
// minutes earlier and up to 60 minutes later. Its opener sets, after opening
// it, IsUpdate, canDelete, StartTime, Duration (seconds), the caption (the
// programme's title) and, when it has set the timer's channel itself,
// ChannelPreset; then it calls ApplySourceType.
class EPGRecordTimerDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(Record, EPGRecordTimerDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t Width = 460;
    static constexpr int32_t Height = 417;

    EPGRecordTimerDialog();

    // The widget's initialisation; the parameter's value is the record
    // source type (3 the programme on air, 2 another one).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Up, down, left and right move between the controls; escape, back and
    // exit go to the widget; every other key stays here.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The caption-line texts and the help area follow the width.
    void Refresh() override;
    // Clears the help bar and closes.
    void EnterPrevState() override;

    bool OnGetIsUpdate() { return IsUpdate; }
    // Editing an existing timer: Done reads "Update".
    void OnSetIsUpdate(bool value);
    bool OnGetcanDelete() { return canDelete; }
    // With Delete, Done and Delete share Done's row; without, Delete is
    // hidden and disabled.
    void OnSetcanDelete(bool value);

    // Fills the active timer's record as a guide timer. A new one is enabled,
    // starts at StartTime for Duration and, unless ChannelPreset, records the
    // current channel of the current tuner and map, with the default margins.
    // An edited one keeps its record and gives its start to StartTime. Then
    // the day mask follows the repeat type and OldTimer keeps a copy.
    void ApplySourceType();

    // Saves the timer: refusals show their message, an overlap opens the
    // conflict dialog over this one; a stored timer gets its schedule entry
    // and, for the programme on air, records at once.
    void DoneSlot(Kit::XObject* sender = nullptr);
    // Closes and asks whether to delete the programme's timer.
    void DeleteSlot(Kit::XObject* sender = nullptr);
    void StartRecord();
    void SetTimerActive(Kit::XObject* sender = nullptr);
    // Opens the option dialog of an option button.
    void DoActivate(Kit::XObject* sender);
    // Shows the focused control's help text.
    void DoFocus(Kit::XObject* sender);
    // An option dialog's change: the buttons show the values again.
    void DoValueChange(Kit::XObject* sender);
    // Shows the three options' current values.
    void LoadOptions();

    Kit::Ref<RuziRiv::CheckBoxButton> ActiveBox {this, Kit::New<RuziRiv::CheckBoxButton>()};
    Kit::Ref<RuziRiv::STBOptionButton> TypeButton {this, Kit::New<RuziRiv::STBOptionButton>()};
    Kit::Ref<RuziRiv::STBOptionButton> StartEarlyButton {this, Kit::New<RuziRiv::STBOptionButton>()};
    Kit::Ref<RuziRiv::STBOptionButton> EndDelayButton {this, Kit::New<RuziRiv::STBOptionButton>()};
    Kit::Ref<RuziRiv::Button> DoneButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> DeleteButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<Views::Text> TimeRange {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::MultilineText> HelpText {this, Kit::New<Views::MultilineText>()};
    Kit::Ref<Views::Rectangle> HelpLine {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Image> InfoIcon {this, Kit::New<Views::Image>()};
    Kit::RefList<Views::Text> Labels {this, 4};

    bool IsUpdate = false;
    bool canDelete = false;
    bool ChannelPreset = false;
    Kit::Ref<Structures::LocalTime> StartTime {this};
    int32_t Duration = 0;  // seconds
    int32_t RecordSourceType = 2;
    Kit::Ref<Structures::TimerData> OldTimer {this};

private:
    // The programme's texts for a new timer's schedule entry.
};

}  // namespace Record
