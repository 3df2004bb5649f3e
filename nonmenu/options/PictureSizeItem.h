#pragma once

#include "core/button/IconButton.h"
#include "kit/views/Image.h"

#include <cstdint>

namespace NonMenuSystem {

// One size of the picture-size dialog: a numbered badge and the size's name.
// A size that cannot be applied keeps its grey text even while focused.
class PictureSizeItem : public ::Button::IconButton {
    KIT_CLASS(NonMenuSystem, PictureSizeItem, ::Button::IconButton)
public:
    PictureSizeItem();

    // The background over the whole item, the badge 11 pixels in and
    // vertically centred, the caption from 10 pixels in.
    void Refresh() override;
    void RefreshCtrlState(uint16_t state) override;

    Resources::Bitmap* OnGetIndexImage() { return IndexImage; }
    void OnSetIndexImage(Resources::Bitmap* bitmap);

    Resources::Bitmap* IndexImage = nullptr;
    // The item's place among the sizes: the option's value position.
    int32_t Position = 0;
    Kit::Ref<Views::Image> Badge {this, Kit::New<Views::Image>()};
};

}  // namespace NonMenuSystem
