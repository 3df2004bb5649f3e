/*
 * Fills vector shapes with smoothed edges and builds bitmap generators from them. A Shape wraps a
 * node that tells whether a point is inside, how a box lies to the shape, and how far the shape
 * extends. Fill goes from blocks to pixels to samples, descending only where Classify answers
 * Edge. Classify may therefore answer Edge in doubt at the cost of time, while a wrong Inside or
 * Outside would paint wrong pixels. Union, difference and scaling nodes hold other shapes and pass
 * the questions on to them.
 */
#include "kit/graphics/Artwork.h"

#include "kit/graphics/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Graphics::Artwork {

namespace {

// How far from an edge a box must stay to be called inside or outside: far
// more than the rounding of the tests, far less than the distance of a
// pixel's samples from the pixel's edges (an eighth of a pixel).
constexpr float kMargin = 1e-3f;

float Square(float value)
{
    return value * value;
}

// Distance squared from (x, y) to the box; 0 inside it.
float NearestSquared(const BoxF& box, float x, float y)
{
    const float dx = std::max({box.Left - x, 0.0f, x - box.Right});
    const float dy = std::max({box.Top - y, 0.0f, y - box.Bottom});
    return dx * dx + dy * dy;
}

// Distance squared from (x, y) to the farthest corner of the box.
float FarthestSquared(const BoxF& box, float x, float y)
{
    // On each axis the farther edge gives the larger difference: for x = 2 in a box from 0 to 10
    // that is 8.
    return Square(std::max(x - box.Left, box.Right - x)) + Square(std::max(y - box.Top, box.Bottom - y));
}

bool Disjoint(const BoxF& a, const BoxF& b)
{
    // Strict comparisons: boxes that merely touch are not disjoint, so a touching edge is still
    // examined.
    return a.Right < b.Left || b.Right < a.Left || a.Bottom < b.Top || b.Bottom < a.Top;
}

BoxF Grown(const BoxF& box, float by)
{
    return {box.Left - by, box.Top - by, box.Right + by, box.Bottom + by};
}

// A test the shape cannot see into: sampled wherever it is filled.
class TestNode : public Shape::Node {
public:
    explicit TestNode(std::function<bool(float, float)> test) : Test_(std::move(test)) {}
    // An empty function holds no point; calling it would throw.
    bool Contains(float x, float y) const override { return Test_ && Test_(x, y); }
    Cover Classify(const BoxF&) const override { return Cover::Edge; }
    // The same limits that Reach clamps to, so within a million pixels the filled area alone
    // bounds the work.
    BoxF Extent() const override { return {-1e6f, -1e6f, 1e6f, 1e6f}; }

private:
    std::function<bool(float, float)> Test_;
};

// The points of [left, right) x [top, bottom) within `radius` of the inner
// rectangle [left + radius, right - radius] x [top + radius, bottom - radius].
class RoundedRectNode : public Shape::Node {
public:
    // The radius is cut to half the shorter side, and to 0 when negative: a 40 x 10 box with
    // radius 8 gets 5, and its inner rectangle shrinks to a line instead of turning inside out.
    // Inner_ is computed from Radius_, so Radius_ must stay declared before it.
    RoundedRectNode(float left, float top, float right, float bottom, float radius)
        : Left_(left), Top_(top), Right_(right), Bottom_(bottom),
          Radius_(std::max(0.0f, std::min({radius, (right - left) / 2, (bottom - top) / 2}))), Inner_ {left + Radius_,
                                                                                                       top + Radius_,
                                                                                                       right - Radius_,
                                                                                                       bottom - Radius_}
    {}

    bool Contains(float x, float y) const override
    {
        // Left and top belong to the shape, right and bottom do not, so two rectangles that abut
        // do not both claim the shared edge.
        if (x < Left_ || x >= Right_ || y < Top_ || y >= Bottom_)
            return false;
        // Distance from the nearest corner's centre, only inside corner squares.
        const float cx = std::clamp(x, Left_ + Radius_, Right_ - Radius_);
        const float cy = std::clamp(y, Top_ + Radius_, Bottom_ - Radius_);
        // Outside the corner squares at least one difference is 0 and the other is no more than
        // the radius, so only a point in a corner square can fail the test.
        const float dx = x - cx;
        const float dy = y - cy;
        return dx * dx + dy * dy <= Radius_ * Radius_;
    }

    Cover Classify(const BoxF& box) const override
    {
        if (box.Left >= Right_ || box.Right <= Left_ || box.Top >= Bottom_ || box.Bottom <= Top_)
            return Cover::Outside;
        // The nearest point of the box to the inner rectangle, and the
        // farthest (a corner of the box, the distance being convex).
        const float nx = std::max({Inner_.Left - box.Right, 0.0f, box.Left - Inner_.Right});
        const float ny = std::max({Inner_.Top - box.Bottom, 0.0f, box.Top - Inner_.Bottom});
        // The margin turns a near miss into Edge, which is merely slower, where rounding could
        // otherwise drop a pixel the shape touches.
        if (nx * nx + ny * ny > Square(Radius_ + kMargin))
            return Cover::Outside;
        // A box flush with a straight side answers Edge too. Away from the corners its pixels
        // still come out full, because the samples lie an eighth of a pixel inside.
        if (box.Left < Left_ + kMargin || box.Right > Right_ - kMargin || box.Top < Top_ + kMargin ||
            box.Bottom > Bottom_ - kMargin)
            return Cover::Edge;
        const float fx = std::max({Inner_.Left - box.Left, 0.0f, box.Right - Inner_.Right});
        const float fy = std::max({Inner_.Top - box.Top, 0.0f, box.Bottom - Inner_.Bottom});
        // Square corners have no arc to measure. The test below would square 0 - kMargin into a
        // small positive reach.
        if (Radius_ == 0.0f)
            return fx == 0.0f && fy == 0.0f ? Cover::Inside : Cover::Edge;
        return fx * fx + fy * fy <= Square(Radius_ - kMargin) ? Cover::Inside : Cover::Edge;
    }

    BoxF Extent() const override { return {Left_, Top_, Right_, Bottom_}; }

private:
    float Left_;
    float Top_;
    float Right_;
    float Bottom_;
    float Radius_;
    BoxF Inner_;
};

class CircleNode : public Shape::Node {
public:
    CircleNode(float x, float y, float radius) : X_(x), Y_(y), Radius_(radius) {}

    bool Contains(float x, float y) const override
    {
        const float dx = x - X_;
        const float dy = y - Y_;
        return dx * dx + dy * dy <= Radius_ * Radius_;
    }

    Cover Classify(const BoxF& box) const override
    {
        // Contains squares the radius, so a negative one describes the same disc, and Outside and
        // Extent must use its absolute value. The Inside test passes over negative radii, whose
        // pixels are then sampled.
        if (NearestSquared(box, X_, Y_) > Square(std::fabs(Radius_) + kMargin))
            return Cover::Outside;
        if (Radius_ > kMargin && FarthestSquared(box, X_, Y_) <= Square(Radius_ - kMargin))
            return Cover::Inside;
        return Cover::Edge;
    }

    BoxF Extent() const override
    {
        const float r = std::fabs(Radius_);
        return {X_ - r, Y_ - r, X_ + r, Y_ + r};
    }

private:
    float X_;
    float Y_;
    float Radius_;
};

// A stroke holding the points within Half_ of the line from From_ to To_, which gives it round
// ends. Two strokes that share an end point therefore join without a notch, as in CheckMark.
class SegmentNode : public Shape::Node {
public:
    SegmentNode(PointF from, PointF to, float width)
        : From_(from), To_(to), Half_(width / 2), Vx_(to.X - from.X), Vy_(to.Y - from.Y),
          Length2_(Vx_ * Vx_ + Vy_ * Vy_)
    {}

    bool Contains(float x, float y) const override { return DistanceSquared(x, y) <= Half_ * Half_; }

    Cover Classify(const BoxF& box) const override
    {
        // The stroke is convex: the box is inside when its corners are.
        const float cx = (box.Left + box.Right) / 2;
        const float cy = (box.Top + box.Bottom) / 2;
        // Half the box's diagonal, about 0.71 for a single pixel. No point of the box is nearer to
        // the line than the centre's distance less reach: with the centre 3 away, at least 2.29
        // remains.
        const float reach = std::sqrt(Square(box.Right - cx) + Square(box.Bottom - cy));
        if (std::sqrt(DistanceSquared(cx, cy)) - reach > std::fabs(Half_) + kMargin)
            return Cover::Outside;
        const float inner = Square(Half_ - kMargin);
        if (Half_ > kMargin && DistanceSquared(box.Left, box.Top) <= inner &&
            DistanceSquared(box.Right, box.Top) <= inner && DistanceSquared(box.Left, box.Bottom) <= inner &&
            DistanceSquared(box.Right, box.Bottom) <= inner)
            return Cover::Inside;
        return Cover::Edge;
    }

    BoxF Extent() const override
    {
        const float h = std::fabs(Half_);
        return {std::min(From_.X, To_.X) - h, std::min(From_.Y, To_.Y) - h, std::max(From_.X, To_.X) + h,
                std::max(From_.Y, To_.Y) + h};
    }

private:
    float DistanceSquared(float x, float y) const
    {
        // The place of the nearest point along the segment, 0 at From_ and 1 at To_. From (0, 0)
        // to (10, 0), the point (13, 4) gives 130 / 100 = 1.3, clamped to 1, and so a squared
        // distance of 9 + 16 = 25. A segment of length 0 is measured from its start, which avoids
        // dividing by 0.
        float t = Length2_ > 0 ? ((x - From_.X) * Vx_ + (y - From_.Y) * Vy_) / Length2_ : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const float dx = x - (From_.X + t * Vx_);
        const float dy = y - (From_.Y + t * Vy_);
        return dx * dx + dy * dy;
    }

    PointF From_;
    PointF To_;
    float Half_;
    float Vx_;
    float Vy_;
    float Length2_;
};

class PolygonNode : public Shape::Node {
public:
    explicit PolygonNode(std::vector<PointF> points) : Points_(std::move(points))
    {
        // Without points there is none to start the bounds from; Classify answers Outside before
        // it looks at Extent_.
        if (Points_.empty())
            return;
        Extent_ = {Points_[0].X, Points_[0].Y, Points_[0].X, Points_[0].Y};
        for (const PointF& p : Points_)
            Extent_ = {std::min(Extent_.Left, p.X), std::min(Extent_.Top, p.Y), std::max(Extent_.Right, p.X),
                       std::max(Extent_.Bottom, p.Y)};
    }

    bool Contains(float x, float y) const override
    {
        // Counts the edges crossing the point's height to its right, +1 in one direction and -1 in
        // the other. In the triangle (0, 0), (10, 0), (0, 10), the point (2, 2) meets only the
        // slanted edge, with side = -20 + 80 = 60, and gets 1. Since anything but 0 is inside, the
        // points may run either way round.
        int winding = 0;
        const size_t count = Points_.size();
        for (size_t i = 0; i < count; ++i) {
            const PointF& a = Points_[i];
            // The modulo joins the last point to the first, so the outline closes without
            // repeating a point.
            const PointF& b = Points_[(i + 1) % count];
            const float side = (b.X - a.X) * (y - a.Y) - (x - a.X) * (b.Y - a.Y);
            // One comparison admits equality and the other does not, so an outline passing through
            // a vertex exactly at y is counted once, and horizontal edges are not counted.
            if (a.Y <= y) {
                if (b.Y > y && side > 0)
                    ++winding;
            } else if (b.Y <= y && side < 0) {
                --winding;
            }
        }
        return winding != 0;
    }

    Cover Classify(const BoxF& box) const override
    {
        // Grown so that an edge which rounding puts just beside the box still makes it Edge.
        const BoxF grown = Grown(box, kMargin);
        if (Points_.empty() || Disjoint(grown, Extent_))
            return Cover::Outside;
        // Where no edge comes near the box, every point of it has the
        // winding of its centre.
        const size_t count = Points_.size();
        for (size_t i = 0; i < count; ++i)
            if (Crosses(Points_[i], Points_[(i + 1) % count], grown))
                return Cover::Edge;
        return Contains((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2) ? Cover::Inside : Cover::Outside;
    }

    BoxF Extent() const override { return Extent_; }

private:
    // Whether the segment a-b touches the box: their bounding boxes meet and
    // the box's corners do not all lie on one side of the segment's line.
    static bool Crosses(PointF a, PointF b, const BoxF& box)
    {
        if (Disjoint(box, {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)}))
            return false;
        const auto side = [&](float x, float y) { return (b.X - a.X) * (y - a.Y) - (x - a.X) * (b.Y - a.Y); };
        const float s[4] = {side(box.Left, box.Top), side(box.Right, box.Top), side(box.Left, box.Bottom),
                            side(box.Right, box.Bottom)};
        // A corner exactly on the line gives 0 and belongs to neither side, so the box then counts
        // as crossed.
        const bool allAbove = s[0] > 0 && s[1] > 0 && s[2] > 0 && s[3] > 0;
        const bool allBelow = s[0] < 0 && s[1] < 0 && s[2] < 0 && s[3] < 0;
        return !allAbove && !allBelow;
    }

    std::vector<PointF> Points_;
    BoxF Extent_;
};

class UnionNode : public Shape::Node {
public:
    UnionNode(Shape first, Shape second) : First_(std::move(first)), Second_(std::move(second)) {}

    bool Contains(float x, float y) const override { return First_(x, y) || Second_(x, y); }

    Cover Classify(const BoxF& box) const override
    {
        const Cover first = First_.Classify(box);
        if (first == Cover::Inside)
            return Cover::Inside;
        const Cover second = Second_.Classify(box);
        if (second == Cover::Inside)
            return Cover::Inside;
        // Two shapes that each cover part of the box may fill it together, but their answers do
        // not tell which parts, so this stays Edge and the samples decide.
        return first == Cover::Outside && second == Cover::Outside ? Cover::Outside : Cover::Edge;
    }

    BoxF Extent() const override
    {
        const BoxF a = First_.Extent();
        const BoxF b = Second_.Extent();
        return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom)};
    }

private:
    Shape First_;
    Shape Second_;
};

class DifferenceNode : public Shape::Node {
public:
    DifferenceNode(Shape outer, Shape inner) : Outer_(std::move(outer)), Inner_(std::move(inner)) {}

    bool Contains(float x, float y) const override { return Outer_(x, y) && !Inner_(x, y); }

    Cover Classify(const BoxF& box) const override
    {
        const Cover outer = Outer_.Classify(box);
        if (outer == Cover::Outside)
            return Cover::Outside;
        const Cover inner = Inner_.Classify(box);
        if (inner == Cover::Inside)
            return Cover::Outside;
        return outer == Cover::Inside && inner == Cover::Outside ? Cover::Inside : Cover::Edge;
    }

    // Cutting away only shrinks the outer shape, so its extent remains a valid bound, if a loose
    // one.
    BoxF Extent() const override { return Outer_.Extent(); }

private:
    Shape Outer_;
    Shape Inner_;
};

// A shape resized so that its point Pivot_ lands on At_. Queries are mapped back into the shape's
// own space, so a ratio above 1 makes it smaller: with both points at 0 and a ratio of 2 / 1, x =
// 5 asks the shape about 10.
class ScaledNode : public Shape::Node {
public:
    ScaledNode(Shape shape, PointF pivot, PointF at, float numerator, float denominator)
        : Shape_(std::move(shape)), Pivot_(pivot), At_(at), Numerator_(numerator), Denominator_(denominator)
    {}

    bool Contains(float x, float y) const override { return Shape_(MapX(x), MapY(y)); }

    Cover Classify(const BoxF& box) const override
    {
        // Both factors are above 0, so the box stays a box in the same order.
        return Shape_.Classify({MapX(box.Left), MapY(box.Top), MapX(box.Right), MapY(box.Bottom)});
    }

    BoxF Extent() const override
    {
        const BoxF e = Shape_.Extent();
        // The inverse of MapX and MapY, with the ratio turned over: in the same example an edge at
        // 10 in the shape comes out at 5.
        const auto back = [this](float value, float pivot, float at) {
            return at + (value - pivot) * Denominator_ / Numerator_;
        };
        return {back(e.Left, Pivot_.X, At_.X), back(e.Top, Pivot_.Y, At_.Y), back(e.Right, Pivot_.X, At_.X),
                back(e.Bottom, Pivot_.Y, At_.Y)};
    }

private:
    float MapX(float x) const { return Pivot_.X + (x - At_.X) * Numerator_ / Denominator_; }
    float MapY(float y) const { return Pivot_.Y + (y - At_.Y) * Numerator_ / Denominator_; }

    Shape Shape_;
    PointF Pivot_;
    PointF At_;
    float Numerator_;
    float Denominator_;
};

// The pixels of `area` the shape can reach.
Kit::Rect Reach(const Shape& shape, const Kit::Rect& area)
{
    const BoxF e = shape.Extent();
    // Clamped before the cast, because converting a float beyond the range of int is undefined.
    const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -1e6f, 1e6f)); };
    // One extra pixel on each side allows for rounding in the extent and costs only a few more
    // tests.
    const Kit::Rect reach {whole(std::floor(e.Left)) - 1, whole(std::floor(e.Top)) - 1, whole(std::ceil(e.Right)) + 1,
                           whole(std::ceil(e.Bottom)) + 1};
    return area.Intersect(reach);
}

BoxF BoxOf(int left, int top, int right, int bottom)
{
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right), static_cast<float>(bottom)};
}

// The pixel's sixteen samples, as coverage 0..255.
int SampledCoverage(const Shape& shape, int x, int y)
{
    // A 4 x 4 grid, sampled at the centres of its cells: 0.125, 0.375, 0.625 and 0.875 along each
    // axis.
    constexpr int kSamples = 4;
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
            inside += shape(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
    // Adding 8 rounds to the nearest value: 8 samples give (2040 + 8) / 16 = 128, and all 16 give
    // 4088 / 16, cut to 255.
    return (inside * 255 + 8) / 16;
}

}  // namespace

Shape Shape::Wrap(std::function<bool(float, float)> test)
{
    return Shape(std::make_shared<TestNode>(std::move(test)));
}

Shape RoundedRect(float left, float top, float right, float bottom, float radius)
{
    return Shape(std::make_shared<RoundedRectNode>(left, top, right, bottom, radius));
}

Shape Circle(float centerX, float centerY, float radius)
{
    return Shape(std::make_shared<CircleNode>(centerX, centerY, radius));
}

Shape Segment(PointF from, PointF to, float width)
{
    return Shape(std::make_shared<SegmentNode>(from, to, width));
}

Shape Polygon(std::vector<PointF> points)
{
    return Shape(std::make_shared<PolygonNode>(std::move(points)));
}

Shape Union(Shape first, Shape second)
{
    return Shape(std::make_shared<UnionNode>(std::move(first), std::move(second)));
}

Shape Difference(Shape outer, Shape inner)
{
    return Shape(std::make_shared<DifferenceNode>(std::move(outer), std::move(inner)));
}

Shape Scaled(Shape shape, PointF pivot, PointF at, float numerator, float denominator)
{
    return Shape(std::make_shared<ScaledNode>(std::move(shape), pivot, at, numerator, denominator));
}

void Fill(Painter& painter, const Kit::Rect& area, Color color, const Shape& shape)
{
    // Blocks of pixels wholly inside are filled at once and those wholly
    // outside skipped; in the others each pixel is looked at, and only those
    // an edge crosses are sampled.
    constexpr int kBlock = 8;
    const Kit::Rect reach = Reach(shape, area);
    for (int top = reach.Top; top < reach.Bottom; top += kBlock) {
        const int bottom = std::min(top + kBlock, reach.Bottom);
        for (int left = reach.Left; left < reach.Right; left += kBlock) {
            const int right = std::min(left + kBlock, reach.Right);
            // One answer can settle up to 64 pixels here; blocks at the right and bottom ends may
            // be smaller.
            const Cover block = shape.Classify(BoxOf(left, top, right, bottom));
            if (block == Cover::Outside)
                continue;
            if (block == Cover::Inside) {
                painter.FillRect({left, top, right, bottom}, color);
                continue;
            }
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const Cover pixel = shape.Classify(BoxOf(x, y, x + 1, y + 1));
                    if (pixel == Cover::Outside)
                        continue;
                    const int coverage = pixel == Cover::Inside ? 255 : SampledCoverage(shape, x, y);
                    // An Edge pixel can still have no sample inside, and then there is nothing to
                    // blend.
                    if (coverage)
                        painter.BlendPixel(x, y, color, static_cast<std::uint8_t>(coverage));
                }
            }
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
            // Frames lie one below the other: at a height of 20, frame 2 starts at row 40. Each
            // offset counts from the top of the bitmap, so it relies on the scope undoing the
            // previous frame's translation and clip.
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
    // Captures by value, since the generator runs after this function has returned; the generators
    // below do the same.
    return EachFrame([=](Painter& painter, float width, float height) {
        const float r = static_cast<float>(radius);
        const Shape outer = RoundedRect(0, 0, width, height, r);
        // Without a visible border the fill takes the whole outer shape. Otherwise it stops at the
        // border's inner edge, so a translucent border is not tinted by fill lying under it.
        if (borderWidth <= 0 || AlphaOf(border) == 0) {
            Fill(painter, Whole(width, height), fill, outer);
            return;
        }
        const float b = static_cast<float>(borderWidth);
        // Reducing the radius by the border width keeps both arcs on one centre and the border
        // evenly wide: 8 with a border of 3 gives 5. A border as wide as the radius or wider
        // leaves square inner corners.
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
        // Paints just the band between the two outlines; the middle keeps what the bitmap already
        // holds.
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
        // The tip lies midway along the side the arrow points to: Up in a 20 x 20 frame with
        // margin 4 gives (4, 16), (10, 4), (16, 16).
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
        // A seventh of the shorter side, but at least 1.5 pixels: a 14 x 14 frame gets 2, a 7 x 7
        // frame 1.5.
        const float stroke = std::max(1.5f, std::min(w, h) / 7);
        const PointF start {w * 0.18f, h * 0.55f};
        const PointF corner {w * 0.42f, h * 0.78f};
        const PointF end {w * 0.84f, h * 0.24f};
        // One fill of the union blends the joint at the corner once; two fills would lay a
        // translucent color there twice.
        Fill(painter, Whole(w, h), color, Union(Segment(start, corner, stroke), Segment(corner, end, stroke)));
    });
}

Resources::Bitmap::Generator Dot(Color color)
{
    return EachFrame([=](Painter& painter, float w, float h) {
        // The shorter side sets the diameter, so the dot stays round in a frame that is not
        // square.
        Fill(painter, Whole(w, h), color, Circle(w / 2, h / 2, std::min(w, h) / 2));
    });
}

Kit::Rect FrameArea(const Resources::Bitmap& bitmap)
{
    const Kit::Point size = bitmap.FrameSize();
    return {0, 0, size.X, size.Y};
}

// Fills only the first frame's area, in the bitmap's own pixel coordinates, without the per-frame
// translation of EachFrame.
Resources::Bitmap::Generator FilledShape(Shape shape, Color color)
{
    return [shape = std::move(shape), color](Resources::Bitmap& bitmap) {
        Painter painter(bitmap.Pixels());
        Fill(painter, FrameArea(bitmap), color, shape);
    };
}

}  // namespace Graphics::Artwork
