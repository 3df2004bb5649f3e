#pragma once

#include "facade/widgets/Button.h"
#include "kit/views/Image.h"
#include "lists/listform/SystemInfoList.h"
#include "nonmenu/system/ZornWidgetClass.h"

namespace NonMenuSystem {

// The system-information list of the framed product family: caption and
// value rows, the product logo and an OK button that returns. Left and right
// move between the list and the button. Opened from the quick menu it
// returns there.
class ZornSystemInfoDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, ZornSystemInfoDialog, ZornWidgetClass)
public:
    ZornSystemInfoDialog();

    // Left from the button to the list, right from the list to the button;
    // both restart the time-out, also when the focus stays.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The widget's Initialize, the quick menu as next and previous state
    // when opened from it, then the list's rows.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<ListForm::SystemInfoList> List {this, Kit::New<ListForm::SystemInfoList>()};
    Kit::Ref<RuziRiv::Button> OkButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<Views::Image> Logo {this, Kit::New<Views::Image>()};

private:
    void EnterPrevStateSlot(Kit::XObject* sender);
};

}  // namespace NonMenuSystem
