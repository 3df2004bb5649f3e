#pragma once

#include "kit/core/Group.h"
#include "kit/views/Image.h"

namespace Resources {
class Bitmap;
}

namespace Cursor {

// Navigation arrows around the focused control: one arrow image per direction
// in which another control can be reached. The control hands over its bounds
// (owner coordinates) as ClientBounds and its four direction flags. The base
// only stores its values.
class NavigatorClass : public Core::Group {
    KIT_CLASS(Cursor, NavigatorClass, Core::Group)
public:
    virtual void OnSetLeftBitmap(Resources::Bitmap* bitmap) { LeftBitmap_ = bitmap; }
    virtual void OnSetRightBitmap(Resources::Bitmap* bitmap) { RightBitmap_ = bitmap; }
    virtual void OnSetDownBitmap(Resources::Bitmap* bitmap) { DownBitmap_ = bitmap; }
    virtual void OnSetUpBitmap(Resources::Bitmap* bitmap) { UpBitmap_ = bitmap; }
    virtual void OnSetClientBounds(Kit::Rect bounds) { ClientBounds_ = bounds; }
    virtual void OnSetUp(bool value) { Up_ = value; }
    virtual void OnSetDown(bool value) { Down_ = value; }
    virtual void OnSetLeft(bool value) { Left_ = value; }
    virtual void OnSetRight(bool value) { Right_ = value; }
    virtual void Refresh() {}

    Resources::Bitmap* OnGetLeftBitmap() { return LeftBitmap_; }
    Resources::Bitmap* OnGetRightBitmap() { return RightBitmap_; }
    Resources::Bitmap* OnGetDownBitmap() { return DownBitmap_; }
    Resources::Bitmap* OnGetUpBitmap() { return UpBitmap_; }
    Kit::Rect OnGetClientBounds() { return ClientBounds_; }
    bool OnGetUp() { return Up_; }
    bool OnGetDown() { return Down_; }
    bool OnGetLeft() { return Left_; }
    bool OnGetRight() { return Right_; }

    // Adjustments of each arrow's place; they apply at the next layout.
    Kit::Point UpOffset;
    Kit::Point DownOffset;
    Kit::Point LeftOffset;
    Kit::Point RightOffset;

private:
    bool Right_ = false;
    bool Down_ = false;
    bool Left_ = false;
    bool Up_ = false;
    Resources::Bitmap* UpBitmap_ = nullptr;
    Resources::Bitmap* DownBitmap_ = nullptr;
    Resources::Bitmap* LeftBitmap_ = nullptr;
    Resources::Bitmap* RightBitmap_ = nullptr;
    Kit::Rect ClientBounds_ {0, 0, 190, 120};
};

// The arrows as four auto-sized images, each shown exactly while its flag is
// set. A new bitmap shows at once; the layout that depends on the arrows'
// sizes and offsets follows the next client rectangle, after the current event.
class Navigator : public NavigatorClass {
    KIT_CLASS(Cursor, Navigator, NavigatorClass)
public:
    Navigator();

    void OnSetLeftBitmap(Resources::Bitmap* bitmap) override;
    void OnSetRightBitmap(Resources::Bitmap* bitmap) override;
    void OnSetDownBitmap(Resources::Bitmap* bitmap) override;
    void OnSetUpBitmap(Resources::Bitmap* bitmap) override;
    void OnSetClientBounds(Kit::Rect bounds) override;
    void OnSetUp(bool value) override;
    void OnSetDown(bool value) override;
    void OnSetLeft(bool value) override;
    void OnSetRight(bool value) override;
    // Surrounds the client rectangle with one arrow's room on each side, puts
    // each arrow in the middle of its side, then applies the offsets.
    void Refresh() override;

    Kit::Ref<Views::Image> DownImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> LeftImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> RightImage {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> UpImage {this, Kit::New<Views::Image>()};

private:
    void RunRefresh(Kit::XObject* sender);
};

}  // namespace Cursor
