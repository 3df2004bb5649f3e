#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One channel of the channel option list; Text is its name.
class ChannelOptionCourier : public ListCourier {
    KIT_CLASS(ListForm, ChannelOptionCourier, ListCourier)
public:
    bool IsDigital = false;
    // Channel up/down visits the channel (it is in ring 0).
    bool IsEnabled = false;
    int32_t Major = 0;
    int32_t Minor = 0;
};

// A row of the channel option list: the channel number (the button's text),
// the DTV or ATV badge, the label and a check box that says whether channel
// up/down visits the channel. The red key flips the check box.
class ChannelOptionItem : public ListItem {
    KIT_CLASS(ListForm, ChannelOptionItem, ListItem)
public:
    ChannelOptionItem();

    // The red key (a press) flips the check box and the channel's ring
    // membership, then signals FocusMove; other keys as a row.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    Kit::XObject* GetData(Kit::XObject* data) override;
    // The base copy, then from a ChannelOptionCourier: the number, the check
    // box, the badge and the label.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The button's layout, then the columns between the separators.
    void Refresh() override;

    // Flips the check box; with the row's channel in the table, also its
    // record and the middleware's ring 0.
    void EnableChannel();

    bool OnGetIsDigital() { return IsDigital; }
    void OnSetIsDigital(bool value);
    bool OnGetIsEnabled() { return IsEnabled; }
    void OnSetIsEnabled(bool value);
    Kit::String OnGetChannelLabel() { return LabelText->OnGetString(); }
    void OnSetChannelLabel(Kit::String value) { LabelText->OnSetString(value); }

    bool IsDigital = true;
    bool IsEnabled = false;
    int32_t Major = 0;
    int32_t Minor = 0;
    Kit::Slot FocusMove {this};

    Kit::Ref<Views::Rectangle> FirstSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> SecondSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> ThirdSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Image> TypeImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> LabelText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> CheckImage {this, Kit::New<Views::Image>()};
};

}  // namespace ListForm
