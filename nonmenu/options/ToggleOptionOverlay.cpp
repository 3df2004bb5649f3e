/*
 * Shows one option's name and current value on a line and writes a new value at each step.
 * OnSetOptionType loads the record and remembers the position and number of values; ToggleOption
 * moves that position, writes the setting and shows the new text. The leaving keys and the
 * time-out meet in EnterPrevState, which closes the overlay and reopens the previous state.
 */
#include "nonmenu/options/ToggleOptionOverlay.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/widgetmanager/Layers.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/options/OptionWidgets.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t CaptionLeft = 8;
constexpr int32_t CaptionTop = 0;

// The courier's text when the record's courier is a list option's.
const OptionDatabase::OptionCourier* ListCourier(OptionDatabase::OptionDataClass* record)
{
    return Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get());
}

}  // namespace

ToggleOptionOverlay::ToggleOptionOverlay() : ToggleIncreaseKey(Core::KEY_RIGHT), ToggleDecreaseKey(Core::KEY_LEFT)
{
    Caption->OnSetFont(Fonts::MediumFont);
    Caption->OnSetAlignV(Views::AlignMiddle);
    Caption->OnSetColor(Colors::StandardTextColor);
    ValueText->OnSetFont(Fonts::MediumFont);
    ValueText->OnSetString("Value");
    ValueText->OnSetAlignH(Views::AlignCenter);
    ValueText->OnSetAlignV(Views::AlignMiddle);
    ValueText->OnSetColor(Colors::StandardTextColor);
    ValueText->OnSetEllipsis(true);
    LeftArrow->OnSetBitmap(&Bitmaps::ToggleButtonLeftArrow);
    LeftArrow->OnSetAutoSize(true);
    RightArrow->OnSetBitmap(&Bitmaps::ToggleButtonRightArrow);
    RightArrow->OnSetAutoSize(true);
    // The multi-line caption takes the place of the base's one-line text.
    CaptionText->OnSetVisible(false);
    Add(Caption);
    Add(ValueText);
    Add(LeftArrow);
    Add(RightArrow);

    OnSetBounds({0, 0, 490, 26});
    OnSetWidgetOrigin({10, 504});
    OnSetWinID(WinIDs::WIN_ID_ToggleOptionOverlay);
    OnSetLayer(Layers::LAYER_F);
    Background->OnSetVisible(true);
    FrameImage->OnSetVisible(false);
    OnTimeOut = Kit::SlotOf(this, &ToggleOptionOverlay::LeaveOnTimeOut);
    // Named with its class because a virtual call in a constructor would not reach a derived
    // override anyway.
    ToggleOptionOverlay::Refresh();
}

void ToggleOptionOverlay::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    BorderWidgetClass::Initialize(parameter);
    // A null parameter, or data of another type, loads no option; on a new overlay ValueNum is
    // then still 0 and the arrows are hidden below.
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        OnSetOptionType(box->Value);
    if (ValueNum < 2) {
        LeftArrow->OnSetVisible(false);
        RightArrow->OnSetVisible(false);
    }
}

void ToggleOptionOverlay::OnSetOptionType(int32_t id)
{
    OptionType = id;
    OptionDatabase::OptionDataClass* record = FindOption(id);
    if (!record)
        return;
    record->Initialize();
    ValueNum = record->Num;
    // The order matters: the setting's value is read, Val2Id turns it into a position, and GetData
    // then fetches the text for that position.
    record->ReadSetting();
    record->Val2Id();
    CurrentId = record->Id;
    record->GetData();
    // A record without a list courier leaves both texts as they were, though the position and
    // count are already taken over.
    if (const OptionDatabase::OptionCourier* courier = ListCourier(record)) {
        Caption->OnSetString(record->Name);
        ValueText->OnSetString(courier->Text);
    }
}

void ToggleOptionOverlay::ToggleOption(bool forward)
{
    // Comes before the count check, so a key press restarts the time-out even when there is
    // nothing to step through.
    ResetTimeout();
    if (ValueNum < 1)
        return;
    // With three values, forward from 2 goes to 0 and back from 0 goes to 2.
    CurrentId = WrapStep(CurrentId, forward, ValueNum);
    if (OptionDatabase::OptionDataClass* record = FindOption(OptionType)) {
        // The position becomes a value before WriteSetting stores it. GetData comes after, so that
        // the courier holds the new position's text and not the old one's.
        record->Id = CurrentId;
        record->Id2Value();
        record->WriteSetting();
        record->GetData();
        if (const OptionDatabase::OptionCourier* courier = ListCourier(record))
            ValueText->OnSetString(courier->Text);
    }
    MarkOptionChange(OptionType);
}

Kit::XObject* ToggleOptionOverlay::HandleKeyDown(Core::KeyEvent& key)
{
    const int code = key.Code;
    // A toggle key of 0 is switched off. Without the check, a key event with code 0, such as
    // ReopenPrevState creates, would count as a press.
    if (ToggleDecreaseKey != 0 && code == ToggleDecreaseKey) {
        ToggleOption(false);
        return this;
    }
    if (ToggleIncreaseKey != 0 && code == ToggleIncreaseKey) {
        ToggleOption(true);
        return this;
    }
    // Asked after the toggle keys, so an overlay whose toggle keys were set to up and down would
    // step with them and not leave.
    if (LeaveOnKey(*this, code, ExitedByUp, ExitedByDown))
        return this;
    // The feature key of the option shown steps on.
    if ((code == Core::KEY_MTS && OptionType == RuziRiv::OPTION_TYPE_MTS_KEY) ||
        (code == Core::KEY_CLOSED_CAPTION && OptionType == RuziRiv::OPTION_TYPE_CC_KEY)) {
        // The feature key goes forward only, round the ends. While another option is shown, it
        // falls through to the base class.
        ToggleOption(true);
        return this;
    }
    return BorderWidgetClass::HandleKeyDown(key);
}

void ToggleOptionOverlay::EnterPrevState()
{
    ReopenPrevState(this, ExitedByUp, ExitedByDown);
}

void ToggleOptionOverlay::LeaveOnTimeOut(Kit::XObject*)
{
    // No key was pressed, so with both flags still false the reopened state receives key code 0.
    EnterPrevState();
}

void ToggleOptionOverlay::Refresh()
{
    BorderWidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    // At the default 490 x 26 the caption runs from 8 to 245 and the value from 245 to 490. The
    // arrows are placed last because they are measured from the value's final bounds.
    Caption->OnSetBounds({CaptionLeft, CaptionTop, size.X / 2, size.Y});
    const Kit::Rect caption = Caption->OnGetBounds();
    ValueText->OnSetBounds({caption.Right, caption.Top, size.X, caption.Bottom});
    PlaceValueArrows(*LeftArrow, *RightArrow, ValueText->OnGetBounds());
}

}  // namespace NonMenuSystem
