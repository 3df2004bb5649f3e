#pragma once

#include <cstdint>

#include "channels/ratinglists/RRTLevelList.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One column of the rating grid (122 x 280): the dimension's name at the top
// and, below it, the list of its levels, which holds the column's focus.
class RRTDimensionItem : public ListItem {
    KIT_CLASS(ListForm, RRTDimensionItem, ListItem)
public:
    RRTDimensionItem();

    // The text and the column's dimension.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // Shows a dimension: its name, then the level list starts over that
    // dimension, reporting its focus moves through this column.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The name from x 2, 20 pixels high, at the top.
    void Refresh() override;

    // Signals FocusMove (sender: the column).
    void DoFocusMove(Kit::XObject* sender);
    // The focused level's description; empty without one.
    Kit::String GetButtonHelp();

    int32_t Dimension = 8;
    Kit::Slot FocusMove {this};
    Kit::Ref<RRTLevelList> Levels {this, Kit::New<RRTLevelList>()};
};

}  // namespace ListForm
