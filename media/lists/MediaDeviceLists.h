#pragma once

#include "facade/listform/ListCourier.h"
#include "kit/forms/ImageIndicator.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "lists/listform/ListClass.h"
#include "lists/listform/ListItem.h"

#include <cstdint>

namespace ListForm {

// One home-network media server on its way to a row: registered or not,
// whether it wakes on LAN (1) or that is not known, and its MAC address.
class MediaServerCourier : public ListCourier {
    KIT_CLASS(ListForm, MediaServerCourier, ListCourier)
public:
    bool IsChecked = false;
    uint16_t IsSupportWoL = 0;
    Kit::String MacAddr = "00-00-00-00-00-00";
};

// A row of the server list, 500 x 25: the check box of its registration, the
// server's name, its MAC address and whether it wakes on LAN.
class MediaServerListItem : public ListItem {
    KIT_CLASS(ListForm, MediaServerListItem, ListItem)
public:
    MediaServerListItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;
    void Refresh() override;

    void OnSetIsChecked(bool value);
    // "Support" for 1, "Unknown" for anything else.
    void OnSetIsSupportWoL(uint16_t value);

    bool IsChecked = false;
    uint16_t IsSupportWoL = 0;
    Kit::Ref<Views::Image> CheckImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> MacText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> WoLText {this, Kit::New<Views::Text>()};
};

// The media servers the set has found, eight rows in a grid; OK registers the
// focused server or, when it is registered, unregisters it.
class MediaServerList : public ListClass {
    KIT_CLASS(ListForm, MediaServerList, ListClass)
public:
    static constexpr int32_t DividerCount = 11;

    MediaServerList();

    // The servers found, taken again from the bridge.
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    void DoOnActivateOption(Kit::XObject* sender = nullptr);
    // Where the server found at `serverIndex` stands among the registered
    // servers; -1 when it is not registered.
    static int32_t RegisteredIndexOf(int32_t serverIndex);

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::RefList<Views::Rectangle> Dividers {this};
};

// One media controller on its way to a row: ticked (registered) or not, and
// its MAC address.
class MediaControllerCourier : public ListCourier {
    KIT_CLASS(ListForm, MediaControllerCourier, ListCourier)
public:
    bool IsChecked = false;
    Kit::String MacAddr = "00-00-00-00-00-00";
};

// A row of the controller list, 440 x 30: a check box, the controller's name
// and its MAC address.
class MediaControllerListItem : public ListItem {
    KIT_CLASS(ListForm, MediaControllerListItem, ListItem)
public:
    MediaControllerListItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;
    void Refresh() override;

    void OnSetIsChecked(bool value);
    void OnSetMacAddr(const Kit::String& text);

    bool IsChecked = false;
    Kit::String MacAddr;
    Kit::Ref<Views::Image> CheckImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> MacText {this, Kit::New<Views::Text>()};
};

// The media controllers the media service has seen, eight rows; OK ticks or
// unticks the focused row (at most eight ticked), and the owner registers the
// ticked ones when the viewer is done.
class MediaControllerList : public ListClass {
    KIT_CLASS(ListForm, MediaControllerList, ListClass)
public:
    static constexpr int32_t MaxChecked = 8;

    MediaControllerList();

    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;
    // The rows, then the scroll arrows at the right edge.
    void Refresh() override;
    void DoOnActivateOption(Kit::XObject* sender = nullptr);
    // The ticked rows.
    int32_t GetCheckedNumber();

    Kit::Ref<Forms::ImageIndicator> UpArrow {this, Kit::New<Forms::ImageIndicator>()};
    Kit::Ref<Forms::ImageIndicator> DownArrow {this, Kit::New<Forms::ImageIndicator>()};
};

}  // namespace ListForm
