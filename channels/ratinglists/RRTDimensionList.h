#pragma once

#include <cstdint>

#include "kit/views/Rectangle.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The rating grid: up to five columns, one per dimension of the downloaded
// region, side by side; left and right move between columns (no wrap), each
// column's level list takes up and down. The edits stay in the settings
// object's copy until the owner calls ApplyRRT.
class RRTDimensionList : public ListClass {
    KIT_CLASS(ListForm, RRTDimensionList, ListClass)
public:
    static constexpr int32_t FullWidth = 634;
    static constexpr int32_t FullHeight = 280;
    static constexpr int32_t ColumnWidth = 122;
    static constexpr int32_t LevelHeight = 32;
    static constexpr int32_t LevelRows = 8;

    RRTDimensionList();

    // The list's start; it narrows per column it does not use, reloads the
    // copy from the middleware (unapplied edits go), loses 32 pixels per
    // level row the tallest dimension does not need and hides itself when
    // no dimension has a level.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The columns' layout, then the background from y 20 to the edges.
    void Refresh() override;
    // Each column reports its focus moves through the list's FocusMove.
    void InitializeItems() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // Writes the levels whose flag in the copy differs from the middleware.
    void ApplyRRT(Kit::XObject* sender = nullptr);
    // The focused column's focused level's description; empty without one.
    Kit::String GetButtonHelp();

    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};
};

}  // namespace ListForm
