#include "kit/graphics/BlendWide.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "kit/display/WidePixels.h"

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

// One channel's quotient (see BlendWide.h) for eight pixels.
__attribute__((target("avx2"), always_inline)) inline __m256i Quotient(__m256i s, __m256i d, __m256i a, __m256i dw,
                                                                       __m256i half, __m256 divisor)
{
    const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, dw)), half);
    return _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(sum), divisor));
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
    const __m256 divisor = _mm256_cvtepi32_ps(oa);
    const __m256i red = Quotient(_mm256_and_si256(_mm256_srli_epi32(s, 16), channel),
                                 _mm256_and_si256(_mm256_srli_epi32(d, 16), channel), a, dw, half, divisor);
    const __m256i green = Quotient(_mm256_and_si256(_mm256_srli_epi32(s, 8), channel),
                                   _mm256_and_si256(_mm256_srli_epi32(d, 8), channel), a, dw, half, divisor);
    const __m256i blue = Quotient(_mm256_and_si256(s, channel), _mm256_and_si256(d, channel), a, dw, half, divisor);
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

// CopyComposed, eight pixels at a time and the last four of a row as four.
__attribute__((target("avx2"))) bool CopyComposedRows(std::uint32_t* dst, int stride, const std::uint32_t* composed,
                                                      const std::uint8_t* coverage, int coverageStride, int width,
                                                      int height, std::uint32_t under)
{
    const __m256i word = _mm256_set1_epi32(static_cast<int>(under));
    const __m128i word4 = _mm256_castsi256_si128(word);
    __m256i same = _mm256_cmpeq_epi32(word, word);
    __m128i same4 = _mm_cmpeq_epi32(word4, word4);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * stride;
        int i = 0;
        for (; i + 8 <= width; i += 8)
            same = _mm256_and_si256(
                same, _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i)), word));
        if (i < width)
            same4 = _mm_and_si128(same4,
                                  _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i)), word4));
    }
    if (_mm256_movemask_epi8(same) != -1 || _mm_movemask_epi8(same4) != 0xFFFF)
        return false;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * stride;
        const std::uint32_t* from = composed + static_cast<std::ptrdiff_t>(y) * coverageStride;
        const std::uint8_t* cover = coverage + static_cast<std::ptrdiff_t>(y) * coverageStride;
        int i = 0;
        // Pixels without coverage hold their composed word already.
        for (; i + 8 <= width; i += 8) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, cover + i, 8);
            if (bytes != 0)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i),
                                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)));
        }
        if (i < width) {
            std::uint32_t bytes = 0;
            std::memcpy(&bytes, cover + i, 4);
            if (bytes != 0)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
        }
    }
    return true;
}

}  // namespace

bool CopyComposed(std::uint32_t* dst, int stride, const std::uint32_t* composed, const std::uint8_t* coverage,
                  int coverageStride, int width, int height, std::uint32_t under)
{
    if (Kit::Wide::HasWords256)
        return CopyComposedRows(dst, stride, composed, coverage, coverageStride, width, height, under);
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

#endif

}  // namespace Graphics::Blend::Wide
