#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "kit/graphics/Color.h"
#include "kit/resources/Bitmap.h"
#include "kit/runtime/Geometry.h"

namespace Graphics {

class Painter;

// Procedural artwork: the kit's bitmaps are drawn from simple shapes (rounded
// panels, frames, arrows, marks) instead of being shipped as pictures. A shape
// answers "is this point inside?" in pixel coordinates (pixel (x, y) covers
// x..x+1, y..y+1); filling samples a pixel 4 x 4 times, which gives smooth
// edges at any size.
//
// Sampling every pixel sixteen times through nested shapes is slow, so a
// shape also knows the area it can reach and can tell of a whole block of
// pixels that it lies entirely inside or entirely outside it: Fill samples
// only the pixels an edge crosses and gives every other pixel the coverage
// its sixteen samples would have given.
namespace Artwork {

struct PointF {
    float X = 0;
    float Y = 0;
};

// A closed box in pixel coordinates.
struct BoxF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

// What a box of pixels is to a shape.
enum class Cover { Outside, Inside, Edge };

class Shape {
public:
    // The parts a shape is made of (see Artwork.cpp).
    class Node {
    public:
        virtual ~Node() = default;
        virtual bool Contains(float x, float y) const = 0;
        // Outside or Inside only when every point of `box` is; Edge whenever
        // in doubt.
        virtual Cover Classify(const BoxF& box) const = 0;
        // A box that holds every point of the shape.
        virtual BoxF Extent() const = 0;
    };

    Shape() = default;
    explicit Shape(std::shared_ptr<const Node> node) : Node_(std::move(node)) {}
    // Any test "is (x, y) inside?": it reaches everywhere and is sampled
    // wherever it is filled.
    template <class Test>
    requires std::is_invocable_r_v<bool, const Test&, float, float> &&
        (!std::is_same_v<std::remove_cvref_t<Test>, Shape>)Shape(Test test)
        : Shape(Wrap(std::function<bool(float, float)>(std::move(test))))
    {}

    bool operator()(float x, float y) const { return Node_ && Node_->Contains(x, y); }
    Cover Classify(const BoxF& box) const { return Node_ ? Node_->Classify(box) : Cover::Outside; }
    BoxF Extent() const { return Node_ ? Node_->Extent() : BoxF {}; }

private:
    static Shape Wrap(std::function<bool(float, float)> test);

    std::shared_ptr<const Node> Node_;
};

Shape RoundedRect(float left, float top, float right, float bottom, float radius);
Shape Circle(float centerX, float centerY, float radius);
// A stroke of the given width along a segment, with round ends.
Shape Segment(PointF from, PointF to, float width);
// A polygon of any shape (non-zero winding).
Shape Polygon(std::vector<PointF> points);
Shape Union(Shape first, Shape second);
// The points of `outer` that are not in `inner`.
Shape Difference(Shape outer, Shape inner);
// The shape moved and resized: a point q is inside when the point
// pivot + (q - at) * numerator / denominator of `shape` is (both factors
// above 0), so `pivot` of the shape lands on `at`, the shape scaled by
// denominator / numerator.
Shape Scaled(Shape shape, PointF pivot, PointF at, float numerator, float denominator);

// Composites the shape's coverage of every pixel in `area` with `color`.
void Fill(Painter& painter, const Kit::Rect& area, Color color, const Shape& shape);

// The first frame of a bitmap, in the bitmap's pixel coordinates.
Kit::Rect FrameArea(const Resources::Bitmap& bitmap);

enum class Direction { Up, Down, Left, Right };

// Generators of ready-made bitmaps (Resources::Bitmap::Generator), each drawing
// every frame of the bitmap it is given the same way.

// A rounded panel filling the frame, with an optional border inside its edge;
// use it as a nine-part frame (make the frame 3 x radius or more).
Resources::Bitmap::Generator Panel(int radius, Color fill, Color border = 0, int borderWidth = 0);
// A rounded ring of `width` pixels along the frame's edge, transparent inside:
// a focus frame for nine-part drawing.
Resources::Bitmap::Generator RingFrame(int radius, int width, Color color);
// A filled triangle pointing in `direction`, inset by `margin` pixels.
Resources::Bitmap::Generator Arrow(Direction direction, Color color, int margin = 0);
// A check mark stroked across the frame.
Resources::Bitmap::Generator CheckMark(Color color);
// A filled circle touching the frame's edges.
Resources::Bitmap::Generator Dot(Color color);
// The shape, in frame coordinates, filled with `color` in the first frame.
Resources::Bitmap::Generator FilledShape(Shape shape, Color color);

}  // namespace Artwork

}  // namespace Graphics
