#pragma once

#include "facade/optiondb/OptionButton.h"
#include "facade/widgets/Button.h"
#include "media/player/MediaPlayerDialogs.h"
#include "media/wallpaper/PreviewMenuTemplate.h"
#include "menus/rows/SubMenuItem.h"
#include "menus/rows/SubMenuItemValueSelect.h"

namespace MediaPlayer {

// "Wallpaper Setup", opened from the preferences menu over the media source:
// Photo Select (the device choice, then the photo grid), Photo Edit (greyed
// for the default picture), Auto Power Off (stepped in place) and, to its
// right, Start, which opens the photo frame. Right jumps to Start, left
// returns to the row remembered for the page; up and down do nothing on
// Start. Escape, back and exit give the viewer's input back.
class PhotoFrameSetup : public PhotoFrameMenuTemplate {
    KIT_CLASS(MediaPlayer, PhotoFrameSetup, PhotoFrameMenuTemplate)
public:
    PhotoFrameSetup();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    // Opens the Start button's NextState (the photo frame) with the menus'
    // origin tag; the remembered row stays as it was.
    void DoStart(Kit::XObject* sender);

    Kit::Ref<MenuSystem::SubMenuItem> PhotoSelect {this, Kit::New<MenuSystem::SubMenuItem>()};
    Kit::Ref<MenuSystem::SubMenuItem> PhotoEdit {this, Kit::New<MenuSystem::SubMenuItem>()};
    Kit::Ref<RuziRiv::Button> StartButton {this, Kit::New<RuziRiv::Button>()};
    Kit::Ref<MenuSystem::SubMenuItemValueSelect> AutoPowerOff {this, Kit::New<MenuSystem::SubMenuItemValueSelect>()};

private:
    // The Auto Power Off row from its option.
    void LoadAutoPowerOff();
};

// "Photo Edit": Rotate turns the wallpaper a quarter clockwise per press
// (0, 90, 180, 270, then 0 again), Delete asks before it deletes it. Both
// rows are greyed for the default picture. Escape and exit give the viewer's
// input back; back returns to the setup page.
class PhotoFrameEdit : public PhotoFrameMenuTemplate {
    KIT_CLASS(MediaPlayer, PhotoFrameEdit, PhotoFrameMenuTemplate)
public:
    PhotoFrameEdit();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    void Initialize(Primitives::KeyRoutingParameter* parameter) override;
    void DoDelete(Kit::XObject* sender);
    void DoRotate(Kit::XObject* sender);

    Kit::Ref<MenuSystem::SubMenuItem> DeleteRow {this, Kit::New<MenuSystem::SubMenuItem>()};
    Kit::Ref<MenuSystem::SubMenuItem> RotateRow {this, Kit::New<MenuSystem::SubMenuItem>()};
};

// "Are you sure you want to delete?" over the edit page, opening on "No":
// "Yes" deletes the user's wallpaper, puts the orientation back to 0 and
// shows the default picture on the edit page.
class DeletePhotoFramePhotoDialog : public MediaPlayerConfirmDialogTemplate {
    KIT_CLASS(MediaPlayer, DeletePhotoFramePhotoDialog, MediaPlayerConfirmDialogTemplate)
public:
    DeletePhotoFramePhotoDialog();

    Kit::XObject* HandleKeyDown(Core::KeyEvent& key) override;
    // Steps the choice to "No", shows its help line, then opens.
    void Open() override;
    void DoActivate_delete(Kit::XObject* sender);

    Kit::Ref<RuziRiv::OptionButton> YesNoButton {this, Kit::New<RuziRiv::OptionButton>()};
};

// Registers the wallpaper pages and the photo frame by name, for the
// preferences menu, the photo grid and the key script's open.
void RegisterWallpaperForms();

}  // namespace MediaPlayer
