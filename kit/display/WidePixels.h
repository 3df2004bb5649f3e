#pragma once

// Many 32-bit ARGB pixels at a time, for the compositor and the graphics
// engine: four in SSE2 words, only compiled where SSE2 exists (every x86-64;
// callers keep a single-pixel path for other processors), and eight in AVX2
// words where the processor has them.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace Kit::Wide {

#if defined(__x86_64__) && defined(__GNUC__)
// Whether the processor has AVX2's 256-bit integer words (asked once; the
// processor's features are read first, as this may run before main). Stores
// of a whole row of pixels are bound by how many store instructions issue,
// and a 256-bit store writes twice the pixels of an SSE2 one.
inline const bool HasWords256 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

// Fill for at least eight words, eight at a time.
__attribute__((target("avx2"))) inline void Fill256(std::uint32_t* dst, std::size_t count, std::uint32_t value)
{
    const __m256i word = _mm256_set1_epi32(static_cast<int>(value));
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), word);
    // The last few pixels as the last eight words, written twice.
    if (i < count)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + count - 8), word);
}

// Copy of at least eight words, thirty-two and then eight at a time: for
// rows of a few kilobytes plain 256-bit moves beat the C library's string
// instructions.
__attribute__((target("avx2"))) inline void Copy256(std::uint32_t* dst, const std::uint32_t* src, std::size_t count)
{
    // The first eight words, then on from where the destination is aligned
    // to 32 bytes (some words written twice), so that no store straddles two
    // cache lines.
    std::size_t i = 0;
    if (const std::size_t misaligned = (reinterpret_cast<std::uintptr_t>(dst) & 31) / 4; misaligned != 0) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src)));
        i = 8 - misaligned;
    }
    for (; i + 32 <= count; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 8));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 16));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 24));
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i), a);
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i + 8), b);
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i + 16), c);
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i + 24), d);
    }
    for (; i + 8 <= count; i += 8)
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + i),
                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)));
    // The last few as the last eight words, written twice.
    if (i < count)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + count - 8),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + count - 8)));
}
#endif

// Copies `count` words (the two spans do not overlap).
inline void Copy(std::uint32_t* dst, const std::uint32_t* src, std::size_t count)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (count >= 8 && HasWords256) {
        Copy256(dst, src, count);
        return;
    }
#endif
    std::copy_n(src, count, dst);
}

// Sets `count` words to `value`.
inline void Fill(std::uint32_t* dst, std::size_t count, std::uint32_t value)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (count >= 8 && HasWords256) {
        Fill256(dst, count, value);
        return;
    }
#endif
    std::fill(dst, dst + count, value);
}

}  // namespace Kit::Wide

#if defined(__SSE2__)
#include <emmintrin.h>

namespace Kit::Wide {

inline bool All(__m128i mask)
{
    return _mm_movemask_epi8(mask) == 0xFFFF;
}

inline __m128i Load(const std::uint32_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void Store(std::uint32_t* p, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Each pixel's alpha as a 32-bit lane.
inline __m128i Alpha(__m128i pixels)
{
    return _mm_srli_epi32(pixels, 24);
}

// Source colours over four opaque destinations, each with its own alpha `a`
// (32-bit lanes, 0 to 255): every channel becomes
// (s * a + d * (255 - a) + 128) * 257 >> 16 in 16-bit lanes, the rounding of
// the single-pixel blend (no sum exceeds 65,407); the result is opaque.
inline __m128i Lerp(__m128i d, __m128i source, __m128i a)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i pairs = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i k255 = _mm_set1_epi16(255);
    const __m128i k128 = _mm_set1_epi16(128);
    const __m128i k257 = _mm_set1_epi16(0x0101);
    auto half = [&](__m128i s16, __m128i d16, __m128i a16) {
        const __m128i t = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(k255, a16))), k128);
        return _mm_mulhi_epu16(t, k257);
    };
    const __m128i low =
        half(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i high =
        half(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs));
    return _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}

}  // namespace Kit::Wide

#endif
