#pragma once

#include <cstdint>

#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One 130 x 40 tile of the channel browser: the icon of the source that
// carries it, its caption (a name or a channel number) in the upper half and
// a label below. The label follows the caption's focus look.
class CBListItem : public ListItem {
    KIT_CLASS(ListForm, CBListItem, ListItem)
public:
    CBListItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;
    void Refresh() override;

    Kit::String OnGetLabelText() { return LabelText; }
    void OnSetLabelText(Kit::String text);
    int32_t OnGetSourceType() { return SourceType; }
    // Shows the icon of the source type, or none.
    void OnSetSourceType(int32_t type);

    Kit::String LabelText;
    int32_t SourceType = 0;
    int32_t SourceId = 0;

    Kit::Ref<Views::Image> SourceImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> Label {this, Kit::New<Views::Text>()};
};

// A channel of the guide table; the caption is its number.
class CBChannelListItem : public CBListItem {
    KIT_CLASS(ListForm, CBChannelListItem, CBListItem)
public:
    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;

    bool IsDigital = false;
    int32_t Major = 0;
    int32_t Minor = 0;
};

// A favourite or history entry; the caption is the channel number on a
// tuner, else the courier's text.
class CBFavHistoryListItem : public CBListItem {
    KIT_CLASS(ListForm, CBFavHistoryListItem, CBListItem)
public:
    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;

    bool IsDigital = false;
    bool HasCecDevice = false;
    uint8_t CecLogicalAddress = 0;
    int32_t Major = 0;
    int32_t Minor = 0;
};

// An input source.
class CBInputListItem : public CBListItem {
    KIT_CLASS(ListForm, CBInputListItem, CBListItem)
public:
    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;
};

// A connected HDMI-CEC device.
class CBCECListItem : public CBListItem {
    KIT_CLASS(ListForm, CBCECListItem, CBListItem)
public:
    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;

    uint8_t CecLogicalAddress = 0;
};

}  // namespace ListForm
