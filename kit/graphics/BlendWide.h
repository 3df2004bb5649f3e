#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Compositing many pixels at once without tables or caches: "over" of
// Blend.h worked out for four or eight pixels together, whatever their
// alphas, giving the very words Blend::Over gives pixel by pixel.
//
// Over a translucent pixel each colour channel is a quotient,
// (s * a + d * dw + oa / 2) / oa rounded down, where dw is the destination's
// weight MulDiv255(da, 255 - a) and oa = a + dw the result's alpha. The sum
// stays below 2^16 and oa at most 255, and the quotient below 256. It is
// worked out as (sum + 1/2) times the single-precision reciprocal of oa, one
// division for the three channels, cut to an integer, which is exact: the
// two roundings err by at most 2^-23 of a quotient below 256, less than
// 2^-15, while the half keeps the exact (sum + 1/2) / oa at least
// 1 / (2 oa) >= 1/510 from every integer.
// The same formula gives the easy cases too: the colour itself over a
// transparent pixel or at alpha 255, and over an opaque pixel the rounded
// mix of Blend::Lerp. Only a source drawn with alpha 0 leaves the pixel as
// it was (whatever it holds), which is chosen apart.
namespace Graphics::Blend::Wide {

#if defined(__SSE2__)
// Four effective source words (the colour with the alpha it is drawn with,
// a << 24 | rgb) over four destination words.
inline __m128i Over(__m128i d, __m128i effective)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i channel = _mm_set1_epi32(0xFF);
    const __m128i a = _mm_srli_epi32(effective, 24);
    const __m128i da = _mm_srli_epi32(d, 24);
    // Every lane's upper half is zero and each product is below 2^16, so a
    // 16-bit multiply gives the whole of it.
    const __m128i x = _mm_add_epi32(_mm_mullo_epi16(da, _mm_sub_epi32(channel, a)), _mm_set1_epi32(128));
    const __m128i dw = _mm_srli_epi32(_mm_add_epi32(x, _mm_srli_epi32(x, 8)), 8);
    const __m128i oa = _mm_add_epi32(a, dw);
    const __m128i half = _mm_srli_epi32(oa, 1);
    const __m128 reciprocal = _mm_div_ps(_mm_set1_ps(1.0f), _mm_cvtepi32_ps(oa));
    __m128i result = _mm_slli_epi32(oa, 24);
    for (int shift = 0; shift < 24; shift += 8) {
        const __m128i s = _mm_and_si128(_mm_srl_epi32(effective, _mm_cvtsi32_si128(shift)), channel);
        const __m128i c = _mm_and_si128(_mm_srl_epi32(d, _mm_cvtsi32_si128(shift)), channel);
        const __m128i sum = _mm_add_epi32(_mm_add_epi32(_mm_mullo_epi16(s, a), _mm_mullo_epi16(c, dw)), half);
        const __m128 middle = _mm_add_ps(_mm_cvtepi32_ps(sum), _mm_set1_ps(0.5f));
        const __m128i quotient = _mm_cvttps_epi32(_mm_mul_ps(middle, reciprocal));
        result = _mm_or_si128(result, _mm_sll_epi32(quotient, _mm_cvtsi32_si128(shift)));
    }
    // A source drawn with alpha 0 leaves the pixel as it was (and its
    // quotients, over a transparent pixel, are not numbers).
    const __m128i nothing = _mm_cmpeq_epi32(a, zero);
    return _mm_or_si128(_mm_and_si128(nothing, d), _mm_andnot_si128(nothing, result));
}
#endif

// Source pixels (0xAARRGGBB) with a global opacity over the rows of a
// rectangle: OverPixel(dst, src, opacity) for each of `height` rows of
// `width` pixels, the rows `stride` and `sourceStride` pixels apart. Eight
// pixels at a time where the processor has 256-bit words: groups over opaque
// pixels (a picture, a gradient) are mixed in 16-bit lanes, groups of an
// opaque source drawn whole are copied, others worked out as above. Answers
// false, having drawn nothing, where the processor has no such words.
bool OverRect(std::uint32_t* dst, int stride, const std::uint32_t* src, int sourceStride, int width, int height,
              std::uint32_t opacity);

// A glyph's coverage in one colour with alpha `alpha` over the rows of a
// rectangle (`height` rows of `width` pixels, `stride` pixels apart; any
// width, the coverage rows `coverageStride` bytes apart), eight pixels at a
// time, in one pass: groups without coverage stay as they are, groups that
// all hold `under` take their words from `composed` (the glyph's pixels
// composed over `under`, laid out as its coverage; may be null), groups over
// opaque pixels are mixed in 16-bit lanes and any others worked out as
// above. Answers false, having drawn nothing, where the processor has no
// 256-bit words.
bool CoverGlyph(std::uint32_t* dst, int stride, const std::uint8_t* coverage, int coverageStride, int width, int height,
                std::uint32_t rgb, std::uint32_t alpha, const std::uint32_t* composed, std::uint32_t under);

// Without 256-bit words: a glyph over one background word, from its pixels
// composed over that word (`composed`, laid out as its coverage): where
// every pixel of the rectangle (`height` rows of `width` pixels, `stride`
// pixels apart; `width` a multiple of four) holds `under`, the pixels take
// their composed words and the answer is true; otherwise nothing is drawn.
bool CopyComposed(std::uint32_t* dst, int stride, const std::uint32_t* composed, const std::uint8_t* coverage,
                  int coverageStride, int width, int height, std::uint32_t under);

}  // namespace Graphics::Blend::Wide
