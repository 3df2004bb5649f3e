#pragma once

#include "channels/ratinglists/ZornRRTDimensionList.h"
#include "kit/views/Text.h"
#include "nonmenu/system/ZornWidgetClass.h"

namespace ParentalLocks {

// "DownLoadable U.S Rating" of the ratings-locks menu: the downloaded
// region's dimensions; OK on one opens its levels (RRTLevelDialog), which
// come back here on the same dimension. The dialog is as much shorter as its
// list has rows to spare; without a downloaded region it keeps one row's room
// and says there that no rating has come.
class RRTDimensionDialog : public NonMenuSystem::ZornWidgetClass {
    KIT_CLASS(ParentalLocks, RRTDimensionDialog, NonMenuSystem::ZornWidgetClass)
public:
    static constexpr int32_t FullHeight = 282;

    RRTDimensionDialog();

    // The widget's, then the list (starting on the dimension a
    // RuziRiv::UserRefInt names) and the height.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // The list sits under the caption's divider.
    void Refresh() override;

    Kit::Ref<ListForm::ZornRRTDimensionList> List {this, Kit::New<ListForm::ZornRRTDimensionList>()};
    Kit::Ref<Views::Text> EmptyText {this, Kit::New<Views::Text>()};
};

}  // namespace ParentalLocks
