/*
 * Gives the base row its default look and carries its text and item index out through GetData and
 * in through SetData.
 */
#include "lists/listform/ListItem.h"

#include "facade/listform/ListCourier.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace ListForm {

ListItem::ListItem()
{
    OnSetBounds({0, 0, 280, 28});
    OnSetText("ListItem");
    Disabled_TextFont = Fonts::MediumFont;
    Default_TextFont = Fonts::MediumFont;
    Nonfocused_TextFont = Fonts::MediumFont;
    Focused_TextFont = Fonts::EPGListFont;
    Nonfocused_TextColor = Colors::White;
    Focused_TextColor = Colors::VarnellMenuTextFocused;
    Disabled_TextColor = Colors::DisableTextColor;
    Default_TextColor = Colors::DefaultTextColor;
}

Kit::XObject* ListItem::GetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ListCourier>(data);
    // A courier passed in is refilled and handed back; otherwise a new one is made.
    if (!courier)
        courier = Kit::New<ListCourier>();
    courier->Text = OnGetText();
    courier->Index = Index;
    return courier;
}

Kit::XObject* ListItem::SetData(Kit::XObject* data)
{
    auto* courier = Kit::Cast<ListCourier>(data);
    // Leaves before text or Index is touched, so the two keep describing the same item.
    if (!courier)
        return nullptr;
    OnSetText(courier->Text);
    Index = courier->Index;
    return courier;
}

}  // namespace ListForm
