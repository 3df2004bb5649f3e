#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The simulated media layer's picture files: JPEG and PNG read for real, at
// the size they are shown. A picture is never held at its own size: a JPEG is
// decoded at the largest DCT reduction (1/2, 1/4, 1/8) that still covers the
// size it is shown at, and the rows of either format are scaled into the
// result as they come. A file over the pixel limit, another format or a
// damaged file is refused, never a crash.
namespace Dorv {

// ARGB words (0xAARRGGBB), row after row.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Argb;
};

// The EXIF texts of a photo and how it is to be turned upright (the EXIF
// orientation, 1 to 8; 1 when absent or out of range).
struct PictureTags {
    std::string Artist;
    std::string Make;
    std::string Model;
    std::string Taken;  // "yyyy-mm-ddThh:mm:ss", or empty
    int Orientation = 1;
};

// What a picture file's header says.
struct PictureInfo {
    int Width = 0;  // as shown: turned upright by the EXIF orientation
    int Height = 0;
    PictureTags Tags;
};

// The largest picture the layer takes: 16384 pixels a side and 40 million
// pixels in all.
bool PictureSizeAllowed(int64_t width, int64_t height);

// Reads a JPEG or PNG file's header (size, EXIF), decoding nothing. A file
// named by its path is a medium's: it is read only when it is a regular file,
// and a read of it that hangs fails it (OpenMediumFile, MediumFile.h).
bool ReadPictureInfo(FILE* file, PictureInfo& info);
bool ReadPictureInfo(const std::string& path, PictureInfo& info);

// The most scans a progressive JPEG may have: encoders write about ten, and
// each scan costs a pass over the whole picture, so a file that repeats one
// scan thousands of times would hold the decoder for minutes. Such a file is
// refused as soon as its scan after the last allowed one begins.
inline constexpr int MaxJpegScans = 100;

// Decodes a JPEG or PNG file fitted into `boxWidth` x `boxHeight`, keeping its
// proportions (enlarged to fill the box when `enlarge`, else never larger than
// it is) and turned upright. `fitted` is the picture at its fitted size. When
// `abort` is given and becomes true, the decode ends within a row and fails.
bool DecodeFitted(FILE* file, int boxWidth, int boxHeight, bool enlarge, PictureInfo& info, Picture& fitted,
                  const std::atomic<bool>* abort = nullptr);
bool DecodeFitted(const std::string& path, int boxWidth, int boxHeight, bool enlarge, PictureInfo& info,
                  Picture& fitted, const std::atomic<bool>* abort = nullptr);

// The size a `width` x `height` picture takes fitted into the box.
void FitSize(int width, int height, int boxWidth, int boxHeight, bool enlarge, int& fitWidth, int& fitHeight);

// A picture fitted into the box, scaled as the decoder scales its rows.
Picture FitPicture(const Picture& picture, int boxWidth, int boxHeight, bool enlarge);

// The tags of an EXIF block ("Exif\0\0" and a TIFF structure), read by the
// media probe (MediaFiles.h): none when it cannot read them.
PictureTags ReadExif(const uint8_t* data, size_t size);

}  // namespace Dorv
