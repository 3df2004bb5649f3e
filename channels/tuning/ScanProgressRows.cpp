/*
 * Styles and places the views of a running scan's display through pointers that the dialog
 * supplies. SetUp gives the looks and the zero state, Layout derives the boxes from the dialog's
 * width, and ShowPercent then moves the bar and its text together. SetUp and Layout touch all nine
 * views, so every pointer must be set before either is called.
 */
#include "channels/tuning/ScanProgressRows.h"

#include <string>

#include "kit/graphics/Color.h"
#include "resources/colors/Colors.h"
#include "resources/fonts/Fonts.h"

namespace Channels {

namespace {

constexpr Graphics::Color SeparatorColor = Graphics::MakeColor(0x25, 0x29, 0x2A);
constexpr int32_t LabelHeight = 26;
constexpr int32_t RowHeight = 28;
constexpr int32_t BarHeight = 12;

}  // namespace

void ScanProgressRows::SetUp()
{
    for (Views::Text* label : {ProgressLabel, CountLabel}) {
        label->OnSetFont(Fonts::MediumFont);
        label->OnSetColor(Colors::DialogInfoTextColor);
        label->OnSetAlignV(Views::AlignMiddle);
    }
    ProgressLabel->OnSetAlignH(Views::AlignLeft);
    CountLabel->OnSetAlignH(Views::AlignRight);
    ProgressLabel->OnSetAutoSize(true);
    CountLabel->OnSetAutoSize(true);
    ProgressRow->OnSetColor(Colors::ChannelScanBlockColor);
    ChannelRow->OnSetColor(Colors::ChannelScanBlockColor);
    Separator->OnSetColor(SeparatorColor);
    for (Views::Text* text : {PercentText, CountText, ChannelText}) {
        text->OnSetFont(Fonts::MediumFont);
        text->OnSetColor(Colors::StandardTextColor);
        text->OnSetAlignH(Views::AlignCenter);
        text->OnSetAlignV(Views::AlignMiddle);
    }
    // The texts and the bar start at zero together, so they agree until the first ShowPercent.
    PercentText->OnSetString("0%");
    CountText->OnSetString("0");
    ProgressBar->OnSetValue(0);
    ProgressBar->OnSetStretchIndicator(::Progress::ProgressClass::StretchFromStart);
    ProgressBar->IncreaseKey = 0;
    ProgressBar->DecreaseKey = 0;
}

void ScanProgressRows::Layout(Kit::Point size, int32_t frame, int32_t top)
{
    const int32_t left = frame + 20;
    ProgressLabel->OnSetBounds({left, top, left + 200, top + LabelHeight});
    // The 100 wide box ends at size.X - frame - 20, the right edge of the row below, which lines
    // the counter's name up with it.
    const int32_t countLeft = size.X - frame - 100 - 20;
    CountLabel->OnSetBounds({countLeft, top, countLeft + 100, top + LabelHeight});
    const int32_t rowTop = top + LabelHeight;
    // With size.X 600, frame 4 and top 50 the row spans 24 to 576 across and 76 to 104 down. The
    // separator then takes 508 to 510, the bar 90 to 502 and the counter 510 to 576.
    const Kit::Rect row {left, rowTop, size.X - frame - 20, rowTop + RowHeight};
    ProgressRow->OnSetBounds(row);
    ChannelRow->OnSetBounds({row.Left, row.Bottom + 5, row.Right, row.Bottom + 5 + RowHeight});
    const Kit::Rect separator {row.Right - 68, row.Top, row.Right - 66, row.Bottom};
    Separator->OnSetBounds(separator);
    PercentText->OnSetBounds({row.Left, row.Top, row.Left + 60, row.Bottom});
    // Centres the bar in the row: (28 - 12) / 2 leaves 8 pixels above and below.
    const int32_t barTop = row.Top + (RowHeight - BarHeight) / 2;
    ProgressBar->OnSetBounds({row.Left + 66, barTop, separator.Left - 6, barTop + BarHeight});
    CountText->OnSetBounds({separator.Right, row.Top, row.Right, row.Bottom});
    // Reads back the box set above, so ChannelRow must be placed first.
    ChannelText->OnSetBounds(ChannelRow->OnGetBounds());
}

void ScanProgressRows::ShowPercent(int32_t percent)
{
    ProgressBar->OnSetValue(percent);
    PercentText->OnSetString(Kit::String(std::to_string(percent).c_str()) + "%");
}

}  // namespace Channels
