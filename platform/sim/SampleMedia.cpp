/*
 * Makes a small set of pictures, songs and film stubs for the simulated set, and copies folder
 * trees. PNG pictures go straight to disk through libpng; the other files are first built as byte
 * vectors, JPEG by libjpeg and the rest by hand through the little helpers that append numbers and
 * text, and then written in one go. RIFF and TIFF data here is little-endian and MP4 data
 * big-endian, so each format must keep to its own helpers. Sizes and offsets stand before the data
 * they describe and are worked out by hand, so a change to a layout must change them too.
 */
#include "platform/sim/SampleMedia.h"

#include <png.h>

#include <cstdio>
#include <jpeglib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Sim {

namespace {

namespace fs = std::filesystem;

struct Rgb {
    uint8_t R, G, B;
};

// Fills the picture with a single colour by building one row and writing it `height` times. An
// existing file at the path is replaced; a failure after the opening may leave a partial file
// there.
bool WritePng(const std::string& path, int width, int height, Rgb colour)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp gives 0 when first passed; an error in a later libpng call jumps back here with
    // another value and ends in the clean-up. The null tests come first because png_jmpbuf needs a
    // valid `png`.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = colour.R;
        row[x * 3 + 1] = colour.G;
        row[x * 3 + 2] = colour.B;
    }
    for (int y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what is still buffered, so a disk that fills up at the very end also counts
    // as a failure.
    return std::fclose(file) == 0;
}

// The EXIF block of an APP1 segment: a little-endian TIFF header and one
// directory with the artist, camera make and model and the date taken.
std::vector<uint8_t> ExifBlock()
{
    struct Tag {
        uint16_t Id;
        std::string Text;
    };
    // TIFF wants the entries in ascending order of their ids. A value of up to four bytes would
    // have to stand in the entry itself; these texts are all longer, so each entry holds an offset
    // instead.
    const Tag tags[] = {
        {0x010F, "Corvalen"},             // Make
        {0x0110, "Sample Camera"},        // Model
        {0x0132, "2011:05:01 12:30:00"},  // DateTime
        {0x013B, "Ann Example"},          // Artist
    };
    std::vector<uint8_t> tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
    auto put16 = [&tiff](uint16_t v) {
        tiff.push_back(v & 0xFF);
        tiff.push_back(v >> 8);
    };
    auto put32 = [&tiff](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            tiff.push_back((v >> (8 * i)) & 0xFF);
    };
    const uint32_t count = sizeof tags / sizeof tags[0];
    // The texts start after the header (8), the entry count (2), the entries (12 each) and the
    // link to a next directory (4): with four tags at 8 + 2 + 48 + 4 = 62. "Corvalen" takes 9
    // bytes with its closing zero, so the next text is at 71. The second loop must append the
    // texts in the same order.
    uint32_t data = 8 + 2 + count * 12 + 4;
    put16(count);
    for (const Tag& tag : tags) {
        put16(tag.Id);
        put16(2);  // ASCII
        put32(static_cast<uint32_t>(tag.Text.size() + 1));
        put32(data);
        data += static_cast<uint32_t>(tag.Text.size() + 1);
    }
    // A zero link says that no further directory follows.
    put32(0);
    for (const Tag& tag : tags) {
        tiff.insert(tiff.end(), tag.Text.begin(), tag.Text.end());
        tiff.push_back(0);
    }
    // Added last because the offsets count from the TIFF header, not from this prefix.
    std::vector<uint8_t> block = {'E', 'x', 'i', 'f', 0, 0};
    block.insert(block.end(), tiff.begin(), tiff.end());
    return block;
}

std::vector<uint8_t> EncodeJpeg(int width, int height, Rgb colour, bool exif)
{
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr error {};
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 92, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    if (exif) {
        const std::vector<uint8_t> block = ExifBlock();
        // A marker can be written only between the start of compression and the first scanline.
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, block.data(), static_cast<unsigned>(block.size()));
    }
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = colour.R;
        row[x * 3 + 1] = colour.G;
        row[x * 3 + 2] = colour.B;
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The buffer that jpeg_mem_dest grew belongs to the caller and is complete only after
    // jpeg_finish_compress; it is copied out and then freed here.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    // If the file could not be opened, the write does nothing and the stream stays failed, which
    // gives false.
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 0xFF);
}
void Put32Be(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back((v >> (8 * i)) & 0xFF);
}
void PutText(std::vector<uint8_t>& out, const char* text)
{
    out.insert(out.end(), text, text + std::strlen(text));
}

// `Pitch` is in hertz. A song with a title needs a track as well, since Wave measures both texts.
struct Song {
    const char* File;
    int Seconds;
    double Pitch;
    const char* Title;  // null: no tags
    const char* Track;
};

// A RIFF WAVE file of a quiet tone, 8 kHz mono 16-bit, with its tags in a
// LIST INFO chunk.
std::vector<uint8_t> Wave(const Song& song)
{
    const uint32_t rate = 8000;
    const uint32_t samples = rate * static_cast<uint32_t>(song.Seconds);
    std::vector<uint8_t> info;
    if (song.Title) {
        PutText(info, "INFO");
        const char* tags[][2] = {{"INAM", song.Title}, {"IART", "The Sample Band"}, {"IPRD", "Test Pattern"},
                                 {"ICRD", "2011"},     {"IGNR", "Ambient"},         {"ITRK", song.Track}};
        for (const auto& tag : tags) {
            PutText(info, tag[0]);
            const uint32_t size = static_cast<uint32_t>(std::strlen(tag[1]) + 1);
            Put32(info, size);
            PutText(info, tag[1]);
            info.push_back(0);
            // RIFF chunks start at even offsets. "Test Pattern" has size 13 with its closing zero
            // and gets one more byte, which its size field does not count.
            if (size % 2)
                info.push_back(0);
        }
    }
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    const uint32_t listSize = info.empty() ? 0 : 8 + static_cast<uint32_t>(info.size());
    // Counts all that follows this field: "WAVE" (4), the format chunk (24), the list if there is
    // one, and the data chunk's header (8) and samples. The untagged song of 3 seconds has 24000
    // samples, so 4 + 24 + 0 + 8 + 48000 = 48036.
    Put32(out, 4 + 24 + listSize + 8 + samples * 2);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put32(out, 16);
    // Format 1 is plain PCM, and the 1 after it is the channel count.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    if (!info.empty()) {
        PutText(out, "LIST");
        Put32(out, static_cast<uint32_t>(info.size()));
        out.insert(out.end(), info.begin(), info.end());
    }
    PutText(out, "data");
    Put32(out, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // A peak of 3000 out of 32767 keeps the tone quiet and well within 16 bits.
        const auto value = static_cast<int16_t>(3000 * std::sin(2 * M_PI * song.Pitch * i / rate));
        Put16(out, static_cast<uint16_t>(value));
    }
    return out;
}

// An MP4 file that holds only its file type and a movie header with the
// duration: enough for a reader of the duration, nothing to decode.
std::vector<uint8_t> Mp4Stub(int seconds)
{
    std::vector<uint8_t> out;
    Put32Be(out, 20);
    PutText(out, "ftypisom");
    Put32Be(out, 0x200);
    PutText(out, "isom");
    // The header's body is built apart because the sizes of both boxes around it must be written
    // first.
    std::vector<uint8_t> mvhd;
    Put32Be(mvhd, 0);     // version and flags
    Put32Be(mvhd, 0);     // creation
    Put32Be(mvhd, 0);     // modification
    Put32Be(mvhd, 1000);  // time scale
    // The duration counts units of the time scale: 30 seconds are 30000 units of 1/1000 second.
    Put32Be(mvhd, static_cast<uint32_t>(seconds) * 1000);
    Put32Be(mvhd, 0x00010000);  // rate 1.0
    mvhd.push_back(1);          // volume 1.0
    mvhd.push_back(0);
    mvhd.resize(mvhd.size() + 10, 0);
    const uint32_t matrix[9] = {0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000};
    for (uint32_t v : matrix)
        Put32Be(mvhd, v);
    mvhd.resize(mvhd.size() + 24, 0);
    Put32Be(mvhd, 2);  // next track id
    // A box's size includes its own 8-byte header. The body has 100 bytes, so "mvhd" is 108 and
    // "moov" around it 116.
    Put32Be(out, 8 + 8 + static_cast<uint32_t>(mvhd.size()));
    PutText(out, "moov");
    Put32Be(out, 8 + static_cast<uint32_t>(mvhd.size()));
    PutText(out, "mvhd");
    out.insert(out.end(), mvhd.begin(), mvhd.end());
    return out;
}

}  // namespace

bool WriteSampleMedia(const std::string& folder)
{
    std::error_code error;
    const fs::path root(folder);
    for (const char* sub : {"Photos/More", "Music", "Videos"})
        fs::create_directories(root / sub, error);
    if (error)
        return false;

    // A failed file clears `ok` but does not stop the run, so the remaining files are still
    // written.
    bool ok = true;
    const fs::path photos = root / "Photos";
    ok &= WritePng((photos / "01-red.png").string(), 640, 480, {0xD0, 0x20, 0x20});
    ok &= WriteBytes((photos / "02-green.jpg").string(), EncodeJpeg(800, 600, {0x20, 0xA0, 0x40}, true));
    ok &= WritePng((photos / "03-blue.png").string(), 1920, 1080, {0x20, 0x40, 0xC0});
    ok &= WriteBytes((photos / "04-tall.jpg").string(), EncodeJpeg(480, 1280, {0xE0, 0xC0, 0x30}, false));
    std::vector<uint8_t> broken = EncodeJpeg(640, 480, {0x80, 0x20, 0xA0}, false);
    // The minimum keeps resize from padding a shorter picture with zeros.
    broken.resize(std::min<size_t>(broken.size(), 300));  // cut off inside the picture data
    ok &= WriteBytes((photos / "05-broken.jpg").string(), broken);
    ok &= WritePng((photos / "More" / "06-grey.png").string(), 320, 240, {0x80, 0x80, 0x80});

    const Song songs[] = {
        {"01-first-light.wav", 8, 440.0, "First Light", "1"},
        {"02-night-drive.wav", 5, 330.0, "Night Drive", "2"},
        {"03-untagged.wav", 3, 262.0, nullptr, nullptr},
    };
    for (const Song& song : songs)
        ok &= WriteBytes((root / "Music" / song.File).string(), Wave(song));

    ok &= WriteBytes((root / "Videos" / "01-clip-a.mp4").string(), Mp4Stub(30));
    ok &= WriteBytes((root / "Videos" / "02-clip-b.mp4").string(), Mp4Stub(10));
    const char junk[] = "This is not a movie.";
    // The closing zero of the literal is left out, so the file holds just the 20 characters.
    ok &= WriteBytes((root / "Videos" / "03-broken.mp4").string(), std::vector<uint8_t>(junk, junk + sizeof junk - 1));
    return ok;
}

bool CopyTree(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::create_directories(to, error);
    bool ok = !error;
    // A folder comes up before its contents, so its copy exists by the time its files arrive.
    // Files already in the target are overwritten, and others there are left alone.
    for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        const fs::path target = fs::path(to) / fs::relative(it->path(), from);
        // Looks at the entry itself and not at what a link points to, so links match neither
        // branch below.
        const fs::file_status status = it->symlink_status();
        if (fs::is_directory(status))
            fs::create_directories(target, error);
        else if (fs::is_regular_file(status))
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, error);
        // The failure is remembered in `ok` and cleared, as the loop would otherwise end at the
        // first entry that cannot be copied.
        if (error) {
            ok = false;
            error.clear();
        }
    }
    // An error still set here came from opening or advancing the iterator, which ends the loop
    // early.
    return ok && !error;
}

}  // namespace Sim
