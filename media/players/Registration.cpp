/*
 * Passes the class objects of six players, the photo, music and movie ones and the DMR form of
 * each, to the Kit class registry.
 */
#include "media/players/Registration.h"

#include "kit/runtime/ClassRegistry.h"
#include "media/players/MusicMoviePlayers.h"
#include "media/players/PhotoSingleView.h"

namespace MediaPlayer {

void RegisterPlayers()
{
    Kit::RegisterClass(PhotoSingleView::ClassOf());
    Kit::RegisterClass(PhotoSingleViewDMR::ClassOf());
    Kit::RegisterClass(MusicFullScreenPlay::ClassOf());
    Kit::RegisterClass(MusicFullScreenPlayDMR::ClassOf());
    Kit::RegisterClass(MovieFullScreenPlay::ClassOf());
    Kit::RegisterClass(MovieFullScreenPlayDMR::ClassOf());
}

}  // namespace MediaPlayer
