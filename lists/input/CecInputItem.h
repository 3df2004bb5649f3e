#pragma once

#include <cstdint>

#include "kit/views/Image.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One row of the HDMI-CEC device list: its number from 1 and the device's
// name, with a left arrow before the device the middleware reports current.
class CecInputItem : public ListItem {
    KIT_CLASS(ListForm, CecInputItem, ListItem)
public:
    CecInputItem();

    // Gives back the device's name, not the numbered row text, so that a row
    // handed on by a one-step scroll is numbered once.
    Kit::XObject* GetData(Kit::XObject* data) override;
    // Shows "n name" with n = Index + 1.
    Kit::XObject* SetData(Kit::XObject* data) override;
    // The button's layout, then the text starts 20 pixels in.
    void Refresh() override;

    bool OnGetIsCurrent() { return IsCurrent; }
    // Shows or hides the left arrow.
    void OnSetIsCurrent(bool value);

    bool IsCurrent = false;
    uint8_t CecLogicalAddress = 0;
    int32_t SourceId = 0;
    Kit::String DeviceName;

    Kit::Ref<Views::Image> LeftArrow {this, Kit::New<Views::Image>()};
};

}  // namespace ListForm
