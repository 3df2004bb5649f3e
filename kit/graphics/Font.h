#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kit/graphics/ImageCache.h"
#include "kit/runtime/Geometry.h"

struct FT_SizeRec_;

namespace Graphics {

class FontEngine;

// One rendered character: an 8-bit coverage mask placed relative to the pen
// position on the baseline (mask column 0 at pen x + Left, mask row 0 at
// baseline y - Top), and the pen's advance to the next character.
struct Glyph {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Advance = 0;
    // Bytes from one row of Coverage to the next: Width rounded up to four,
    // the extra bytes of every row zero, so that a row is blended four
    // pixels at a time to its end.
    int Stride = 0;
    std::unique_ptr<std::uint8_t[]> Coverage;

    // The glyph's pixels drawn in one colour over one translucent background,
    // laid out as Coverage is (where there is no coverage, the background):
    // menus draw the same characters over the same panels frame after frame.
    struct Composed {
        std::uint32_t Under = 0;
        std::uint32_t Rgb = 0;
        std::uint32_t Alpha = 0;
        std::vector<std::uint32_t> Pixels;
    };
    // The last few made, newest first; made and read by the painter (on the
    // GUI thread, as every text operation).
    mutable std::vector<Composed> Compositions;
};

// A whole text drawn in one colour over one background: the pixels of the
// rectangle its glyphs cover, where there is no glyph the background. Menus
// draw the same captions over the same panels frame after frame, and copying
// the rows of the rectangle costs a fraction of drawing the glyphs one by one.
struct TextImage {
    std::u16string Text;
    std::uint32_t Rgb = 0;
    std::uint32_t Alpha = 0;
    std::uint32_t Under = 0;
    // The glyphs' rectangle relative to the pen on the baseline, and the
    // pen's advance over the whole text.
    Kit::Rect Area;
    int Advance = 0;
    std::vector<std::uint32_t> Pixels;  // Area's rows, Area.Width() words each
    mutable bool Used = false;          // drawn from since it was made
};

// The registered UI face at one pixel size, upright or bold. Fonts are made
// and owned by the FontEngine and stay valid for the whole process; without a
// registered face they measure 0 and draw nothing.
//
// Measuring works on UTF-16 text; control characters (below U+0020) have no
// width and draw nothing. Widths are whole pixels (hinted advances, no
// kerning), so the width of a text is the sum of its characters' advances.
class Font {
public:
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    int Size() const { return Size_; }
    bool Bold() const { return Bold_; }

    // Pixels above and below the baseline, the extra gap the face asks for
    // between lines, and their sums.
    int Ascent() const;
    int Descent() const;
    int Leading() const;
    int Height() const { return Ascent() + Descent(); }
    int LineHeight() const { return Height() + Leading(); }

    int Advance(char32_t character) const;
    int TextWidth(std::u16string_view text) const;
    // Width of the first `units` UTF-16 units of text.
    int PrefixWidth(std::u16string_view text, std::size_t units) const;
    // The number of UTF-16 units of the longest beginning of `text` that is at
    // most `width` pixels wide (never half of a surrogate pair).
    std::size_t FitUnits(std::u16string_view text, int width) const;

    // Whether the face has a glyph of its own for `character`.
    bool HasGlyph(char32_t character) const;
    // Whether the character is drawn as the face's missing-glyph box: the
    // face has no glyph for it and none stands in (U+FFFD is drawn as "?",
    // a combining mark the face lacks as nothing).
    bool DrawsMissingBox(char32_t character) const;
    // The glyph of a character (the face's missing-glyph box when it has
    // none, but for the stand-ins above).
    // The reference stays valid until the glyph cache is flushed, which only
    // happens at the start of a text operation (BeginText).
    const Glyph& GetGlyph(char32_t character) const;

    // Called by every text operation before it uses glyphs: empties the glyph
    // cache when it has grown beyond its capacity, and attaches the font to the
    // registered face when that changed.
    void BeginText() const;

    // Images of texts drawn in this font, made and read by the painter (on
    // the GUI thread), found by the hash of their text. The image of a text
    // in a colour over a background; any image of a text, for its rectangle
    // and advance.
    const TextImage* FindImage(std::u16string_view text, std::size_t hash, std::uint32_t rgb, std::uint32_t alpha,
                               std::uint32_t under) const;
    const TextImage* FindShape(std::u16string_view text, std::size_t hash) const;
    // Keeps an image (of at most the budget's pixels), the least recently
    // used giving way. Images go with the glyphs they were drawn from.
    const TextImage* KeepImage(std::size_t hash, TextImage image) const;
    // Whether an image of the text gave way before it was drawn from: a
    // page of more text than the budget holds is then drawn glyph by glyph,
    // rather than made into images that never serve.
    bool ImageWasWasted(std::size_t hash) const { return Wasted_.count(hash) != 0; }
    // Whether a text was asked about by an earlier painter, and marks it as
    // asked about by `painter` (a number of its own): a text drawn once only
    // (a page scrolled past, a clock's second) is not worth an image, and
    // one drawn in two bands of one redraw is drawn once.
    bool SeenBefore(std::size_t hash, std::uint64_t painter) const;
    // The budget, in pixels (half a megabyte): the texts of a few pages.
    static constexpr std::size_t kImagePixels = 128 * 1024;

private:
    friend class FontEngine;
    Font(FontEngine& engine, int size, bool bold);

    bool Attach() const;
    void Detach() const;
    void DropGlyphs() const;
    const Glyph& Render(char32_t character) const;

    FontEngine& Engine_;
    const int Size_;
    const bool Bold_;
    mutable FT_SizeRec_* FtSize_ = nullptr;
    mutable unsigned Generation_ = 0;
    mutable int Ascent_ = 0;
    mutable int Descent_ = 0;
    mutable int Leading_ = 0;
    mutable int BoldStrength_ = 0;
    mutable std::array<std::unique_ptr<Glyph>, 256> Latin_;
    mutable std::unordered_map<char32_t, std::unique_ptr<Glyph>> Others_;
    mutable ImageCache<TextImage> Images_ {kImagePixels};
    mutable std::unordered_set<std::size_t> Wasted_;
    // The texts asked about, by their hash, in slots their hash chooses: a
    // few pages' worth of lines; a text met again after its slot went to
    // another is asked about anew.
    struct Sighting {
        std::size_t Hash = 0;
        std::uint64_t Painter = 0;  // 0: an empty slot
    };
    mutable std::array<Sighting, 1024> Seen_ {};
    static const Glyph Empty_;
};

}  // namespace Graphics
