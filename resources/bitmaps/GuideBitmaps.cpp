#include "resources/bitmaps/GuideBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kLight = MakeColor(0xE8, 0xE8, 0xE8);
constexpr Graphics::Color kRecord = MakeColor(0xD0, 0x30, 0x30);
constexpr Graphics::Color kGrey = MakeColor(0x70, 0x70, 0x78);

// What a recording-type icon shows beside its red dot: dots for the days it
// records (seven, five, two, one), or a ring for once a week.
enum class Days { Seven, Five, Two, One, Ring };

// A recording dot at the left and the day marks at the right; a disabled
// timer's icon is grey.
Resources::Bitmap::Generator RecordType(Days days, bool enabled)
{
    return [days, enabled](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const Kit::Rect area {0, 0, size.X, size.Y};
        const float h = static_cast<float>(size.Y);
        const Graphics::Color dot = enabled ? kRecord : kGrey;
        const Graphics::Color mark = enabled ? kLight : kGrey;
        Fill(painter, area, dot, Circle(h / 2, h / 2, h / 2 - 2));
        const float left = h + 1;
        const float right = static_cast<float>(size.X) - 1;
        if (days == Days::Ring) {
            const float r = (right - left) / 2;
            Fill(painter, area, mark, Difference(Circle(left + r, h / 2, r), Circle(left + r, h / 2, r - 1.5f)));
            return;
        }
        const int count = days == Days::Seven ? 7 : days == Days::Five ? 5 : days == Days::Two ? 2 : 1;
        // Seven places in two rows; the marks fill them from the first.
        const float step = (right - left) / 4;
        for (int i = 0; i < count; ++i) {
            const float x = left + step / 2 + static_cast<float>(i % 4) * step;
            const float y = i < 4 ? h * 0.3f : h * 0.7f;
            Fill(painter, area, mark, Circle(x, y, 1.4f));
        }
    };
}

// The guide's full-screen backdrop with the video window left clear.
void GuideBackdrop(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    painter.CopyRect({0, 0, size.X, size.Y}, MakeColor(0x0C, 0x10, 0x1A));
    painter.FillRect({0, 0, size.X, 48}, MakeColor(0x18, 0x20, 0x30));
    painter.CopyRect({10, 324, 376, 530}, 0);
}

}  // namespace

Resources::Bitmap EPG_Background {"EPG_Background", 960, 540, 1, GuideBackdrop};
Resources::Bitmap EPG_PopupBackground {"EPG_PopupBackground", 30, 30, 1,
                                       Panel(6, MakeColor(0x1C, 0x24, 0x34, 0xF0), MakeColor(0x40, 0x50, 0x68), 1)};
Resources::Bitmap EPG_VideoBorder {"EPG_VideoBorder", 6, 6, 1, RingFrame(0, 1, Style::Accent)};
Resources::Bitmap EPG_ProgramRecordFlag {"EPG_ProgramRecordFlag", 24, 24, 1, Dot(kRecord)};

Resources::Bitmap EPGChannelListButtonFocus {"EPGChannelListButtonFocus", 336, 34, 1, Style::FocusedRow.Panel()};
Resources::Bitmap EPG_ProgramButtonFocus {"EPG_ProgramButtonFocus", 530, 26, 1,
                                          Panel(4, Style::FocusFill, Style::Accent, 1)};
Resources::Bitmap EPG_ThemeNameFocus {"EPG_ThemeNameFocus", 250, 26, 1, Panel(4, Style::FocusFill, Style::Accent, 1)};
Resources::Bitmap EPG_ThemeProgramFocus {"EPG_ThemeProgramFocus", 620, 26, 1,
                                         Panel(4, Style::FocusFill, Style::Accent, 1)};
Resources::Bitmap MiniGuide_ButtonFocus {"MiniGuide_ButtonFocus", 500, 30, 1, Style::FocusedRow.Panel()};

Resources::Bitmap EPG_ListScrollUp {"EPG_ListScrollUp", 16, 10, 1, Arrow(Direction::Up, Style::Accent, 1)};
Resources::Bitmap EPG_ListScrollDown {"EPG_ListScrollDown", 16, 10, 1, Arrow(Direction::Down, Style::Accent, 1)};
Resources::Bitmap InputListRightArrow {"InputListRightArrow", 10, 16, 1, Arrow(Direction::Right, kLight, 1)};

Resources::Bitmap EPG_RecordTypeEveryday {"EPG_RecordTypeEveryday", 24, 18, 1, RecordType(Days::Seven, true)};
Resources::Bitmap EPG_RecordTypeEveryday0 {"EPG_RecordTypeEveryday0", 24, 18, 1, RecordType(Days::Seven, false)};
Resources::Bitmap EPG_RecordTypeDaily {"EPG_RecordTypeDaily", 24, 18, 1, RecordType(Days::Five, true)};
Resources::Bitmap EPG_RecordTypeDaily0 {"EPG_RecordTypeDaily0", 24, 18, 1, RecordType(Days::Five, false)};
Resources::Bitmap EPG_RecordTypeWeekendly {"EPG_RecordTypeWeekendly", 24, 18, 1, RecordType(Days::Two, true)};
Resources::Bitmap EPG_RecordTypeWeekendly0 {"EPG_RecordTypeWeekendly0", 24, 18, 1, RecordType(Days::Two, false)};
Resources::Bitmap EPG_RecordTypeOnce {"EPG_RecordTypeOnce", 24, 18, 1, RecordType(Days::One, true)};
Resources::Bitmap EPG_RecordTypeOnce0 {"EPG_RecordTypeOnce0", 24, 18, 1, RecordType(Days::One, false)};
Resources::Bitmap EPG_RecordTypeWeekly {"EPG_RecordTypeWeekly", 24, 18, 1, RecordType(Days::Ring, true)};
Resources::Bitmap EPG_RecordTypeWeekly0 {"EPG_RecordTypeWeekly0", 24, 18, 1, RecordType(Days::Ring, false)};

}  // namespace Bitmaps
