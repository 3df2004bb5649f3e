// Pictures through the bridge over the simulated media layer: files decoded
// for real into the entries' canvases (damaged and oversized ones refused),
// thumbnails, the user's wallpaper written as a JPEG, the default wallpaper,
// and the photo screens' picture classes.

#include "MediaWrapperTestSupport.h"

#include "media/data/MediaEvents.h"
#include "media/data/Pictures.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>

using namespace MediaWrapperTest;

namespace {

// Takes the pixel at half the width and half the height; a 32 x 18 canvas gives column 16, row 9.
// The value is copied out before Unlock, so the caller holds no pixel memory. The top byte stays
// in the result, which is why exact comparisons mask with 0xFFFFFF.
uint32_t Centre(Graphics::Canvas* canvas)
{
    const Resources::PixelBuffer pixels = canvas->Lock();
    const uint32_t argb = pixels.At(pixels.Width / 2, pixels.Height / 2);
    canvas->Unlock();
    return argb;
}

// Near a colour (JPEG is lossy).
bool Near(uint32_t argb, uint32_t rgb)
{
    // The three low bytes are compared one by one and the top byte is ignored. A difference of 6
    // still passes: 0xD6 is near 0xD0, 0xD7 is not.
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(argb >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) > 6)
            return false;
    return true;
}

// PNG files of the less common kinds, all of one colour.
bool WritePng(const std::string& path, int width, int height, png_uint_32 format, uint32_t rgb)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    // PNG_IMAGE_SIZE works from the width, height and format, so these must be set first. The
    // buffer starts as zeros, which the palette case below relies on.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    std::vector<uint8_t> colormap(256 * 3);
    const uint8_t r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    if (format & PNG_FORMAT_FLAG_COLORMAP) {
        // The pixels stay zero, so each one points at entry 0, the only entry the palette has.
        image.colormap_entries = 1;
        colormap[0] = r, colormap[1] = g, colormap[2] = b;
    } else if (format & PNG_FORMAT_FLAG_LINEAR) {
        // Linear formats take 16-bit samples, hence half as many words as bytes. The rgb argument
        // plays no part here: the picture is 0x8000 throughout, and the test expects its high
        // byte, 0x80, with no gamma conversion to a lighter grey.
        auto* words = reinterpret_cast<uint16_t*>(pixels.data());
        for (size_t i = 0; i < pixels.size() / 2; ++i)
            words[i] = 0x8000;
    } else {
        // One byte value fills the whole buffer, so this branch suits greys, where the three
        // channels are equal and green can stand for them all.
        std::fill(pixels.begin(), pixels.end(), g);
    }
    // The first 0 keeps 16-bit samples from being reduced to 8 bits, and the second lets libpng
    // work out the row length. The colour map is read only for palette formats.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, colormap.data()) != 0;
}

bool WriteJpeg(const std::string& path, int width, int height, bool progressive, bool cmyk)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr error {};
    // The library keeps a pointer to the error manager, so it is set before the compressor is
    // created and lives as long as the compressor does.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = cmyk ? 4 : 3;
    cinfo.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // The defaults depend on the input colour space, which must be set by now. They also clear any
    // scan script, so the progressive setting has to follow them.
    jpeg_set_defaults(&cinfo);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // Green: RGB 20 A0 40; in CMYK C DF, M 5F, Y BF, K 0, written inverted
    // as the Adobe marker (which libjpeg writes for CMYK) says.
    const std::vector<uint8_t> pixel =
        cmyk ? std::vector<uint8_t> {0x20, 0xA0, 0x40, 0xFF} : std::vector<uint8_t> {0x20, 0xA0, 0x40};
    // The picture is one colour, so a single row is built and written again for each scanline.
    std::vector<uint8_t> row;
    for (int x = 0; x < width; ++x)
        row.insert(row.end(), pixel.begin(), pixel.end());
    // jpeg_write_scanlines advances next_scanline itself, and that ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Closing writes out what is still buffered, so its result tells whether the file is complete.
    return std::fclose(file) == 0;
}

class MediaPicturesTest : public Fixture {
public:
    // Opens a folder of the stick for pictures.
    void OpenPictures(const std::string& folder)
    {
        Bridge->RequestBrowseMedium(0, 2);
        Answer();
        // Without a folder of that title no second browse is made and the medium's own list stays;
        // the test then fails where it looks up its first file. The scan stops at the match
        // because the browse is to replace the list being walked.
        for (int32_t i = 0; i < Bridge->GetMediaItemCount(); ++i)
            if (Media::MediaItem* item = Bridge->GetMediaItem(i); item && item->Title.ToUtf8() == folder) {
                Bridge->RequestBrowseFolder(item->Uri, 2);
                break;
            }
        Answer();
    }

    Media::PictureDataItem* Entry(const std::string& title)
    {
        for (int32_t i = 0; i < Bridge->GetMediaItemCount(); ++i) {
            // Entries that are not pictures, such as sub-folders, come out of the cast as null and
            // are skipped.
            auto* entry = Kit::Cast<Media::PictureDataItem>(Bridge->currentBrowseDataSource->GetItemAtAbsolute(i));
            if (entry && entry->Caption.ToUtf8() == title)
                return entry;
        }
        return nullptr;
    }

    // Gives the position that the bridge's index-based calls take, or -1 when no loaded entry has
    // the title. Positions are looked up by title because sub-folders stand in the same list and
    // shift the files.
    int32_t IndexOf(const std::string& title)
    {
        for (int32_t i = 0; i < Bridge->GetMediaItemCount(); ++i)
            if (Bridge->GetMediaItem(i) && Bridge->GetMediaItem(i)->Title.ToUtf8() == title)
                return i;
        return -1;
    }
};

TEST_F(MediaPicturesTest, APictureIsDecodedIntoItsCanvasAndCanBecomeTheWallpaper)
{
    ASSERT_TRUE(Sim::WriteSampleMedia(Medium("usba")));
    OpenPictures("Photos");
    Kit::Pin<Media::PictureDataItem> red = Entry("01-red.png");
    ASSERT_NE(red.Get(), nullptr);
    Kit::Pin<Graphics::Canvas> canvas = Kit::New<Graphics::Canvas>(960, 540);
    red->Picture = canvas.Get();
    // Cleared so that the comparison below sees only what the decode dispatches.
    View->Dispatched.clear();
    red->RequestPicture();
    // 199 ms and then 1 ms more pin the answer to the 200th millisecond: nothing may arrive before
    // it.
    Answer(199);
    EXPECT_TRUE(View->Dispatched.empty()) << "the decoder answers after 200 ms";
    Answer(1);
    ASSERT_EQ(View->Dispatched, std::vector<std::string> {"Media::PictureEvent"});
    EXPECT_EQ(red->PictureState, 1);
    // These are the file's own dimensions, not those of the 960 x 540 canvas it was drawn into.
    EXPECT_EQ(red->PictureWidth, 640);
    EXPECT_EQ(red->PictureHeight, 480);
    EXPECT_EQ(Centre(canvas) & 0xFFFFFF, 0xD02020u);
    {
        // 640 x 480 fitted into 960 x 540: 720 wide, black beside it.
        const Resources::PixelBuffer pixels = canvas->Lock();
        // The bars are (960 - 720) / 2 = 120 columns wide, so column 100 lies in the left bar and
        // column 130 in the picture.
        EXPECT_EQ(pixels.At(100, 270), 0xFF000000u);
        EXPECT_EQ(pixels.At(130, 270) & 0xFFFFFF, 0xD02020u);
        canvas->Unlock();
    }

    View->Dispatched.clear();
    Bridge->CopyUserWallpaper(IndexOf("01-red.png"), "ignored");
    Answer(200);
    EXPECT_EQ(View->Dispatched, std::vector<std::string> {"Media::PictureEvent"}) << "the copy is reported done";
    std::ifstream file(Dir / "mnt/persistent/user_wallpaper.jpg", std::ios::binary);
    unsigned char head[3] = {};
    file.read(reinterpret_cast<char*>(head), 3);
    // FF D8 opens a JPEG and the next FF starts its first marker, so the PNG source was encoded
    // anew and not just copied.
    EXPECT_EQ(std::vector<int>(head, head + 3), (std::vector<int> {0xFF, 0xD8, 0xFF}));
    EXPECT_EQ(Bridge->GetWallpaperPath(), Kit::String("/mnt/persistent/user_wallpaper.jpg"));
    // Read back, it is the same red at its own size.
    Kit::Pin<Media::ExternalBitmap> wallpaper = Kit::New<Media::ExternalBitmap>();
    // The size comes first because a name alone loads nothing. 64 x 48 has the picture's 4:3
    // shape.
    wallpaper->OnSetSize({64, 48});
    wallpaper->OnSetFileName("/mnt/persistent/user_wallpaper.jpg");
    EXPECT_EQ(wallpaper->DecodedWidth, 640);
    EXPECT_TRUE(Near(Centre(wallpaper), 0xD02020)) << std::hex << Centre(wallpaper);
    // No file with the .new ending may be left beside the wallpaper once the copy is reported
    // done.
    EXPECT_FALSE(std::filesystem::exists(Dir / "mnt/persistent/user_wallpaper.jpg.new"));
}

TEST_F(MediaPicturesTest, EveryKindOfFileDecodesAndDamagedOrHugeOnesAreRefused)
{
    const std::string folder = Medium("usba") + "/Kinds/";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* Name;
        // The expected PictureState: 1 for decoded, 2 for refused.
        int16_t State;
        uint32_t Rgb;  // the centre, when decoded
    };
    ASSERT_TRUE(WritePng(folder + "palette.png", 40, 30, PNG_FORMAT_RGB_COLORMAP, 0x2040C0));
    ASSERT_TRUE(WritePng(folder + "grey.png", 40, 30, PNG_FORMAT_GRAY, 0x808080));
    ASSERT_TRUE(WritePng(folder + "grey16.png", 40, 30, PNG_FORMAT_LINEAR_Y, 0));
    ASSERT_TRUE(WriteJpeg(folder + "progressive.jpg", 64, 48, true, false));
    ASSERT_TRUE(WriteJpeg(folder + "cmyk.jpg", 64, 48, false, true));
    // Cut off inside the picture data.
    for (const char* name : {"progressive.jpg", "palette.png"}) {
        const std::string whole = folder + name;
        // The cut is made on a copy. The whole file stays in the cases as well, so the missing
        // third alone accounts for the refusal.
        std::filesystem::copy_file(whole, folder + "cut-" + name);
        std::filesystem::resize_file(folder + "cut-" + name, std::filesystem::file_size(whole) * 2 / 3);
    }
    // Headers of pictures too large to decode.
    ASSERT_TRUE(WritePng(folder + "wide.png", 16385, 1, PNG_FORMAT_GRAY, 0));
    // Neither side reaches the 16385 of wide.png, but the area is 48 million pixels. The two files
    // thus test separate limits: one is too long on a side, the other too large in all.
    ASSERT_TRUE(WritePng(folder + "huge.png", 8000, 6000, PNG_FORMAT_GRAY, 0));
    Touch(folder + "text.jpg");
    const Case cases[] = {
        {"palette.png", 1, 0x2040C0}, {"grey.png", 1, 0x808080},
        {"grey16.png", 1, 0x808080},  {"progressive.jpg", 1, 0x20A040},
        {"cmyk.jpg", 1, 0x20A040},    {"cut-progressive.jpg", 2, 0},
        {"cut-palette.png", 2, 0},    {"wide.png", 2, 0},
        {"huge.png", 2, 0},           {"text.jpg", 2, 0},
    };
    OpenPictures("Kinds");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Kit::Pin<Media::PictureDataItem> entry = Entry(c.Name);
        ASSERT_NE(entry.Get(), nullptr);
        // Each case gets a fresh canvas, so no colour is left over from the one before. The
        // decodable files are all 4:3 and fill 24 of the 32 columns, which keeps the centre inside
        // the picture.
        Kit::Pin<Graphics::Canvas> canvas = Kit::New<Graphics::Canvas>(32, 18);
        entry->Picture = canvas.Get();
        entry->RequestPicture();
        Answer(200);
        EXPECT_EQ(entry->PictureState, c.State);
        // Refused files are checked by state alone; nothing is asserted about their canvas.
        if (c.State == 1) {
            EXPECT_TRUE(Near(Centre(canvas), c.Rgb)) << std::hex << Centre(canvas);
        }
    }
}

TEST_F(MediaPicturesTest, APicturesMetadataBringsItsSizeAndThumbnail)
{
    ASSERT_TRUE(Sim::WriteSampleMedia(Medium("usba")));
    OpenPictures("Photos");
    for (const char* name : {"03-blue.png", "05-broken.jpg"}) {
        SCOPED_TRACE(name);
        View->Events.Clear();
        // The request is accepted for the damaged file too, and its ready event still comes; only
        // the thumbnail is absent.
        ASSERT_TRUE(Bridge->RequestMetadata(IndexOf(name)));
        Answer(50);
        auto* ready = Kit::Cast<Media::MetadataReadyEvent>(View->Events.Last());
        ASSERT_NE(ready, nullptr);
        Media::PictureDataItem* entry = Entry(name);
        if (std::string(name) == "03-blue.png") {
            ASSERT_NE(ready->Item->Thumb.Get(), nullptr);
            // The thumbnail measures 160 x 120 although the picture is 16:9, while the metadata
            // keeps the full 1920 x 1080.
            EXPECT_EQ(ready->Item->Thumb->Size(), (Kit::Point {160, 120}));
            EXPECT_EQ(Centre(ready->Item->Thumb) & 0xFFFFFF, 0x2040C0u);
            auto* metadata = Kit::Cast<Media::PictureMetadata>(ready->Item->Metadata.Get());
            ASSERT_NE(metadata, nullptr);
            EXPECT_EQ(metadata->PictureWidth, 1920);
            EXPECT_EQ(metadata->PictureHeight, 1080);
        } else {
            EXPECT_EQ(ready->Item->Thumb.Get(), nullptr) << "a damaged picture has no thumbnail";
            EXPECT_EQ(entry->Thumb.Get(), nullptr);
        }
    }
}

TEST_F(MediaPicturesTest, MetadataCarriesTheFilesOwnTexts)
{
    ASSERT_TRUE(Sim::WriteSampleMedia(Medium("usba")));
    OpenPictures("Photos");
    ASSERT_TRUE(Bridge->RequestMetadata(IndexOf("02-green.jpg")));
    Answer(50);
    auto* ready = Kit::Cast<Media::MetadataReadyEvent>(View->Events.Last());
    ASSERT_NE(ready, nullptr);
    auto* picture = Kit::Cast<Media::PictureMetadata>(ready->Item->Metadata.Get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Artist, Kit::String("Ann Example"));
    EXPECT_EQ(picture->CameraMake, Kit::String("Corvalen"));
    EXPECT_EQ(picture->CameraModel, Kit::String("Sample Camera"));
    EXPECT_EQ(picture->Creation, Kit::String("2011-05-01 12:30:00"));

    // Type 1 lists music, so from here on IndexOf searches the music folder instead of the photos.
    Bridge->RequestBrowseMedium(0, 1);
    Answer();
    Bridge->RequestBrowseFolder(Bridge->GetMediaItem(0)->Uri, 1);
    Answer();
    struct Case {
        const char* File;
        const char* Title;
        const char* Artist;
        int32_t Seconds;
    };
    // The second file shows the fallback: without tags the title is the file name and the artist
    // is empty.
    const Case cases[] = {{"01-first-light.wav", "First Light", "The Sample Band", 8},
                          {"03-untagged.wav", "03-untagged.wav", "", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        ASSERT_TRUE(Bridge->RequestMetadata(IndexOf(c.File)));
        Answer(50);
        auto* music = Kit::Cast<Media::MusicMetadata>(
            Kit::Cast<Media::MetadataReadyEvent>(View->Events.Last())->Item->Metadata.Get());
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->Title, Kit::String(c.Title));
        EXPECT_EQ(music->Artist, Kit::String(c.Artist));
        // For music, Number is compared with the playing time in whole seconds.
        EXPECT_EQ(music->Number, c.Seconds);
    }
}

TEST_F(MediaPicturesTest, TheDefaultWallpaperIsTheSetsOwnWhenNoneIsThere)
{
    Bridge->DorvInitialize(true, false, false);
    EXPECT_EQ(Bridge->GetWallpaperPath(), Kit::String("/QAVE/default_wallpaper.jpg"));
    Kit::Pin<Media::ExternalBitmap> picture = Kit::New<Media::ExternalBitmap>();
    picture->OnSetSize({96, 54});
    picture->OnSetFileName("/QAVE/default_wallpaper.jpg");
    // The decoded size is that of the file, not the 96 x 54 asked for, so the default wallpaper
    // really was read.
    EXPECT_EQ(picture->DecodedWidth, 960);
    EXPECT_EQ(picture->DecodedHeight, 540);
}

TEST_F(MediaPicturesTest, AnExternalBitmapLoadsOnANewNameOrSize)
{
    ASSERT_TRUE(Sim::WriteSampleMedia(Medium("usba")));
    Kit::Pin<Media::ExternalBitmap> picture = Kit::New<Media::ExternalBitmap>();
    picture->OnSetFileName("/mnt/removable/usba/Photos/03-blue.png");
    EXPECT_EQ(Sim::TestMode::CallCount("DorvGuiDecodeImage"), 0u) << "no size yet";
    picture->OnSetSize({48, 27});
    picture->OnSetFileName("/mnt/removable/usba/Photos/03-blue.png");
    // The count covers the size call and the repeated name together: one decode for both.
    EXPECT_EQ(Sim::TestMode::CallCount("DorvGuiDecodeImage"), 1u) << "the same name twice loads once";
    EXPECT_EQ(Centre(picture) & 0xFFFFFF, 0x2040C0u);
    // Only the name changes and the size set earlier still holds, so this call decodes at once.
    // The colour can be read without an Answer in between.
    picture->OnSetFileName("/mnt/removable/usba/Photos/More/06-grey.png");
    EXPECT_EQ(Centre(picture) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(Sim::TestMode::CallCount("DorvGuiDecodeImage"), 2u);

    Kit::Pin<Media::ScalableImage> image = Kit::New<Media::ScalableImage>();
    image->OnSetFrameNumber(0);
    // EXPECT_DEATH runs the call in a child process, so the stop it provokes does not end the test
    // run. Frame 0 is accepted just before.
    EXPECT_DEATH(image->OnSetFrameNumber(1), "Frame number must be 0");
}

}  // namespace
