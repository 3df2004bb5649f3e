#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One channel of the logo setting list; Text is its name.
class ChannelLogoSettingCourier : public ListCourier {
    KIT_CLASS(ListForm, ChannelLogoSettingCourier, ListCourier)
public:
    bool IsDigital = false;
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    // The stored logo: 0 none, n the logo bitmap n - 1.
    int32_t LogoIndex = 0;
};

// A row of the logo setting list: the channel's logo, its number and its
// name (the button's text).
class ChannelLogoSettingItem : public ListItem {
    KIT_CLASS(ListForm, ChannelLogoSettingItem, ListItem)
public:
    // The frame of a logo bitmap drawn at the size of the rows.
    static constexpr int32_t LogoFrame = 2;

    ChannelLogoSettingItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // The base copy, then from a ChannelLogoSettingCourier: the channel, its
    // number and its logo.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The button's layout, then the logo, the number and the name.
    void Refresh() override;

    int32_t OnGetLogoIndex() { return LogoIndex; }
    // Shows logo bitmap n - 1 for n above 0 (nothing when there is no such
    // bitmap); 0 or less clears the image.
    void OnSetLogoIndex(int32_t n);

    int32_t LogoIndex = 0;
    int32_t ChannelMajor = 0;
    int32_t ChannelMinor = 0;
    bool IsDigital = true;

    Kit::Ref<Views::Image> Logo {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Rectangle> FirstSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> SecondSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> NumberText {this, Kit::New<Views::Text>()};
};

}  // namespace ListForm
