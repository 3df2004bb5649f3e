#pragma once

#include "core/subsystem/MenuClass.h"
#include "kit/views/Border.h"
#include "kit/views/Image.h"
#include "kit/views/Rectangle.h"
#include "kit/views/Text.h"
#include "media/data/Pictures.h"

#include <cstdint>

namespace MenuSystem {
class MenuSystem;
}

namespace MediaPlayer {

// A menu page of the menu system with a caption, a large preview picture and
// a column of menu rows below it. Up and down wrap between the first and last
// row the page names (UpperestItem, LowerestItem); a row with a NextState
// opens it with the menus' origin tag, the page remembering the row; back
// returns to the page's PrevState on its first row. The time-out does
// nothing.
class PreviewMenuTemplate : public SubSystem::MenuClass {
    KIT_CLASS(MediaPlayer, PreviewMenuTemplate, SubSystem::MenuClass)
public:
    PreviewMenuTemplate();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    bool SelectUpper() override;
    bool SelectLower() override;
    // The form's Initialize; then the row remembered for the page's level
    // takes the focus.
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Sizes the background, the frame and the caption strip to the page; the
    // rows keep the places the page gave them.
    void Refresh() override;
    // The frame views neither scroll nor count as rows.
    bool IsExcluded(Core::View* view) override;
    void DoActivate(Kit::XObject* sender) override;
    void DoFocus(Kit::XObject* sender) override;

    Kit::String OnGetCaption() { return Caption_; }
    void OnSetCaption(Kit::String caption);

    // The menu subsystem that opened the page, when it is the settings menus'.
    MenuSystem::MenuSystem* Menus();

    Kit::Ref<Views::Rectangle> Background {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Rectangle> CaptionStrip {this, Kit::New<Views::Rectangle>()};
    Kit::Ref<Views::Border> Frame {this, Kit::New<Views::Border>()};
    Kit::Ref<Views::Text> CaptionText {this, Kit::New<Views::Text>()};
    Kit::Ref<Media::ScalableImage> PreviewImage {this, Kit::New<Media::ScalableImage>()};
    Kit::Ref<Views::Image> UpArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Views::Image> DownArrow {this, Kit::New<Views::Image>()};
    Kit::Ref<Forms::Ctrl> LowerestItem {this};
    Kit::Ref<Forms::Ctrl> UpperestItem {this};

private:
    // The wrap-around and back keys; answers whether the key was one of them.
    bool HandleMenuKey(int32_t code);
    void GoBack();

    Kit::String Caption_;
};

// The wallpaper pages' base: the preview shows the current wallpaper
// (decoded once the page is on screen), turned by the stored orientation
// unless it is the set's default picture. Keys other than OK, the arrows,
// escape, back and exit do nothing; a stick plugged in while USB auto start
// is on gives the viewer's input back and asks whether to open the media
// player.
class PhotoFrameMenuTemplate : public PreviewMenuTemplate {
    KIT_CLASS(MediaPlayer, PhotoFrameMenuTemplate, PreviewMenuTemplate)
public:
    static constexpr Kit::Point PictureSize {490, 330};

    PhotoFrameMenuTemplate();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    Kit::XObject* HandleEvent(Core::Event* event) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;

    // The bitmap was decoded: turns it by the stored orientation (not the
    // default picture) and shows it.
    void Update(Kit::XObject* sender = nullptr);
    // Decodes the wallpaper file into the bitmap.
    void LoadWallpaper(Kit::XObject* sender = nullptr);
    // The path names the set's default wallpaper.
    bool IsDefaultWallpaper();

    Kit::Ref<Media::ExternalBitmap> WallpaperBitmap {this, Kit::New<Media::ExternalBitmap>()};
    Kit::Point WallpaperSize;
    Kit::String WallpaperPath;
};

}  // namespace MediaPlayer
