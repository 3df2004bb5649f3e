#pragma once

#include "channels/ratinglists/ZornRRTLevelList.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <cstdint>

namespace ParentalLocks {

// One dimension's levels as check boxes, opened from RRTDimensionDialog with
// the dimension in a RuziRiv::UserRefInt; its caption is the dimension's
// name ("Dim " and the number when it has none). Back reopens the dimension
// dialog on the same dimension.
class RRTLevelDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(ParentalLocks, RRTLevelDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t FullHeight = 282;

    RRTLevelDialog();

    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void Refresh() override;
    // Closes and reopens the previous dialog with the dimension.
    void EnterPrevState() override;

    int32_t Dimension = 0;
    Kit::Ref<ListForm::ZornRRTLevelList> List {this, Kit::New<ListForm::ZornRRTLevelList>()};
    // Said in one row's room when the dimension has no levels (no region).
    Kit::Ref<Views::Text> EmptyText {this, Kit::New<Views::Text>()};
};

}  // namespace ParentalLocks
