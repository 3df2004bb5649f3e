#include "resources/bitmaps/RecordBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kRed = MakeColor(0xE0, 0x28, 0x28);
constexpr Graphics::Color kGreen = MakeColor(0x40, 0xC8, 0x60);
constexpr Graphics::Color kOrange = MakeColor(0xF0, 0x90, 0x20);
constexpr Graphics::Color kGrey = MakeColor(0x90, 0x90, 0x98);
constexpr Graphics::Color kInk = MakeColor(0xF0, 0xF0, 0xF0);
constexpr Graphics::Color kAccent = MakeColor(0x28, 0xBC, 0xF9);
constexpr Graphics::Color kFocus = MakeColor(0x18, 0x50, 0x80, 0xF0);

Kit::Rect Area(const Resources::Bitmap& bitmap)
{
    const Kit::Point size = bitmap.FrameSize();
    return {0, 0, size.X, size.Y};
}

// A cross of two strokes.
Resources::Bitmap::Generator Cross(Graphics::Color color)
{
    return [color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = Area(bitmap);
        Fill(painter, area, color, Segment({4, 4}, {16, 16}, 3));
        Fill(painter, area, color, Segment({16, 4}, {4, 16}, 3));
    };
}

// A square, as on a player's stop key.
Resources::Bitmap::Generator Square(Graphics::Color color)
{
    return [color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        Fill(painter, Area(bitmap), color, RoundedRect(4, 4, 16, 16, 2));
    };
}

// A row of seven day marks, the days of the repeat lit: bit 0 Sunday to
// bit 6 Saturday.
Resources::Bitmap::Generator Days(int mask)
{
    return [mask](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = Area(bitmap);
        for (int day = 0; day < 7; ++day) {
            const float left = 1.5f + static_cast<float>(day) * 3.6f;
            const bool lit = (mask >> day) & 1;
            Fill(painter, area, lit ? kAccent : kGrey, RoundedRect(left, lit ? 4 : 10, left + 2.6f, 16, 1));
        }
    };
}

// A ring: one showing that comes back every week.
Resources::Bitmap::Generator Ring(Graphics::Color color)
{
    return [color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        Fill(painter, Area(bitmap), color, Difference(Circle(14, 10, 8), Circle(14, 10, 5)));
    };
}

}  // namespace

Resources::Bitmap RecordStatusInRecording {"RecordStatusInRecording", 20, 20, 1, Dot(kRed)};
Resources::Bitmap RecordStatusNoUSB {"RecordStatusNoUSB", 20, 20, 1, Cross(kGrey)};
Resources::Bitmap RecordStatusNoSize {"RecordStatusNoSize", 20, 20, 1, Cross(kOrange)};
Resources::Bitmap RecordStatusFailed {"RecordStatusFailed", 20, 20, 1, Cross(kRed)};
Resources::Bitmap RecordStatusWillRecord {"RecordStatusWillRecord", 20, 20, 1, Dot(kGreen)};
Resources::Bitmap RecordStatusStop {"RecordStatusStop", 20, 20, 1, Square(kInk)};

Resources::Bitmap EPG_RecordTypeEveryday {"EPG_RecordTypeEveryday", 28, 20, 1, Days(0x7F)};
Resources::Bitmap EPG_RecordTypeDaily {"EPG_RecordTypeDaily", 28, 20, 1, Days(0x3E)};
Resources::Bitmap EPG_RecordTypeWeekendly {"EPG_RecordTypeWeekendly", 28, 20, 1, Days(0x41)};
Resources::Bitmap EPG_RecordTypeOnce {"EPG_RecordTypeOnce", 28, 20, 1, Dot(kAccent)};
Resources::Bitmap EPG_RecordTypeWeekly {"EPG_RecordTypeWeekly", 28, 20, 1, Ring(kAccent)};

Resources::Bitmap EPG_ListScrollUp {"EPG_ListScrollUp", 16, 10, 1, Arrow(Direction::Up, kAccent, 1)};
Resources::Bitmap EPG_ListScrollDown {"EPG_ListScrollDown", 16, 10, 1, Arrow(Direction::Down, kAccent, 1)};

Resources::Bitmap MediaListButtonFocus {"MediaListButtonFocus", 90, 27, 1, Panel(5, kFocus, kAccent, 1)};
Resources::Bitmap EPG_ChanButtonFocus {"EPG_ChanButtonFocus", 90, 27, 1, Panel(5, kFocus, kAccent, 1)};

}  // namespace Bitmaps
