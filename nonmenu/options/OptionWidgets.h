#pragma once

#include "kit/forms/Form.h"
#include "kit/runtime/Kit.h"

#include <cstdint>

namespace OptionDatabase {
class OptionDataClass;
class SliderCourier;
}  // namespace OptionDatabase
namespace Progress {
class ProgressClass;
}
namespace Views {
class Text;
}
namespace Core {
class View;
}

namespace NonMenuSystem {

class WidgetClass;

// What the option pop-ups, bars and overlays share: the option record they
// work through, the wrapping step over a list of values, and the way back to
// the menu that opened them.

// The record of an option id in the program's option database; null when
// the id has none.
OptionDatabase::OptionDataClass* FindOption(int32_t optionId);

// Prepares the record (Initialize, GetData) and answers its courier when
// the option is a slider; null without a record or for another kind.
OptionDatabase::SliderCourier* ShowSliderRecord(OptionDatabase::OptionDataClass* record);

// The position after (forward) or before `current` among `count` values,
// wrapping at both ends; -1 when there are no values.
int32_t WrapStep(int32_t current, bool forward, int32_t count);

// Writes the record's Value through its bound setting when the setting holds
// another value; nothing for a record without a setting. True when written.
bool WriteWhenChanged(OptionDatabase::OptionDataClass* record, int32_t value);

// Closes the widget and, when it has a previous state and an owning
// subsystem, reopens that state with a Core::KeyEvent (KEY_UP, KEY_DOWN or
// code 0) in a RuziRiv::UserRefInt carrying the widget's origin tag, so that
// the reopened menu moves to the row above or below.
void ReopenPrevState(WidgetClass* widget, bool exitedByUp, bool exitedByDown);
// The leaving keys of the bars and overlays: up, down, OK and back leave
// through the widget's EnterPrevState, up and down first noting which of
// them left. False, doing nothing, for any other key.
bool LeaveOnKey(WidgetClass& widget, int code, bool& exitedByUp, bool& exitedByDown);

// The settings object's mark that the option was changed.
void MarkOptionChange(int32_t optionId);

// Loads a slider option into a bar: the slider's range and position and the
// position as a number. Answers false, changing nothing, when the option has
// no record or is not a slider; `caption` then stays as it is.
bool LoadSlider(int32_t optionId, Progress::ProgressClass& slider, Views::Text& number, Kit::String& caption);
// Writes a slider position through the option's setting (when it has a
// record and a setting) and marks the option changed in every case.
void WriteSliderPosition(int32_t optionId, int32_t position);

// Places the arrows of a value 7 pixels inside the ends of its text's
// bounds, both vertically centred.
void PlaceValueArrows(Core::View& left, Core::View& right, Kit::Rect number);

// Focuses the row after (forward) or before the focused one of `rows`,
// round the ends.
template <class Row>
void StepFocus(Forms::Form& form, const Kit::RefList<Row>& rows, bool forward)
{
    if (Row* row = rows[WrapStep(rows.IndexOf(form.GetFocusedCtrl()), forward, rows.Count())])
        form.OnSetFocus(row);
}

// Stacks the rows of a pop-up one under another, `left` pixels in, starting
// 10 pixels below `top`.
template <class Row>
void StackRows(const Kit::RefList<Row>& rows, int32_t left, int32_t top)
{
    for (int32_t i = 0; i < rows.Count(); ++i) {
        const Kit::Point size = rows[i]->OnGetSize();
        const int32_t y = top + 10 + i * size.Y;
        rows[i]->OnSetBounds({left, y, left + size.X, y + size.Y});
    }
}

}  // namespace NonMenuSystem
