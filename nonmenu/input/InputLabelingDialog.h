#pragma once

#include <cstdint>

#include "kit/views/Text.h"
#include "lists/input/InputLabelingList.h"
#include "nonmenu/system/ZornWidgetClass.h"

namespace NonMenuSystem {

// Input labels and skip marks, opened from the menus: the labelling list
// under the caption "Input Labels" and three column heads, centred, as high
// as the rows it shows. It stays open under the keyboard its list opens and
// shows its help again whenever it takes the focus back. Back hands the
// screen to the menu that opened it.
class InputLabelingDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, InputLabelingDialog, ZornWidgetClass)
public:
    static constexpr Kit::Point Size {450, 360};
    // Left and right, red, green and return.
    static constexpr int32_t HelpMask = 0x43004;

    InputLabelingDialog();

    // On gaining the focus: the help bar "Edit,Skip,User Input,Back".
    void HandleFocus(bool focused) override;
    // The widget's Initialize, then the list's (with the origin tag the
    // keyboard is to be opened with), then the height of the rows shown.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The caption, the column heads 4 pixels below it, the list below them.
    void Refresh() override;
    // Closes the list, then the dialog.
    void Close() override;

    Kit::Ref<ListForm::InputLabelingList> List {this, Kit::New<ListForm::InputLabelingList>()};
    Kit::Ref<Views::Text> InputHead {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> LabelHead {this, Kit::New<Views::Text>()};
    Kit::Ref<Views::Text> SkipHead {this, Kit::New<Views::Text>()};

private:
    void ClearAllFromList(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
