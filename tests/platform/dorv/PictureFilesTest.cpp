// The media layer's picture reader: pictures come out at the size they are
// shown and upright whatever their EXIF orientation, hostile files are
// refused without harm, and the one pixel limit holds for every format.

#include "support/MediaSamples.h"
#include "support/TempFolder.h"

#include "platform/dorv/PictureFiles.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace TestSupport;
using Dorv::Picture;
using Dorv::PictureInfo;

constexpr uint32_t Red = 0xD02020;
constexpr uint32_t Blue = 0x2040C0;

// Near a colour (JPEG is lossy).
bool Near(uint32_t argb, uint32_t rgb)
{
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(argb >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) > 12)
            return false;
    return true;
}

// A grey progressive JPEG of one DC scan and one AC scan, whose AC scan (with
// its table) is then repeated until the file has `scans` scans: each repeat
// is a valid first pass over the coefficients, so libjpeg reads every one.
Bytes RepeatedScanJpeg(int scans)
{
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr error {};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &data, &size);
    cinfo.image_width = 64;
    cinfo.image_height = 64;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    static const jpeg_scan_info script[] = {{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 0}};
    cinfo.scan_info = script;
    cinfo.num_scans = 2;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(64);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < 64; ++x)
            row[static_cast<size_t>(x)] = static_cast<JSAMPLE>((x * 4 + static_cast<int>(cinfo.next_scanline)) & 0xFF);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    const Bytes file(data, data + size);
    jpeg_destroy_compress(&cinfo);
    std::free(data);

    // The first scan's data ends at the first marker after its header; from
    // there to the end-of-image marker is the second scan with its table.
    size_t sos = 2;
    while (sos + 3 < file.size() && !(file[sos] == 0xFF && file[sos + 1] == 0xDA))
        ++sos;
    size_t end = sos + 2 + (static_cast<size_t>(file[sos + 2]) << 8 | file[sos + 3]);
    while (end + 1 < file.size() &&
           !(file[end] == 0xFF && file[end + 1] != 0x00 && (file[end + 1] < 0xD0 || file[end + 1] > 0xD7)))
        ++end;
    const Bytes second(file.begin() + static_cast<long>(end), file.end() - 2);
    Bytes repeated(file.begin(), file.begin() + static_cast<long>(end));
    for (int i = 1; i < scans; ++i)
        repeated.insert(repeated.end(), second.begin(), second.end());
    repeated.insert(repeated.end(), {0xFF, 0xD9});
    return repeated;
}

uint32_t At(const Picture& picture, int x, int y)
{
    return picture.Argb[static_cast<size_t>(y) * picture.Width + x];
}

class PictureFilesTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const Bytes& content)
    {
        const std::string path = Folder.Path() + "/" + name;
        EXPECT_TRUE(WriteFile(path, content));
        return path;
    }

    TempFolder Folder {"tvui-pictures-"};
};

TEST_F(PictureFilesTest, EveryOrientationComesOutUprightAtItsShownSize)
{
    // Stored 200 x 100, red on the left, blue on the right; fitted into
    // 100 x 100 as shown.
    struct Case {
        int Orientation;
        bool RedFirst;  // red at the left (or top, when turned) of the picture as shown
    };
    const Case cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, true},
                          {5, true}, {6, true}, {7, false}, {8, false}, {9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Orientation);
        const std::string path =
            Write("turned.jpg", JpegPicture(200, 100, Red, Blue, c.Orientation ? ExifBlock(c.Orientation) : Bytes {}));
        PictureInfo info;
        Picture fitted;
        ASSERT_TRUE(Dorv::DecodeFitted(path, 100, 100, true, info, fitted));
        const bool turned = c.Orientation >= 5 && c.Orientation <= 8;
        EXPECT_EQ(info.Width, turned ? 100 : 200);
        EXPECT_EQ(info.Height, turned ? 200 : 100);
        EXPECT_EQ(info.Tags.Make, c.Orientation ? "Corvalen" : "");
        ASSERT_EQ(fitted.Width, turned ? 50 : 100);
        ASSERT_EQ(fitted.Height, turned ? 100 : 50);
        const uint32_t first = turned ? At(fitted, 25, 20) : At(fitted, 20, 25);
        const uint32_t second = turned ? At(fitted, 25, 80) : At(fitted, 80, 25);
        EXPECT_TRUE(Near(first, c.RedFirst ? Red : Blue)) << std::hex << first;
        EXPECT_TRUE(Near(second, c.RedFirst ? Blue : Red)) << std::hex << second;
        PictureInfo header;
        ASSERT_TRUE(Dorv::ReadPictureInfo(path, header));
        EXPECT_EQ(header.Width, info.Width);
    }
}

TEST_F(PictureFilesTest, PicturesShrinkIntoTheirBoxAndGrowOnlyWhenAsked)
{
    struct Case {
        const char* Name;
        Bytes Content;
        int BoxWidth, BoxHeight;
        bool Enlarge;
        int Width, Height;  // fitted
    };
    const Case cases[] = {
        {"large.jpg", JpegPicture(1600, 1200, Red, Blue), 112, 84, true, 112, 84},
        {"progressive.jpg", JpegPicture(1600, 1200, Red, Blue, {}, true), 112, 84, true, 112, 84},
        {"tall.jpg", JpegPicture(480, 1280, Red, Blue), 960, 540, true, 203, 540},
        {"small.jpg", JpegPicture(64, 48, Red, Blue), 960, 540, true, 720, 540},
        {"small-kept.jpg", JpegPicture(64, 48, Red, Blue), 960, 540, false, 64, 48},
        {"interlaced.png", PngPicture(300, 200, Blue, true), 30, 20, true, 30, 20},
        {"interlaced-small.png", PngPicture(20, 10, Blue, true), 40, 20, true, 40, 20},
        {"plain.png", PngPicture(300, 200, Blue), 30, 20, true, 30, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PictureInfo info;
        Picture fitted;
        ASSERT_TRUE(Dorv::DecodeFitted(Write(c.Name, c.Content), c.BoxWidth, c.BoxHeight, c.Enlarge, info, fitted));
        EXPECT_EQ(fitted.Width, c.Width);
        EXPECT_EQ(fitted.Height, c.Height);
        ASSERT_EQ(fitted.Argb.size(), static_cast<size_t>(c.Width) * c.Height);
        const bool png = std::string(c.Name).find(".png") != std::string::npos;
        EXPECT_TRUE(Near(At(fitted, c.Width / 5, c.Height / 2), png ? Blue : Red)) << std::hex << fitted.Argb[0];
        EXPECT_TRUE(Near(At(fitted, c.Width * 4 / 5, c.Height / 2), Blue));
    }
}

// A progressive JPEG holds its coefficients for the whole picture whatever
// size it is shown at; an 18 Mpx one would need more than a decode may
// hold, so it is refused, while the same picture stored baseline is shown.
TEST_F(PictureFilesTest, AProgressivePictureTooLargeToHoldIsRefused)
{
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        PictureInfo info;
        Picture fitted;
        const std::string path = Write("huge.jpg", JpegPicture(6000, 3000, Red, Blue, {}, progressive));
        EXPECT_EQ(Dorv::DecodeFitted(path, 160, 120, true, info, fitted), !progressive);
        EXPECT_EQ(fitted.Argb.empty(), progressive);
    }
}

// A progressive picture is read up to the most scans an encoder writes; one
// that repeats a scan 50,000 times is refused by its count, and a decode
// asked to stop ends unfinished.
TEST_F(PictureFilesTest, ADecodeEndsAtTheScanLimitOrWhenAskedToStop)
{
    struct Case {
        const char* Name;
        Bytes Content;
        bool Stopped;
        bool Shown;
    };
    const Case cases[] = {
        {"two scans", RepeatedScanJpeg(2), false, true},
        {"as many scans as allowed", RepeatedScanJpeg(Dorv::MaxJpegScans), false, true},
        {"one scan more", RepeatedScanJpeg(Dorv::MaxJpegScans + 1), false, false},
        {"50,000 scans", RepeatedScanJpeg(50000), false, false},
        {"baseline", JpegPicture(320, 240, Red, Blue), false, true},
        {"baseline, stopped", JpegPicture(320, 240, Red, Blue), true, false},
        {"progressive, stopped", JpegPicture(320, 240, Red, Blue, {}, true), true, false},
        {"png, stopped", PngPicture(320, 240, Red), true, false},
        {"interlaced png, stopped", PngPicture(320, 240, Red, true), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::atomic<bool> stop {c.Stopped};
        PictureInfo info;
        Picture fitted;
        const bool png = std::string(c.Name).find("png") != std::string::npos;
        const std::string path = Write(png ? "picture.png" : "picture.jpg", c.Content);
        EXPECT_EQ(Dorv::DecodeFitted(path, 160, 120, true, info, fitted, &stop), c.Shown);
        EXPECT_EQ(fitted.Argb.empty(), !c.Shown);
        EXPECT_TRUE(Dorv::ReadPictureInfo(path, info)) << "the header alone is read as before";
    }
}

TEST_F(PictureFilesTest, HostileFilesAreRefusedOrReadWithoutHarm)
{
    // The pictures whose pixels are sound are shown, whatever their EXIF
    // block or name holds; the rest are refused.
    const std::string shown[] = {"exif-far.jpg", "exif-past-end.jpg", "exif-loop.jpg", "line\nfeed.jpg",
                                 "bad-\xff\xfe-utf8.png"};
    for (const HostileFile& file : HostileFiles()) {
        if (file.Type != 2)
            continue;
        SCOPED_TRACE(file.Name);
        const bool sound = std::find(std::begin(shown), std::end(shown), file.Name) != std::end(shown);
        PictureInfo info;
        Picture fitted;
        const std::string path = Write(file.Name, file.Content);
        EXPECT_EQ(Dorv::DecodeFitted(path, 160, 120, true, info, fitted), sound);
        EXPECT_EQ(fitted.Argb.empty(), !sound);
        if (file.Name == "exif-loop.jpg") {
            EXPECT_EQ(info.Tags.Orientation, 6) << "the directory is read once";
        }
    }
}

TEST_F(PictureFilesTest, OnePixelLimitHoldsForEveryFormat)
{
    const Bytes jpeg = JpegPicture(64, 48, Red, Red);
    struct Case {
        int Width, Height;
        bool Allowed;
    };
    const Case cases[] = {{16384, 2441, true}, {16385, 16, false}, {8000, 5000, true}, {8000, 5001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        // Only the headers claim the size: reading them decodes nothing.
        Bytes claimed = jpeg;
        for (size_t i = 2; i + 9 < claimed.size(); ++i)
            if (claimed[i] == 0xFF && claimed[i + 1] == 0xC0) {
                claimed[i + 5] = c.Height >> 8, claimed[i + 6] = c.Height & 0xFF;
                claimed[i + 7] = c.Width >> 8, claimed[i + 8] = c.Width & 0xFF;
                break;
            }
        PictureInfo info;
        EXPECT_EQ(Dorv::ReadPictureInfo(Write("claimed.jpg", claimed), info), c.Allowed);
        EXPECT_EQ(Dorv::PictureSizeAllowed(c.Width, c.Height), c.Allowed);
    }
}

}  // namespace
