#pragma once

#include <cstdint>

#include "kit/views/Image.h"
#include "lists/input/CecInputList.h"
#include "nonmenu/system/WidgetClass.h"

namespace NonMenuSystem {

// The HDMI-CEC devices behind one input, over the input dialog (layer 64)
// at (378, 234), as high as the rows it shows. It is opened by the input
// list with a RuziRiv::UserRefInt {number of devices, input} and hands that
// on to its list.
class CecInputDialog : public WidgetClass {
    KIT_CLASS(NonMenuSystem, CecInputDialog, WidgetClass)
public:
    static constexpr Kit::Point Size {250, 181};

    CecInputDialog();

    // The widget's Initialize, then the list's with this dialog's parameter
    // (this dialog as its Parent), then the height of the rows shown.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The frames at the top and the bottom, the background between them and
    // the list just below the top frame.
    void Refresh() override;

    Kit::Ref<ListForm::CecInputList> List {this, Kit::New<ListForm::CecInputList>()};
    Kit::Ref<Views::Image> TopFrame {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> BottomFrame {this, Kit::New<Views::Image>()};
};

}  // namespace NonMenuSystem
