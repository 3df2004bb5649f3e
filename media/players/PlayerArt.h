#pragma once

#include "kit/graphics/Color.h"
#include "kit/resources/Bitmap.h"

// The artwork of the full-screen media players that the other media screens
// do not share: the photo banner's slide-show and background-music marks and
// the music banner's line marks.
// Our own drawings, made on first use. The play-state and repeat icons are
// the players' common ones (resources/bitmaps/PlayerBitmaps.h).
namespace MediaPlayer {

// The banner background colour of the media unit (the 3D captions).
inline constexpr Graphics::Color MediaPlayerBannerBackground = Graphics::MakeColor(0x14, 0x18, 0x24, 0xE8);

// Slide show on and off (85 x 16).
extern Resources::Bitmap MediaPlayerSlideshow;
extern Resources::Bitmap MediaPlayerSlideshowGray;
// Background music on and off (76 x 46; the mark fills the upper 36 rows).
extern Resources::Bitmap MediaPlayerBGM;
extern Resources::Bitmap BgmGrayout;

// The music banner's line marks (28 x 28): title, artist, album, genre.
extern Resources::Bitmap MediaMusicTitle;
extern Resources::Bitmap MediaMusicArtist;
extern Resources::Bitmap MediaMusicAlbum;
extern Resources::Bitmap MediaMusicGenre;

// The music player's background (960 x 540, opaque).
extern Resources::Bitmap MediaPlayerBackground;
// The movie player's Dolby marks (58 x 48): Dolby Digital and Digital Plus.
extern Resources::Bitmap MediaPlayerDolbySound;
extern Resources::Bitmap MediaPlayerDolbyDigitalPlus;

}  // namespace MediaPlayer
