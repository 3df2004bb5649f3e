#include "kit/display/OsdComposer.h"

#include <algorithm>
#include <bit>

#include "kit/display/WidePixels.h"

namespace Kit {

OsdComposer::Span OsdComposer::Span::Union(const Span& other) const
{
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return {std::min(Left, other.Left), std::max(Right, other.Right)};
}

OsdComposer::Span OsdComposer::BlendRow(std::uint32_t* to, const std::uint32_t* from, int left, int right)
{
    Span held {right, left};
    int x = left;
#if defined(__SSE2__)
    // Four pixels at a time: transparent groups are skipped, opaque ones
    // copied, the rest mixed in wide words (a transparent lane keeps the video).
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(255);
    for (; x + 4 <= right; x += 4) {
        const __m128i over = Wide::Load(from + x);
        const __m128i alpha = Wide::Alpha(over);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        const auto shown = static_cast<unsigned>(~_mm_movemask_ps(_mm_castsi128_ps(clear)) & 0xF);
        if (shown == 0)
            continue;
        held.Left = std::min(held.Left, x + std::countr_zero(shown));
        held.Right = x + std::bit_width(shown);
        if (Wide::All(_mm_cmpeq_epi32(alpha, opaque))) {
            Wide::Store(to + x, over);
            continue;
        }
        const __m128i under = Wide::Load(to + x);
        const __m128i mixed = Wide::Lerp(under, over, alpha);
        Wide::Store(to + x, _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, mixed)));
    }
#endif
    for (; x < right; ++x) {
        const std::uint32_t over = from[x];
        const std::uint32_t alpha = over >> 24;
        if (alpha == 0)
            continue;
        held.Left = std::min(held.Left, x);
        held.Right = x + 1;
        if (alpha == 0xFF) {
            to[x] = over;
            continue;
        }
        const std::uint32_t under = to[x];
        const std::uint32_t rest = 255 - alpha;
        // Red and blue, then green, each as (over * a + under * (255 - a)) / 255.
        std::uint32_t rb = (over & 0xFF00FF) * alpha + (under & 0xFF00FF) * rest + 0x800080;
        rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
        std::uint32_t g = (over & 0x00FF00) * alpha + (under & 0x00FF00) * rest + 0x008000;
        g = ((g + ((g >> 8) & 0x00FF00)) >> 8) & 0x00FF00;
        to[x] = 0xFF000000 | rb | g;
    }
    return held.IsEmpty() ? Span {} : held;
}

void OsdComposer::LayOver(Pixels target, Pixels osd, const DFBRegion& area)
{
    const int top = std::max(area.y1, 0);
    const int bottom = std::min(area.y2, static_cast<int>(Rows_.size()) - 1);
    for (int y = top; y <= bottom; ++y) {
        const Span held = BlendRow(target.Row(y), osd.Row(y), area.x1, area.x2 + 1);
        Span& row = Rows_[static_cast<std::size_t>(y)];
        // Where the area covers all the row held, it now holds exactly what
        // was found; otherwise what it held outside the area stays.
        row = row.IsEmpty() || (area.x1 <= row.Left && area.x2 + 1 >= row.Right) ? held : row.Union(held);
    }
}

void OsdComposer::LayOverNewVideo(Pixels target, Pixels osd, const std::vector<DFBRegion>& changed)
{
    for (std::size_t y = 0; y < Rows_.size(); ++y) {
        Span columns = Rows_[y];
        for (const DFBRegion& area : changed)
            if (area.y1 <= static_cast<int>(y) && static_cast<int>(y) <= area.y2)
                columns = columns.Union({area.x1, area.x2 + 1});
        if (columns.IsEmpty())
            continue;
        // The columns cover all the row held: what is found is exact.
        Rows_[y] = BlendRow(target.Row(static_cast<int>(y)), osd.Row(static_cast<int>(y)), columns.Left, columns.Right);
    }
}

void OsdComposer::Forget()
{
    std::fill(Rows_.begin(), Rows_.end(), Span {});
}

}  // namespace Kit
