#pragma once

#include "channels/ratinglists/RRTDimensionList.h"
#include "facade/widgets/Button.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "nonmenu/system/BorderWidgetClass.h"

namespace ParentalLocks {

// "Edit Alternate Ratings": the downloadable region's rating grid with the
// help of the focused level, Reset (asks first) and Done (writes the edited
// levels; the dialog stays). Back returns to the rating limits without
// writing. It has no time-out.
class EditDynamicRatings : public NonMenuSystem::BorderWidgetClass {
    KIT_CLASS(ParentalLocks, EditDynamicRatings, NonMenuSystem::BorderWidgetClass)
public:
    EditDynamicRatings();

    // The widget's, then the grid (which loads the edited copy), the help
    // bar and, once idle, the help line.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The arrows the grid leaves move the focus and count the time-out
    // again; the rest as every widget.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;

    // The help line: empty on the buttons, else the focused level's text.
    void UpdateRRTHelp(Kit::XObject* sender = nullptr);
    void PostUpdateRRTHelp(Kit::XObject* sender = nullptr);
    void DoFocusMove(Kit::XObject* sender = nullptr);
    void DoApplyRRT(Kit::XObject* sender = nullptr);
    void DoReset(Kit::XObject* sender = nullptr);

    Kit::Ref<Views::Rectangle> HelpBox {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Text> HelpText {this, Kit::New<Views::Text>()};
    Kit::Ref<ListForm::RRTDimensionList> Grid {this, Kit::New<ListForm::RRTDimensionList>()};
    Kit::Ref<RuziRiv::Button> ResetButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<RuziRiv::Button> DoneButton {this, Kit::New<RuziRiv::Button>()};
    // Said in the grid's place when no region was downloaded (the grid
    // hides itself).
    Kit::Ref<Views::Text> EmptyText {this, Kit::New<Views::Text>()};
};

}  // namespace ParentalLocks
