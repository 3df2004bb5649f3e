#pragma once

#include "kit/resources/Bitmap.h"

// The main menu wheel's artwork: our own, drawn procedurally.
namespace Bitmaps {

// The wheel's item icons, 84 x 60, eight frames each: the focused look grows
// and lights up from frame 0 to frame 7; the variants ending in 0 are the
// dim look of an item that is not current.
extern Resources::Bitmap MainMenuPicture;
extern Resources::Bitmap MainMenuPicture0;
extern Resources::Bitmap MainMenuAudio;
extern Resources::Bitmap MainMenuAudio0;
extern Resources::Bitmap MainMenuChannel;
extern Resources::Bitmap MainMenuChannel0;
extern Resources::Bitmap MainMenuSettings;
extern Resources::Bitmap MainMenuSettings0;
extern Resources::Bitmap MainMenuLock;
extern Resources::Bitmap MainMenuLock0;
extern Resources::Bitmap MainMenuMovie;
extern Resources::Bitmap MainMenuMovie0;
extern Resources::Bitmap MainMenuRecord;
extern Resources::Bitmap MainMenuRecord0;

// The band behind the wheel (220 x 540).
extern Resources::Bitmap MainMenuBackground;

// The key icons of the menus' help line (40 x 34): OK, up/down, left/right,
// return and exit.
extern Resources::Bitmap MenuHelpOk;
extern Resources::Bitmap MenuHelpUD;
extern Resources::Bitmap MenuHelpLR;
extern Resources::Bitmap MenuHelpReturn;
extern Resources::Bitmap MenuHelpExit;

// The arrow at the right end of a focused sub-menu value row (18 x 21).
extern Resources::Bitmap SubMenuRightArrow;

}  // namespace Bitmaps
