/*
 * A list item that holds a list of its own, Levels, for one dimension. The courier's Index chooses
 * the dimension, focus goes to Levels, and the inner list's focus moves and button help are passed
 * on as the item's own.
 */
#include "lists/rating/RRTDimensionItem.h"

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
    // Levels gets its dimension and both handlers before Initialize, so that they are in place
    // when it starts.
    Dimension = courier->Index;
    Levels->Dimension = courier->Index;
    Levels->OnFocusOption = OnFocus;
    Levels->FocusMove = Kit::SlotOf(this, &RRTDimensionItem::DoFocusMove);
    Levels->Initialize(nullptr);
    return courier;
}

void RRTDimensionItem::Refresh()
{
    ListItem::Refresh();
    // The caption's 20 pixels end above Levels, which starts at 24.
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
