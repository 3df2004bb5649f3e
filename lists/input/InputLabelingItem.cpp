/*
 * Edits the label and skip mark of one input in place and stores each change straight away. A left
 * or right key moves LabelOptionIndex, ChoiceText turns it into a text, and if the settings refuse
 * that text the row goes back to the stored label. LabelOptionNum, CustomLabel and
 * LabelOptionIndex have to agree: there are 9 choices without a custom label and 10 with one,
 * which is then the last. Rows are reused for other inputs, so SetData replaces the label fields
 * and then lets SelectChoice find the index again.
 */
#include "lists/input/InputLabelingItem.h"

#include "lists/input/InputItem.h"

#include "facade/listform/InputCouriers.h"
#include "facade/optiondb/OptionDataClass.h"
#include "facade/ruziriv/Settings.h"
#include "kit/core/Event.h"
#include "kit/core/KeyCodes.h"
#include "resources/bitmaps/Bitmaps.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"
#include "resources/strings/Strings.h"

namespace ListForm {

namespace {

// The fixed label choices after the empty one; "Air" is the same in every
// language.
const Resources::StringConstant* const ChoiceTexts[] = {
    nullptr,          &Strings::SID_CABLE,    &Strings::SID_DVD,       &Strings::SID_GAME,
    &Strings::SID_PC, &Strings::SID_RECORDER, &Strings::SID_SATELLITE, &Strings::SID_VCR,
};
constexpr const char* AirText = "Air";
constexpr const char* EmptyLabelText = "--";

// The columns of a row: name, label and skip box, two separators between.
constexpr int32_t FirstSeparatorLeft = 128;
constexpr int32_t SecondSeparatorLeft = 286;
constexpr int32_t SeparatorWidth = 2;
constexpr int32_t LeftArrowLeft = 136;
constexpr int32_t RightArrowLeft = 270;

}  // namespace

InputLabelingItem::InputLabelingItem()
{
    OnSetBounds({0, 0, 320, 26});
    OnSetActivateKey(Core::KEY_FUNC2);
    Focused_Bitmap = &Bitmaps::InputLabelsListButtonFocus;
    IconImage->OnSetVisible(false);
    OnSetTextAlignH(Views::AlignLeft);
    Caption->OnSetAutoSize(false);
    Caption->OnSetEllipsis(true);

    // Index 0 is the empty label and 1 is "Air"; the rest come from ChoiceTexts shifted by one, so
    // n = 2 reads entry 1 (SID_CABLE) and n = 8 reads entry 7 (SID_VCR). The null entry 0 is not
    // read.
    LabelOptions[0] = Kit::String();
    LabelOptions[1] = Kit::String(AirText);
    for (int32_t n = 2; n < FixedChoices; ++n)
        LabelOptions[n] = OptionDatabase::TextOf(ChoiceTexts[n - 1]);

    for (Views::Rectangle* separator : {FirstSeparator.Get(), SecondSeparator.Get()}) {
        separator->OnSetColor(Colors::MenuBgColor);
        separator->OnSetVisible(false);
        Add(separator);
    }
    Label->OnSetFont(Fonts::MediumFont);
    Label->OnSetColor(Colors::White);
    Label->OnSetAlignH(Views::AlignCenter);
    Label->OnSetAlignV(Views::AlignMiddle);
    Label->OnSetEllipsis(true);
    Label->OnSetString(EmptyLabelText);
    Add(Label);
    for (Views::Image* image : {LeftArrow.Get(), RightArrow.Get(), SkipBox.Get()}) {
        image->OnSetAutoSize(true);
        Add(image);
    }
    LeftArrow->OnSetBitmap(&Bitmaps::InputListLeftArrow);
    RightArrow->OnSetBitmap(&Bitmaps::InputListRightArrow);
    LeftArrow->OnSetVisible(false);
    RightArrow->OnSetVisible(false);
    SkipBox->OnSetBitmap(&Bitmaps::CheckBox);
}

Kit::XObject* InputLabelingItem::HandleKeyDown(Core::KeyEvent& key)
{
    switch (key.Code) {
    case Core::KEY_LEFT:
        ChangeLabel(false);
        break;
    case Core::KEY_RIGHT:
        ChangeLabel(true);
        break;
    case Core::KEY_FUNC1:
        SkipSource();
        break;
    // Consumed here so that OK does not reach the base row; activation is set to the second
    // function key.
    case Core::KEY_OK:
        break;
    default:
        return ListItem::HandleKeyDown(key);
    }
    Kit::Signal(FocusMove, this);
    return this;
}

Kit::XObject* InputLabelingItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<InputLabelingCourier>(data);
    if (!courier)
        courier = Kit::New<InputLabelingCourier>();
    ListItem::GetData(courier);
    courier->IsSkip = IsSkip;
    courier->SourceId = SourceId;
    courier->LabelText = LabelText;
    courier->LabelOptionNum = LabelOptionNum;
    courier->CustomLabel = CustomLabel;
    return courier;
}

Kit::XObject* InputLabelingItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    auto* courier = Kit::Cast<InputLabelingCourier>(taken);
    if (!courier)
        return taken;
    SourceId = courier->SourceId;
    OnSetIsSkip(courier->IsSkip);
    OnSetLabelText(courier->LabelText);
    LabelOptionNum = courier->LabelOptionNum;
    CustomLabel = courier->CustomLabel;
    // Needs the new LabelText and CustomLabel; run earlier, it would compare with the custom label
    // of the input the row showed before.
    SelectChoice();
    return taken;
}

void InputLabelingItem::Refresh()
{
    ListItem::Refresh();
    const Kit::Point size = OnGetSize();
    FirstSeparator->OnSetBounds({FirstSeparatorLeft, 0, FirstSeparatorLeft + SeparatorWidth, size.Y});
    SecondSeparator->OnSetBounds({SecondSeparatorLeft, 0, SecondSeparatorLeft + SeparatorWidth, size.Y});
    Caption->OnSetBounds({OnGetTextGap(), 0, FirstSeparatorLeft, size.Y});
    const int32_t labelLeft = FirstSeparatorLeft + SeparatorWidth;
    Label->OnSetBounds({labelLeft, 0, SecondSeparatorLeft, size.Y});
    PlaceCentred(LeftArrow, LeftArrowLeft, size.Y);
    PlaceCentred(RightArrow, RightArrowLeft, size.Y);
    PlaceCentred(SkipBox, SecondSeparatorLeft + SeparatorWidth + 8, size.Y);
    const bool focused = GetCtrlState() == Forms::CtrlStateFocused;
    LeftArrow->OnSetVisible(focused);
    RightArrow->OnSetVisible(focused);
    if (!(Label->OnGetFont() == Caption->OnGetFont()))
        Label->OnSetFont(Caption->OnGetFont());
    if (Label->OnGetColor() != Caption->OnGetColor())
        Label->OnSetColor(Caption->OnGetColor());
}

Kit::String InputLabelingItem::ChoiceText(int32_t index)
{
    // With a custom label LabelOptionNum is 10 and index 9 is the custom choice. Without one it is
    // 9 and index 8 is the last fixed text, which the IsEmpty test keeps from being replaced by an
    // empty string.
    if (index == LabelOptionNum - 1 && !CustomLabel.IsEmpty())
        return CustomLabel;
    return index >= 0 && index < FixedChoices ? LabelOptions[index] : Kit::String();
}

void InputLabelingItem::SelectChoice()
{
    // A label that matches no choice (stored under another menu language or
    // by another screen) starts from the empty label rather than from what
    // the recycled row showed for another input.
    LabelOptionIndex = 0;
    // The custom label is tried first, so one typed with the same text as a fixed choice selects
    // index 9, not the fixed one.
    if (!CustomLabel.IsEmpty() && LabelText == CustomLabel) {
        LabelOptionIndex = CustomChoice;
        return;
    }
    for (int32_t n = 0; n < FixedChoices; ++n)
        if (LabelOptions[n] == LabelText) {
            LabelOptionIndex = n;
            return;
        }
}

void InputLabelingItem::ChangeLabel(bool forward)
{
    // At least 1, so that the modulo below does not divide by zero.
    const int32_t count = LabelOptionNum > 0 ? LabelOptionNum : 1;
    // Stepping back adds count - 1 instead of subtracting 1, which keeps the value from going
    // negative: from index 0, 9 choices give (0 + 8) % 9 = 8, and 10 choices give 9, the custom
    // label.
    LabelOptionIndex = (LabelOptionIndex + (forward ? 1 : count - 1)) % count;
    OnSetLabelText(ChoiceText(LabelOptionIndex));
    RuziRiv::Wrapper& settings = MainApp::Settings();
    if (settings.SetSourceLabel(SourceId, LabelText))
        return;
    // Not kept (the viewer is told): the row shows the stored label again.
    OnSetLabelText(settings.GetSourceLabel(SourceId));
    SelectChoice();
}

void InputLabelingItem::SkipSource()
{
    OnSetIsSkip(!IsSkip);
    // IsSkip already holds the new value here, so 1 is stored for a row just marked.
    // GetInputItemData reads this flag when it decides whether to grey the input.
    MainApp::Settings().SetSourceDisable(SourceId, IsSkip ? 1 : 0);
}

void InputLabelingItem::OnSetIsSkip(bool value)
{
    IsSkip = value;
    SkipBox->OnSetBitmap(value ? &Bitmaps::CheckBoxCheck : &Bitmaps::CheckBox);
}

void InputLabelingItem::OnSetLabelText(Kit::String text)
{
    LabelText = text;
    // The dashes are for display. LabelText stays empty, so SelectChoice can match it with choice
    // 0 and ChangeLabel stores an empty text.
    Label->OnSetString(text.IsEmpty() ? Kit::String(EmptyLabelText) : text);
}

}  // namespace ListForm
