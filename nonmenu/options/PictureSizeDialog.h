#pragma once

#include "nonmenu/options/PictureSizeItem.h"
#include "nonmenu/system/ZornWidgetClass.h"

#include <array>
#include <cstdint>

namespace NonMenuSystem {

// The picture sizes as a captioned column with numbered badges; the size the
// focus rests on is applied at once. In 3D only "Native" can be applied (the
// others show grey); on the PC input a size keeps the mode bits 8 and 9 of
// the preferred view mode. Shows at most ten sizes, one per badge.
class PictureSizeDialog : public ZornWidgetClass {
    KIT_CLASS(NonMenuSystem, PictureSizeDialog, ZornWidgetClass)
public:
    static constexpr int32_t MaxItems = 10;
    static constexpr int32_t ItemHeight = 27;

    PictureSizeDialog();

    // An item per size, focus on the current size, the height to match.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // OK closes; up, down and the picture-size key move round the sizes.
    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // The items one under another below the caption's divider.
    void Refresh() override;

    // An item got the focus: its size is written unless it is disabled or
    // already set.
    void SetViewMode(Kit::XObject* sender);

    int32_t OnGetOptionType() { return OptionType; }
    void OnSetOptionType(int32_t value) { OptionType = value; }

    std::array<Resources::Bitmap*, MaxItems> IndexImages {};
    bool IsPCSource = false;
    int32_t ItemNum = 0;
    int32_t OptionType;
    Kit::RefList<PictureSizeItem> Items {this};
};

}  // namespace NonMenuSystem
