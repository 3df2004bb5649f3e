/*
 * Renders characters into coverage masks through FreeType, caches them per font and measures text
 * by adding up their advances. A text operation starts with BeginText, which may empty the caches
 * of all fonts and then has Attach tie the font to the engine's first face. GetGlyph then looks a
 * character up, and Render makes it on a miss. Caches and metrics are mutable, so const methods
 * change them.
 */
#include "kit/graphics/Font.h"

#include "kit/graphics/FontEngine.h"
#include "kit/graphics/Utf16.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>
#include <cstring>

namespace Graphics {

const Glyph Font::Empty_ {};

Font::Font(FontEngine& engine, int size, bool bold) : Engine_(engine), Size_(size), Bold_(bold) {}

Font::~Font()
{
    Detach();
}

int Font::Ascent() const
{
    Attach();
    return Ascent_;
}

int Font::Descent() const
{
    Attach();
    return Descent_;
}

int Font::Leading() const
{
    Attach();
    return Leading_;
}

// The flush comes before any glyph is fetched, and GetGlyph itself does not flush. References
// therefore hold for the rest of the operation, even when Render takes the count past the
// capacity.
void Font::BeginText() const
{
    Engine_.FlushIfFull();
    Attach();
}

bool Font::Attach() const
{
    // The generation is noted below before anything can fail, so a failed attempt is not repeated
    // until the engine's generation changes. A new font starts at 0 and the engine at 1, so the
    // first call gets past this test.
    if (Generation_ == Engine_.Generation_)
        return FtSize_ != nullptr;
    Detach();
    Generation_ = Engine_.Generation_;
    if (Engine_.Faces_.empty() || Size_ <= 0)
        return false;
    FT_Face face = Engine_.Faces_.front();
    FT_Size size = nullptr;
    if (FT_New_Size(face, &size) != 0)
        return false;
    // FT_Set_Pixel_Sizes works on the face's active size, and a new size is not active by itself.
    FT_Activate_Size(size);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(Size_)) != 0) {
        FT_Done_Size(size);
        return false;
    }
    FtSize_ = size;
    const FT_Size_Metrics& metrics = size->metrics;
    // FreeType gives these metrics in 1/64 pixel. Ascent and descent round up: 912 (14.25 pixels)
    // gives 975 >> 6 = 15. The descender is negative below the baseline, hence the minus sign.
    Ascent_ = static_cast<int>((metrics.ascender + 63) >> 6);
    Descent_ = static_cast<int>((-metrics.descender + 63) >> 6);
    Leading_ = std::max(0, static_cast<int>((metrics.height + 32) >> 6) - Ascent_ - Descent_);
    // The same strength FreeType's own emboldening uses: 1/24 of the em.
    BoldStrength_ = Bold_ ? static_cast<int>(FT_MulFix(face->units_per_EM, metrics.y_scale) / 24) : 0;
    return true;
}

void Font::Detach() const
{
    DropGlyphs();
    if (FtSize_)
        FT_Done_Size(FtSize_);
    FtSize_ = nullptr;
    Ascent_ = Descent_ = Leading_ = 0;
}

// Text images hold pixels of these glyphs and go with them. The FreeType size and the metrics
// stay, so a flushed font need not attach again.
void Font::DropGlyphs() const
{
    for (auto& glyph : Latin_)
        glyph.reset();
    Others_.clear();
    Images_.Clear();
    Wasted_.clear();
}

const TextImage* Font::FindImage(std::u16string_view text, std::size_t hash, std::uint32_t rgb, std::uint32_t alpha,
                                 std::uint32_t under) const
{
    // The hash only narrows the search; the text itself is compared too, so two texts with one
    // hash are told apart. A hit becomes the most recently used image.
    TextImage* image = Images_.Find(hash, [&](const TextImage& image) {
        return image.Rgb == rgb && image.Alpha == alpha && image.Under == under && image.Text == text;
    });
    if (image)
        image->Used = true;
    return image;
}

const TextImage* Font::FindShape(std::u16string_view text, std::size_t hash) const
{
    // Passing false leaves the order of use alone, and Used stays unset: asking for a rectangle is
    // not drawing.
    return Images_.Find(
        hash, [&](const TextImage& image) { return image.Text == text; }, false);
}

bool Font::SeenBefore(std::size_t hash, std::uint64_t painter) const
{
    // The top ten bits of the 64-bit product choose one of the 1024 slots. If painter 5 asks first
    // it gets false and is noted; asking again it still gets false, while painter 6 then gets
    // true. A different hash in the same slot replaces the note.
    Sighting& slot = Seen_[(static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15u) >> 54];
    if (slot.Painter != 0 && slot.Hash == hash)
        return slot.Painter != painter;
    slot = {hash, painter};
    return false;
}

const TextImage* Font::KeepImage(std::size_t hash, TextImage image) const
{
    // The callback sees each image that gives way before it is destroyed. The returned pointer
    // holds until the new image gives way in turn or DropGlyphs clears the cache.
    return &Images_.Keep(hash, std::move(image), [this](std::size_t dropped, const TextImage& image) {
        if (image.Used)
            return;
        // A few hundred marks: far more lines than a page shows.
        if (Wasted_.size() >= 512)
            Wasted_.clear();
        Wasted_.insert(dropped);
    });
}

const Glyph& Font::GetGlyph(char32_t character) const
{
    if (character < 0x20 || !Attach())
        return Empty_;
    if (character < Latin_.size()) {
        if (const Glyph* glyph = Latin_[character].get())
            return *glyph;
    } else if (auto found = Others_.find(character); found != Others_.end()) {
        return *found->second;
    }
    return Render(character);
}

namespace {

// Marks that combine with the character before them (accents written apart).
bool IsCombiningMark(char32_t character)
{
    return (character >= 0x0300 && character <= 0x036F) || (character >= 0x1AB0 && character <= 0x1AFF) ||
           (character >= 0x1DC0 && character <= 0x1DFF) || (character >= 0x20D0 && character <= 0x20FF) ||
           (character >= 0xFE20 && character <= 0xFE2F);
}

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The face's glyph for a character; 0 (the face's missing-glyph box) when it
// has none. The replacement character, which stands for bytes of a name that
// are no text, is drawn as a question mark when the face has no glyph of its
// own for it, so that the viewer sees a character there rather than a box.
FT_UInt GlyphIndex(FT_Face face, char32_t character)
{
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 && character == ReplacementCharacter)
        return FT_Get_Char_Index(face, U'?');
    return index;
}

}  // namespace

// A glyph that is skipped or fails to load is cached as well, empty and without advance, so
// FreeType is not asked for it again before the next flush.
const Glyph& Font::Render(char32_t character) const
{
    auto glyph = std::make_unique<Glyph>();
    FT_Face face = Engine_.Faces_.front();
    // All fonts share the face, and another one may have made its own size active since.
    FT_Activate_Size(FtSize_);
    const FT_UInt index = GlyphIndex(face, character);
    // A combining mark the face lacks takes no room and draws nothing: its
    // letter shows without it, rather than followed by a box.
    const bool skipped = index == 0 && IsCombiningMark(character);
    if (!skipped && FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0) {
        FT_GlyphSlot slot = face->glyph;
        FT_Pos advance = slot->advance.x;
        if (BoldStrength_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // Thicker strokes, widening the character rather than raising it.
            FT_Outline_EmboldenXY(&slot->outline, BoldStrength_, BoldStrength_ / 2);
            advance += BoldStrength_;
        }
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) == 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const FT_Bitmap& bitmap = slot->bitmap;
            glyph->Left = slot->bitmap_left;
            glyph->Top = slot->bitmap_top;
            glyph->Width = static_cast<int>(bitmap.width);
            glyph->Height = static_cast<int>(bitmap.rows);
            if (glyph->Width > 0 && glyph->Height > 0) {
                // Rounds up to a multiple of four: a width of 5 gives 8, and 8 stays 8.
                glyph->Stride = (glyph->Width + 3) & ~3;
                // Value-initialised: the bytes past each row's width stay zero.
                glyph->Coverage = std::make_unique<std::uint8_t[]>(static_cast<size_t>(glyph->Stride) * glyph->Height);
                for (int y = 0; y < glyph->Height; ++y)
                    std::memcpy(glyph->Coverage.get() + static_cast<size_t>(y) * glyph->Stride,
                                bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch, glyph->Width);
            }
        }
        glyph->Advance = static_cast<int>((advance + 32) >> 6);
    }
    ++Engine_.CachedGlyphs_;
    auto& slot = character < Latin_.size() ? Latin_[character] : Others_[character];
    slot = std::move(glyph);
    return *slot;
}

bool Font::HasGlyph(char32_t character) const
{
    BeginText();
    if (!FtSize_)
        return false;
    return FT_Get_Char_Index(Engine_.Faces_.front(), character) != 0;
}

bool Font::DrawsMissingBox(char32_t character) const
{
    BeginText();
    if (!FtSize_ || character < 0x20)
        return false;
    return GlyphIndex(Engine_.Faces_.front(), character) == 0 && !IsCombiningMark(character);
}

int Font::Advance(char32_t character) const
{
    BeginText();
    return GetGlyph(character).Advance;
}

int Font::TextWidth(std::u16string_view text) const
{
    return PrefixWidth(text, text.size());
}

int Font::PrefixWidth(std::u16string_view text, std::size_t units) const
{
    BeginText();
    units = std::min(units, text.size());
    int width = 0;
    for (std::size_t i = 0; i < units;)
        width += GetGlyph(NextCodePoint(text, i)).Advance;
    return width;
}

// The character that passes the width is left out whole. With advances of 6 and a width of 13, x
// runs 6, 12, 18 and the answer is where the third character starts.
std::size_t Font::FitUnits(std::u16string_view text, int width) const
{
    BeginText();
    int x = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        x += GetGlyph(NextCodePoint(text, i)).Advance;
        if (x > width)
            return start;
    }
    return text.size();
}

}  // namespace Graphics
