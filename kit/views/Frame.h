#pragma once

#include "kit/core/View.h"

namespace Resources {
class Bitmap;
}

namespace Views {

// Which parts of a nine-part frame are drawn.
enum FrameEdges : uint32_t {
    EdgeLeft = 1,
    EdgeTop = 2,
    EdgeRight = 4,
    EdgeBottom = 8,
    EdgeInterior = 16,
    EdgeBorder = EdgeLeft | EdgeTop | EdgeRight | EdgeBottom,
    EdgeAll = EdgeBorder | EdgeInterior,
};

// One frame of a bitmap drawn as a nine-part frame filling the bounds: the
// bitmap is cut into thirds of its width and height; the corners keep their
// size, the edges stretch along the sides and the interior fills the middle
// (bounds smaller than two corners cut each corner to half of them). `Edges`
// chooses the parts: an edge that is left out takes its corners with it and
// the parts beside it reach to the bounds instead; without the interior the
// middle stays empty (a focus ring).
class Frame : public Core::View {
    KIT_CLASS(Views, Frame, Core::View)
public:
    Resources::Bitmap* OnGetBitmap() { return Bitmap_; }
    void OnSetBitmap(Resources::Bitmap* bitmap);
    int32_t OnGetFrameNumber() { return FrameNumber_; }
    void OnSetFrameNumber(int32_t frame);
    uint32_t OnGetEdges() { return Edges_; }
    void OnSetEdges(uint32_t edges);

    void Draw(Graphics::Painter& painter, Kit::Rect clip, Kit::Point offset, uint8_t opacity) override;

private:
    Resources::Bitmap* Bitmap_ = nullptr;
    int32_t FrameNumber_ = 0;
    uint32_t Edges_ = EdgeAll;
};

}  // namespace Views
