#pragma once

#include <cstdint>

#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One row of the access-point list (682 x 26): network name, MAC address,
// channel and signal strength in words, in four columns between thin
// separators.
class ApItem : public ListItem {
    KIT_CLASS(ListForm, ApItem, ListItem)
public:
    ApItem();

    // An ApCourier with the row's fields.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // Name and MAC address from an ApCourier, and the channel and signal when
    // either is there; without a courier the row empties.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The button's layout, then the columns and separators.
    void Refresh() override;
    // Sets the text, then posts a Refresh.
    void OnSetText(Kit::String text) override;

    uint8_t OnGetChannel() { return Channel; }
    // Shows the channel in decimal.
    void OnSetChannel(uint8_t channel);
    uint8_t OnGetSignal() { return Signal; }
    // Shows the signal level in words.
    void OnSetSignal(uint8_t signal);
    Kit::String OnGetNetworkName() { return NetworkName; }
    // The name is the row's text.
    void OnSetNetworkName(Kit::String name);

    uint8_t Channel = 0;
    uint8_t Signal = 0;
    Kit::String NetworkName;
    Kit::String MacAddress;
    Kit::Ref<Views::Text> MacText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> ChannelText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> SignalText {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Rectangle> Separator1 {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> Separator2 {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> Separator3 {this, Kit::New<Views::Rectangle>()};

protected:
    // Empties the channel and signal columns.
    void ClearNumbers();
};

// A column text of the access-point rows and headers: medium font, ellipsis.
void SetUpColumnText(Views::Text* text, Graphics::Color color);

}  // namespace ListForm
