#pragma once

#include <cstdint>

#include "facade/widgets/FocusFrame.h"
#include "kit/forms/ImageIndicator.h"
#include "lists/listform/GridView.h"

namespace ListForm {

// The logo picker's grid: the built-in station logos, 5 rows of 8 to a page.
// OK on a logo closes the picker and tells every listener which logo it was
// (MSG_SET_CHANNEL_LOGO, Param: the logo's bitmap index).
class ChannelLogoGridView : public GridView {
    KIT_CLASS(ListForm, ChannelLogoGridView, GridView)
public:
    ChannelLogoGridView();

    // The grid's Initialize, then every logo over two pages, the focus on the
    // first, with the cells sharing the grid's focus frame.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Cells, then the scroll marks at the right edge.
    void Refresh() override;

    // OK on a cell: the picker closes and the logo's index goes out.
    void DoActivate(Kit::XObject* sender);

    Kit::Ref<RuziRiv::FocusFrame> Frame {this, Kit::New<RuziRiv::FocusFrame>()};
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
