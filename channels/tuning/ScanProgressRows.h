#pragma once

#include <cstdint>

#include "facade/ruziriv/Progress.h"
#include "kit/runtime/Kit.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"

namespace Channels {

// The rows of a running scan's dialog: a label row (progress on the left,
// the counter's name on the right), the progress row (percentage, bar,
// separator, counter) and the channel row below it. The scan dialogs own the
// views; this lays them out under the caption and sets their looks.
struct ScanProgressRows {
    Views::Text* ProgressLabel;
    Views::Text* CountLabel;
    Views::Rectangle* ProgressRow;
    Views::Rectangle* ChannelRow;
    Views::Rectangle* Separator;
    Views::Text* PercentText;
    RuziRiv::ProgressZorn* ProgressBar;
    Views::Text* CountText;
    Views::Text* ChannelText;

    // The looks, as the dialog's constructor sets them.
    void SetUp();
    // Places the rows in a dialog of `size` with frame width `frame`, from
    // `top` (the caption divider's bottom) down.
    void Layout(Kit::Point size, int32_t frame, int32_t top);
    // The percentage and the bar at `percent`.
    void ShowPercent(int32_t percent);
};

}  // namespace Channels
