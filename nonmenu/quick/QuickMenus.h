#pragma once

#include "kit/runtime/Class.h"

namespace QuickMenu {

// Registers the quick menu and its sub-menus by name, so that the non-menu
// system's quick key, the dialogs that return to them and the key script's
// `open` reach them.
void RegisterQuickMenus();

// The media layer's picture event class (Media::PictureEvent), which the
// sub-menus that open over a running slide show hand to the photo viewer
// under them, with its status events. The composition root hands it over at
// start-up, since this area names no media class; until then only the status
// events pass.
void SetViewerPictureEvent(const Kit::Class* cls);
const Kit::Class* ViewerPictureEvent();

}  // namespace QuickMenu
