#pragma once

#include <cstdint>

#include "kit/views/Image.h"
#include "kit/views/Text.h"
#include "lists/listform/ListItem.h"

namespace ListForm {

// One row of the input list: the source-type icon, the input's name, its
// label (the viewer's, or the name of the HDMI-CEC device on it) and, for an
// input with a device, a CEC mark and, while focused, a right arrow. The
// button's icon serves as the focus bar over the whole row.
class InputItem : public ListItem {
    KIT_CLASS(ListForm, InputItem, ListItem)
public:
    InputItem();

    Kit::XObject* GetData(Kit::XObject* data) override;
    Kit::XObject* SetData(Kit::XObject* data) override;
    void Refresh() override;
    // The text, then a posted Refresh (the name's width moves the label).
    void OnSetText(Kit::String text) override;
    // The button's look of the state, then the label's colour.
    void RefreshCtrlState(uint16_t state) override;

    Kit::String OnGetLabelText() { return LabelText; }
    void OnSetLabelText(Kit::String text);
    int32_t OnGetSourceType() { return SourceType; }
    // Shows the icon of the source type, or none.
    void OnSetSourceType(int32_t type);

    Kit::String LabelText;
    int32_t SourceType = 0;
    uint8_t CecLogicalAddress = 0;
    bool HasCecDevice = false;
    int32_t SourceId = 0;

    Kit::Ref<Views::Image> SourceImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Text> Label {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Image> CecMark {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightArrow {this, Kit::New<Views::Image>()};
};

// Puts a view of its own size at x, centred on a row `height` high.
void PlaceCentred(Core::View* view, int32_t x, int32_t height);

}  // namespace ListForm
