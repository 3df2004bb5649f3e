#pragma once

#include <cstdint>

#include "kit/forms/ImageIndicator.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// The framed-look list of one dimension's levels as check boxes. OK toggles
// a level (with the graduated rule) and writes the edited copy to the
// middleware at once: the dimension list reloads the copy whenever it is
// opened again, which would otherwise drop the edit.
class ZornRRTLevelList : public ListClass {
    KIT_CLASS(ListForm, ZornRRTLevelList, ListClass)
public:
    static constexpr int32_t FullHeight = 222;

    ZornRRTLevelList();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The rows' layout, then the arrows at the right edge.
    void Refresh() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    void SetRatingBlock(Kit::XObject* sender);

    int32_t Dimension = 8;
    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
