#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One channel of the master list after a scan; Text is its name.
class ChannelCourier : public ListCourier {
    KIT_CLASS(ListForm, ChannelCourier, ListCourier)
public:
    bool IsDigital = false;
    bool IsSkip = false;
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t PhysicalChNum = 0;
};

// A row of the master channel list, in four columns: the channel number
// (the button's text), "Skip" while channel up/down passes the channel by,
// the DTV or ATV badge and the RF channel that carries it.
class ChannelItem : public ListItem {
    KIT_CLASS(ListForm, ChannelItem, ListItem)
public:
    ChannelItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // The base copy, then from a ChannelCourier: the number, the skip mark,
    // the badge and the RF channel.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The button's layout, then the columns between the separators; the
    // "Skip" and RF texts follow the number's font and colour.
    void Refresh() override;

    bool OnGetIsDigital() { return IsDigital; }
    void OnSetIsDigital(bool value);
    bool OnGetIsSkip() { return IsSkip; }
    void OnSetIsSkip(bool value);
    int32_t OnGetPhysicalChNum() { return PhysicalChNum; }
    void OnSetPhysicalChNum(int32_t value);

    bool IsDigital = true;
    bool IsSkip = false;
    int32_t PhysicalChNum = 2;
    int32_t Major = 0;
    int32_t Minor = 0;

    Kit::Ref<Views::Rectangle> FirstSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> SecondSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> ThirdSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> SkipText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> TypeImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> PhysicalText {this, Kit::New<Views::Text>()};
};

}  // namespace ListForm
