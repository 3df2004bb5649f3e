/*
 * Shows a list of CEC devices between two frame images, with a plain background behind it. The
 * constructor sends the list's focus moves to the time-out and its exit to the dialog's Exit.
 * Initialize fills the list first and then fits the dialog's height to it, and Refresh places the
 * parts from the current size, not from the constant Size.
 */
#include "nonmenu/input/CecInputDialog.h"

#include "core/primitives/KeyRoutingParameter.h"
#include "core/widgetmanager/Layers.h"
#include "kit/graphics/Color.h"
#include "lists/input/InputRowLayout.h"
#include "resources/bitmaps/InputBitmaps.h"
#include "resources/winids/WinIDs.h"

namespace NonMenuSystem {

namespace {

constexpr int32_t FrameHeight = 7;
constexpr Graphics::Color BackgroundColor = Graphics::MakeColor(0x10, 0x12, 0x1C, 0xE8);

}  // namespace

CecInputDialog::CecInputDialog()
{
    OnSetBounds({0, 0, Size.X, Size.Y});
    OnSetWidgetOrigin({378, 234});
    OnSetWinID(WinIDs::WIN_ID_CecInputDialog);
    OnSetLayer(Layers::LAYER_F);
    Background->OnSetVisible(true);
    Background->OnSetColor(BackgroundColor);
    TopFrame->OnSetBitmap(&Bitmaps::CECListTopFrame);
    BottomFrame->OnSetBitmap(&Bitmaps::CECListBottomFrame);
    Add(TopFrame);
    Add(BottomFrame);
    List->FocusMove = Kit::SlotOf(this, &CecInputDialog::ResetTimeout);
    List->OnExit = Kit::SlotOf(this, &CecInputDialog::Exit);
    Add(List);
    OnSetFocus(List);
}

void CecInputDialog::Initialize(Primitives::KeyRoutingParameter* parameter)
{
    WidgetClass::Initialize(parameter);
    // The list gets a parameter of its own with this dialog as parent; only the opener's data is
    // carried over, or null when no parameter came.
    auto* own = Kit::New<Primitives::KeyRoutingParameter>(this, parameter ? parameter->Data.Get() : nullptr);
    List->Initialize(own);
    ListForm::ShrinkToRows(List, Size.Y, ListForm::InputRowHeight, this);
}

void CecInputDialog::Refresh()
{
    WidgetClass::Refresh();
    const Kit::Point size = OnGetSize();
    TopFrame->OnSetBounds({0, 0, size.X, FrameHeight});
    BottomFrame->OnSetBounds({0, size.Y - FrameHeight, size.X, size.Y});
    Background->OnSetBounds({0, FrameHeight, size.X, size.Y - FrameHeight});
    // The top frame covers pixel rows 0 to 6, so the list's origin at 6 overlaps its last row by
    // one pixel.
    List->OnSetOrigin({0, FrameHeight - 1});
}

}  // namespace NonMenuSystem
