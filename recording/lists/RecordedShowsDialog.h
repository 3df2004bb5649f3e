#pragma once

#include "lists/record/RecordedShowsList.h"
#include "nonmenu/system/WidgetClass.h"

namespace Record {

// The recording history: every recorded show in a list, with the focused
// show's guide information.
class RecordedShowsDialog : public NonMenuSystem::WidgetClass {
    KIT_CLASS(Record, RecordedShowsDialog, NonMenuSystem::WidgetClass)
public:
    static constexpr Kit::Rect ListBounds {35, 132, 925, 368};

    RecordedShowsDialog();

    // The widget's initialisation, then the list's (it loads the shows).
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    Kit::Ref<ListForm::RecordedShowsList> List {this, Kit::New<ListForm::RecordedShowsList>()};
};

}  // namespace Record
