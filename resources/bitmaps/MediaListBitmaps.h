#pragma once

#include "kit/resources/Bitmap.h"

// The artwork of the music, movie and photo list views: their titles, the
// pictures of the preview area (a folder, a music file, a video still) and
// the music details' icons. Our own drawings, made on first use.
namespace Bitmaps {

// Titles (200 x 50; music 223 x 48).
extern Resources::Bitmap MediaPlayerMovieTitle;
extern Resources::Bitmap MediaPlayerMusicTitle;

// The preview area's pictures: a music note (256 x 144), a film still
// (400 x 225) and a folder per kind (200 x 150).
extern Resources::Bitmap MediaPlayerMusicMain;
extern Resources::Bitmap MediaPlayerMovieMain;
extern Resources::Bitmap MediaPlayerMovieFolder;
extern Resources::Bitmap MediaPlayerMusicFolder;
extern Resources::Bitmap MediaPlayerPhotoFolder;

// The music details' icons (28 x 28): title, artist, album, genre.
extern Resources::Bitmap MediaPlayerTitleIcon;
extern Resources::Bitmap MediaPlayerArtistIcon;
extern Resources::Bitmap MediaPlayerAlbumIcon;
extern Resources::Bitmap MediaPlayerGenreIcon;

}  // namespace Bitmaps
