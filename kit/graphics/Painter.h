#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kit/graphics/BlendSpan.h"
#include "kit/graphics/Color.h"
#include "kit/resources/PixelBuffer.h"
#include "kit/runtime/Geometry.h"

namespace Resources {
class Bitmap;
}

namespace Graphics {

class Canvas;
class Font;
struct Glyph;
class Surface;

enum class Filter { Nearest, Bilinear };

// The nine parts of a frame bitmap, for DrawNinePart.
namespace NinePart {
enum : unsigned {
    TopLeft = 1u << 0,
    Top = 1u << 1,
    TopRight = 1u << 2,
    Left = 1u << 3,
    Center = 1u << 4,
    Right = 1u << 5,
    BottomLeft = 1u << 6,
    Bottom = 1u << 7,
    BottomRight = 1u << 8,
    All = 0x1FFu,
    Border = All & ~Center,
};
}  // namespace NinePart

// Draws into 32-bit ARGB pixels: a DirectFB surface, a canvas or a raw buffer.
// Colours are the kit's 0xAABBGGRR words; everything that is not a copy is
// composited "over" what is there, with correct alpha on translucent targets.
// Rectangles are (Left, Top)-(Right, Bottom) with the right and bottom edges
// outside, in the painter's current coordinates.
//
// The painter keeps a stack of states, each an origin and a clip rectangle:
// a view saves the state, moves the origin to its own corner and narrows the
// clip to its bounds, so children are always clipped to their parents. Nothing
// is ever drawn outside the current clip.
class Painter {
public:
    explicit Painter(const Resources::PixelBuffer& target);
    // Locks the surface or canvas for the painter's lifetime.
    explicit Painter(Surface& surface);
    explicit Painter(Canvas& canvas);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    bool IsValid() const { return Target_.IsValid(); }
    // The pixels drawn so far, every clear stored. Whoever takes them may
    // draw into them: the painter leaves its surface nothing known of them.
    const Resources::PixelBuffer& Target() const
    {
        StorePending();
        Known_.clear();
        Left_.clear();
        Raw_ = true;
        return Target_;
    }
    // The bounds of the pixels drawn into; nothing that waits is stored.
    Kit::Rect TargetBounds() const { return Target_.Bounds(); }

    // State: Save pushes, Restore pops (an unmatched Restore does nothing).
    void Save();
    void Restore();
    // Moves the origin; later coordinates are relative to the new one.
    void Translate(int dx, int dy);
    // Narrows the clip to its intersection with `area`.
    void ClipTo(const Kit::Rect& area);
    // The clip and the origin in current coordinates / target pixels.
    Kit::Rect Clip() const;
    Kit::Point Origin() const { return State_.Origin; }
    bool IsClippedOut() const { return State_.Clip.IsEmpty(); }

    // Saves the state on construction and restores it on destruction.
    class Scope {
    public:
        explicit Scope(Painter& painter) : Painter_(painter) { Painter_.Save(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { Painter_.Restore(); }

    private:
        Painter& Painter_;
    };

    // Replaces every pixel inside the clip (or inside `area`) by `color`.
    void Clear(Color color = 0);
    void CopyRect(const Kit::Rect& area, Color color);
    // Clear(0) stored only where the layers drawn over it leave it: a frame
    // drawn first over the whole of it (DrawNinePart) stores its own pixels
    // as they come out over transparent black, and its middle of one colour
    // waits in turn for the frames, icons and texts drawn over it, instead of
    // every pixel under them being written twice. A drawing that reads
    // pixels, Target(), StorePending() and the painter's end store what waits
    // under them first.
    void ClearUnderLayers();
    // Whether every pixel of `area` (inside the clip) is transparent; a clear
    // that waits there answers without being stored.
    bool IsClear(const Kit::Rect& area) const;
    // Stores every fill that waits.
    void StorePending() const;
    // Composites a colour over an area, its alpha scaled by `opacity`.
    void FillRect(const Kit::Rect& area, Color color, std::uint8_t opacity = 255);
    // A frame `width` pixels wide just inside `area`; corners are drawn once.
    void DrawBorder(const Kit::Rect& area, Color color, int width = 1, std::uint8_t opacity = 255);
    // A line from `from` to `to`, both ends included. Horizontal and vertical
    // lines are `width` pixels thick (growing right or down); others are one
    // pixel wide.
    void DrawLine(Kit::Point from, Kit::Point to, Color color, int width = 1, std::uint8_t opacity = 255);
    // One pixel with a coverage (0..255) that scales the colour's alpha; the
    // procedural artwork uses it.
    void BlendPixel(int x, int y, Color color, std::uint8_t coverage);

    // Draws frame `frame` of a bitmap with its top-left corner at `at`, using
    // the bitmap's alpha and a global opacity. A frame the bitmap does not have
    // draws nothing.
    void DrawBitmap(Kit::Point at, const Resources::Bitmap& bitmap, int frame = 0, std::uint8_t opacity = 255);
    // Draws the part `source` (in frame coordinates) of a frame at `at`.
    void DrawBitmapPart(Kit::Point at, const Resources::Bitmap& bitmap, int frame, const Kit::Rect& source,
                        std::uint8_t opacity = 255);
    // Scales the part `source` of a frame into `dest`.
    void DrawBitmapStretched(const Kit::Rect& dest, const Resources::Bitmap& bitmap, int frame, const Kit::Rect& source,
                             std::uint8_t opacity = 255, Filter filter = Filter::Nearest);
    void DrawBitmapStretched(const Kit::Rect& dest, const Resources::Bitmap& bitmap, int frame,
                             std::uint8_t opacity = 255, Filter filter = Filter::Nearest);
    // A frame bitmap cut into nine parts of a third of its width and height:
    // the corners keep their size, the edges stretch along the sides and the
    // centre fills the rest. When `dest` is smaller than two corners, the
    // corners are cut to half of it each, keeping their outer edges. `parts`
    // selects which of the nine are drawn.
    void DrawNinePart(const Kit::Rect& dest, const Resources::Bitmap& bitmap, int frame = 0, std::uint8_t opacity = 255,
                      unsigned parts = NinePart::All);

    // Draws a text on one line, its first character's pen position at
    // `baseline` (x of the left edge, y of the baseline). Answers the pen's x
    // after the text.
    int DrawText(const Font& font, std::u16string_view text, Kit::Point baseline, Color color,
                 std::uint8_t opacity = 255);
    // How many texts DrawText was given since the painter was made (the
    // runs of glyphs drawn, clipped or not).
    int TextRuns() const { return TextRuns_; }

private:
    struct State {
        Kit::Point Origin;
        Kit::Rect Clip;  // in target pixels
    };

    // The area in target pixels, clipped; empty when nothing is visible.
    Kit::Rect ToTarget(const Kit::Rect& area) const;
    void FillTarget(const Kit::Rect& area, std::uint32_t argb, std::uint32_t alpha);
    // The part `part` of an opaque source at `at`: its rows copied.
    void CopyPart(Kit::Point at, const Resources::PixelBuffer& source, const Kit::Rect& part);
    void BlitPart(Kit::Point at, const Resources::PixelBuffer& source, const Kit::Rect& part, std::uint32_t opacity);
    void StretchPart(const Kit::Rect& dest, const Resources::PixelBuffer& source, const Kit::Rect& part,
                     std::uint32_t opacity, Filter filter);
    // The source column of `count` target columns from `firstDest` on (counted
    // from the destination's left edge), into Columns_.
    void FindColumns(int firstDest, int count, int sourceLeft, int sourceLength, int destLength);
    // A sampled row of a stretch (the first `width` words of Stretched_) as
    // runs of one colour and the varied pixels between them, then composited
    // onto a target row.
    void SplitStretched(int width);
    void CompositeStretched(std::uint32_t* row, std::uint32_t opacity);
    // A glyph's pixels in a colour over a translucent background, made once
    // and kept with the glyph.
    const std::uint32_t* ComposedGlyph(const Glyph& glyph, std::uint32_t under, std::uint32_t rgb, std::uint32_t alpha);
    // Draws a text's glyphs one by one into `target` inside `clip`, the pen
    // at `pen` (target pixels); answers the pen's x after the text.
    int DrawGlyphs(const Resources::PixelBuffer& target, const Kit::Rect& clip, const Font& font,
                   std::u16string_view text, Kit::Point pen, std::uint32_t rgb, std::uint32_t alpha);
    // Where a text's glyphs fall: their rectangle relative to the pen on the
    // baseline, and the pen's advance.
    struct TextShape {
        Kit::Rect Area;
        int Advance = 0;
    };
    // Draws a text from its image where all the pixels it covers (`target`,
    // inside the clip) hold one word, making the image the first time;
    // answers false, drawing nothing, where they do not.
    bool DrawTextImage(const Font& font, std::u16string_view text, std::size_t hash, const TextShape& shape,
                       Kit::Point pen, const Kit::Rect& target, std::uint32_t rgb, std::uint32_t alpha);
    // The same for a frame bitmap drawn whole at the size of `dest`
    // (DrawNinePart's `parts` of it), or with `parts` 0 for the part
    // `source` of a bitmap's frame drawn at its size.
    bool DrawKeptImage(const Kit::Rect& dest, const Resources::Bitmap& bitmap, int frame, const Kit::Rect& source,
                       std::uint8_t opacity, unsigned parts);
    // Draws the part `target` of an image placed at `placed` where every
    // pixel of `target` holds one word: `find(word)` answers the image's
    // pixels over that word where one is kept (or nullptr), `make(word)`
    // makes them. Answers false, drawing nothing, where the pixels do not
    // hold one word (what waited there has been stored then).
    template <class Find, class Make>
    bool DrawOverOneWord(const Kit::Rect& placed, const Kit::Rect& target, Find find, Make make);
    // Copies the part `target` of an image placed at `placed` (its rows
    // placed.Width() words apart) into the target pixels.
    void CopyImage(const std::uint32_t* pixels, const Kit::Rect& placed, const Kit::Rect& target);
    Resources::PixelBuffer Target_;
    State State_;
    std::vector<State> Saved_;
    Surface* Surface_ = nullptr;
    Canvas* Canvas_ = nullptr;
    int TextRuns_ = 0;
    // Tells this painter from every other one: a redraw's painter draws a
    // text in each band it crosses.
    const std::uint64_t Serial_ = NextSerial();
    static std::uint64_t NextSerial();
    // Rectangles of one word not stored yet (target pixels): a clear left
    // for the layers, the middle of a frame drawn over it.
    struct Waiting {
        Kit::Rect Area;
        std::uint32_t Word;
    };
    mutable std::vector<Waiting> Waiting_;
    // Whether one fill waiting holds all of `area`, and its word.
    bool WaitingUnder(const Kit::Rect& area, std::uint32_t& word) const;
    // `area` waits to be filled with `word` (what waited there is dropped).
    void Wait(const Kit::Rect& area, std::uint32_t word);
    // Drops what waits inside `area`, which the caller writes whole.
    void Cover(const Kit::Rect& area) const;
    // The same without the caller writing there (a fill is to wait there).
    void Uncover(const Kit::Rect& area) const;
    // Stores what waits inside `area`, before a drawing reads or changes it.
    void Prepare(const Kit::Rect& area) const;
    // The same for a reading only.
    void StoreWaitingIn(const Kit::Rect& area) const;
    // Stores the smallest fills that wait until at most `most` do.
    void Trim(std::size_t most) const;
    static constexpr std::size_t kWaiting = 8;
    // Stores one fill: a clear where the target is known to be clear
    // already is not written again.
    void StoreFill(const Kit::Rect& area, std::uint32_t word) const;
    // Areas of the target known to hold transparent black: those the
    // surface's last painter left so (Known_) and those this painter cleared
    // (Left_), each forgotten where anything is drawn. What is known of both
    // at the end is left to the surface.
    mutable std::vector<Kit::Rect> Known_;
    mutable std::vector<Kit::Rect> Left_;
    // Set once the pixels were handed out (Target): nothing is left to the
    // surface then.
    mutable bool Raw_ = false;
    std::uint64_t LockMark_ = 0;
    // Whether `area` lies inside one area known to be clear.
    bool KnownClear(const Kit::Rect& area) const;
    // `area` is drawn into: what was known to be clear there is no more.
    void Drawn(const Kit::Rect& area) const;
    // `area` now holds transparent black.
    void Cleared(const Kit::Rect& area) const;
    static void AddClear(std::vector<Kit::Rect>& areas, const Kit::Rect& area);
    // Set while the parts of such a frame are drawn: what lies under them is
    // transparent black.
    bool OverCleared_ = false;
    // Set on a painter that makes such an image: it draws the parts.
    bool Composing_ = false;
    Blend::Cache Cache_;
    struct Segment {
        int Start;
        int Length;
        bool OneColor;
    };
    std::vector<int> Columns_;
    std::vector<std::uint32_t> Stretched_;
    std::vector<Segment> Segments_;
};

}  // namespace Graphics
