#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Media files made for tests, fuzzers and benchmarks: pictures of known
// colours (with EXIF blocks of our making), and the hostile files a USB
// stick may bring.
namespace TestSupport {

using Bytes = std::vector<uint8_t>;

// An EXIF block ("Exif\0\0" and a little-endian TIFF structure) holding an
// orientation (none when 0) and a camera make.
Bytes ExifBlock(int orientation, const std::string& make = "Corvalen");

// A JPEG of `width` x `height` whose left half is `left` and right half
// `right` (0xRRGGBB), with an APP1 block when `exif` is not empty.
Bytes JpegPicture(int width, int height, uint32_t left, uint32_t right, const Bytes& exif = {},
                  bool progressive = false);
// A PNG of one colour, interlaced or not.
Bytes PngPicture(int width, int height, uint32_t rgb, bool interlaced = false);

// A file of the hostile set: its name, what it holds, and its browse type
// (1 music, 2 picture, 3 video).
struct HostileFile {
    std::string Name;
    Bytes Content;
    int Type;
};

// Pictures and tagged files made to hurt their readers: 64-bit box sizes
// that wrap an MP4 walk back and forward, a RIFF tag header at the very end,
// truncated JPEG and PNG, a 30000 x 30000 header, EXIF offsets past the end
// and a directory that points at itself, empty files, a name with a line
// feed and one that is no UTF-8.
std::vector<HostileFile> HostileFiles();

// Files made to exhaust a tag reader's stack, memory or time, built here
// rather than stored: `moov` boxes nested `boxDepth` deep (as .m4a, .mp4 and,
// by content, .mkv); an ID3v2 tag of CHAP frames nested `chapterDepth` deep
// (as .mp3, in a .wav's "id3 " chunk and before a .flac stream);
// `syncBytes` of MPEG frame headers that lead nowhere (.mp3); an .m4a of
// `boxBytes` of empty boxes in its movie box; a video whose movie header
// declares 2^32 seconds (.mp4). Picture files of the kind join this table.
std::vector<HostileFile> DeepMediaFiles(int boxDepth, int chapterDepth, size_t syncBytes, size_t boxBytes);

bool WriteFile(const std::string& path, const Bytes& content);

}  // namespace TestSupport
