#include "kit/graphics/BlendWide.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "kit/display/WidePixels.h"
#include "kit/graphics/BlendSpan.h"

#include <cstring>

namespace Graphics::Blend::Wide {

#if defined(__SSE2__)

namespace {

// The functions below are compiled for AVX2 and called only where the
// processor has it; each is written out in full, as a lambda inside one of
// them would not get its instruction set.

// a * b / 255 rounded, for 32-bit lanes holding 8-bit values.
__attribute__((target("avx2"), always_inline)) inline __m256i MulDiv255x8(__m256i a, __m256i b)
{
    const __m256i x = _mm256_add_epi32(_mm256_mullo_epi16(a, b), _mm256_set1_epi32(128));
    return _mm256_srli_epi32(_mm256_add_epi32(x, _mm256_srli_epi32(x, 8)), 8);
}

// Four channels of two pixels (16-bit lanes of `s` and `d`) mixed with their
// alphas `a`: (s * a + d * (255 - a) + 128) * 257 >> 16, Blend::Lerp's
// rounding.
__attribute__((target("avx2"), always_inline)) inline __m256i Mix(__m256i s, __m256i d, __m256i a)
{
    const __m256i mixed =
        _mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    return _mm256_mulhi_epu16(_mm256_add_epi16(mixed, _mm256_set1_epi16(128)), _mm256_set1_epi16(0x0101));
}

// Source colours over eight opaque destinations, each with its own alpha `a`
// (32-bit lanes), mixed in 16-bit lanes; the result is opaque.
__attribute__((target("avx2"), always_inline)) inline __m256i OverOpaque(__m256i d, __m256i s, __m256i a)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i pairs = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i low =
        Mix(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi32(pairs, pairs));
    const __m256i high =
        Mix(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi32(pairs, pairs));
    return _mm256_or_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

// One channel's quotient (see BlendWide.h) for eight pixels, from the
// reciprocal of the result's alpha.
__attribute__((target("avx2"), always_inline)) inline __m256i Quotient(__m256i s, __m256i d, __m256i a, __m256i dw,
                                                                       __m256i half, __m256 reciprocal)
{
    const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, dw)), half);
    const __m256 middle = _mm256_add_ps(_mm256_cvtepi32_ps(sum), _mm256_set1_ps(0.5f));
    return _mm256_cvttps_epi32(_mm256_mul_ps(middle, reciprocal));
}

// Eight source colours `s` with alphas `a` (32-bit lanes) over any eight
// destinations: Over of BlendWide.h.
__attribute__((target("avx2"), always_inline)) inline __m256i OverAny(__m256i d, __m256i s, __m256i a)
{
    const __m256i channel = _mm256_set1_epi32(0xFF);
    const __m256i da = _mm256_srli_epi32(d, 24);
    const __m256i dw = MulDiv255x8(da, _mm256_sub_epi32(channel, a));
    const __m256i oa = _mm256_add_epi32(a, dw);
    const __m256i half = _mm256_srli_epi32(oa, 1);
    // One division for the three channels.
    const __m256 reciprocal = _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_cvtepi32_ps(oa));
    const __m256i red = Quotient(_mm256_and_si256(_mm256_srli_epi32(s, 16), channel),
                                 _mm256_and_si256(_mm256_srli_epi32(d, 16), channel), a, dw, half, reciprocal);
    const __m256i green = Quotient(_mm256_and_si256(_mm256_srli_epi32(s, 8), channel),
                                   _mm256_and_si256(_mm256_srli_epi32(d, 8), channel), a, dw, half, reciprocal);
    const __m256i blue = Quotient(_mm256_and_si256(s, channel), _mm256_and_si256(d, channel), a, dw, half, reciprocal);
    const __m256i result = _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi32(oa, 24), _mm256_slli_epi32(red, 16)),
                                           _mm256_or_si256(_mm256_slli_epi32(green, 8), blue));
    return _mm256_blendv_epi8(result, d, _mm256_cmpeq_epi32(a, _mm256_setzero_si256()));
}

// One row of OverRect; `tail` selects the lanes of the last group when the
// row's length is not a multiple of eight.
__attribute__((target("avx2"))) void OverRow(std::uint32_t* dst, const std::uint32_t* src, int width,
                                             std::uint32_t opacity, __m256i tail)
{
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i scale = _mm256_set1_epi32(static_cast<int>(opacity));
    for (int i = 0; i < width; i += 8) {
        const bool whole = i + 8 <= width;
        auto* to = reinterpret_cast<__m256i*>(dst + i);
        const __m256i s = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i))
                                : _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), tail);
        const __m256i sa = _mm256_srli_epi32(s, 24);
        if (_mm256_testz_si256(sa, sa))
            continue;  // nothing drawn
        if (opacity == 255 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, opaque), opaque)) == -1) {
            // An opaque source drawn whole is the result (the tail's lanes
            // are never all opaque, as its masked ones read 0).
            _mm256_storeu_si256(to, s);
            continue;
        }
        const __m256i a = opacity == 255 ? sa : MulDiv255x8(sa, scale);
        const __m256i d =
            whole ? _mm256_loadu_si256(to) : _mm256_maskload_epi32(reinterpret_cast<const int*>(to), tail);
        // The lanes past a row's end count as opaque here.
        const __m256i under = whole ? d : _mm256_or_si256(d, _mm256_andnot_si256(tail, opaque));
        const __m256i result = _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(under, opaque), opaque)) == -1
                                   ? OverOpaque(d, s, a)
                                   : OverAny(d, s, a);
        if (whole)
            _mm256_storeu_si256(to, result);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(to), tail, result);
    }
}

// OverRect's rows.
__attribute__((target("avx2"))) void OverRows(std::uint32_t* dst, int stride, const std::uint32_t* src,
                                              int sourceStride, int width, int height, std::uint32_t opacity)
{
    const __m256i tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(width % 8), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    for (int y = 0; y < height; ++y)
        OverRow(dst + static_cast<std::ptrdiff_t>(y) * stride, src + static_cast<std::ptrdiff_t>(y) * sourceStride,
                width, opacity, tail);
}

// Eight coverage bytes, and the first `count` (below eight) of a group,
// read in whole loads (a byte at a time would stall the load of all of them).
inline std::uint64_t Bytes8(const std::uint8_t* bytes)
{
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, 8);
    return value;
}

inline std::uint64_t FirstBytes(const std::uint8_t* bytes, int count)
{
    std::uint64_t value = 0;
    int at = 0;
    if (count & 4) {
        std::uint32_t four = 0;
        std::memcpy(&four, bytes, 4);
        value = four;
        at = 4;
    }
    if (count & 2) {
        std::uint16_t two = 0;
        std::memcpy(&two, bytes + at, 2);
        value |= static_cast<std::uint64_t>(two) << (8 * at);
        at += 2;
    }
    if (count & 1)
        value |= static_cast<std::uint64_t>(bytes[at]) << (8 * at);
    return value;
}

// The colour and alpha of a glyph being drawn, with what its groups of eight
// pixels that do not lie over the composed words' background need.
struct GlyphInk {
    std::uint32_t Rgb;
    std::uint32_t Alpha;
    // The results by coverage over the last other background met.
    const std::uint32_t* Table = nullptr;
    std::uint32_t TableUnder = 0;
};

// Eight pixels `d` (`beyond` marks lanes past the row's end, which count as
// opaque and as holding the group's first word) with their coverage bytes:
// over opaque pixels (text over a picture or an opaque panel), mixed in
// 16-bit lanes; over one translucent word, the results by coverage over it;
// otherwise worked out as Over. Over one opaque word the mix and the
// results by coverage agree (both are Over's single-pixel rounding), so the
// opaque test comes first and a picture's groups take no other.
//
// It must stay inline in the row loop: called out of line for every eight
// pixels, the 256-bit words go through memory both ways and the ink's table
// is reloaded each time, which made text over a picture a third slower than
// pixman's glyph drawing (bench_kit_graphics, BM_TextVsPixman).
__attribute__((target("avx2"), always_inline)) inline __m256i CoverGroup(__m256i d, __m256i beyond, std::uint64_t bytes,
                                                                         GlyphInk& ink)
{
    const __m256i coverage = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(bytes)));
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i colour = _mm256_set1_epi32(static_cast<int>(ink.Rgb));
    const __m256i a =
        ink.Alpha == 255 ? coverage : MulDiv255x8(coverage, _mm256_set1_epi32(static_cast<int>(ink.Alpha)));
    if (_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi32(_mm256_and_si256(d, opaque), opaque), beyond)) == -1)
        return OverOpaque(d, colour, a);
    const __m256i first = _mm256_permutevar8x32_epi32(d, _mm256_setzero_si256());
    if (_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi32(d, first), beyond)) == -1) {
        // Over one translucent word (a glyph reaching over the panel beside
        // its text's own).
        const auto background = static_cast<std::uint32_t>(_mm256_cvtsi256_si32(d));
        if (!ink.Table || background != ink.TableUnder) {
            ink.Table = Cache::Results(background, ink.Rgb, ink.Alpha);
            ink.TableUnder = background;
        }
        return _mm256_i32gather_epi32(reinterpret_cast<const int*>(ink.Table), coverage, 4);
    }
    return OverAny(d, colour, a);
}

// CoverGlyph's rows, eight pixels at a time, the last group of a row masked
// to the pixels it has.
__attribute__((target("avx2"))) void CoverGlyphRows(std::uint32_t* dst, int stride, const std::uint8_t* coverage,
                                                    int coverageStride, int width, int height, std::uint32_t rgb,
                                                    std::uint32_t alpha, const std::uint32_t* composed,
                                                    std::uint32_t under)
{
    const int whole = width & ~7;
    const int rest = width - whole;
    const __m256i tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    // The lanes past a row's end; nothing is stored there.
    const __m256i beyond = _mm256_andnot_si256(tail, _mm256_set1_epi32(-1));
    const __m256i word = _mm256_set1_epi32(static_cast<int>(under));
    const __m256i solid = _mm256_set1_epi32(static_cast<int>(0xFF000000u | rgb));
    GlyphInk ink {rgb & 0xFFFFFFu, alpha};
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * stride;
        const std::uint8_t* cover = coverage + static_cast<std::ptrdiff_t>(y) * coverageStride;
        const std::uint32_t* from = composed ? composed + static_cast<std::ptrdiff_t>(y) * coverageStride : nullptr;
        for (int i = 0; i < whole; i += 8) {
            const std::uint64_t bytes = Bytes8(cover + i);
            if (bytes == 0)
                continue;  // nothing drawn: the pixels stay
            auto* at = reinterpret_cast<__m256i*>(row + i);
            const __m256i d = _mm256_loadu_si256(at);
            if (from && _mm256_movemask_epi8(_mm256_cmpeq_epi32(d, word)) == -1) {
                // Over the background the composed words were made for.
                _mm256_storeu_si256(at, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)));
                continue;
            }
            _mm256_storeu_si256(at, alpha == 255 && bytes == ~std::uint64_t {0}
                                        ? solid
                                        : CoverGroup(d, _mm256_setzero_si256(), bytes, ink));
        }
        if (rest == 0)
            continue;
        if (rest == 4) {
            // Four pixels, as the rows of most glyphs end (padded to four):
            // read and written as one 128-bit word, the group's upper half
            // past the row's end.
            std::uint32_t four = 0;
            std::memcpy(&four, cover + whole, 4);
            if (four == 0)
                continue;
            auto* at = reinterpret_cast<__m128i*>(row + whole);
            const __m128i d = _mm_loadu_si128(at);
            if (from && _mm_movemask_epi8(_mm_cmpeq_epi32(d, _mm256_castsi256_si128(word))) == 0xFFFF) {
                _mm_storeu_si128(at, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + whole)));
                continue;
            }
            _mm_storeu_si128(at, _mm256_castsi256_si128(
                                     CoverGroup(_mm256_inserti128_si256(_mm256_setzero_si256(), d, 0), beyond, four, ink)));
            continue;
        }
        const std::uint64_t bytes = FirstBytes(cover + whole, rest);
        if (bytes == 0)
            continue;
        auto* at = reinterpret_cast<int*>(row + whole);
        const __m256i d = _mm256_maskload_epi32(at, tail);
        if (from && _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi32(d, word), beyond)) == -1)
            _mm256_maskstore_epi32(at, tail, _mm256_maskload_epi32(reinterpret_cast<const int*>(from + whole), tail));
        else
            _mm256_maskstore_epi32(at, tail, CoverGroup(d, beyond, bytes, ink));
    }
}

}  // namespace

bool CoverGlyph(std::uint32_t* dst, int stride, const std::uint8_t* coverage, int coverageStride, int width, int height,
                std::uint32_t rgb, std::uint32_t alpha, const std::uint32_t* composed, std::uint32_t under)
{
    if (!Kit::Wide::HasWords256)
        return false;
    if (alpha != 0 && width > 0)
        CoverGlyphRows(dst, stride, coverage, coverageStride, width, height, rgb, alpha, composed, under);
    return true;
}

bool CopyComposed(std::uint32_t* dst, int stride, const std::uint32_t* composed, const std::uint8_t* coverage,
                  int coverageStride, int width, int height, std::uint32_t under)
{
    (void)coverage;
    (void)coverageStride;
    const __m128i word = _mm_set1_epi32(static_cast<int>(under));
    __m128i same = _mm_cmpeq_epi32(word, word);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * stride;
        for (int i = 0; i < width; i += 4)
            same = _mm_and_si128(same, _mm_cmpeq_epi32(Kit::Wide::Load(row + i), word));
    }
    if (!Kit::Wide::All(same))
        return false;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * stride;
        const std::uint32_t* from = composed + static_cast<std::ptrdiff_t>(y) * coverageStride;
        for (int i = 0; i < width; i += 4)
            Kit::Wide::Store(row + i, Kit::Wide::Load(from + i));
    }
    return true;
}

bool OverRect(std::uint32_t* dst, int stride, const std::uint32_t* src, int sourceStride, int width, int height,
              std::uint32_t opacity)
{
    if (!Kit::Wide::HasWords256)
        return false;
    if (opacity == 0 || width <= 0)
        return true;
    OverRows(dst, stride, src, sourceStride, width, height, opacity);
    return true;
}

#else

bool OverRect(std::uint32_t*, int, const std::uint32_t*, int, int, int, std::uint32_t)
{
    return false;
}

bool CopyComposed(std::uint32_t*, int, const std::uint32_t*, const std::uint8_t*, int, int, int, std::uint32_t)
{
    return false;
}

bool CoverGlyph(std::uint32_t*, int, const std::uint8_t*, int, int, int, std::uint32_t, std::uint32_t,
                const std::uint32_t*, std::uint32_t)
{
    return false;
}

#endif

}  // namespace Graphics::Blend::Wide
