/*
 * Defines the recording artwork by pairing each bitmap with a generator. The status icons share
 * three shapes, a dot, a cross and a square, and icons of the same shape differ by colour alone.
 * Cross and Square copy the colour into the function they return, because it runs after their own
 * parameter is gone. Rows and panels come from the shared style or its colours.
 */
#include "resources/bitmaps/RecordBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kRed = MakeColor(0xE0, 0x28, 0x28);
constexpr Graphics::Color kGreen = MakeColor(0x40, 0xC8, 0x60);
constexpr Graphics::Color kOrange = MakeColor(0xF0, 0x90, 0x20);
constexpr Graphics::Color kGrey = MakeColor(0x90, 0x90, 0x98);
constexpr Graphics::Color kInk = MakeColor(0xF0, 0xF0, 0xF0);

// A cross of two strokes.
Resources::Bitmap::Generator Cross(Graphics::Color color)
{
    return [color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = FrameArea(bitmap);
        // The end points are fixed for a 20 x 20 frame, 4 units in from each edge before the
        // stroke's width is counted; the cross does not grow with a larger bitmap.
        Fill(painter, area, color, Segment({4, 4}, {16, 16}, 3));
        Fill(painter, area, color, Segment({16, 4}, {4, 16}, 3));
    };
}

// A square, as on a player's stop key.
Resources::Bitmap::Generator Square(Graphics::Color color)
{
    return [color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        Fill(painter, FrameArea(bitmap), color, RoundedRect(4, 4, 16, 16, 2));
    };
}

}  // namespace

Resources::Bitmap RecordStatusInRecording {"RecordStatusInRecording", 20, 20, 1, Dot(kRed)};
Resources::Bitmap RecordStatusNoUSB {"RecordStatusNoUSB", 20, 20, 1, Cross(kGrey)};
Resources::Bitmap RecordStatusNoSize {"RecordStatusNoSize", 20, 20, 1, Cross(kOrange)};
Resources::Bitmap RecordStatusFailed {"RecordStatusFailed", 20, 20, 1, Cross(kRed)};
Resources::Bitmap RecordStatusWillRecord {"RecordStatusWillRecord", 20, 20, 1, Dot(kGreen)};
Resources::Bitmap RecordStatusStop {"RecordStatusStop", 20, 20, 1, Square(kInk)};

// The shared look is a compile-time constant, so it is ready whatever the order in which the
// globals of different source files are constructed.
Resources::Bitmap MediaListButtonFocus {"MediaListButtonFocus", 90, 27, 1, Style::FocusedRow.Panel()};
Resources::Bitmap EPG_ChanButtonFocus {"EPG_ChanButtonFocus", 90, 27, 1, Style::FocusedRow.Panel()};

Resources::Bitmap RecordTimerInfo {"RecordTimerInfo", 24, 24, 1, Dot(Style::Accent)};
Resources::Bitmap RecordTimerAlert {"RecordTimerAlert", 40, 40, 1, Dot(kOrange)};

Resources::Bitmap ScheduledListCaptionBg {"ScheduledListCaptionBg", 36, 34, 1,
                                          Panel(8, Style::FocusFill, Style::Accent, 1)};
Resources::Bitmap ScheduledListBg {"ScheduledListBg", 48, 48, 1, Style::Dialog.Panel()};

}  // namespace Bitmaps
