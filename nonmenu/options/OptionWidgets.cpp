/*
 * Shared helpers for the option pop-ups, bars and overlays. Some work on an option record looked
 * up by id, others hand the id to an OptionClient and leave the record to it. Leaving runs in a
 * circle: LeaveOnKey notes the key in the widget's flags and calls its EnterPrevState, and a
 * widget such as ToggleOptionOverlay passes those flags on to ReopenPrevState.
 */
#include "nonmenu/options/OptionWidgets.h"

#include "core/progress/ProgressClass.h"
#include "core/subsystem/State.h"
#include "facade/optiondb/OptionClient.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/RuziRivOptionDatabase.h"
#include "facade/ruziriv/Settings.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "kit/core/View.h"
#include "kit/views/Text.h"
#include "nonmenu/system/NonMenuSystem.h"
#include "nonmenu/system/WidgetClass.h"

namespace NonMenuSystem {

OptionDatabase::OptionDataClass* FindOption(int32_t optionId)
{
    return MainApp::OptionDB.Get()->GetOptionData(optionId);
}

OptionDatabase::SliderCourier* ShowSliderRecord(OptionDatabase::OptionDataClass* record)
{
    if (!record)
        return nullptr;
    record->Initialize();
    record->GetData();
    return Kit::Cast<OptionDatabase::SliderCourier>(record->Courier.Get());
}

int32_t WrapStep(int32_t current, bool forward, int32_t count)
{
    if (count < 1)
        return -1;
    // With count 5, forward from 4 gives 0 and back from 0 gives 4. A current of -1 also lands in
    // range: 0 forward, 4 backward.
    if (forward)
        return current >= count - 1 ? 0 : current + 1;
    return current < 1 ? count - 1 : current - 1;
}

bool WriteWhenChanged(OptionDatabase::OptionDataClass* record, int32_t value)
{
    if (!record || !record->RefValue || record->RefValue.Get() == value)
        return false;
    record->RefValue.Set(value);
    return true;
}

void ReopenPrevState(WidgetClass* widget, bool exitedByUp, bool exitedByDown)
{
    // Held to the end of the function, because the widget is still asked for its previous state,
    // owner and origin tag after it has been closed.
    Kit::NoCollection holding;
    widget->Close();
    const Kit::Class* previous = widget->OnGetPrevState();
    ::NonMenuSystem::NonMenuSystem* owner = widget->OnGetNonMenuSystem();
    if (!previous || !owner)
        return;
    // Down wins if both flags are set; neither flag, as after OK, back or a time-out, gives code
    // 0.
    const int code = exitedByDown ? Core::KEY_DOWN : exitedByUp ? Core::KEY_UP : 0;
    auto* parameter = Kit::New<RuziRiv::UserRefInt>(0, widget->OriginTag());
    parameter->Object = Kit::New<Core::KeyEvent>()->Initialize(code, true);
    owner->ChangeState(Kit::New<SubSystem::State>(previous, parameter));
}

bool LeaveOnKey(WidgetClass& widget, int code, bool& exitedByUp, bool& exitedByDown)
{
    switch (code) {
    case Core::KEY_UP:
        exitedByUp = true;
        break;
    case Core::KEY_DOWN:
        exitedByDown = true;
        break;
    case Core::KEY_OK:
    case Core::KEY_BACK:
        break;
    default:
        return false;
    }
    // The flags have to be set before this call, since the widget's override may read them at
    // once.
    widget.EnterPrevState();
    return true;
}

bool LoadSlider(int32_t optionId, Progress::ProgressClass& slider, Views::Text& number, Kit::String& caption)
{
    const OptionDatabase::SliderOptionView view = OptionDatabase::OptionClient().ShowSlider(optionId);
    if (!view.Found)
        return false;
    caption = view.Caption;
    // The range goes in before the position, so the slider receives the value with this option's
    // limits already in place.
    slider.Max = view.Max;
    slider.Min = view.Min;
    slider.Step = view.Step;
    number.OnSetString(Kit::String::FromInt(view.Position));
    slider.OnSetValue(view.Position);
    return true;
}

void WriteSliderPosition(int32_t optionId, int32_t position)
{
    if (FindOption(optionId))
        OptionDatabase::OptionClient().ChangeSlider(optionId, position);
    else
        MarkOptionChange(optionId);
}

void PlaceValueArrows(Core::View& left, Core::View& right, Kit::Rect number)
{
    constexpr int32_t inset = 7;
    const int32_t middle = (number.Top + number.Bottom) / 2;
    const Kit::Point leftSize = left.OnGetSize();
    const Kit::Point rightSize = right.OnGetSize();
    const int32_t leftX = number.Left + inset;
    const int32_t rightX = number.Right - inset - rightSize.X;
    // The bottom is top plus full height, so halving an odd height loses no pixel. With number
    // {245, 0, 490, 26} and a 10 x 9 left arrow, middle is 13 and the arrow spans 252 to 262
    // across and 9 to 18 down.
    left.OnSetBounds({leftX, middle - leftSize.Y / 2, leftX + leftSize.X, middle - leftSize.Y / 2 + leftSize.Y});
    right.OnSetBounds({rightX, middle - rightSize.Y / 2, rightX + rightSize.X, middle - rightSize.Y / 2 + rightSize.Y});
}

void MarkOptionChange(int32_t optionId)
{
    OptionDatabase::OptionClient().ReportChange(optionId);
}

}  // namespace NonMenuSystem
