#pragma once

#include "facade/listform/ListCourier.h"
#include "kit/resources/Bitmap.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One logo of the logo picker: Index is its bitmap index.
class ChannelLogoCourier : public ListCourier {
    KIT_CLASS(ListForm, ChannelLogoCourier, ListCourier)
public:
    Resources::Bitmap* Bitmap = nullptr;
};

// A cell of the logo picker: the logo over a light blue plate.
class ChannelLogoItem : public ListItem {
    KIT_CLASS(ListForm, ChannelLogoItem, ListItem)
public:
    ChannelLogoItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // The base copy, then the logo of a ChannelLogoCourier.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The plate and the logo cover the whole cell.
    void Refresh() override;

    Resources::Bitmap* OnGetBitmap() { return LogoImage->OnGetBitmap(); }
    void OnSetBitmap(Resources::Bitmap* bitmap) { LogoImage->OnSetBitmap(bitmap); }

    Kit::Ref<Views::Rectangle> Plate {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Image> LogoImage {this, Kit::New<Views::Image>()};
};

}  // namespace ListForm
