#pragma once

#include <cstdint>

#include "kit/runtime/Timer.h"
#include "lists/listform/ListClass.h"

namespace ListForm {

// Every input source of the set, one row each in the middleware's order, to
// switch the main picture to one of them. Static mode: the rows never
// scroll, the focus moves from row to row and skips greyed inputs. OK, or a
// pause of TuneDelay after the input key, switches; the right key on an
// input with HDMI-CEC devices opens the device list.
class ExternalInputList : public ListClass {
    KIT_CLASS(ListForm, ExternalInputList, ListClass)
public:
    static constexpr int32_t TuneDelay = 500;

    ExternalInputList();

    // Up and down stop a pending switch; the input key steps down and
    // restarts the wait; the right key opens the device list; a device name
    // update reloads the rows.
    Kit::XObject* HandleEvent(Core::Event* event) override;
    // The list's initialisation, then the height of the rows shown.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The list hears no messages.
    void HandleMessage(Structures::Message* message) override;
    // The next (or previous) row that is not greyed, wrapping around; the
    // given row when every other one is greyed.
    Forms::Ctrl* GetScrolledItem(Forms::Ctrl* view, int32_t direction) override;
    // The row of the input in the main window.
    int32_t GetFocusItemIndex() override;
    int32_t GetItemsNum(Primitives::KeyRoutingParameter* parameter) override;

    // Switches the main window to the focused input when it is another one,
    // then asks the owner to leave.
    void TuneToSource(Kit::XObject* sender = nullptr);
    // Opens the HDMI-CEC device list of the focused input when it has devices.
    void ProcessRightKey();

    Kit::Ref<Core::Timer> TuneTimer {this, Kit::New<Core::Timer>()};
    bool CecListLoaded = false;
};

// Gives a list of rows `rowHeight` high the height of the rows it shows: its
// full height (MaxItemNum rows and the intervals between them) shrunk to the
// rows it uses.
void FitHeightToRows(ListClass* list, int32_t rowHeight);
// The input key in the input lists: stops the timer, steps the list down
// as the down key does, then starts the timer's wait again.
void StepDownThenWait(ListClass* list, Core::Timer* timer);
// Sets up a one-shot timer that runs `slot` `delay` ms after its restart.
void SetUpTuneTimer(Core::Timer* timer, int32_t delay, Kit::SlotValue slot);

}  // namespace ListForm
