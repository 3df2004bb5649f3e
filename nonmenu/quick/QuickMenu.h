#pragma once

#include "nonmenu/quick/QuickItemData.h"
#include "nonmenu/quick/QuickMenuClass.h"

#include <cstdint>

namespace QuickMenu {

// The quick menu: a column of rows at the bottom left, chosen by what is on
// screen (the quick type) and the state of the set. It opens on the row last
// focused in the same quick type and remembers it when it closes.
class QuickMenu : public QuickMenuClass {
    KIT_CLASS(QuickMenu, QuickMenu, QuickMenuClass)
public:
    // The most rows a quick type lists.
    static constexpr int32_t MaxItemsNum = 10;
    // Rows are this far apart; the form is 60 pixels taller than its rows
    // and its bottom edge stays at y 530.
    static constexpr int32_t RowPitch = 26;
    static constexpr int32_t BottomEdge = 530;

    QuickMenu();

    // Finds the quick type and builds its rows; a type with no row leaves
    // QuickType at QuickType_None (the opener closes the form). A key handed
    // back by a form this menu opened is handled at once.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // A menu with nothing to show (QuickType_None) does not open: the quick
    // key then shows nothing.
    void Open() override;
    // The rows one under the other from (15, 48).
    void Refresh() override;
    // Closes and remembers the focused row for this quick type.
    void Close() override;
    // Opens the row's form as every quick form does; over a full-screen
    // media player, the player's banner then goes.
    void DoActivate(Kit::XObject* sender) override;

    // Sets QuickType from the screen and the application in front.
    void GetQuickType();
    // Whether a listed template becomes a row now.
    bool IsValidItem(int32_t type, ItemDataClass* record);
    // Greys rows by the state of the set.
    void RefreshGrayout();

    int32_t QuickType = QuickType_None;
    // The template each row was made from, in row order.
    Kit::RefList<ItemDataClass> RowRecords {this};

private:
    // The row made from `which`, or null.
    Forms::Ctrl* RowOf(Entry which);
};

}  // namespace QuickMenu
