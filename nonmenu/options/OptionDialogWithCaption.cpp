/*
 * Offers the values of a list option as a column of buttons and applies a value as soon as its
 * button gets the focus. Initialize walks the option's record to make the buttons, then focuses
 * the one that matches the setting; later focus moves reach DoFocus, which turns the button's
 * position back into a value and writes it. Button order must therefore equal the record's value
 * order.
 */
#include "nonmenu/options/OptionDialogWithCaption.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "facade/optiondb/OptionCourier.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/optionids/RuziRivOptionTypes.h"
#include "facade/ruziriv/UserRefInt.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "nonmenu/options/OptionWidgets.h"
#include "resources/strings/Strings.h"
#include "resources/winids/WinIDs.h"

#include <algorithm>

namespace NonMenuSystem {

namespace {

// Room above and below the buttons: the caption and the margins.
constexpr int32_t CaptionRoom = 64;
constexpr int32_t RowInset = 14;

}  // namespace

OptionDialogWithCaption::OptionDialogWithCaption()
{
    OnSetFrameWidth(0);
    OnSetBounds({0, 0, 276, 210});
    OnSetWidgetOrigin({60, 60});
    OnSetWinID(WinIDs::WIN_ID_PictureSizeDialog);
    OnSetCaption(OptionDatabase::TextOf(&Strings::PictureMenuViewMode));
}

void OptionDialogWithCaption::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    ZornWidgetClass::Initialize(parameter);
    if (auto* box = Kit::Cast<RuziRiv::UserRefInt>(parameter ? parameter->Data.Get() : nullptr))
        OptionType = box->Value;
    // A repeated Initialize starts afresh: the old buttons leave the dialog first, while the list
    // can still name them, and only then is the list emptied.
    for (int32_t i = 0; i < Buttons.Count(); ++i)
        Remove(Buttons[i]);
    Buttons.Clear();
    ValueNum = 0;
    if (OptionDatabase::OptionDataClass* record = FindOption(OptionType)) {
        record->Initialize();
        // A negative count is treated as no values, which gives no buttons.
        ValueNum = std::max(record->Num, 0);
        OnSetCaption(record->Name);
        for (int32_t i = 0; i < ValueNum; ++i) {
            auto* button = Kit::New<OptionButton>();
            button->OnFocus = Kit::SlotOf(this, &OptionDialogWithCaption::DoFocus);
            // The record works as a cursor: Id selects the value, and GetData then loads the
            // Courier whose text the button shows.
            record->Id = i;
            record->GetData();
            if (auto* courier = Kit::Cast<OptionDatabase::OptionCourier>(record->Courier.Get()))
                button->OnSetText(courier->Text);
            Buttons.Append(button);
            Add(button);
        }
        if (record->RefValue) {
            // The loop left Id on the last value, so it is worked out again from the setting; this
            // needs the buttons to exist already.
            record->Value = record->RefValue.Get();
            record->Val2Id();
            if (OptionButton* current = Buttons[record->Id])
                OnSetFocus(current);
        }
    }
    const Kit::Rect bounds = OnGetBounds();
    // Four values with frame width 0 give 4 * 27 + 64 = 172 pixels; the width stays as it was.
    OnSetBounds(
        {bounds.Left, bounds.Top, bounds.Right, bounds.Top + ValueNum * ButtonHeight + 2 * FrameWidth + CaptionRoom});
    Refresh();
}

void OptionDialogWithCaption::DoFocus(Kit::XObject* sender)
{
    const int32_t position = Buttons.IndexOf(sender);
    OptionDatabase::OptionDataClass* record = FindOption(OptionType);
    // Nothing is written for a sender that is not among the buttons or an option without a record.
    if (position < 0 || !record)
        return;
    record->Id = position;
    record->Id2Value();
    WriteWhenChanged(record, record->Value);
}

Kit::XObject* OptionDialogWithCaption::HandleKeyDown(Core::KeyEvent& key)
{
    // Closing is enough, because the focused value has already been handled by DoFocus.
    if (key.Code == Core::KEY_OK) {
        Close();
        return this;
    }
    if (key.Code == Core::KEY_UP || key.Code == Core::KEY_DOWN || IsOwnKey(key.Code)) {
        // Anything but up counts as forward, which is how the option's own key steps like down.
        StepFocus(*this, Buttons, key.Code != Core::KEY_UP);
        ResetTimeout();
        return this;
    }
    return ZornWidgetClass::HandleKeyDown(key);
}

bool OptionDialogWithCaption::IsOwnKey(int code)
{
    // Key and option must match as a pair; an option outside these three has no own key and moves
    // by up and down only.
    return (code == Core::KEY_MTS && OptionType == RuziRiv::OPTION_TYPE_MTS_KEY) ||
           (code == Core::KEY_CLOSED_CAPTION && OptionType == RuziRiv::OPTION_TYPE_CLOSED_CAPTION_STATE) ||
           (code == Core::KEY_PICTURE_SIZE && OptionType == RuziRiv::OPTION_TYPE_PICTURE_SIZE);
}

void OptionDialogWithCaption::Refresh()
{
    ZornWidgetClass::Refresh();
    // The divider's bottom is read after the base class's Refresh, so the rows start from its
    // current place.
    StackRows(Buttons, FrameWidth + RowInset, Divider->OnGetBounds().Bottom);
}

}  // namespace NonMenuSystem
