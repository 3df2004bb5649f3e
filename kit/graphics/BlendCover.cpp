#include "kit/graphics/BlendSpan.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "kit/display/WidePixels.h"
#include "kit/graphics/BlendLanes.h"
#include "kit/graphics/BlendWide.h"

// One colour through a coverage per pixel, as text is drawn (the coverage
// half of BlendSpan.h).

namespace Graphics::Blend {

namespace {

using namespace Lanes;

#if defined(__SSE2__)

// How many of the first `count` pixels hold `word`, thirty-two and then
// eight at a time, up to the first group that does not.
__attribute__((target("avx2"))) int HoldingWords(const std::uint32_t* pixels, int count, std::uint32_t word)
{
    const __m256i wanted = _mm256_set1_epi32(static_cast<int>(word));
    const auto* words = reinterpret_cast<const __m256i*>(pixels);
    int i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i* group = words + i / 8;
        const __m256i same =
            _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi32(_mm256_loadu_si256(group), wanted),
                                              _mm256_cmpeq_epi32(_mm256_loadu_si256(group + 1), wanted)),
                             _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_loadu_si256(group + 2), wanted),
                                              _mm256_cmpeq_epi32(_mm256_loadu_si256(group + 3), wanted)));
        if (_mm256_movemask_epi8(same) != -1)
            return i;
    }
    for (; i + 8 <= count; i += 8)
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_loadu_si256(words + i / 8), wanted)) != -1)
            break;
    return i;
}

// CopyOverWord's rows where the processor has 256-bit words; answers how
// many rows it copied (all `height` of them, or those before the first row
// that does not hold `word`).
__attribute__((target("avx2"))) int CopyOverWordRows(std::uint32_t* dst, int stride, const std::uint32_t* src,
                                                     int sourceStride, int width, int height, std::uint32_t word)
{
    const __m256i wanted = _mm256_set1_epi32(static_cast<int>(word));
    if (width >= 8) {
        // Eight words at a time; the last eight of a row overlap the group
        // before them where the width is not a multiple of eight (the row is
        // looked at whole before any of it is written).
        const int last = width - 8;
        for (int y = 0; y < height; ++y) {
            auto* row = dst + static_cast<std::ptrdiff_t>(y) * stride;
            const auto* from = src + static_cast<std::ptrdiff_t>(y) * sourceStride;
            __m256i same = _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + last)), wanted);
            for (int i = 0; i < last; i += 8)
                same = _mm256_and_si256(
                    same, _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i)), wanted));
            if (_mm256_movemask_epi8(same) != -1)
                return y;
            for (int i = 0; i < last; i += 8)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i),
                                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + last),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + last)));
        }
        return height;
    }
    // Rows narrower than eight words: their lanes only.
    const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(width), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i beyond = _mm256_andnot_si256(lanes, _mm256_set1_epi32(-1));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<int*>(dst + static_cast<std::ptrdiff_t>(y) * stride);
        const auto* from = reinterpret_cast<const int*>(src + static_cast<std::ptrdiff_t>(y) * sourceStride);
        const __m256i same = _mm256_or_si256(_mm256_cmpeq_epi32(_mm256_maskload_epi32(row, lanes), wanted), beyond);
        if (_mm256_movemask_epi8(same) != -1)
            return y;
        _mm256_maskstore_epi32(row, lanes, _mm256_maskload_epi32(from, lanes));
    }
    return height;
}

// One colour through coverage masks: the set-up made once per glyph and the
// four-pixel step shared by every row.
class Coverer {
public:
    Coverer(std::uint32_t srcRgb, std::uint32_t alpha, Cache& cache, std::uint32_t composedUnder = 0)
        : Rgb_(srcRgb & 0xFFFFFFu), Alpha_(alpha), Cache_(cache), Colour_(_mm_set1_epi32(static_cast<int>(Rgb_))),
          Composed_(_mm_set1_epi32(static_cast<int>(composedUnder))),
          Solid_(_mm_set1_epi32(static_cast<int>(Effective(srcRgb, 255)))),
          ColourAlpha_(_mm_set1_epi32(static_cast<int>(alpha)))
    {
        // The colour's channels in 16-bit lanes, as Lerp reads a pixel.
        const __m128i zero = _mm_setzero_si128();
        Source16_ = _mm_unpacklo_epi8(Colour_, zero);
        std::uint32_t under = 0;
        if (cache.CoversWith(Rgb_, Alpha_, under)) {
            Under_ = _mm_set1_epi32(static_cast<int>(under));
            HasUnder_ = true;
        }
    }

    // Four pixels with their four coverage bytes (not all zero).
    void Group(std::uint32_t* dst, std::uint32_t bytes)
    {
        if (Alpha_ == 255 && bytes == 0xFFFFFFFFu) {
            Store(dst, Solid_);
            return;
        }
        const __m128i d = Load(dst);
        if (HasUnder_ && All(_mm_cmpeq_epi32(d, Under_))) {
            // Over the background of the last group (most of a line of text):
            // its table of results by coverage is still the cache's current one.
            Store(dst, Lookup(bytes));
            return;
        }
        const __m128i zero = _mm_setzero_si128();
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128i da = _mm_and_si128(d, opaque);
        if (All(_mm_cmpeq_epi32(da, opaque))) {
            // Over opaque pixels (text over a picture or an opaque panel).
            Store(dst, OverOpaque(d, Coverage(bytes)));
            return;
        }
        if (All(_mm_cmpeq_epi32(da, zero))) {
            // Over transparent pixels the drawn ones are the colour itself.
            const __m128i a = Coverage(bytes);
            const __m128i nothing = _mm_cmpeq_epi32(a, zero);
            Store(dst, _mm_or_si128(_mm_and_si128(nothing, d),
                                    _mm_andnot_si128(nothing, _mm_or_si128(_mm_slli_epi32(a, 24), Colour_))));
            return;
        }
        if (All(_mm_cmpeq_epi32(d, _mm_shuffle_epi32(d, 0)))) {
            // Glyphs over one translucent background (a panel): the results
            // by coverage.
            Cache_.CoverOver(static_cast<std::uint32_t>(_mm_cvtsi128_si32(d)), Rgb_, Alpha_);
            Under_ = d;
            HasUnder_ = true;
            Store(dst, Lookup(bytes));
            return;
        }
        const __m128i a = Coverage(bytes);
        Store(dst, Over4(d, _mm_or_si128(_mm_slli_epi32(a, 24), Colour_)));
    }

    // A row of `count` pixels, four at a time; the last one to three (where
    // the clip cuts into a glyph's padded row) one by one through the cache,
    // those without coverage skipped.
    void Row(std::uint32_t* dst, const std::uint8_t* coverage, const std::uint32_t* composed, int count)
    {
        int i = 0;
        if (composed) {
            // Pixels over the composed words' background take them, drawn
            // or not (where there is no coverage they are the background).
            for (; i + 4 <= count; i += 4) {
                if (All(_mm_cmpeq_epi32(Load(dst + i), Composed_))) {
                    Store(dst + i, Load(composed + i));
                    continue;
                }
                std::uint32_t bytes = 0;
                std::memcpy(&bytes, coverage + i, 4);
                if (bytes != 0)
                    Group(dst + i, bytes);
            }
        }
        for (; i + 4 <= count; i += 4) {
            std::uint32_t bytes = 0;
            std::memcpy(&bytes, coverage + i, 4);
            if (bytes != 0)
                Group(dst + i, bytes);
        }
        for (; i < count; ++i)
            if (coverage[i])
                dst[i] =
                    Cache_.Apply(dst[i], Effective(Rgb_, Alpha_ == 255 ? coverage[i] : MulDiv255(coverage[i], Alpha_)));
    }

private:
    // The results of four coverage bytes over the cache's current background.
    __m128i Lookup(std::uint32_t bytes) const
    {
        const int first = static_cast<int>(Cache_.Covered(static_cast<std::uint8_t>(bytes)));
        const int second = static_cast<int>(Cache_.Covered(static_cast<std::uint8_t>(bytes >> 8)));
        const int third = static_cast<int>(Cache_.Covered(static_cast<std::uint8_t>(bytes >> 16)));
        return _mm_setr_epi32(first, second, third,
                              static_cast<int>(Cache_.Covered(static_cast<std::uint8_t>(bytes >> 24))));
    }

    // The alpha each of the four pixels is drawn with, in 32-bit lanes.
    __m128i Coverage(std::uint32_t bytes) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i a = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), zero), zero);
        return Alpha_ == 255 ? a : MulDiv255x4(a, ColourAlpha_);
    }

    // Lerp with the colour's channels made once: each channel becomes
    // (s * a + d * (255 - a) + 128) * 257 >> 16, the single-pixel rounding.
    __m128i OverOpaque(__m128i d, __m128i a) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i k255 = _mm_set1_epi16(255);
        const __m128i k128 = _mm_set1_epi16(128);
        const __m128i k257 = _mm_set1_epi16(0x0101);
        const __m128i pairs = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const auto half = [&](__m128i d16, __m128i a16) {
            const __m128i t = _mm_add_epi16(
                _mm_add_epi16(_mm_mullo_epi16(Source16_, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(k255, a16))), k128);
            return _mm_mulhi_epu16(t, k257);
        };
        const __m128i low = half(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs));
        const __m128i high = half(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs));
        return _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    }

    std::uint32_t Rgb_;
    std::uint32_t Alpha_;
    Cache& Cache_;
    __m128i Colour_;
    __m128i Composed_;  // four copies of the background composed words are for
    __m128i Solid_;
    __m128i ColourAlpha_;
    __m128i Source16_;
    // Four copies of the translucent background the cache's current table is
    // for, once a group has chosen one.
    __m128i Under_ = _mm_setzero_si128();
    bool HasUnder_ = false;
};

#endif

}  // namespace

void CoverSpan(std::uint32_t* dst, const std::uint8_t* coverage, int count, std::uint32_t srcRgb, std::uint32_t alpha,
               Cache& cache)
{
    CoverRect(dst, 0, coverage, 0, count, 1, srcRgb, alpha, cache);
}

bool RectHolds(const std::uint32_t* pixels, int stride, int width, int height, std::uint32_t word)
{
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        int i = 0;
#if defined(__SSE2__)
        if (Kit::Wide::HasWords256) {
            i = HoldingWords(row, width, word);
            if (i + 8 <= width)
                return false;
        }
        const __m128i wanted = _mm_set1_epi32(static_cast<int>(word));
        for (; i + 4 <= width; i += 4)
            if (!All(_mm_cmpeq_epi32(Load(row + i), wanted)))
                return false;
#endif
        for (; i < width; ++i)
            if (row[i] != word)
                return false;
    }
    return true;
}

bool CopyOverWord(std::uint32_t* dst, int stride, const std::uint32_t* src, int sourceStride, int width, int height,
                  std::uint32_t word)
{
    if (width <= 0)
        return true;
    int copied = 0;
#if defined(__SSE2__)
    if (Kit::Wide::HasWords256) {
        copied = CopyOverWordRows(dst, stride, src, sourceStride, width, height, word);
    } else
#endif
    {
        for (; copied < height; ++copied) {
            std::uint32_t* row = dst + static_cast<std::ptrdiff_t>(copied) * stride;
            if (!std::all_of(row, row + width, [word](std::uint32_t pixel) { return pixel == word; }))
                break;
            std::copy_n(src + static_cast<std::ptrdiff_t>(copied) * sourceStride, width, row);
        }
    }
    if (copied == height)
        return true;
    for (int y = 0; y < copied; ++y)
        std::fill_n(dst + static_cast<std::ptrdiff_t>(y) * stride, width, word);
    return false;
}

void ComposeCover(std::uint32_t* out, const std::uint8_t* coverage, int count, std::uint32_t under,
                  std::uint32_t srcRgb, std::uint32_t alpha, Cache& cache)
{
    if (alpha == 0) {
        std::fill(out, out + count, under);
        return;
    }
    cache.CoverOver(under, srcRgb & 0xFFFFFFu, alpha);
    for (int i = 0; i < count; ++i)
        out[i] = cache.Covered(coverage[i]);
}

void CoverRect(std::uint32_t* dst, int stride, const std::uint8_t* coverage, int coverageStride, int width, int height,
               std::uint32_t srcRgb, std::uint32_t alpha, Cache& cache, const std::uint32_t* composed,
               std::uint32_t under)
{
    if (alpha == 0 || width <= 0)
        return;
#if defined(__SSE2__)
    // Eight pixels at a time in one pass whatever the glyph's box, where the
    // processor has 256-bit words.
    if (Wide::CoverGlyph(dst, stride, coverage, coverageStride, width, height, srcRgb, alpha, composed, under))
        return;
    // Otherwise a glyph over its composed words' background (most text over
    // a panel) is looked at whole first, then copied.
    if (composed && width % 4 == 0 &&
        Wide::CopyComposed(dst, stride, composed, coverage, coverageStride, width, height, under))
        return;
    Coverer coverer(srcRgb, alpha, cache, under);
    for (int y = 0; y < height; ++y)
        coverer.Row(dst + static_cast<std::ptrdiff_t>(y) * stride,
                    coverage + static_cast<std::ptrdiff_t>(y) * coverageStride,
                    composed ? composed + static_cast<std::ptrdiff_t>(y) * coverageStride : nullptr, width);
#else
    (void)composed;
    (void)under;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * stride;
        const std::uint8_t* cover = coverage + static_cast<std::ptrdiff_t>(y) * coverageStride;
        for (int i = 0; i < width; ++i)
            row[i] = cache.Apply(row[i], Effective(srcRgb, alpha == 255 ? cover[i] : MulDiv255(cover[i], alpha)));
    }
#endif
}

}  // namespace Graphics::Blend
