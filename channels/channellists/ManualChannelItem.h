#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"
#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One channel found on the RF channel of a manual scan; Text is its name.
class ManualChannelCourier : public ListCourier {
    KIT_CLASS(ListForm, ManualChannelCourier, ListCourier)
public:
    bool IsScaned = false;
    bool IsNew = false;
    bool IsDigital = false;
    int32_t Major = 0;
    int32_t Minor = 0;
    uint32_t SignalStrength = 0;
};

// A row of the manual scan list: an "X" for a channel this scan added, the
// channel number (the button's text), the name, the DTV or ATV badge and a
// gauge of the signal strength once the channel was scanned.
class ManualChannelItem : public ListItem {
    KIT_CLASS(ListForm, ManualChannelItem, ListItem)
public:
    ManualChannelItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // The base copy, then from a ManualChannelCourier: the number, the new
    // mark, the badge, the gauge and the name.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The button's layout, then the number at x 60 to 120.
    void Refresh() override;

    bool OnGetIsNew() { return IsNew; }
    void OnSetIsNew(bool value);
    bool OnGetIsDigital() { return IsDigital; }
    void OnSetIsDigital(bool value);
    bool OnGetIsScaned() { return IsScaned; }
    void OnSetIsScaned(bool value);
    uint32_t OnGetSignalStrength() { return SignalStrength; }
    void OnSetSignalStrength(uint32_t value);
    Kit::String OnGetChName() { return NameText->OnGetString(); }
    void OnSetChName(Kit::String value) { NameText->OnSetString(value); }

    bool IsNew = false;
    bool IsDigital = true;
    bool IsScaned = false;
    uint32_t SignalStrength = 0;
    int32_t Major = 0;
    int32_t Minor = 0;

    Kit::Ref<Views::Text> NewMark {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> NameText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> TypeImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> Gauge {this, Kit::New<Views::Image>()};
};

}  // namespace ListForm
