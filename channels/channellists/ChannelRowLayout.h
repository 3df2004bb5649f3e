#pragma once

#include <cstdint>

#include "core/button/Button.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

// The column layout shared by the channel rows: invisible separators mark the
// column edges, each column's view spans the row's height between two edges,
// and the texts beside the button's own follow its font and colour, so they
// change with the row's focus.
namespace ListForm::ChannelRowLayout {

// An invisible separator from x `left` to `right`, the row's full height.
inline void PlaceSeparator(Button::Button* row, Views::Rectangle* separator, int32_t left, int32_t right)
{
    separator->OnSetVisible(false);
    separator->OnSetBounds({left, 0, right, row->OnGetSize().Y});
    row->Add(separator);
}

// `view` over x `left` to `right` and the row's full height.
inline void PlaceColumn(Button::Button* row, Core::View* view, int32_t left, int32_t right)
{
    view->OnSetBounds({left, 0, right < left ? left : right, row->OnGetSize().Y});
}

// The column between the right edge of `before` (null: the row's left edge)
// and the left edge of `after` (null: the row's right edge).
inline void PlaceBetween(Button::Button* row, Core::View* view, Core::View* before, Core::View* after, int32_t gap = 0)
{
    const int32_t left = before ? before->OnGetBounds().Right + gap : 0;
    const int32_t right = after ? after->OnGetBounds().Left : row->OnGetSize().X;
    PlaceColumn(row, view, left, right);
}

// The text takes the font and colour of the button's own text when they differ.
inline void FollowCaption(Button::Button* row, Views::Text* text)
{
    if (text->OnGetFont() != row->Caption->OnGetFont())
        text->OnSetFont(row->Caption->OnGetFont());
    if (text->OnGetColor() != row->Caption->OnGetColor())
        text->OnSetColor(row->Caption->OnGetColor());
}

}  // namespace ListForm::ChannelRowLayout
