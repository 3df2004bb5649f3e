#pragma once

#include "core/progress/Progress.h"
#include "kit/views/Rectangle.h"

#include <cstdint>

namespace NonMenuSystem {

// One upright slider of the backlight editor: the level (0 at the bottom,
// 100 at the top) of one ambient-light point, stepped with up and down. A
// marker shows the level; while focused it is larger and a thin track shows
// the slider's range.
class BacklightAdjustSlider : public ::Progress::Progress {
    KIT_CLASS(NonMenuSystem, BacklightAdjustSlider, ::Progress::Progress)
public:
    static constexpr int32_t Width = 14;
    static constexpr int32_t Height = 144;

    BacklightAdjustSlider();

    // The control's focus handling, then the look: the track and the larger
    // marker exactly while focused.
    void HandleFocus(bool focused) override;

    int32_t OnGetPointNumber() { return PointNumber; }
    void OnSetPointNumber(int32_t number) { PointNumber = number; }

    // The ambient-light point (0 darkest .. 10 brightest) the slider sets.
    int32_t PointNumber = 0;
    Kit::Ref<Views::Rectangle> Track {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> Spare {this, Kit::New<Views::Rectangle>()};
};

}  // namespace NonMenuSystem
