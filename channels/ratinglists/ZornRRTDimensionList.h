#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The framed-look list of the downloaded region's dimensions. It reloads the
// edited copy whenever it starts, starts on FocusIndex, and OK on a row opens
// the level dialog for that dimension through its dialog's subsystem.
class ZornRRTDimensionList : public ListClass {
    KIT_CLASS(ListForm, ZornRRTDimensionList, ListClass)
public:
    static constexpr int32_t FullHeight = 224;

    ZornRRTDimensionList();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Refresh() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    int32_t GetFocusItemIndex() override;

    // The activate slot of the rows: in a dimension dialog opened by a
    // subsystem, opens the level dialog with the row's dimension and the
    // dialog's origin, returning to the dimension dialog.
    void DoActivate(Kit::XObject* sender);

    // The dimension to start on, set by the owner.
    int32_t FocusIndex = 0;
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
