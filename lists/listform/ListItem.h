#pragma once

#include <cstdint>

#include "core/button/IconButton.h"

namespace ListForm {

// The base row of every list and grid: a button that shows a courier's text
// and remembers the absolute index of its item. Subclasses override GetData
// and SetData together so that GetData gives back a courier that SetData
// shows unchanged: the one-step scroll passes rows on through that pair.
class ListItem : public ::Button::IconButton {
    KIT_CLASS(ListForm, ListItem, ::Button::IconButton)
public:
    ListItem();

    // Writes the text and Index into `data` when it is a courier, else into a
    // new ListCourier, and answers it.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // Shows a courier's text and takes its Index; anything else is refused
    // (null) and the row keeps what it shows.
    Kit::XObject* SetData(Kit::XObject* data) override;

    // The absolute index of the item shown.
    int32_t Index = 0;
};

}  // namespace ListForm
