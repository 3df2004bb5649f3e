#pragma once

#include "core/primitives/KeyRoutingForm.h"
#include "recording/lists/RecordedShowsList.h"

#include <cstdint>

namespace Record {

// "Recording History - Last 3 Recordings Quick List": the latest three
// recorded shows, a pane the scheduled recordings lay over themselves. It
// closes six seconds after it opened or its focus last moved.
class Last3RecordShowsDialog : public Primitives::KeyRoutingForm {
    KIT_CLASS(Record, Last3RecordShowsDialog, Primitives::KeyRoutingForm)
public:
    static constexpr int32_t TimeOut = 6000;

    Last3RecordShowsDialog();

    // Opens over the parent, then loads the latest three shows.
    void Open() override;
    // The time-out: the scheduled recordings forget the pane, which closes.
    void Exit(Kit::XObject* sender = nullptr);

    Kit::Point OnGetWidgetOrigin() { return WidgetOrigin; }
    void OnSetWidgetOrigin(Kit::Point origin) { WidgetOrigin = origin; }

    Kit::Point WidgetOrigin {10, 334};
    Kit::Ref<ListForm::Last5RecordedShowsList> List {this, Kit::New<ListForm::Last5RecordedShowsList>()};
};

}  // namespace Record
