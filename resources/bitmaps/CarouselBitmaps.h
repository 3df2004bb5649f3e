#pragma once

#include "kit/resources/Bitmap.h"

// The carousel menu family's artwork: our own, drawn procedurally.
namespace Bitmaps {

// The carousel's icons, 80 x 80 a frame. The Off icons hold one frame per
// icon size code: 0 a 52 px disc, 1 62 px, 2 72 px, 3 a 66 px disc for the
// middle item of a carousel that does not have the focus. The On icons are
// the focused look: sixteen frames of a lit disc that grows from 66 to
// 80 px, resting on frame 15.
extern Resources::Bitmap L1SettingsMenuOff;
extern Resources::Bitmap L1SettingsMenuOn;
extern Resources::Bitmap L1NetworkMenuOff;
extern Resources::Bitmap L1NetworkMenuOn;
extern Resources::Bitmap L1MediaMenuOff;
extern Resources::Bitmap L1MediaMenuOn;
extern Resources::Bitmap L1WallPaperMenuOff;
extern Resources::Bitmap L1WallPaperMenuOn;
extern Resources::Bitmap L1TimerMenuOff;
extern Resources::Bitmap L1TimerMenuOn;
// The shade behind the carousel (960 x 241) and the arc its icons stand on
// (960 x 69).
extern Resources::Bitmap L1Background;
extern Resources::Bitmap L1BgLine;

// The icons of the secondary fans, 90 x 90 a frame: frames 0 to 2 are discs
// of 46, 52 and 58 px, frame 3 the lit 70 px disc of the focused icon.
extern Resources::Bitmap L2PictureMenu;
extern Resources::Bitmap L2SoundMenu;
extern Resources::Bitmap L2ApplicationMenu;
extern Resources::Bitmap L2PreferencesMenu;
extern Resources::Bitmap L2SetupMenu;
extern Resources::Bitmap L2OnTimerMenu;
extern Resources::Bitmap L2SleepTimerMenu;
extern Resources::Bitmap L2GameTimerMenu;
extern Resources::Bitmap L2NetTVMenu;
extern Resources::Bitmap L2NetSetupMenu;
extern Resources::Bitmap L2InfoMenu;
extern Resources::Bitmap L2PhotoMenu;
extern Resources::Bitmap L2MovieMenu;
extern Resources::Bitmap L2MusicMenu;

}  // namespace Bitmaps
