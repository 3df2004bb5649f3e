#include "channels/ratinglists/RRTDimensionItem.h"

#include "facade/listform/ListCourier.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

RRTDimensionItem::RRTDimensionItem()
{
    OnSetBounds({0, 0, 122, 280});
    OnSetTextAlignH(Views::AlignLeft);
    Nonfocused_TextFont = Fonts::SmallFont;
    Focused_TextFont = Fonts::SmallFont;
    Levels->OnSetBounds({0, 24, 122, 276});
    Add(Levels);
    OnSetFocus(Levels);
}

Kit::XObject* RRTDimensionItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ListCourier>(ListItem::GetData(data));
    courier->Index = Dimension;
    return courier;
}

Kit::XObject* RRTDimensionItem::SetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ListCourier>(ListItem::SetData(data));
    if (!courier)
        return nullptr;
    Dimension = courier->Index;
    Levels->Dimension = courier->Index;
    Levels->OnFocusOption = OnFocus;
    Levels->FocusMove = Kit::SlotOf(this, &RRTDimensionItem::DoFocusMove);
    Levels->Initialize(nullptr);
    // The columns are filled after the grid took the focus: the level list
    // starts on its first level, so that OK acts before any arrow, and
    // reports it once its rows hold their levels (their reload is posted
    // first), so that the owner's help line shows its text.
    if (!Levels->GetFocusedCtrl()) {
        Levels->OnSetFocus(Levels->GetFirstCtrl());
        Kit::PostSignal(OnFocus, Levels);
    }
    return courier;
}

void RRTDimensionItem::Refresh()
{
    ListItem::Refresh();
    Caption->OnSetBounds({2, 0, OnGetSize().X, 20});
}

void RRTDimensionItem::DoFocusMove(Kit::XObject*)
{
    Kit::Signal(FocusMove, this);
}

Kit::String RRTDimensionItem::GetButtonHelp()
{
    return Levels->GetButtonHelp();
}

}  // namespace ListForm
