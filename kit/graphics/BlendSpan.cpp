#include "kit/graphics/BlendSpan.h"

#include <algorithm>
#include <cstring>

#include "kit/display/WidePixels.h"

namespace Graphics::Blend {

namespace {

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
inline __m128i Over4(__m128i d, __m128i effective, Cache& cache)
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
    alignas(16) std::uint32_t under[4];
    alignas(16) std::uint32_t over[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(under), d);
    _mm_store_si128(reinterpret_cast<__m128i*>(over), effective);
    // Gathered into a register from the four results: storing them one by one
    // and loading the four as one word would stall on the stores.
    const auto lane = [&](int i) { return static_cast<int>(cache.Apply(under[i], over[i])); };
    const int first = lane(0);
    const int second = lane(1);
    const int third = lane(2);
    return _mm_setr_epi32(first, second, third, lane(3));
}

// The last lane in every lane: a run goes on while the next group repeats it.
inline __m128i LastLane(__m128i v)
{
    return _mm_shuffle_epi32(v, 0xFF);
}

#endif

}  // namespace

void OverSpan(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t opacity, Cache& cache)
{
    if (opacity == 0)
        return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i rgbMask = _mm_set1_epi32(0xFFFFFF);
    const __m128i globalOpacity = _mm_set1_epi32(static_cast<int>(opacity));
    // The last composition, as a run the next group may repeat; zero is
    // "nothing over transparent black".
    __m128i runSource = _mm_setzero_si128();
    __m128i runUnder = runSource;
    __m128i runResult = runSource;
    for (; i + 4 <= count; i += 4) {
        const __m128i source = Load(src + i);
        if (opacity == 255 && All(_mm_cmpeq_epi32(_mm_and_si128(source, alphaMask), alphaMask))) {
            Store(dst + i, source);
            continue;
        }
        __m128i a = _mm_srli_epi32(source, 24);
        if (opacity != 255)
            a = MulDiv255x4(a, globalOpacity);
        const __m128i effective = _mm_or_si128(_mm_slli_epi32(a, 24), _mm_and_si128(source, rgbMask));
        const __m128i d = Load(dst + i);
        if (All(_mm_and_si128(_mm_cmpeq_epi32(effective, runSource), _mm_cmpeq_epi32(d, runUnder)))) {
            Store(dst + i, runResult);
            continue;
        }
        const __m128i composed = Over4(d, effective, cache);
        Store(dst + i, composed);
        runSource = LastLane(effective);
        runUnder = LastLane(d);
        runResult = LastLane(composed);
    }
#endif
    for (; i < count; ++i) {
        const std::uint32_t sa = src[i] >> 24;
        dst[i] = cache.Apply(dst[i], Effective(src[i], opacity == 255 ? sa : MulDiv255(sa, opacity)));
    }
}

void OverColorSpan(std::uint32_t* dst, int count, std::uint32_t srcRgb, std::uint32_t a, Cache& cache)
{
    if (a == 0 || count <= 0)
        return;
    const std::uint32_t effective = Effective(srcRgb, a);
    if (a == 255) {
        std::fill(dst, dst + count, effective);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i over = _mm_set1_epi32(static_cast<int>(effective));
    __m128i runUnder = _mm_set1_epi32(static_cast<int>(dst[0]));
    __m128i runResult = _mm_set1_epi32(static_cast<int>(cache.Apply(dst[0], effective)));
    for (; i + 4 <= count; i += 4) {
        // Long runs go sixteen pixels at a time.
        while (i + 16 <= count) {
            const __m128i same = _mm_and_si128(
                _mm_and_si128(_mm_cmpeq_epi32(Load(dst + i), runUnder), _mm_cmpeq_epi32(Load(dst + i + 4), runUnder)),
                _mm_and_si128(_mm_cmpeq_epi32(Load(dst + i + 8), runUnder),
                              _mm_cmpeq_epi32(Load(dst + i + 12), runUnder)));
            if (!All(same))
                break;
            Store(dst + i, runResult);
            Store(dst + i + 4, runResult);
            Store(dst + i + 8, runResult);
            Store(dst + i + 12, runResult);
            i += 16;
        }
        if (i + 4 > count)
            break;
        const __m128i d = Load(dst + i);
        if (All(_mm_cmpeq_epi32(d, runUnder))) {
            Store(dst + i, runResult);
            continue;
        }
        const __m128i composed = Over4(d, over, cache);
        Store(dst + i, composed);
        runUnder = LastLane(d);
        runResult = LastLane(composed);
    }
#endif
    for (; i < count; ++i)
        dst[i] = cache.Apply(dst[i], effective);
}

void CoverSpan(std::uint32_t* dst, const std::uint8_t* coverage, int count, std::uint32_t srcRgb, std::uint32_t alpha,
               Cache& cache)
{
    if (alpha == 0)
        return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i rgb = _mm_set1_epi32(static_cast<int>(srcRgb & 0xFFFFFFu));
    const __m128i colourAlpha = _mm_set1_epi32(static_cast<int>(alpha));
    for (; i + 4 <= count; i += 4) {
        std::uint32_t bytes = 0;
        std::memcpy(&bytes, coverage + i, 4);
        if (bytes == 0)
            continue;
        if (alpha == 255 && bytes == 0xFFFFFFFFu) {
            Store(dst + i, _mm_set1_epi32(static_cast<int>(Effective(srcRgb, 255))));
            continue;
        }
        // Glyphs over one background: the results by coverage.
        const __m128i d = Load(dst + i);
        if (All(_mm_cmpeq_epi32(d, _mm_shuffle_epi32(d, 0)))) {
            cache.CoverOver(static_cast<std::uint32_t>(_mm_cvtsi128_si32(d)), srcRgb & 0xFFFFFFu, alpha);
            const int first = static_cast<int>(cache.Covered(static_cast<std::uint8_t>(bytes)));
            const int second = static_cast<int>(cache.Covered(static_cast<std::uint8_t>(bytes >> 8)));
            const int third = static_cast<int>(cache.Covered(static_cast<std::uint8_t>(bytes >> 16)));
            Store(dst + i, _mm_setr_epi32(first, second, third,
                                          static_cast<int>(cache.Covered(static_cast<std::uint8_t>(bytes >> 24)))));
            continue;
        }
        const __m128i zero = _mm_setzero_si128();
        __m128i a = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bytes)), zero), zero);
        if (alpha != 255)
            a = MulDiv255x4(a, colourAlpha);
        Store(dst + i, Over4(d, _mm_or_si128(_mm_slli_epi32(a, 24), rgb), cache));
    }
#endif
    for (; i < count; ++i)
        dst[i] = cache.Apply(dst[i], Effective(srcRgb, alpha == 255 ? coverage[i] : MulDiv255(coverage[i], alpha)));
}

}  // namespace Graphics::Blend
