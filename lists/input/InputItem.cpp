/*
 * Draws one input row and moves its data in and out of an InputCourier. Refresh positions the
 * parts, running from icon to name to label on the left, with the CEC mark and arrow measured from
 * the right edge. Setters that change a width therefore end in Refresh, except OnSetLabelText,
 * whose caller has to refresh afterwards. SetData does so by setting the source type last.
 */
#include "lists/input/InputItem.h"

#include "facade/listform/InputCouriers.h"
#include "lists/input/InputRowLayout.h"
#include "resources/bitmaps/BannerBitmaps.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

#include <algorithm>

namespace ListForm {

namespace {

constexpr int32_t IconLeft = 8;
constexpr int32_t NameGap = 6;
constexpr int32_t LabelGap = 8;
constexpr int32_t CecMarkFromRight = 48;
constexpr int32_t ArrowFromRight = 20;

}  // namespace

void PlaceCentred(Core::View* view, int32_t x, int32_t height)
{
    const Kit::Point size = view->OnGetSize();
    // Half the spare height goes above the view, rounded down: a view 15 high in a row of 26 gets
    // top 5 and bottom 20.
    const int32_t top = (height - size.Y) / 2;
    view->OnSetBounds({x, top, x + size.X, top + size.Y});
}

InputItem::InputItem()
{
    OnSetBounds({0, 0, 280, InputRowHeight});
    BgFrame->OnSetVisible(false);
    BgRectangle->OnSetVisible(false);
    // Refresh stretches this icon over the whole row, and it lies behind the other parts as the
    // focus bar, so it must not take its size from its bitmap.
    IconImage->OnSetAutoSize(false);
    RestackBack(IconImage);
    Focused_Icon = &Bitmaps::InputDialogButtonFocus;
    Focused_TextColor = Colors::VarnellMenuTextFocused;
    Nonfocused_TextColor = Colors::StandardTextColor;
    Default_TextColor = Colors::InputListDefaultTextColor;
    Disabled_TextColor = Colors::DisableTextColor;
    OnSetTextAlignH(Views::AlignLeft);

    SourceImage->OnSetAutoSize(true);
    Label->OnSetFont(Fonts::MediumFont);
    Label->OnSetAutoSize(true);
    Label->OnSetAlignH(Views::AlignLeft);
    Label->OnSetAlignV(Views::AlignMiddle);
    Label->OnSetString("Label");
    CecMark->OnSetAutoSize(true);
    CecMark->OnSetBitmap(&Bitmaps::InputListCECImage);
    CecMark->OnSetVisible(false);
    RightArrow->OnSetAutoSize(true);
    RightArrow->OnSetBitmap(&Bitmaps::InputListRightArrow);
    RightArrow->OnSetVisible(false);
    Add(SourceImage);
    Add(Label);
    Add(CecMark);
    Add(RightArrow);
}

Kit::XObject* InputItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<InputCourier>(data);
    if (!courier)
        courier = Kit::New<InputCourier>();
    ListItem::GetData(courier);
    courier->IsDisabled = OnGetIsDisabled();
    courier->CecLogicalAddress = CecLogicalAddress;
    courier->HasCecDevice = HasCecDevice;
    courier->SourceId = SourceId;
    courier->LabelText = LabelText;
    courier->SourceType = SourceType;
    return courier;
}

Kit::XObject* InputItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    auto* courier = Kit::Cast<InputCourier>(taken);
    if (!courier)
        return taken;
    SourceId = courier->SourceId;
    // The device flag and the label must be in place before OnSetSourceType, whose Refresh reads
    // them to lay out the row.
    HasCecDevice = courier->HasCecDevice;
    CecLogicalAddress = courier->CecLogicalAddress;
    OnSetIsDisabled(courier->IsDisabled);
    OnSetLabelText(courier->LabelText);
    // Lays the row out for its new icon, name and label.
    OnSetSourceType(courier->SourceType);
    return taken;
}

void InputItem::Refresh()
{
    ListItem::Refresh();
    const Kit::Point size = OnGetSize();
    IconImage->OnSetBounds({0, 0, size.X, size.Y});
    PlaceCentred(SourceImage, IconLeft, size.Y);
    const int32_t nameLeft = SourceImage->OnGetBounds().Right + NameGap;
    const int32_t nameRight = nameLeft + Caption->GetTextSize().X;
    Caption->OnSetBounds({nameLeft, 0, nameRight, size.Y});
    // The fonts have to match before the label is measured below, or its width would be that of
    // the old font.
    if (!(Label->OnGetFont() == Caption->OnGetFont()))
        Label->OnSetFont(Caption->OnGetFont());
    const int32_t labelLeft = nameRight + LabelGap;
    PlaceCentred(CecMark, size.X - CecMarkFromRight, size.Y);
    // A device name ends before the CEC badge when the badge shows.
    int32_t labelRight = labelLeft + Label->GetTextSize().X;
    if (HasCecDevice)
        labelRight = std::min(labelRight, CecMark->OnGetBounds().Left - LabelGap);
    // A long name can push labelLeft past the badge limit. In a row 280 wide the badge starts at
    // 232, so the label ends by 224; if the name ends at 230, labelLeft is 238 and the label gets
    // zero width instead of a negative one.
    Label->OnSetBounds({labelLeft, 0, std::max(labelLeft, labelRight), size.Y});
    PlaceCentred(RightArrow, size.X - ArrowFromRight, size.Y);
    CecMark->OnSetVisible(HasCecDevice);
    RightArrow->OnSetVisible(HasCecDevice && GetCtrlState() == Forms::CtrlStateFocused);
}

void InputItem::OnSetText(Kit::String text)
{
    ListItem::OnSetText(text);
    Refresh();
}

void InputItem::RefreshCtrlState(uint16_t state)
{
    ListItem::RefreshCtrlState(state);
    switch (state) {
    case Forms::CtrlStateDisabled:
        Label->OnSetColor(Colors::DisableTextColor);
        break;
    case Forms::CtrlStateNonfocused:
    case Forms::CtrlStateFocused:
        Label->OnSetColor(Colors::InputLabelStandardTextColor);
        break;
    case Forms::CtrlStateDefault:
        Label->OnSetColor(Colors::InputLabelDefaultTextColor);
        break;
    // Other states leave the label's colour as it was.
    default:
        break;
    }
}

void InputItem::OnSetLabelText(Kit::String text)
{
    LabelText = text;
    Label->OnSetString(text);
}

void InputItem::OnSetSourceType(int32_t type)
{
    SourceType = type;
    // The media player's rows (multimedia source types 7 and 8) get an icon
    // of their own, so that every row of the list starts with one.
    Resources::Bitmap* icon = Bitmaps::SourceTypeIcon(type);
    if (!icon && (type == 7 || type == 8))
        icon = &Bitmaps::MediaPlayerInput;
    SourceImage->OnSetBitmap(icon);
    // A reused row may still have the bounds of its last icon. Zero width at 8 makes the name
    // start at 8 + 6 = 14.
    if (!SourceImage->OnGetBitmap())
        SourceImage->OnSetBounds({IconLeft, 0, IconLeft, 0});
    // The name begins after the icon, which may have changed its size.
    Refresh();
}

}  // namespace ListForm
