#pragma once

#include <cstdint>

#include "lists/listform/ListClass.h"

namespace ListForm {

// The levels of one dimension as check boxes, embedded in each column of the
// rating grid. OK toggles a level in the edited copy (SetRatingBlock); down
// on the last level is left to the grid's owner.
class RRTLevelList : public ListClass {
    KIT_CLASS(ListForm, RRTLevelList, ListClass)
public:
    static constexpr int32_t FullHeight = 252;

    RRTLevelList();

    // Down scrolls one level and keeps the key, except on the last level;
    // other keys as every list.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The list's start for Dimension, then the height of the rows shown.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // The activate slot of the rows, after the row's tick changed: the copy
    // takes it (with the graduated rule) and every row is shown again.
    void SetRatingBlock(Kit::XObject* sender);
    // The description of the focused level; empty without one.
    Kit::String GetButtonHelp();

    // The dimension whose levels the list shows.
    int32_t Dimension = 8;
};

// The start of a level list: the data source's Param is the dimension before
// and after the list's own start, and the list loses `rowHeight` plus the
// row interval per row view it does not need.
void StartLevelList(ListClass* list, Primitives::KeyRoutingParameter* parameter, int32_t dimension, int32_t fullHeight,
                    int32_t rowHeight);
// Takes the new tick of a level row (`sender`) into the copy; true when the
// sender was a level row.
bool TakeLevelRow(Kit::XObject* sender, int32_t dimension);

}  // namespace ListForm
