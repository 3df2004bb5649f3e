#pragma once

#include <functional>
#include <vector>

#include "kit/graphics/Color.h"
#include "kit/resources/Bitmap.h"
#include "kit/runtime/Geometry.h"

namespace Graphics {

class Painter;

// Procedural artwork: the kit's bitmaps are drawn at start-up from simple
// shapes (rounded panels, frames, arrows, marks) instead of being shipped as
// pictures. A shape is a test "is this point inside?" in pixel coordinates
// (pixel (x, y) covers x..x+1, y..y+1); filling samples every pixel 4 x 4
// times, which gives smooth edges at any size.
namespace Artwork {

struct PointF {
    float X = 0;
    float Y = 0;
};

using Shape = std::function<bool(float x, float y)>;

Shape RoundedRect(float left, float top, float right, float bottom, float radius);
Shape Circle(float centerX, float centerY, float radius);
// A stroke of the given width along a segment, with round ends.
Shape Segment(PointF from, PointF to, float width);
// A polygon of any shape (non-zero winding).
Shape Polygon(std::vector<PointF> points);
Shape Union(Shape first, Shape second);
// The points of `outer` that are not in `inner`.
Shape Difference(Shape outer, Shape inner);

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
