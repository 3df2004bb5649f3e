#pragma once

#include <array>
#include <cstdint>

#include "kit/graphics/Blend.h"

// Compositing a run of pixels at once. Each function gives exactly the words
// that Blend::Over gives pixel by pixel, but looks at four or eight pixels at
// a time: a run of one colour over one colour (panel centres, fills, text
// backgrounds) is stored from one composition, and groups that agree on an
// easy case (nothing drawn, an opaque result, an opaque or transparent
// destination) are done together in wide words. Only mixed groups of
// translucent pixels over translucent ones are blended one by one, through a
// cache of single-pixel compositions. Short spans (a frame's corners and
// edges, an icon's rows) keep their results by their source and destination
// words, for the rows and frames that draw them over the same pixels again.
// On x86 the wide words are SSE2, and long runs go 256 bits at a time where
// the processor has AVX2; elsewhere every pixel goes the single-pixel way.

namespace Graphics::Blend {

// Single-pixel compositions kept for the spans that follow, so that text and
// edges over one background blend each pair once. It holds recent pairs of an
// effective source word (the colour with the alpha it is drawn with,
// a << 24 | rgb) and a destination, direct mapped (an empty slot holds
// "nothing over transparent black", which is true), and the results of one
// colour by coverage over one destination word, as glyphs need them.
class Cache {
public:
    std::uint32_t Apply(std::uint32_t dst, std::uint32_t effective)
    {
        Entry& entry = Entries_[((dst ^ effective) * 2654435761u) >> 24];
        if (entry.Source != effective || entry.Destination != dst) {
            entry = {effective, dst, dst};
            Over(entry.Result, effective & 0xFFFFFFu, effective >> 24);
        }
        return entry.Result;
    }

    // Chooses the destination and colour (with its alpha) that Covered answers for.
    void CoverOver(std::uint32_t under, std::uint32_t rgb, std::uint32_t alpha)
    {
        const CoverTable* table = Current_;
        if (table && table->Under == under && table->Rgb == rgb && table->Alpha == alpha)
            return;
        Current_ = &FindCoverTable(under, rgb, alpha);
    }

    std::uint32_t Covered(std::uint8_t coverage) const { return Current_->Results[coverage]; }
    // The results of a colour by coverage over another destination, leaving
    // the current one as it is: valid until eight more are made.
    static const std::uint32_t* Results(std::uint32_t under, std::uint32_t rgb, std::uint32_t alpha)
    {
        return FindCoverTable(under, rgb, alpha).Results.data();
    }
    // Whether the current table is for this colour and alpha, and over which
    // background: the glyphs of one line follow each other over one.
    bool CoversWith(std::uint32_t rgb, std::uint32_t alpha, std::uint32_t& under) const
    {
        if (!Current_ || Current_->Rgb != rgb || Current_->Alpha != alpha)
            return false;
        under = Current_->Under;
        return true;
    }

    Cache() = default;
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;

private:
    struct Entry {
        std::uint32_t Source = 0;
        std::uint32_t Destination = 0;
        std::uint32_t Result = 0;
    };
    // The results of one colour by coverage over one destination, all 256 of
    // them. They are kept for the thread's later painters, as menus draw the
    // same colours over the same panels frame after frame.
    struct CoverTable {
        std::uint32_t Under = 0;
        std::uint32_t Rgb = 0;
        std::uint32_t Alpha = 0;  // 0: an unused table
        std::array<std::uint32_t, 256> Results {};
    };
    static const CoverTable& FindCoverTable(std::uint32_t under, std::uint32_t rgb, std::uint32_t alpha);
    std::array<Entry, 256> Entries_ {};
    const CoverTable* Current_ = nullptr;
};

// Source pixels (0xAARRGGBB) with a global opacity over `count` pixels:
// OverPixel(dst[i], src[i], opacity) for each i.
void OverSpan(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t opacity, Cache& cache);

// OverSpan onto transparent black pixels, whatever `dst` holds: each source
// word with the alpha it is drawn with, transparent black where that is 0.
void OverClearedSpan(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t opacity);

// One colour (0x00RRGGBB) with alpha `a` over `count` pixels: Over(dst[i], srcRgb, a).
void OverColorSpan(std::uint32_t* dst, int count, std::uint32_t srcRgb, std::uint32_t a, Cache& cache);

// One colour with a coverage per pixel, as text is drawn:
// Over(dst[i], srcRgb, MulDiv255(coverage[i], alpha)), the coverage itself
// when alpha is 255.
void CoverSpan(std::uint32_t* dst, const std::uint8_t* coverage, int count, std::uint32_t srcRgb, std::uint32_t alpha,
               Cache& cache);

// CoverSpan over the rows of a rectangle, as a glyph is drawn: `height` rows
// of `width` pixels, `stride` pixels and `coverageStride` bytes apart. With
// `composed` (ComposeCover's words over `under`, laid out as the coverage),
// every four pixels that all hold `under` take their words as they are.
void CoverRect(std::uint32_t* dst, int stride, const std::uint8_t* coverage, int coverageStride, int width, int height,
               std::uint32_t srcRgb, std::uint32_t alpha, Cache& cache, const std::uint32_t* composed = nullptr,
               std::uint32_t under = 0);

// Whether every pixel of a rectangle (`height` rows of `width` pixels,
// `stride` pixels apart) holds `word`.
bool RectHolds(const std::uint32_t* pixels, int stride, int width, int height, std::uint32_t word);

// Copies a rectangle of `src` (rows `sourceStride` apart) onto `dst` where
// every pixel it replaces holds `word`, row by row, each row looked at and
// copied while it is in the cache. At the first row that does not hold
// `word` it answers false and leaves `dst` as it was (the rows copied before
// it are set back to `word`).
bool CopyOverWord(std::uint32_t* dst, int stride, const std::uint32_t* src, int sourceStride, int width, int height,
                  std::uint32_t word);

// What CoverSpan leaves on `count` pixels that all hold `under`, into `out`.
void ComposeCover(std::uint32_t* out, const std::uint8_t* coverage, int count, std::uint32_t under,
                  std::uint32_t srcRgb, std::uint32_t alpha, Cache& cache);

}  // namespace Graphics::Blend
