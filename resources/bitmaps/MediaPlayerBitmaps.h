#pragma once

#include "kit/resources/Bitmap.h"

// The artwork of the media browse screens and their dialogs: the photo
// screen's background and title, the folder icons, the thumbnail
// placeholders, the grid's cell focus and page arrows. Our own drawings, made
// on first use.
namespace Bitmaps {

// The photo screens' background (960 x 540, opaque) and title (200 x 50).
extern Resources::Bitmap MediaPlayerPhotoBackground;
extern Resources::Bitmap MediaPlayerPhotoTitle;

// Folder icons: white beside the folder path (26 x 20), blue in the rows of
// the browse lists (20 x 18).
extern Resources::Bitmap MediaPlayerListFolderWhite;
extern Resources::Bitmap MediaPlayerListFolderBlue;

// The grid's placeholders while a cell has no thumbnail (80 x 60): a folder,
// a photo still loading, a photo whose thumbnail could not be made.
extern Resources::Bitmap MediaPlayerThumbnailFolder;
extern Resources::Bitmap MediaPlayerThumbnailPhoto;
extern Resources::Bitmap MediaPlayerThumbnailBroken;

// The focused cell's ring (nine-part) and the page arrows (18 x 14).
extern Resources::Bitmap MediaPlayerThumbnailCellFocus;
extern Resources::Bitmap MediaPlayerArrowLeft;
extern Resources::Bitmap MediaPlayerArrowRight;

}  // namespace Bitmaps
