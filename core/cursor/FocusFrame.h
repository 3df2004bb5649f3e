#pragma once

#include <cstdint>

#include "kit/core/Group.h"
#include "kit/views/Frame.h"

namespace Resources {
class Bitmap;
}

namespace Cursor {

// A frame drawn around the focused control. The control hands over its bounds
// (in the coordinates of the owner both share) as ClientBounds; the frame then
// surrounds them with BorderWidth pixels to spare on every side. The base only
// stores its values.
class FocusFrameClass : public Core::Group {
    KIT_CLASS(Cursor, FocusFrameClass, Core::Group)
public:
    Resources::Bitmap* OnGetFrameBitmap() { return FrameBitmap_; }
    virtual void OnSetFrameBitmap(Resources::Bitmap* bitmap) { FrameBitmap_ = bitmap; }
    Kit::Rect OnGetClientBounds() { return ClientBounds_; }
    virtual void OnSetClientBounds(Kit::Rect bounds) { ClientBounds_ = bounds; }
    virtual void Refresh() {}

    int32_t BorderWidth = 0;

private:
    Resources::Bitmap* FrameBitmap_ = nullptr;
    Kit::Rect ClientBounds_;
};

// The focus frame as a nine-part ring (the interior is not drawn). Positions
// follow a new client rectangle after the current event; a new bitmap shows
// at once.
class FocusFrame : public FocusFrameClass {
    KIT_CLASS(Cursor, FocusFrame, FocusFrameClass)
public:
    FocusFrame();

    void OnSetFrameBitmap(Resources::Bitmap* bitmap) override;
    void OnSetClientBounds(Kit::Rect bounds) override;
    // The group covers ClientBounds grown by BorderWidth; the frame fills it.
    void Refresh() override;

    Kit::Ref<Views::Frame> Frame {this, Kit::New<Views::Frame>()};

private:
    void RunRefresh(Kit::XObject* sender);
};

}  // namespace Cursor
