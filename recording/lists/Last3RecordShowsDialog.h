#pragma once

#include "lists/record/RecordedShowsList.h"
#include "nonmenu/system/WidgetClass.h"

namespace Record {

// "Recording History - Last 3 Recordings Quick List": the latest three
// recorded shows, opened over the scheduled recordings.
class Last3RecordShowsDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Record, Last3RecordShowsDialog, NonMenuSystem::WidgetClass)
public:
    Last3RecordShowsDialog();

    // The widget's initialisation, then the list's (it loads the latest
    // three shows).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<ListForm::Last5RecordedShowsList> List {this, Kit::New<ListForm::Last5RecordedShowsList>()};
};

}  // namespace Record
