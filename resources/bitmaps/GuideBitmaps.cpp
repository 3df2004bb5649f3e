/*
 * Supplies the guide's artwork: the backdrop, row highlights, arrows and recording icons. Plain
 * panels, frames, dots and arrows come from ready generators of the artwork kit or the shared
 * style. RecordType builds a generator for each pairing of day pattern and enabled state, and
 * GuideBackdrop paints the full screen directly. The shapes here are painted in layers, so later
 * fills cover earlier ones.
 */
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
constexpr Graphics::Color kDimMark = MakeColor(0xB8, 0xB8, 0xC0);

// What a recording-type icon shows on its red plate: a bar for each day of
// the week it records (seven, five, two, one), or a ring for once a week.
enum class Days { Seven, Five, Two, One, Ring };

// A red rounded plate with white marks; a disabled timer's icon is grey
// with light grey marks. The marks are bars two pixels wide and ten high,
// one pixel apart, so that even the single bar of a one-off recording reads
// at the icon's size.
Resources::Bitmap::Generator RecordType(Days days, bool enabled)
{
    return [days, enabled](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const Kit::Rect area {0, 0, size.X, size.Y};
        const auto w = static_cast<float>(size.X);
        const auto h = static_cast<float>(size.Y);
        // The plate is inset by half a pixel on each side, so its outline stays within the frame.
        Fill(painter, area, enabled ? kRecord : kGrey, RoundedRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, 4));
        const Graphics::Color mark = enabled ? kLight : kDimMark;
        // The ring replaces the bars altogether, so this case returns before any bar is counted or
        // placed.
        if (days == Days::Ring) {
            Fill(painter, area, mark, Difference(Circle(w / 2, h / 2, 5.5f), Circle(w / 2, h / 2, 3.5f)));
            return;
        }
        // Whatever is not Seven, Five or Two counts as one bar; Ring has already returned above.
        const int count = days == Days::Seven ? 7 : days == Days::Five ? 5 : days == Days::Two ? 2 : 1;
        constexpr float Bar = 2;
        constexpr float Pitch = 3;
        // Centres the row of bars. Each bar takes 3 px with its gap, and the 1 taken off is the
        // gap that the last bar doesn't need. In a 24 px icon seven bars are 20 px wide and start
        // at 2; a single bar is 2 px wide and starts at 11.
        const float left = (w - (Pitch * static_cast<float>(count) - 1)) / 2;
        for (int i = 0; i < count; ++i) {
            const float x = left + Pitch * static_cast<float>(i);
            // Bars reach 5 px above and below the middle, from y 4 to 14 in an icon 18 px high.
            Fill(painter, area, mark, RoundedRect(x, h / 2 - 5, x + Bar, h / 2 + 5, 0.5f));
        }
    };
}

// The guide's full-screen backdrop with the video window left clear.
void GuideBackdrop(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    // The base colour covers the whole frame first, then comes the lighter strip over the top 48
    // rows.
    painter.CopyRect({0, 0, size.X, size.Y}, MakeColor(0x0C, 0x10, 0x1A));
    painter.FillRect({0, 0, size.X, 48}, MakeColor(0x18, 0x20, 0x30));
    // This has to come last, or the base colour would cover the window again. CopyRect writes the
    // zero colour in place of the backdrop, where blending a clear colour would leave it
    // unchanged. The window is 366 x 206 px, and its fixed coordinates hold only for a 960 x 540
    // backdrop.
    painter.CopyRect({10, 324, 376, 530}, 0);
}

}  // namespace

Resources::Bitmap EPG_Background {"EPG_Background", 960, 540, 1, GuideBackdrop};
Resources::Bitmap EPG_PopupBackground {"EPG_PopupBackground", 30, 30, 1,
                                       Panel(6, MakeColor(0x1C, 0x24, 0x34, 0xF0), MakeColor(0x40, 0x50, 0x68), 1)};
// A corner radius of 0 keeps the frame's corners square, like those of the window that
// GuideBackdrop clears.
Resources::Bitmap EPG_VideoBorder {"EPG_VideoBorder", 6, 6, 1, RingFrame(0, 1, Style::Accent)};
Resources::Bitmap EPG_ProgramRecordFlag {"EPG_ProgramRecordFlag", 24, 24, 1, Dot(kRecord)};

Resources::Bitmap EPGChannelListButtonFocus {"EPGChannelListButtonFocus", 336, 34, 1, Style::FocusedRow.Panel()};
// The programme and theme rows share one look, a panel with a corner radius of 4 and a 1 px accent
// border, so a change of style has to be made in all three.
Resources::Bitmap EPG_ProgramButtonFocus {"EPG_ProgramButtonFocus", 530, 26, 1,
                                          Panel(4, Style::FocusFill, Style::Accent, 1)};
Resources::Bitmap EPG_ThemeNameFocus {"EPG_ThemeNameFocus", 250, 26, 1, Panel(4, Style::FocusFill, Style::Accent, 1)};
Resources::Bitmap EPG_ThemeProgramFocus {"EPG_ThemeProgramFocus", 620, 26, 1,
                                         Panel(4, Style::FocusFill, Style::Accent, 1)};
Resources::Bitmap MiniGuide_ButtonFocus {"MiniGuide_ButtonFocus", 500, 30, 1, Style::FocusedRow.Panel()};

// The up and down arrows differ only in direction, so they stay a matching pair.
Resources::Bitmap EPG_ListScrollUp {"EPG_ListScrollUp", 16, 10, 1, Arrow(Direction::Up, Style::Accent, 1)};
Resources::Bitmap EPG_ListScrollDown {"EPG_ListScrollDown", 16, 10, 1, Arrow(Direction::Down, Style::Accent, 1)};
Resources::Bitmap InputListRightArrow {"InputListRightArrow", 10, 16, 1, Arrow(Direction::Right, kLight, 1)};

// Each pair passes the same day pattern and differs only in the enabled flag, which changes the
// colours but not the marks.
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
