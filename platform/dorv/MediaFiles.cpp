/*
 * Reads picture tags, WAV tags and playing times straight from the bytes of a file's headers. Each
 * public function loads the start of the file once with `Head`, checks its signature, and walks
 * the bytes in memory: RIFF chunks for WAV, nested boxes for MP4, and segments followed by TIFF
 * directories for JPEG. The walkers pass positions to callbacks that pick out the values. Whatever
 * is unrecognised, cut short or beyond the bytes read gives empty texts or a duration of 0, not an
 * error.
 */
#include "platform/dorv/MediaFiles.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace Dorv {

namespace {

// Headers and chunk tables are small; a file is read up to this many bytes.
constexpr std::streamsize MaxRead = 1 << 20;

// A file that can't be opened gives an empty vector, and a short one is trimmed to the bytes
// really read. Callers therefore check sizes before they index.
std::vector<uint8_t> Head(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(MaxRead));
    file.read(reinterpret_cast<char*>(bytes.data()), MaxRead);
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

uint32_t Le32(const uint8_t* p)
{
    // The top byte is widened before its shift, since a byte promoted to int could reach the sign
    // bit. The bytes 10 B1 02 00 give 0x0002B110, or 176400.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint32_t Be32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

uint64_t Be64(const uint8_t* p)
{
    return static_cast<uint64_t>(Be32(p)) << 32 | Be32(p + 4);
}

// Calls `chunk(id, data, size)` for each chunk of a RIFF file's top level
// (and of its LIST chunks when `lists` is set), each size bounded by the
// bytes read.
template <class F>
void RiffChunks(const std::vector<uint8_t>& bytes, size_t from, size_t to, F chunk)
{
    size_t at = from;
    while (at + 8 <= to) {
        const uint32_t size = Le32(&bytes[at + 4]);
        const size_t data = at + 8;
        const size_t end = std::min<size_t>(data + size, to);
        chunk(std::string(reinterpret_cast<const char*>(&bytes[at]), 4), data, end, size);
        // Chunks are padded to an even length and the pad byte isn't counted in the size: a size
        // of 5 moves 6 bytes past the data. The declared size is used here, not the bounded `end`,
        // so a chunk cut off by the read limit ends the walk.
        at = data + size + (size & 1);
        if (at < data)  // overflow
            break;
    }
}

bool IsWav(const std::vector<uint8_t>& bytes)
{
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0;
}

// Uses the size the data chunk declares, because the sound itself usually runs past the bytes
// read. 1764000 bytes at 176400 per second give 10000 ms.
int64_t WavDurationMs(const std::vector<uint8_t>& bytes)
{
    uint32_t byteRate = 0;
    uint64_t dataSize = 0;
    RiffChunks(bytes, 12, bytes.size(), [&](const std::string& id, size_t data, size_t end, uint32_t size) {
        if (id == "fmt " && end - data >= 12)
            byteRate = Le32(&bytes[data + 8]);
        else if (id == "data")
            dataSize = size;
    });
    return byteRate ? static_cast<int64_t>(dataSize * 1000 / byteRate) : 0;
}

// The movie header of an MP4 file: moov / mvhd, its time scale and duration.
int64_t Mp4DurationMs(const std::vector<uint8_t>& bytes, size_t from, size_t to, int depth = 0)
{
    size_t at = from;
    while (at + 8 <= to && depth < 4) {
        uint64_t size = Be32(&bytes[at]);
        size_t header = 8;
        // A size of 1 means that the real size follows in 64 bits, making the header 16 bytes
        // long. A size of 0 means that the box runs to the end.
        if (size == 1 && at + 16 <= to) {
            size = Be64(&bytes[at + 8]);
            header = 16;
        } else if (size == 0) {
            size = to - at;
        }
        // A box can't be smaller than its own header. Stopping here also keeps the loop from
        // standing still.
        if (size < header)
            return 0;
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const size_t end = static_cast<size_t>(std::min<uint64_t>(at + size, to));
        const size_t body = at + header;
        if (type == "moov")
            return Mp4DurationMs(bytes, body, end, depth + 1);
        if (type == "mvhd" && end > body) {
            const uint8_t version = bytes[body];
            // The two versions differ in field width: version 0 has 32-bit times and duration,
            // version 1 has 64-bit ones, which moves the scale from offset 12 to 20. A duration of
            // 90000 at scale 600 is 150000 ms in both.
            if (version == 0 && body + 20 <= end) {
                const uint32_t scale = Be32(&bytes[body + 12]);
                return scale ? static_cast<int64_t>(uint64_t {Be32(&bytes[body + 16])} * 1000 / scale) : 0;
            }
            if (version == 1 && body + 32 <= end) {
                const uint32_t scale = Be32(&bytes[body + 20]);
                return scale ? static_cast<int64_t>(Be64(&bytes[body + 24]) / scale * 1000) : 0;
            }
            return 0;
        }
        at += static_cast<size_t>(size);
    }
    return 0;
}

// An ASCII value of a TIFF directory entry, bounded by the block.
std::string TiffText(const std::vector<uint8_t>& tiff, size_t entry, bool little)
{
    auto get16 = [&](size_t at) {
        return static_cast<uint16_t>(little ? tiff[at] | tiff[at + 1] << 8 : tiff[at] << 8 | tiff[at + 1]);
    };
    auto get32 = [&](size_t at) { return little ? Le32(&tiff[at]) : Be32(&tiff[at]); };
    if (get16(entry + 2) != 2)  // ASCII
        return {};
    const uint32_t count = get32(entry + 4);
    // Up to 4 bytes are stored in the entry itself, and longer values at an offset from the start
    // of the block.
    const size_t at = count <= 4 ? entry + 8 : get32(entry + 8);
    // The position is checked first, so the subtraction can't wrap.
    if (count == 0 || at >= tiff.size() || count > tiff.size() - at)
        return {};
    std::string text(reinterpret_cast<const char*>(&tiff[at]), count);
    // Cuts the text at its first zero byte, which the count includes.
    text.resize(std::strlen(text.c_str()));
    return text.substr(0, 255);
}

// Calls `tag(id, entry)` for each entry of the TIFF directory at `offset`.
template <class F>
void TiffDirectory(const std::vector<uint8_t>& tiff, size_t offset, bool little, F tag)
{
    if (offset + 2 > tiff.size())
        return;
    const uint16_t count =
        static_cast<uint16_t>(little ? tiff[offset] | tiff[offset + 1] << 8 : tiff[offset] << 8 | tiff[offset + 1]);
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = offset + 2 + i * 12;
        // The count comes from the file, so a directory that claims more entries than fit ends at
        // the last whole one.
        if (entry + 12 > tiff.size())
            return;
        tag(static_cast<uint16_t>(little ? tiff[entry] | tiff[entry + 1] << 8 : tiff[entry] << 8 | tiff[entry + 1]),
            entry);
    }
}

}  // namespace

PictureTags ReadExif(const std::string& path)
{
    PictureTags tags;
    const std::vector<uint8_t> bytes = Head(path);
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return tags;
    // The segments before the picture data, looking for APP1 "Exif".
    size_t at = 2;
    std::vector<uint8_t> tiff;
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
        const uint8_t marker = bytes[at + 1];
        // The size counts its own two bytes but not the marker, so a segment at 2 with size 16 is
        // followed by one at 20. A size below 2 would put `end` before the data and is refused.
        const size_t size = static_cast<size_t>(bytes[at + 2] << 8 | bytes[at + 3]);
        if (marker == 0xDA || size < 2)
            break;
        const size_t end = std::min(bytes.size(), at + 2 + size);
        // More than 14 bytes leaves room for the 6-byte identifier and the 8-byte TIFF header. The
        // block copied starts after the identifier, because TIFF offsets count from there.
        if (marker == 0xE1 && end - (at + 4) > 14 && std::memcmp(&bytes[at + 4], "Exif\0\0", 6) == 0) {
            tiff.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 10),
                        bytes.begin() + static_cast<std::ptrdiff_t>(end));
            break;
        }
        at += 2 + size;
    }
    if (tiff.size() < 8 || (tiff[0] != 'I' && tiff[0] != 'M'))
        return tags;
    const bool little = tiff[0] == 'I';
    const uint32_t first = little ? Le32(&tiff[4]) : Be32(&tiff[4]);
    uint32_t exifDirectory = 0;
    std::string dateTime;
    TiffDirectory(tiff, first, little, [&](uint16_t id, size_t entry) {
        if (id == 0x010F)
            tags.Make = TiffText(tiff, entry, little);
        else if (id == 0x0110)
            tags.Model = TiffText(tiff, entry, little);
        else if (id == 0x013B)
            tags.Artist = TiffText(tiff, entry, little);
        else if (id == 0x0132)
            dateTime = TiffText(tiff, entry, little);
        else if (id == 0x8769)
            exifDirectory = little ? Le32(&tiff[entry + 8]) : Be32(&tiff[entry + 8]);
    });
    // The date of the first directory wins, and the second is read only when that one is missing.
    // An offset equal to the first would only repeat the same entries.
    if (dateTime.empty() && exifDirectory != 0 && exifDirectory != first)
        TiffDirectory(tiff, exifDirectory, little, [&](uint16_t id, size_t entry) {
            if (id == 0x9003)
                dateTime = TiffText(tiff, entry, little);
        });
    // "yyyy:mm:dd hh:mm:ss" becomes "yyyy-mm-ddThh:mm:ss".
    if (dateTime.size() == 19 && dateTime[4] == ':' && dateTime[7] == ':' && dateTime[10] == ' ') {
        dateTime[4] = '-';
        dateTime[7] = '-';
        dateTime[10] = 'T';
        tags.Taken = dateTime;
    }
    return tags;
}

// Chooses the parser by the file's leading bytes, not its extension. An MP4 whose `moov` box
// starts beyond the bytes read has an unknown duration, 0.
int64_t DurationMs(const std::string& path)
{
    const std::vector<uint8_t> bytes = Head(path);
    if (IsWav(bytes))
        return WavDurationMs(bytes);
    if (bytes.size() >= 8 && std::memcmp(&bytes[4], "ftyp", 4) == 0)
        return Mp4DurationMs(bytes, 0, bytes.size());
    return 0;
}

MusicTags ReadWavTags(const std::string& path)
{
    MusicTags tags;
    const std::vector<uint8_t> bytes = Head(path);
    if (!IsWav(bytes))
        return tags;
    auto text = [&](size_t data, size_t end) {
        std::string value(reinterpret_cast<const char*>(&bytes[data]), end - data);
        value.resize(std::strlen(value.c_str()));  // up to the terminating zero
        return value.substr(0, 255);
    };
    RiffChunks(bytes, 12, bytes.size(), [&](const std::string& id, size_t data, size_t end, uint32_t) {
        if (id != "LIST" || end - data < 4 || std::memcmp(&bytes[data], "INFO", 4) != 0)
            return;
        // The four bytes of the list type come before its first inner chunk. A tag that occurs
        // twice keeps its last value.
        RiffChunks(bytes, data + 4, end, [&](const std::string& tag, size_t from, size_t to, uint32_t) {
            if (tag == "INAM")
                tags.Title = text(from, to);
            else if (tag == "IART")
                tags.Artist = text(from, to);
            else if (tag == "IPRD")
                tags.Album = text(from, to);
            else if (tag == "IGNR")
                tags.Genre = text(from, to);
            else if (tag == "ITRK")
                tags.Track = text(from, to);
            else if (tag == "ICRD")
                tags.Year = text(from, to);
        });
    });
    return tags;
}

}  // namespace Dorv
