#include "kit/graphics/BlendSpan.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "kit/display/WidePixels.h"
#include "kit/graphics/BlendLanes.h"
#include "kit/graphics/BlendWide.h"

namespace Graphics::Blend {

namespace {

using namespace Lanes;

#if defined(__SSE2__)

// How many of the first `count` pixels, thirty-two at a time, hold the word
// in every lane of `under` (and, with a source, lie under the word of
// `source`); those get the word of `result`.
__attribute__((target("avx2"))) int RunOfWords(std::uint32_t* dst, const std::uint32_t* src, int count, __m128i source,
                                               __m128i under, __m128i result)
{
    const __m256i over = _mm256_broadcastsi128_si256(source);
    const __m256i from = _mm256_broadcastsi128_si256(under);
    const __m256i to = _mm256_broadcastsi128_si256(result);
    int i = 0;
    for (; i + 32 <= count; i += 32) {
        // Written out: a lambda here would not get the function's
        // instruction set.
        __m256i all = _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i)), from);
        for (int k = 0; k < 32; k += 8) {
            if (k > 0)
                all = _mm256_and_si256(
                    all, _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i + k)), from));
            if (src)
                all = _mm256_and_si256(
                    all, _mm256_cmpeq_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + k)), over));
        }
        if (_mm256_movemask_epi8(all) != -1)
            break;
        for (int k = 0; k < 32; k += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + k), to);
    }
    return i;
}

// How many of the first `count` source pixels, sixteen at a time, are
// opaque; those are copied as they are (an opaque picture drawn whole).
__attribute__((target("avx2"))) int OpaqueWords(std::uint32_t* dst, const std::uint32_t* src, int count)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 8));
        const __m256i both = _mm256_and_si256(_mm256_and_si256(first, second), alpha);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(both, alpha)) != -1)
            break;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), first);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 8), second);
    }
    return i;
}

// Whether all of `count` source pixels are opaque, looked at thirty-two at a
// time (the last few as the last thirty-two).
__attribute__((target("avx2"))) bool AllOpaque(const std::uint32_t* src, int count)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    __m256i all = alpha;
    const auto* words = reinterpret_cast<const __m256i*>(src);
    for (int i = 0; i + 32 <= count; i += 32) {
        const __m256i* group = words + i / 8;
        all = _mm256_and_si256(
            all, _mm256_and_si256(_mm256_and_si256(_mm256_loadu_si256(group), _mm256_loadu_si256(group + 1)),
                                  _mm256_and_si256(_mm256_loadu_si256(group + 2), _mm256_loadu_si256(group + 3))));
        if (i % 256 == 0 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(all, alpha), alpha)) != -1)
            return false;
    }
    const auto* last = reinterpret_cast<const __m256i*>(src + count - 32);
    all = _mm256_and_si256(
        all, _mm256_and_si256(_mm256_and_si256(_mm256_loadu_si256(last), _mm256_loadu_si256(last + 1)),
                              _mm256_and_si256(_mm256_loadu_si256(last + 2), _mm256_loadu_si256(last + 3))));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(all, alpha), alpha)) == -1;
}

// One colour (its share s * a + 128 per channel in `source`, 255 - a in
// `inverse`, as 16-bit lanes) over opaque pixels, sixteen at a time while
// they last: the same rounding as the single-pixel Lerp.
__attribute__((target("avx2"))) int OverOpaqueWords(std::uint32_t* dst, int count, __m128i source, __m128i inverse)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i share = _mm256_broadcastsi128_si256(source);
    const __m256i weight = _mm256_broadcastsi128_si256(inverse);
    const __m256i k257 = _mm256_set1_epi16(0x0101);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i + 8));
        const __m256i both = _mm256_and_si256(_mm256_and_si256(first, second), alpha);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(both, alpha)) != -1)
            break;
        // Written out: a lambda here would not get the function's
        // instruction set.
        __m256i low = _mm256_mulhi_epu16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(first, zero), weight), share), k257);
        __m256i high = _mm256_mulhi_epu16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(first, zero), weight), share), k257);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(low, high));
        low = _mm256_mulhi_epu16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(second, zero), weight), share), k257);
        high = _mm256_mulhi_epu16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(second, zero), weight), share), k257);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 8), _mm256_packus_epi16(low, high));
    }
    return i;
}

// Eight pixels of OverClearedSpan.
__attribute__((target("avx2"), always_inline)) inline void
OverClearedGroup(std::uint32_t* dst, const std::uint32_t* src, std::uint32_t opacity)
{
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    __m256i a = _mm256_srli_epi32(s, 24);
    if (opacity != 255) {
        // MulDiv255 of the alpha and the opacity, rounded as one pixel's.
        const __m256i x = _mm256_add_epi32(_mm256_mullo_epi32(a, _mm256_set1_epi32(static_cast<int>(opacity))),
                                           _mm256_set1_epi32(128));
        a = _mm256_srli_epi32(_mm256_add_epi32(x, _mm256_srli_epi32(x, 8)), 8);
    }
    const __m256i word = _mm256_or_si256(_mm256_slli_epi32(a, 24), _mm256_and_si256(s, _mm256_set1_epi32(0xFFFFFF)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                        _mm256_andnot_si256(_mm256_cmpeq_epi32(a, _mm256_setzero_si256()), word));
}

// OverClearedSpan eight pixels at a time (at least eight; the last few as
// the last eight, written twice).
__attribute__((target("avx2"))) void OverClearedWords(std::uint32_t* dst, const std::uint32_t* src, int count,
                                                      std::uint32_t opacity)
{
    int i = 0;
    for (; i + 8 <= count; i += 8)
        OverClearedGroup(dst + i, src + i, opacity);
    if (i < count)
        OverClearedGroup(dst + count - 8, src + count - 8, opacity);
}

// The last lane in every lane: a run goes on while the next group repeats it.
inline __m128i LastLane(__m128i v)
{
    return _mm_shuffle_epi32(v, 0xFF);
}

#endif

}  // namespace

const Cache::CoverTable& Cache::FindCoverTable(std::uint32_t under, std::uint32_t rgb, std::uint32_t alpha)
{
    // A line of text alternates between a few colours and backgrounds (a
    // caption and its value on every row, the focused row's): each keeps a
    // table of its own while it is in use, the oldest made giving way.
    static thread_local std::array<CoverTable, 8> tables;
    static thread_local std::size_t next = 0;
    for (const CoverTable& table : tables)
        if (table.Alpha != 0 && table.Under == under && table.Rgb == rgb && table.Alpha == alpha)
            return table;
    CoverTable& table = tables[next];
    next = (next + 1) % tables.size();
    table.Under = under;
    table.Rgb = rgb;
    table.Alpha = alpha;
    for (std::uint32_t coverage = 0; coverage < 256; ++coverage) {
        std::uint32_t result = under;
        Over(result, rgb, alpha == 255 ? coverage : MulDiv255(coverage, alpha));
        table.Results[coverage] = result;
    }
    return table;
}

namespace {

void OverSpanEach(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t opacity, Cache& cache);

// The result of a short span of source pixels over short span of
// destination pixels: the corners and edges of a frame, or an icon, over a
// panel, drawn the same way row after row and frame after frame.
struct SpanResult {
    static constexpr int kLongest = 32;
    int Count = 0;  // 0: no result yet
    std::uint32_t Opacity = 0;
    std::array<std::uint32_t, kLongest> Source {};
    std::array<std::uint32_t, kLongest> Under {};
    std::array<std::uint32_t, kLongest> Result {};
};

// The slot a span's result is kept in, by its words: each thread keeps 256.
SpanResult& SpanResultFor(const std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t opacity)
{
    static thread_local std::array<SpanResult, 256> results;
    // Every source word counts (an icon's rows differ in a few pixels),
    // folded four lanes at a time; the destination mostly is one colour.
    std::uint32_t key = static_cast<std::uint32_t>(count) ^ opacity << 8;
#if defined(__SSE2__)
    __m128i fold = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4)
        fold = _mm_add_epi32(_mm_xor_si128(fold, Load(src + i)), _mm_slli_epi32(fold, 5));
    fold = _mm_xor_si128(fold, _mm_shuffle_epi32(fold, 0x4E));
    fold = _mm_add_epi32(fold, _mm_slli_epi32(_mm_shuffle_epi32(fold, 0xB1), 3));
    key = (key ^ static_cast<std::uint32_t>(_mm_cvtsi128_si32(fold))) * 0x9E3779B1u;
    for (; i < count; ++i)
        key = (key ^ src[i]) * 0x9E3779B1u;
#else
    for (int i = 0; i < count; ++i)
        key = (key ^ src[i]) * 0x9E3779B1u;
#endif
    key = (key ^ dst[0] ^ dst[count - 1] << 7) * 0x85EBCA6Bu;
    return results[key >> 24];
}

}  // namespace

void OverSpan(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t opacity, Cache& cache)
{
    if (opacity == 0 || count <= 0)
        return;
    if (count > SpanResult::kLongest) {
        OverSpanEach(dst, src, count, opacity, cache);
        return;
    }
    SpanResult& kept = SpanResultFor(dst, src, count, opacity);
    if (kept.Count == count && kept.Opacity == opacity && std::equal(src, src + count, kept.Source.begin()) &&
        std::equal(dst, dst + count, kept.Under.begin())) {
        std::copy_n(kept.Result.begin(), count, dst);
        return;
    }
    kept.Count = count;
    kept.Opacity = opacity;
    std::copy_n(src, count, kept.Source.begin());
    std::copy_n(dst, count, kept.Under.begin());
    OverSpanEach(dst, src, count, opacity, cache);
    std::copy_n(dst, count, kept.Result.begin());
}

namespace {

// OverSpan pixel by pixel, four at a time.
void OverSpanEach(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t opacity, Cache& cache)
{
    int i = 0;
#if defined(__SSE2__)
    // A row of an opaque picture is a copy: looked at first (it stays in
    // the cache for the copy), then copied.
    if (opacity == 255 && count >= 64 && Kit::Wide::HasWords256 && AllOpaque(src, count)) {
        Kit::Wide::Copy(dst, src, static_cast<std::size_t>(count));
        return;
    }
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i rgbMask = _mm_set1_epi32(0xFFFFFF);
    const __m128i globalOpacity = _mm_set1_epi32(static_cast<int>(opacity));
    // The last composition, as a run the next group may repeat, kept by the
    // source word itself (the opacity is the span's, so an equal word is
    // drawn with an equal alpha); zero is "nothing over transparent black".
    __m128i runSource = _mm_setzero_si128();
    __m128i runUnder = runSource;
    __m128i runResult = runSource;
    for (; i + 4 <= count; i += 4) {
        const __m128i source = Load(src + i);
        if (opacity == 255 && All(_mm_cmpeq_epi32(_mm_and_si128(source, alphaMask), alphaMask))) {
            Store(dst + i, source);
            // An opaque picture: copied sixteen pixels at a time while it
            // lasts, where the words are wide.
            if (Kit::Wide::HasWords256 && i + 20 <= count)
                i += OpaqueWords(dst + i + 4, src + i + 4, count - i - 4);
            continue;
        }
        const __m128i d = Load(dst + i);
        if (All(_mm_and_si128(_mm_cmpeq_epi32(source, runSource), _mm_cmpeq_epi32(d, runUnder)))) {
            Store(dst + i, runResult);
            // A picture's flat middle over a flat background: thirty-two
            // pixels at a time while it lasts, where the words are wide.
            if (Kit::Wide::HasWords256 && i + 36 <= count)
                i += RunOfWords(dst + i + 4, src + i + 4, count - i - 4, runSource, runUnder, runResult);
            continue;
        }
        __m128i a = _mm_srli_epi32(source, 24);
        if (opacity != 255)
            a = MulDiv255x4(a, globalOpacity);
        const __m128i effective = _mm_or_si128(_mm_slli_epi32(a, 24), _mm_and_si128(source, rgbMask));
        const __m128i composed = Over4(d, effective);
        Store(dst + i, composed);
        runSource = LastLane(source);
        runUnder = LastLane(d);
        runResult = LastLane(composed);
    }
#endif
    for (; i < count; ++i) {
        const std::uint32_t sa = src[i] >> 24;
        dst[i] = cache.Apply(dst[i], Effective(src[i], opacity == 255 ? sa : MulDiv255(sa, opacity)));
    }
}

}  // namespace

void OverClearedSpan(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t opacity)
{
#if defined(__SSE2__)
    if (count >= 8 && Kit::Wide::HasWords256) {
        OverClearedWords(dst, src, count, opacity);
        return;
    }
#endif
    // Plain word loops without branches, which the compiler makes wide.
    if (opacity == 255) {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t s = src[i];
            dst[i] = s >> 24 ? s : 0;
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::uint32_t s = src[i];
        const std::uint32_t a = MulDiv255(s >> 24, opacity);
        dst[i] = a ? Effective(s, a) : 0;
    }
}

void OverColorSpan(std::uint32_t* dst, int count, std::uint32_t srcRgb, std::uint32_t a, Cache& cache)
{
    if (a == 0 || count <= 0)
        return;
    const std::uint32_t effective = Effective(srcRgb, a);
    if (a == 255) {
        Kit::Wide::Fill(dst, static_cast<std::size_t>(count), effective);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i over = _mm_set1_epi32(static_cast<int>(effective));
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // Over opaque pixels every channel is (s * a + 128 + d * (255 - a)) * 257
    // >> 16, the single-pixel rounding; the source's share is the same for
    // every pixel, so it is made once (the alpha lane comes out 255).
    const auto share = [a](std::uint32_t channel) { return static_cast<short>(channel * a + 128); };
    const short b = share(srcRgb & 0xFF);
    const short g = share(srcRgb >> 8 & 0xFF);
    const short r = share(srcRgb >> 16 & 0xFF);
    const short opaque = share(255);
    const __m128i source = _mm_setr_epi16(b, g, r, opaque, b, g, r, opaque);
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i k257 = _mm_set1_epi16(0x0101);
    const __m128i zero = _mm_setzero_si128();
    const auto overOpaque = [&](__m128i d) {
        const __m128i low =
            _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverse), source), k257);
        const __m128i high =
            _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverse), source), k257);
        return _mm_packus_epi16(low, high);
    };
    __m128i runUnder = _mm_set1_epi32(static_cast<int>(dst[0]));
    __m128i runResult = _mm_set1_epi32(static_cast<int>(cache.Apply(dst[0], effective)));
    const auto isOpaque = [alphaMask](__m128i pixels) {
        return All(_mm_cmpeq_epi32(_mm_and_si128(pixels, alphaMask), alphaMask));
    };
    while (i + 4 <= count) {
        const __m128i d = Load(dst + i);
        if (All(_mm_cmpeq_epi32(d, runUnder))) {
            Store(dst + i, runResult);
            i += 4;
            // A run goes on thirty-two pixels at a time where the processor
            // has 256-bit words, then sixteen at a time, while it lasts.
            if (Kit::Wide::HasWords256 && i + 32 <= count)
                i += RunOfWords(dst + i, nullptr, count - i, runUnder, runUnder, runResult);
            while (i + 16 <= count) {
                const __m128i same = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(Load(dst + i), runUnder),
                                                                 _mm_cmpeq_epi32(Load(dst + i + 4), runUnder)),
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
            continue;
        }
        // Varied pixels: opaque ones (a picture under the colour) are mixed
        // at once, eight at a time while they last; the others go through
        // the four-pixel cases.
        const bool opaque = isOpaque(d);
        if (opaque && Kit::Wide::HasWords256 && i + 16 <= count) {
            const int mixed = OverOpaqueWords(dst + i, count - i, source, inverse);
            if (mixed > 0) {
                // The run to look for next: the last word stored, which
                // pixels that already hold it would turn into this.
                i += mixed;
                runUnder = _mm_set1_epi32(static_cast<int>(dst[i - 1]));
                runResult = _mm_set1_epi32(static_cast<int>(cache.Apply(dst[i - 1], effective)));
                continue;
            }
        }
        if (opaque && i + 8 <= count) {
            const __m128i next = Load(dst + i + 4);
            if (isOpaque(next)) {
                Store(dst + i, overOpaque(d));
                const __m128i composed = overOpaque(next);
                Store(dst + i + 4, composed);
                runUnder = LastLane(next);
                runResult = LastLane(composed);
                i += 8;
                continue;
            }
        }
        const __m128i composed = opaque ? overOpaque(d) : Over4(d, over);
        Store(dst + i, composed);
        runUnder = LastLane(d);
        runResult = LastLane(composed);
        i += 4;
    }
#endif
    for (; i < count; ++i)
        dst[i] = cache.Apply(dst[i], effective);
}

}  // namespace Graphics::Blend
