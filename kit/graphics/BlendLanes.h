#pragma once

// The four-pixel steps that the span compositions (BlendSpan.cpp) and the
// coverage compositions (BlendCover.cpp) share.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kit/display/WidePixels.h"
#include "kit/graphics/BlendWide.h"

namespace Graphics::Blend::Lanes {

#if defined(__SSE2__)
using Kit::Wide::All;
using Kit::Wide::Lerp;
using Kit::Wide::Load;
using Kit::Wide::Store;
#endif

// Every span works on "effective" source words: the colour with the alpha it
// is drawn with (a << 24 | rgb), so that one pixel's result depends on that
// word and the destination only.
inline std::uint32_t Effective(std::uint32_t rgb, std::uint32_t a)
{
    return a << 24 | (rgb & 0xFFFFFFu);
}

#if defined(__SSE2__)

// a * b / 255 rounded, for 32-bit lanes holding 8-bit values.
inline __m128i MulDiv255x4(__m128i a, __m128i b)
{
    // The high 16 bits of every lane are zero, so a 16-bit multiply gives the
    // whole product (at most 65025).
    const __m128i x = _mm_add_epi32(_mm_mullo_epi16(a, b), _mm_set1_epi32(128));
    return _mm_srli_epi32(_mm_add_epi32(x, _mm_srli_epi32(x, 8)), 8);
}

// Four effective source words over four destinations.
inline __m128i Over4(__m128i d, __m128i effective)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    const __m128i a = Kit::Wide::Alpha(effective);
    const __m128i nothing = _mm_cmpeq_epi32(a, zero);
    if (All(nothing))
        return d;
    // An opaque source, or any source over a transparent pixel, is the result
    // itself; a pixel drawn with alpha 0 stays as it was.
    if (All(_mm_cmpeq_epi32(a, opaque)))
        return effective;
    const __m128i da = Kit::Wide::Alpha(d);
    if (All(_mm_cmpeq_epi32(da, opaque)))
        return Lerp(d, effective, a);
    if (All(_mm_cmpeq_epi32(da, zero)))
        return _mm_or_si128(_mm_and_si128(nothing, d), _mm_andnot_si128(nothing, effective));
    // Translucent pixels among them: worked out together.
    return Blend::Wide::Over(d, effective);
}

#endif

}  // namespace Graphics::Blend::Lanes
