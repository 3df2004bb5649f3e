/*
 * Draws the on-screen keyboard's frame, keys, arrows and mode indicators. The frame, keys and
 * arrows come straight from the shared drawing helpers, while the indicators go through one
 * function that returns a painter for a given mark and state. That painter works out its strokes
 * from the bitmap's own frame size, so the plain and lit versions of a mark have the same outline
 * and differ only in ink and backing panel.
 */
#include "resources/bitmaps/KeyPadBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"
#include "resources/bitmaps/Style.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kPad = MakeColor(0x14, 0x16, 0x20, 0xF0);
constexpr Graphics::Color kKey = MakeColor(0x30, 0x34, 0x44, 0xF0);
constexpr Graphics::Color kPlain = MakeColor(0x90, 0x90, 0x98);
constexpr Graphics::Color kLit = MakeColor(0xF0, 0xF0, 0xF0);

enum class Mark { UpperA, LowerA, Digit, Symbol };

// A mode indicator: its mark drawn in strokes over the frame, on a lit panel
// for the mode in use.
Resources::Bitmap::Generator ModeIcon(Mark mark, bool lit)
{
    // The mark and state are captured by value because the painter runs after this function has
    // returned, when its parameters no longer exist.
    return [mark, lit](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        const Kit::Rect area {0, 0, size.X, size.Y};
        const float w = static_cast<float>(size.X);
        const float h = static_cast<float>(size.Y);
        // The panel has to be painted before the strokes, or it would cover them. A plain
        // indicator gets no panel, only its strokes.
        if (lit)
            Fill(painter, area, Style::FocusFill, RoundedRect(0, 0, w, h, 3));
        const Graphics::Color ink = lit ? kLit : kPlain;
        switch (mark) {
        case Mark::UpperA:
            // Two legs meet at the top and a thinner bar joins them. At 18 x 20 the legs run from
            // (3.6, 17) and (14.4, 17) to (9, 3), with the bar at y = 12.
            Fill(painter, area, ink, Segment({w * 0.2f, h * 0.85f}, {w * 0.5f, h * 0.15f}, 2));
            Fill(painter, area, ink, Segment({w * 0.5f, h * 0.15f}, {w * 0.8f, h * 0.85f}, 2));
            Fill(painter, area, ink, Segment({w * 0.33f, h * 0.6f}, {w * 0.67f, h * 0.6f}, 1.5f));
            break;
        case Mark::LowerA:
            // Both radii come from the height, so the bowl stays round whatever the width. At 18 x
            // 20 its centre is (8.1, 12.4) and its radii are 4.4 and 2.4; its right edge at x =
            // 12.5 overlaps the stem at 12.06, which leaves no gap.
            Fill(painter, area, ink,
                 Difference(Circle(w * 0.45f, h * 0.62f, h * 0.22f), Circle(w * 0.45f, h * 0.62f, h * 0.12f)));
            Fill(painter, area, ink, Segment({w * 0.67f, h * 0.38f}, {w * 0.67f, h * 0.85f}, 2));
            break;
        case Mark::Digit:
            Fill(painter, area, ink, Segment({w * 0.55f, h * 0.15f}, {w * 0.55f, h * 0.85f}, 2));
            // The flag of the 1 ends exactly at the top of the stem, (9.9, 3) at 18 x 20, so the
            // two strokes join.
            Fill(painter, area, ink, Segment({w * 0.35f, h * 0.32f}, {w * 0.55f, h * 0.15f}, 2));
            break;
        case Mark::Symbol:
            // The three strokes cross at the middle of the frame, (9, 10) at 18 x 20, and form an
            // asterisk.
            Fill(painter, area, ink, Segment({w * 0.5f, h * 0.2f}, {w * 0.5f, h * 0.8f}, 2));
            Fill(painter, area, ink, Segment({w * 0.24f, h * 0.35f}, {w * 0.76f, h * 0.65f}, 2));
            Fill(painter, area, ink, Segment({w * 0.24f, h * 0.65f}, {w * 0.76f, h * 0.35f}, 2));
            break;
        }
    };
}

}  // namespace

Resources::Bitmap KeyPadBg {"KeyPadBg", 36, 36, 1, Panel(10, kPad, Style::ButtonEdge, 2)};
Resources::Bitmap KeyPadButtonNonfocus {"KeyPadButtonNonfocus", 27, 27, 1, Panel(4, kKey, Style::Divider, 1)};
Resources::Bitmap KeyPadButtonFocus {"KeyPadButtonFocus", 27, 27, 1, Panel(4, Style::FocusFill, Style::Accent, 2)};

Resources::Bitmap KeyPadLeftArrow {"KeyPadLeftArrow", 16, 26, 1, Arrow(Direction::Left, Style::Accent, 3)};
Resources::Bitmap KeyPadRightArrow {"KeyPadRightArrow", 16, 26, 1, Arrow(Direction::Right, Style::Accent, 3)};

Resources::Bitmap KeyPadUpperA {"KeyPadUpperA", 18, 20, 1, ModeIcon(Mark::UpperA, false)};
Resources::Bitmap KeyPadLowerA {"KeyPadLowerA", 18, 20, 1, ModeIcon(Mark::LowerA, false)};
Resources::Bitmap KeyPadNum {"KeyPadNum", 18, 20, 1, ModeIcon(Mark::Digit, false)};
Resources::Bitmap KeyPadSymbol {"KeyPadSymbol", 18, 20, 1, ModeIcon(Mark::Symbol, false)};
Resources::Bitmap KeyPadUpperAFocus {"KeyPadUpperAFocus", 18, 20, 1, ModeIcon(Mark::UpperA, true)};
Resources::Bitmap KeyPadLowerAFocus {"KeyPadLowerAFocus", 18, 20, 1, ModeIcon(Mark::LowerA, true)};
Resources::Bitmap KeyPadNumFocus {"KeyPadNumFocus", 18, 20, 1, ModeIcon(Mark::Digit, true)};
Resources::Bitmap KeyPadSymbolFocus {"KeyPadSymbolFocus", 18, 20, 1, ModeIcon(Mark::Symbol, true)};

}  // namespace Bitmaps
