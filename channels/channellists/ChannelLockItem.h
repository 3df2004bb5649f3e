#pragma once

#include <cstdint>

#include "facade/listform/ListCourier.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One channel of the channel lock list; Text is its name.
class ChannelLockCourier : public ListCourier {
    KIT_CLASS(ListForm, ChannelLockCourier, ListCourier)
public:
    bool IsDigital = false;
    bool IsLocked = false;
    int32_t Major = 0;
    int32_t Minor = 0;
};

// A row of the channel lock list: the channel number (the button's text),
// the label and a lock while the channel is locked.
class ChannelLockItem : public ListItem {
    KIT_CLASS(ListForm, ChannelLockItem, ListItem)
public:
    ChannelLockItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    // The base copy, then from a ChannelLockCourier: the number, the lock and
    // the label.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The button's layout, then the columns between the separators.
    void Refresh() override;

    bool OnGetIsLocked() { return IsLocked; }
    void OnSetIsLocked(bool value);
    Kit::String OnGetChannelLabel() { return LabelText->OnGetString(); }
    void OnSetChannelLabel(Kit::String value) { LabelText->OnSetString(value); }

    bool IsLocked = false;
    bool IsDigital = true;
    int32_t Major = 0;
    int32_t Minor = 0;

    Kit::Ref<Views::Rectangle> FirstSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> SecondSeparator {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> LabelText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> LockImage {this, Kit::New<Views::Image>()};
};

}  // namespace ListForm
