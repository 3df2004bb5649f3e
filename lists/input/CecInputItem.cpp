/*
 * Draws one row of the CEC device list and carries the device's address and source for tuning. A
 * bitmap stretched over the whole row serves as its background, with the text and the
 * current-device arrow above it. SetData builds the numbered text but keeps the plain name apart,
 * and GetData hands that plain name on.
 */
#include "lists/input/CecInputItem.h"

#include "facade/listform/InputCouriers.h"
#include "lists/input/InputRowLayout.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/colors/Colors.h"

namespace ListForm {

namespace {

constexpr int32_t TextLeft = 20;

}  // namespace

CecInputItem::CecInputItem()
{
    OnSetBounds({0, 0, 250, InputRowHeight});
    // The button's own background is hidden and the icon image goes to the back in its place.
    // Auto-sizing is off so that the bounds given in Refresh hold.
    BgFrame->OnSetVisible(false);
    BgRectangle->OnSetVisible(false);
    IconImage->OnSetAutoSize(false);
    RestackBack(IconImage);
    Focused_Icon = &Bitmaps::CECInputDialogButtonFocus;
    Default_Icon = &Bitmaps::CECInputDialogButtonNonfocus;
    Disabled_Icon = &Bitmaps::CECInputDialogButtonNonfocus;
    Nonfocused_Icon = &Bitmaps::CECInputDialogButtonNonfocus;
    Focused_TextColor = Colors::VarnellMenuTextFocused;
    Nonfocused_TextColor = Colors::StandardTextColor;
    Default_TextColor = Colors::InputListDefaultTextColor;
    Disabled_TextColor = Colors::DisableTextColor;
    OnSetTextAlignH(Views::AlignLeft);
    OnSetTextGap(TextLeft);
    LeftArrow->OnSetAutoSize(true);
    LeftArrow->OnSetBitmap(&Bitmaps::InputListLeftArrow);
    LeftArrow->OnSetOrigin({3, 1});
    LeftArrow->OnSetVisible(false);
    Add(LeftArrow);
}

Kit::XObject* CecInputItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<CecInputCourier>(data);
    if (!courier)
        courier = Kit::New<CecInputCourier>();
    ListItem::GetData(courier);
    courier->Text = DeviceName;
    courier->IsDisabled = OnGetIsDisabled();
    courier->IsCurrent = IsCurrent;
    courier->CecLogicalAddress = CecLogicalAddress;
    courier->SourceId = SourceId;
    return courier;
}

Kit::XObject* CecInputItem::SetData(Kit::XObject* data)
{
    Kit::XObject* taken = ListItem::SetData(data);
    auto* courier = Kit::Cast<CecInputCourier>(taken);
    // With another kind of courier, the row's device fields and arrow stay unchanged.
    if (!courier)
        return taken;
    DeviceName = courier->Text;
    // Index 0 with the name "Player" shows as "1 Player".
    OnSetText(Kit::String::FromInt(courier->Index + 1) + Kit::String(" ") + courier->Text);
    SourceId = courier->SourceId;
    CecLogicalAddress = courier->CecLogicalAddress;
    OnSetIsDisabled(courier->IsDisabled);
    OnSetIsCurrent(courier->IsCurrent);
    return taken;
}

void CecInputItem::Refresh()
{
    ListItem::Refresh();
    const Kit::Point size = OnGetSize();
    // Done after the base layout, which would otherwise have the last word on both bounds.
    IconImage->OnSetBounds({0, 0, size.X, size.Y});
    Caption->OnSetBounds({TextLeft, 0, size.X, size.Y});
}

void CecInputItem::OnSetIsCurrent(bool value)
{
    // The flag and the arrow change together here. CecInputList reads the flag to choose the row
    // to focus, so setting it directly would leave the arrow behind.
    IsCurrent = value;
    LeftArrow->OnSetVisible(value);
}

}  // namespace ListForm
