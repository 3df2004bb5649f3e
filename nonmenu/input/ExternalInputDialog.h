#pragma once

#include <cstdint>

#include "lists/input/ExternalInputList.h"
#include "nonmenu/system/ZornWidgetClass.h"

namespace NonMenuSystem {

// The input selection of the input key: the list of the set's inputs under
// the caption "Inputs", at (60, 60), as high as the rows it shows. It counts
// its time-out only while it has the focus, so it does not time out under the
// HDMI-CEC device dialog; keys that the device list hands back arrive as
// MSG_EVENT_CACHED and go to the input list.
class ExternalInputDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, ExternalInputDialog, ZornWidgetClass)
public:
    static constexpr Kit::Point Size {370, 410};

    ExternalInputDialog();

    void HandleFocus(bool focused) override;
    // The widget's Initialize, the list's, the height of its rows; then the
    // dialog registers for messages.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The caption, then the list 6 pixels below it.
    void Refresh() override;
    // Stops a pending switch of the list, closes and unregisters.
    void Close() override;
    // A kept event (MSG_EVENT_CACHED with an event) is dispatched into the
    // dialog; other messages are ignored.
    void HandleMessage(Structures::Message* message) override;

    Kit::Ref<ListForm::ExternalInputList> List {this, Kit::New<ListForm::ExternalInputList>()};
};

}  // namespace NonMenuSystem
