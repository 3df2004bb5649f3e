/*
 * Draws the players' own marks from simple geometric shapes instead of loading image files. Small
 * functions combine circles, rounded boxes and polygons into a shape, and Draw wraps shape and
 * colour into a generator that paints a bitmap's pixels when asked. Each bitmap definition at the
 * end pairs a size with such a generator, so coordinates in a shape must stay inside the size
 * given there.
 */
#include "media/players/PlayerArt.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Painter.h"

namespace MediaPlayer {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kAccent = MakeColor(0x28, 0xBC, 0xF9);
constexpr Graphics::Color kGrey = MakeColor(0x70, 0x70, 0x78);

// The lambda keeps its own copies of shape and colour; it has to, since the bitmaps are globals
// and call it long after the arguments are gone.
Resources::Bitmap::Generator Draw(Shape shape, Graphics::Color color)
{
    return [shape, color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        Fill(painter, {0, 0, size.X, size.Y}, color, shape);
    };
}

// A strip of three frames with a play triangle after them.
Shape SlideStrip()
{
    // The three inner boxes are cut out of the strip and stay transparent.
    Shape frames = Difference(
        RoundedRect(1, 1, 60, 15, 2),
        Union(Union(RoundedRect(4, 4, 19, 12, 1), RoundedRect(22, 4, 38, 12, 1)), RoundedRect(41, 4, 57, 12, 1)));
    return Union(frames, Polygon({{66, 1}, {82, 8}, {66, 15}}));
}

// Two beamed quavers.
Shape Notes()
{
    // The lower head ends at 28 + 6 = 34, so the bottom rows of the 46-row bitmap stay empty.
    Shape heads = Union(Circle(24, 28, 6), Circle(48, 24, 6));
    Shape stems = Union(RoundedRect(28, 6, 31, 28, 1), RoundedRect(52, 2, 55, 24, 1));
    Shape beam = Polygon({{28, 6}, {55, 2}, {55, 8}, {28, 12}});
    return Union(Union(heads, stems), beam);
}

// A quaver.
Shape Note()
{
    return Union(Union(Circle(10, 21, 5), RoundedRect(13, 4, 16, 21, 1)),
                 Polygon({{13, 4}, {23, 9}, {23, 13}, {16, 9}}));
}

// A head and shoulders.
Shape Person()
{
    return Union(Circle(14, 9, 6), RoundedRect(4, 17, 24, 27, 6));
}

// A disc with its hole.
Shape Disc()
{
    return Difference(Circle(14, 14, 12), Circle(14, 14, 3));
}

// A label tag.
Shape Tag()
{
    return Difference(Polygon({{3, 6}, {17, 6}, {25, 14}, {17, 22}, {3, 22}}), Circle(8, 14, 2));
}

// A vertical gradient from dark blue to near black.
void Gradient(Resources::Bitmap& bitmap)
{
    Graphics::Painter painter(bitmap.Pixels());
    const Kit::Point size = bitmap.FrameSize();
    for (int y = 0; y < size.Y; ++y) {
        // A one-row bitmap would divide by zero, hence the test. For 540 rows, t runs from 0 at
        // the top to 255 at row 539; row 270 gives 127 and a red of 20 - 16 * 127 / 255 = 13.
        const int t = size.Y > 1 ? 255 * y / (size.Y - 1) : 0;
        auto mix = [t](int a, int b) { return static_cast<uint8_t>(a + (b - a) * t / 255); };
        painter.FillRect({0, y, size.X, y + 1}, MakeColor(mix(0x14, 0x04), mix(0x20, 0x06), mix(0x3A, 0x0C)));
    }
}

// Two mirrored D shapes in a frame; with `plus`, a plus sign below.
Shape DoubleD(bool plus)
{
    Shape frame = Difference(RoundedRect(1, 1, 57, 33, 4), RoundedRect(3, 3, 55, 31, 3));
    Shape left = Difference(Polygon({{8, 7}, {20, 7}, {27, 17}, {20, 27}, {8, 27}}), RoundedRect(11, 10, 19, 24, 3));
    // Mirrors the left shape about x = 29: each pair of x values adds up to 58, such as 8 and 50
    // or 27 and 31.
    Shape right = Difference(Polygon({{50, 7}, {38, 7}, {31, 17}, {38, 27}, {50, 27}}), RoundedRect(39, 10, 47, 24, 3));
    Shape mark = Union(frame, Union(left, right));
    if (plus)
        mark = Union(mark, Union(RoundedRect(26, 36, 32, 48, 1), RoundedRect(23, 39, 35, 45, 1)));
    return mark;
}

}  // namespace

Resources::Bitmap MediaPlayerBackground {"MediaPlayerBackground", 960, 540, 1, Gradient};
// Both marks share one size, so they can be swapped without a new layout; without the plus, the
// rows below the frame are empty.
Resources::Bitmap MediaPlayerDolbySound {"MediaPlayerDolbySound", 58, 48, 1,
                                         Draw(DoubleD(false), MakeColor(0xF0, 0xF0, 0xF0))};
Resources::Bitmap MediaPlayerDolbyDigitalPlus {"MediaPlayerDolbyDigitalPlus", 58, 48, 1,
                                               Draw(DoubleD(true), MakeColor(0xF0, 0xF0, 0xF0))};

Resources::Bitmap MediaMusicTitle {"MediaMusicTitle", 28, 28, 1, Draw(Note(), kAccent)};
Resources::Bitmap MediaMusicArtist {"MediaMusicArtist", 28, 28, 1, Draw(Person(), kAccent)};
Resources::Bitmap MediaMusicAlbum {"MediaMusicAlbum", 28, 28, 1, Draw(Disc(), kAccent)};
Resources::Bitmap MediaMusicGenre {"MediaMusicGenre", 28, 28, 1, Draw(Tag(), kAccent)};

Resources::Bitmap MediaPlayerSlideshow {"MediaPlayerSlideshow", 85, 16, 1, Draw(SlideStrip(), kAccent)};
Resources::Bitmap MediaPlayerSlideshowGray {"MediaPlayerSlideshowGray", 85, 16, 1, Draw(SlideStrip(), kGrey)};
Resources::Bitmap MediaPlayerBGM {"MediaPlayerBGM", 76, 46, 1, Draw(Notes(), kAccent)};
Resources::Bitmap BgmGrayout {"BgmGrayout", 76, 46, 1, Draw(Notes(), kGrey)};

}  // namespace MediaPlayer
