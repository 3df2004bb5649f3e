#include "kit/graphics/Artwork.h"

#include "kit/graphics/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Graphics::Artwork {

Shape RoundedRect(float left, float top, float right, float bottom, float radius)
{
    radius = std::max(0.0f, std::min({radius, (right - left) / 2, (bottom - top) / 2}));
    return [=](float x, float y) {
        if (x < left || x >= right || y < top || y >= bottom)
            return false;
        // Distance from the nearest corner's centre, only inside corner squares.
        const float cx = std::clamp(x, left + radius, right - radius);
        const float cy = std::clamp(y, top + radius, bottom - radius);
        const float dx = x - cx;
        const float dy = y - cy;
        return dx * dx + dy * dy <= radius * radius;
    };
}

Shape Circle(float centerX, float centerY, float radius)
{
    return [=](float x, float y) {
        const float dx = x - centerX;
        const float dy = y - centerY;
        return dx * dx + dy * dy <= radius * radius;
    };
}

Shape Segment(PointF from, PointF to, float width)
{
    const float half = width / 2;
    const float vx = to.X - from.X;
    const float vy = to.Y - from.Y;
    const float length2 = vx * vx + vy * vy;
    return [=](float x, float y) {
        float t = length2 > 0 ? ((x - from.X) * vx + (y - from.Y) * vy) / length2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const float dx = x - (from.X + t * vx);
        const float dy = y - (from.Y + t * vy);
        return dx * dx + dy * dy <= half * half;
    };
}

Shape Polygon(std::vector<PointF> points)
{
    return [points = std::move(points)](float x, float y) {
        int winding = 0;
        const size_t count = points.size();
        for (size_t i = 0; i < count; ++i) {
            const PointF& a = points[i];
            const PointF& b = points[(i + 1) % count];
            const float side = (b.X - a.X) * (y - a.Y) - (x - a.X) * (b.Y - a.Y);
            if (a.Y <= y) {
                if (b.Y > y && side > 0)
                    ++winding;
            } else if (b.Y <= y && side < 0) {
                --winding;
            }
        }
        return winding != 0;
    };
}

Shape Union(Shape first, Shape second)
{
    return [first = std::move(first), second = std::move(second)](float x, float y) {
        return first(x, y) || second(x, y);
    };
}

Shape Difference(Shape outer, Shape inner)
{
    return
        [outer = std::move(outer), inner = std::move(inner)](float x, float y) { return outer(x, y) && !inner(x, y); };
}

void Fill(Painter& painter, const Kit::Rect& area, Color color, const Shape& shape)
{
    constexpr int kSamples = 4;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    inside += shape(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
            if (inside)
                painter.BlendPixel(x, y, color, static_cast<std::uint8_t>((inside * 255 + 8) / 16));
        }
    }
}

namespace {

// Runs `draw` once per frame with the painter's origin on that frame.
Resources::Bitmap::Generator EachFrame(std::function<void(Painter&, float width, float height)> draw)
{
    return [draw = std::move(draw)](Resources::Bitmap& bitmap) {
        Painter painter(bitmap.Pixels());
        const Kit::Point size = bitmap.FrameSize();
        for (int frame = 0; frame < bitmap.FrameCount(); ++frame) {
            Painter::Scope scope(painter);
            painter.Translate(0, frame * size.Y);
            painter.ClipTo({0, 0, size.X, size.Y});
            draw(painter, static_cast<float>(size.X), static_cast<float>(size.Y));
        }
    };
}

Kit::Rect Whole(float width, float height)
{
    return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

Resources::Bitmap::Generator Panel(int radius, Color fill, Color border, int borderWidth)
{
    return EachFrame([=](Painter& painter, float width, float height) {
        const float r = static_cast<float>(radius);
        const Shape outer = RoundedRect(0, 0, width, height, r);
        if (borderWidth <= 0 || AlphaOf(border) == 0) {
            Fill(painter, Whole(width, height), fill, outer);
            return;
        }
        const float b = static_cast<float>(borderWidth);
        const Shape inner = RoundedRect(b, b, width - b, height - b, std::max(0.0f, r - b));
        Fill(painter, Whole(width, height), fill, inner);
        Fill(painter, Whole(width, height), border, Difference(outer, inner));
    });
}

Resources::Bitmap::Generator RingFrame(int radius, int width, Color color)
{
    return EachFrame([=](Painter& painter, float w, float h) {
        const float r = static_cast<float>(radius);
        const float b = static_cast<float>(width);
        Fill(painter, Whole(w, h), color,
             Difference(RoundedRect(0, 0, w, h, r), RoundedRect(b, b, w - b, h - b, std::max(0.0f, r - b))));
    });
}

Resources::Bitmap::Generator Arrow(Direction direction, Color color, int margin)
{
    return EachFrame([=](Painter& painter, float w, float h) {
        const float m = static_cast<float>(margin);
        const float l = m;
        const float t = m;
        const float r = w - m;
        const float b = h - m;
        std::vector<PointF> points;
        switch (direction) {
        case Direction::Up:
            points = {{l, b}, {(l + r) / 2, t}, {r, b}};
            break;
        case Direction::Down:
            points = {{l, t}, {r, t}, {(l + r) / 2, b}};
            break;
        case Direction::Left:
            points = {{r, t}, {r, b}, {l, (t + b) / 2}};
            break;
        case Direction::Right:
            points = {{l, t}, {r, (t + b) / 2}, {l, b}};
            break;
        }
        Fill(painter, Whole(w, h), color, Polygon(std::move(points)));
    });
}

Resources::Bitmap::Generator CheckMark(Color color)
{
    return EachFrame([=](Painter& painter, float w, float h) {
        const float stroke = std::max(1.5f, std::min(w, h) / 7);
        const PointF start {w * 0.18f, h * 0.55f};
        const PointF corner {w * 0.42f, h * 0.78f};
        const PointF end {w * 0.84f, h * 0.24f};
        Fill(painter, Whole(w, h), color, Union(Segment(start, corner, stroke), Segment(corner, end, stroke)));
    });
}

Resources::Bitmap::Generator Dot(Color color)
{
    return EachFrame([=](Painter& painter, float w, float h) {
        Fill(painter, Whole(w, h), color, Circle(w / 2, h / 2, std::min(w, h) / 2));
    });
}

Kit::Rect FrameArea(const Resources::Bitmap& bitmap)
{
    const Kit::Point size = bitmap.FrameSize();
    return {0, 0, size.X, size.Y};
}

Resources::Bitmap::Generator FilledShape(Shape shape, Color color)
{
    return [shape = std::move(shape), color](Resources::Bitmap& bitmap) {
        Painter painter(bitmap.Pixels());
        Fill(painter, FrameArea(bitmap), color, shape);
    };
}

}  // namespace Graphics::Artwork
