#include "support/MediaSamples.h"

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace TestSupport {

namespace {

void Put16(Bytes& out, uint32_t v)
{
    out.push_back(v & 0xFF);
    out.push_back(v >> 8 & 0xFF);
}

void Put32(Bytes& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(v >> 8 * i & 0xFF);
}

void Put32Be(Bytes& out, uint64_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(v >> 8 * i & 0xFF);
}

void PutText(Bytes& out, const char* text)
{
    out.insert(out.end(), text, text + std::strlen(text));
}

// An IFD entry: tag, type, count, value or offset (little-endian).
void Entry(Bytes& tiff, uint16_t tag, uint16_t type, uint32_t count, uint32_t value)
{
    Put16(tiff, tag);
    Put16(tiff, type);
    Put32(tiff, count);
    Put32(tiff, value);
}

Bytes Exif(const Bytes& tiff)
{
    Bytes block(6 + tiff.size());
    std::memcpy(block.data(), "Exif\0", 6);
    std::copy(tiff.begin(), tiff.end(), block.begin() + 6);
    return block;
}

// The same JPEG with its frame header claiming another size.
Bytes WithFrameSize(Bytes jpeg, int width, int height)
{
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = height >> 8 & 0xFF;
            jpeg[i + 6] = height & 0xFF;
            jpeg[i + 7] = width >> 8 & 0xFF;
            jpeg[i + 8] = width & 0xFF;
            break;
        }
    return jpeg;
}

// The same PNG with its header claiming another size (and a matching CRC).
Bytes WithHeaderSize(Bytes png, uint32_t width, uint32_t height)
{
    // Signature (8), length (4), "IHDR" (4), width, height, ...
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = width >> (24 - 8 * i) & 0xFF;
        png[20 + i] = height >> (24 - 8 * i) & 0xFF;
    }
    const uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = crc >> (24 - 8 * i) & 0xFF;
    return png;
}

Bytes Cut(Bytes bytes, size_t size)
{
    bytes.resize(std::min(bytes.size(), size));
    return bytes;
}

// An MP4 of a file type box and one box with a 64-bit size.
Bytes Mp4WithLargeSize(uint64_t size)
{
    Bytes out;
    Put32Be(out, 20);
    PutText(out, "ftypisom");
    Put32Be(out, 0x200);
    PutText(out, "isom");
    Put32Be(out, 1);
    PutText(out, "free");
    Put32Be(out, size >> 32);
    Put32Be(out, size & 0xFFFFFFFF);
    out.resize(out.size() + 40, 0);
    return out;
}

// A box of `type` around `body` (sizes big-endian).
Bytes Box(const char* type, const Bytes& body)
{
    Bytes out;
    Put32Be(out, body.size() + 8);
    PutText(out, type);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes FileType(const char* brand)
{
    Bytes body;
    PutText(body, brand);
    Put32Be(body, 0x200);
    PutText(body, brand);
    return Box("ftyp", body);
}

// `moov` boxes each inside the last, built inside out.
Bytes NestedMovie(int depth)
{
    Bytes out = FileType("M4A ");
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(depth) * 8);
    for (int level = 0; level < depth; ++level) {
        uint8_t* box = &out[start + static_cast<size_t>(level) * 8];
        const uint64_t size = static_cast<uint64_t>(depth - level) * 8;
        for (int i = 0; i < 4; ++i)
            box[i] = static_cast<uint8_t>(size >> (24 - 8 * i));
        std::memcpy(box + 4, "moov", 4);
    }
    return out;
}

void PutSyncSafe(Bytes& out, size_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(v >> 7 * i & 0x7F);
}

// An ID3v2.3 tag whose CHAP frames each hold the next as a sub-frame; the
// innermost holds a title. Written outside in: a frame's size is its
// header's and prefix's for each level below it, and the title's.
Bytes NestedChapters(int depth)
{
    Bytes title;
    PutText(title, "TIT2");
    Put32Be(title, 6);
    title.insert(title.end(), {0, 0, 0});
    PutText(title, "Deep");
    title.push_back(0);
    constexpr size_t Level = 10 + 18;  // frame header, element id and four times
    const size_t frames = static_cast<size_t>(depth) * Level + title.size();
    Bytes tag;
    PutText(tag, "ID3");
    tag.insert(tag.end(), {3, 0, 0});
    PutSyncSafe(tag, frames);
    for (int level = 0; level < depth; ++level) {
        PutText(tag, "CHAP");
        Put32Be(tag, static_cast<size_t>(depth - level) * Level + title.size() - 10);
        tag.insert(tag.end(), {0, 0, 'c', 0});
        for (int i = 0; i < 4; ++i)
            Put32Be(tag, i < 2 ? 1000 * i : 0xFFFFFFFF);
    }
    tag.insert(tag.end(), title.begin(), title.end());
    return tag;
}

// A RIFF chunk (sizes little-endian, padded to even).
Bytes Chunk(const char* type, const Bytes& body)
{
    Bytes out;
    PutText(out, type);
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2)
        out.push_back(0);
    return out;
}

Bytes WaveWithTag(const Bytes& tag)
{
    Bytes format;
    Put16(format, 1);
    Put16(format, 1);
    Put32(format, 8000);
    Put32(format, 16000);
    Put16(format, 2);
    Put16(format, 16);
    Bytes body;
    PutText(body, "WAVE");
    for (const Bytes& chunk : {Chunk("fmt ", format), Chunk("data", Bytes(16000, 0)), Chunk("id3 ", tag)})
        body.insert(body.end(), chunk.begin(), chunk.end());
    return Chunk("RIFF", body);
}

Bytes FlacAfterTag(Bytes tag)
{
    PutText(tag, "fLaC");
    // The last metadata block, STREAMINFO: 8000 Hz, mono, 16 bits, 8000 samples.
    tag.insert(tag.end(),
               {0x80, 0, 0, 34, 0x10, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xF4, 0x00, 0xF0, 0, 0, 0x1F, 0x40});
    tag.resize(tag.size() + 16, 0);
    return tag;
}

// MPEG-1 layer III frame headers, one after another, each claiming a frame
// that the next header cuts short.
Bytes FakeFrameSyncs(size_t size)
{
    Bytes out;
    out.reserve(size);
    while (out.size() + 4 <= size)
        out.insert(out.end(), {0xFF, 0xFB, 0x90, 0x64});
    return out;
}

// A movie box holding nothing but empty track boxes.
Bytes EmptyBoxes(size_t size)
{
    Bytes out = FileType("M4A ");
    const size_t boxes = size / 8;
    Put32Be(out, boxes * 8 + 8);
    PutText(out, "moov");
    for (size_t i = 0; i < boxes; ++i) {
        Put32Be(out, 8);
        PutText(out, "trak");
    }
    return out;
}

// A movie whose header (version 1) declares 2^32 seconds.
Bytes EndlessMovie()
{
    Bytes header = {1, 0, 0, 0};
    header.resize(header.size() + 16, 0);  // creation and modification times
    Put32Be(header, 1);                    // one unit a second
    Put32Be(header, 1);                    // 2^32 units
    Put32Be(header, 0);
    header.resize(header.size() + 80, 0);
    Bytes out = FileType("isom");
    const Bytes movie = Box("moov", Box("mvhd", header));
    out.insert(out.end(), movie.begin(), movie.end());
    return out;
}

}  // namespace

std::vector<HostileFile> DeepMediaFiles(int boxDepth, int chapterDepth, size_t syncBytes, size_t boxBytes)
{
    const Bytes movie = NestedMovie(boxDepth);
    const Bytes chapters = NestedChapters(chapterDepth);
    Bytes mp3 = chapters;
    const Bytes frames = FakeFrameSyncs(4096);
    mp3.insert(mp3.end(), frames.begin(), frames.end());
    return {
        {"deep-moov.m4a", movie, 1},
        {"deep-moov.mp4", movie, 3},
        {"deep-moov.mkv", movie, 3},
        {"deep-chap.mp3", mp3, 1},
        {"deep-chap.wav", WaveWithTag(chapters), 1},
        {"deep-chap.flac", FlacAfterTag(chapters), 1},
        {"frame-syncs.mp3", FakeFrameSyncs(syncBytes), 1},
        {"empty-boxes.m4a", EmptyBoxes(boxBytes), 1},
        {"endless.mp4", EndlessMovie(), 3},
    };
}

Bytes ExifBlock(int orientation, const std::string& make)
{
    Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const uint16_t count = orientation ? 2 : 1;
    const uint32_t data = 8 + 2 + count * 12 + 4;
    Put16(tiff, count);
    Entry(tiff, 0x010F, 2, static_cast<uint32_t>(make.size() + 1), data);  // Make
    if (orientation)
        Entry(tiff, 0x0112, 3, 1, static_cast<uint32_t>(orientation));  // Orientation
    Put32(tiff, 0);
    tiff.insert(tiff.end(), make.begin(), make.end());
    tiff.push_back(0);
    return Exif(tiff);
}

Bytes JpegPicture(int width, int height, uint32_t left, uint32_t right, const Bytes& exif, bool progressive)
{
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr error {};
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
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    if (!exif.empty())
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    Bytes row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        const uint32_t rgb = x < width / 2 ? left : right;
        row[x * 3] = rgb >> 16 & 0xFF;
        row[x * 3 + 1] = rgb >> 8 & 0xFF;
        row[x * 3 + 2] = rgb & 0xFF;
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

Bytes PngPicture(int width, int height, uint32_t rgb, bool interlaced)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* into = static_cast<Bytes*>(png_get_io_ptr(p));
            into->insert(into->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    Bytes row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = rgb >> 16 & 0xFF;
        row[x * 3 + 1] = rgb >> 8 & 0xFF;
        row[x * 3 + 2] = rgb & 0xFF;
    }
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y)
            png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<HostileFile> HostileFiles()
{
    const Bytes jpeg = JpegPicture(64, 48, 0x20A040, 0x20A040);
    const Bytes png = PngPicture(64, 48, 0x2040C0);

    // EXIF whose first directory lies past the end, and one whose entries
    // point past it.
    Bytes far = {'I', 'I', 42, 0, 0xF0, 0xFF, 0, 0};
    Bytes pastEnd = {'I', 'I', 42, 0, 8, 0, 0, 0};
    Put16(pastEnd, 2);
    Entry(pastEnd, 0x010F, 2, 4000, 0x7FFFFFF0);  // Make, far away
    Entry(pastEnd, 0x8769, 4, 1, 0xFFFFFFF0);     // the EXIF directory, far away
    Put32(pastEnd, 0xFFFFFF00);
    // A first directory that names itself as its EXIF directory and as the
    // next one.
    Bytes loop = {'I', 'I', 42, 0, 8, 0, 0, 0};
    Put16(loop, 2);
    Entry(loop, 0x8769, 4, 1, 8);
    Entry(loop, 0x0112, 3, 1, 6);
    Put32(loop, 8);

    // RIFF WAVE whose last 8 bytes are a tag header: its data begins at the
    // end of the file.
    Bytes wave;
    PutText(wave, "RIFF");
    Put32(wave, 24);
    PutText(wave, "WAVELIST");
    Put32(wave, 12);
    PutText(wave, "INFOINAM");
    Put32(wave, 16);

    return {
        {"cut.jpg", Cut(jpeg, jpeg.size() * 2 / 3), 2},
        {"cut.png", Cut(png, png.size() * 2 / 3), 2},
        {"huge.jpg", WithFrameSize(jpeg, 30000, 30000), 2},
        {"huge.png", WithHeaderSize(png, 30000, 30000), 2},
        {"exif-far.jpg", JpegPicture(64, 48, 0x808080, 0x808080, Exif(far)), 2},
        {"exif-past-end.jpg", JpegPicture(64, 48, 0x808080, 0x808080, Exif(pastEnd)), 2},
        {"exif-loop.jpg", JpegPicture(64, 48, 0x808080, 0x808080, Exif(loop)), 2},
        {"empty.jpg", {}, 2},
        {"line\nfeed.jpg", jpeg, 2},
        {"bad-\xff\xfe-utf8.png", png, 2},
        {"tag-at-end.wav", wave, 1},
        {"wrap.m4a", Mp4WithLargeSize(~uint64_t {0} - 19), 1},
        {"empty.mp3", {}, 1},
        {"wrap-back.mp4", Mp4WithLargeSize(~uint64_t {0} - 19), 3},
        {"wrap-below.mp4", Mp4WithLargeSize(~uint64_t {0} - 27), 3},
        {"empty.mp4", {}, 3},
    };
}

bool WriteFile(const std::string& path, const Bytes& content)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(file);
}

}  // namespace TestSupport
