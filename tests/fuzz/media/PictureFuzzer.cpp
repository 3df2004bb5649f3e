// libFuzzer entry for the media layer's picture reader: any bytes as a
// picture file, read for its header and decoded into a thumbnail, and as an
// EXIF block. A decoded picture must fit its box.

#include "fuzz/media/MediaFuzzSeeds.h"

#include "platform/dorv/MediaParsers.h"
#include "platform/dorv/PictureFiles.h"

#include <cstdio>
#include <cstdlib>

// The picture reader asks the media probe for a photo's EXIF texts; here the
// probe's reader answers in the fuzzer's own process.
Dorv::PictureTags Dorv::ReadExif(const uint8_t* data, size_t size)
{
    return Probe::Exif(data, size);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::vector<TestSupport::Bytes> seeds = SampleFiles(2);
    seeds.push_back(TestSupport::JpegPicture(96, 64, 0xD02020, 0x2040C0, TestSupport::ExifBlock(6), true));
    seeds.push_back(TestSupport::PngPicture(40, 30, 0x2040C0, true));
    seeds.push_back(TestSupport::ExifBlock(3));
    WriteSeeds(*argc, *argv, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dorv::Probe::Exif(data, size);
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file)
        return 0;
    Dorv::PictureInfo info;
    Dorv::ReadPictureInfo(file, info);
    std::rewind(file);
    Dorv::Picture fitted;
    if (Dorv::DecodeFitted(file, 112, 84, true, info, fitted)) {
        const bool fits = fitted.Width > 0 && fitted.Height > 0 && fitted.Width <= 112 && fitted.Height <= 84 &&
                          fitted.Argb.size() == static_cast<size_t>(fitted.Width) * fitted.Height &&
                          Dorv::PictureSizeAllowed(info.Width, info.Height);
        if (!fits) {
            std::fprintf(stderr, "a %d x %d picture decoded to %d x %d\n", info.Width, info.Height, fitted.Width,
                         fitted.Height);
            std::abort();
        }
    }
    std::fclose(file);
    return 0;
}
