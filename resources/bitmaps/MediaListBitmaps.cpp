/*
 * Composes the media lists' pictures from a few reusable shapes: a note, a film strip, a folder
 * and some small signs. The shape functions only describe geometry; painting happens in the
 * generators, which either fill a shape alone or put it on a dark plate. The note, film and folder
 * take a box and scale to it, so they serve both small titles and large previews. The other signs
 * have fixed coordinates made for 28 x 28 icons.
 */
#include "resources/bitmaps/MediaListBitmaps.h"

#include "kit/graphics/Artwork.h"
#include "kit/graphics/Color.h"
#include "kit/graphics/Painter.h"

namespace Bitmaps {

namespace {

using namespace Graphics::Artwork;
using Graphics::MakeColor;

constexpr Graphics::Color kInk = MakeColor(0xF0, 0xF0, 0xF0);
constexpr Graphics::Color kAccent = MakeColor(0x28, 0xBC, 0xF9);
constexpr Graphics::Color kFolder = MakeColor(0xF2, 0xC1, 0x4E);
constexpr Graphics::Color kPlate = MakeColor(0x20, 0x28, 0x3A);

// A mark on a dark plate filling the bitmap.
Resources::Bitmap::Generator OnPlate(Shape mark, Graphics::Color color)
{
    // The shape and colour are copied into the generator, which outlives this call.
    return [mark, color](Resources::Bitmap& bitmap) {
        Graphics::Painter painter(bitmap.Pixels());
        const Kit::Rect area = FrameArea(bitmap);
        // The area's right and bottom edges serve as the plate's width and height, so this relies
        // on the area starting at (0, 0). The plate goes first and the mark is painted over it.
        Fill(painter, area, kPlate, RoundedRect(0, 0, float(area.Right), float(area.Bottom), 6));
        Fill(painter, area, color, mark);
    };
}

// A quaver: a head, a stem and a flag, in a box from (x, y) of size s.
Shape Note(float x, float y, float s)
{
    // The parts overlap so that they read as one figure. For Note(2, 2, 24) the head reaches x =
    // 14.24, inside the stem from 13.04 to 14.48, and the flag starts at x = 14, also within the
    // stem.
    return Union(Union(Circle(x + s * 0.35f, y + s * 0.78f, s * 0.16f),
                       RoundedRect(x + s * 0.46f, y + s * 0.12f, x + s * 0.52f, y + s * 0.8f, 1)),
                 Polygon({{x + s * 0.5f, y + s * 0.12f}, {x + s * 0.8f, y + s * 0.3f}, {x + s * 0.5f, y + s * 0.34f}}));
}

// A strip of film with its holes, in a box from (x, y) of w x h.
Shape Film(float x, float y, float w, float h)
{
    Shape strip = RoundedRect(x, y, x + w, y + h, 4);
    for (int i = 0; i < 6; ++i) {
        // Holes are 0.07 of the width wide and start 0.15 apart. With x = 100 and w = 200 the
        // first spans 116 to 130 and the sixth 266 to 280.
        const float left = x + w * (0.08f + 0.15f * float(i));
        strip = Difference(strip, RoundedRect(left, y + h * 0.06f, left + w * 0.07f, y + h * 0.16f, 1));
        strip = Difference(strip, RoundedRect(left, y + h * 0.84f, left + w * 0.07f, y + h * 0.94f, 1));
    }
    // The picture window starts at 0.24 of the height, below the upper holes that end at 0.16, so
    // a solid band stays between them; the lower side mirrors this.
    return Difference(strip, RoundedRect(x + w * 0.08f, y + h * 0.24f, x + w * 0.92f, y + h * 0.76f, 3));
}

// A folder made of a tab and a body. The tab reaches down to twice its height, behind the body, so
// its rounded lower corners don't show: Folder(40, 30, 120, 90) has a tab from y = 30 to 69.6 and
// a body from 49.8 to 120.
Shape Folder(float x, float y, float w, float h)
{
    const float tab = h * 0.22f;
    return Union(RoundedRect(x, y, x + w * 0.45f, y + tab * 2, tab * 0.6f),
                 RoundedRect(x, y + tab, x + w, y + h, h * 0.12f));
}

// A person: head and shoulders.
Shape Person()
{
    return Union(Circle(14, 9, 5), RoundedRect(5, 16, 23, 26, 6));
}

// A disc with its hole.
Shape Disc()
{
    return Difference(Circle(14, 14, 11), Circle(14, 14, 3));
}

// A label with a hole: a tag.
Shape Tag()
{
    return Difference(Polygon({{4, 4}, {16, 4}, {25, 14}, {15, 24}, {4, 14}}), Circle(9, 9, 2));
}

}  // namespace

Resources::Bitmap MediaPlayerMovieTitle {
    "MediaPlayerMovieTitle", 200, 50, 1,
    FilledShape(Union(Film(8, 10, 46, 32), RoundedRect(64, 23, 190, 27, 2)), kAccent)};
Resources::Bitmap MediaPlayerMusicTitle {"MediaPlayerMusicTitle", 223, 48, 1,
                                         FilledShape(Union(Note(8, 4, 40), RoundedRect(64, 22, 212, 26, 2)), kAccent)};

// The note's box is centred by hand: 88 + 80 / 2 = 128 and 32 + 80 / 2 = 72, half of 256 x 144. A
// new bitmap size needs new coordinates.
Resources::Bitmap MediaPlayerMusicMain {"MediaPlayerMusicMain", 256, 144, 1, OnPlate(Note(88, 32, 80), kAccent)};
Resources::Bitmap MediaPlayerMovieMain {"MediaPlayerMovieMain", 400, 225, 1, OnPlate(Film(100, 62, 200, 100), kInk)};
Resources::Bitmap MediaPlayerMovieFolder {"MediaPlayerMovieFolder", 200, 150, 1,
                                          OnPlate(Union(Folder(40, 30, 120, 90), Film(70, 70, 60, 30)), kFolder)};
Resources::Bitmap MediaPlayerMusicFolder {"MediaPlayerMusicFolder", 200, 150, 1,
                                          OnPlate(Union(Folder(40, 30, 120, 90), Note(130, 70, 50)), kFolder)};
Resources::Bitmap MediaPlayerPhotoFolder {"MediaPlayerPhotoFolder", 200, 150, 1,
                                          OnPlate(Union(Folder(40, 30, 120, 90), Circle(150, 95, 16)), kFolder)};

Resources::Bitmap MediaPlayerTitleIcon {"MediaPlayerTitleIcon", 28, 28, 1, FilledShape(Note(2, 2, 24), kAccent)};
Resources::Bitmap MediaPlayerArtistIcon {"MediaPlayerArtistIcon", 28, 28, 1, FilledShape(Person(), kAccent)};
Resources::Bitmap MediaPlayerAlbumIcon {"MediaPlayerAlbumIcon", 28, 28, 1, FilledShape(Disc(), kAccent)};
Resources::Bitmap MediaPlayerGenreIcon {"MediaPlayerGenreIcon", 28, 28, 1, FilledShape(Tag(), kAccent)};

}  // namespace Bitmaps
