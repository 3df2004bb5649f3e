// Pictures of the simulated media layer: PNG and JPEG files decoded for real
// (damaged or too large files are refused, never a crash), fitted into the
// program's canvases through the kit's canvas entry, thumbnails, the picture
// requests of the photo screens, rotation, and the user's wallpaper kept as a
// JPEG file.

#include "platform/dorv/Dorv.h"
#include "platform/dorv/DorvLibrary.h"
#include "platform/sim/Call.h"
#include "platform/sim/Scheduler.h"

#include "kit/graphics/CanvasC.h"
#include "kit/resources/PngReader.h"
#include "kit/system/Paths.h"

#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace Dorv {

namespace {

constexpr int MaxSide = 16384;
constexpr int64_t MaxPixels = 40000000;
constexpr const char* UserWallpaper = "/mnt/persistent/user_wallpaper.jpg";
constexpr uint32_t Black = 0xFF000000u;

struct JpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    bool Damaged = false;
};

void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->Jump, 1);
}

// A warning (data cut short, a bad marker) means the picture is damaged.
void OnJpegMessage(j_common_ptr info, int level)
{
    if (level < 0)
        reinterpret_cast<JpegError*>(info->err)->Damaged = true;
}

bool DecodeJpegData(jpeg_decompress_struct& cinfo, JpegError& error, Picture& picture, std::vector<uint8_t>& row)
{
    if (setjmp(error.Jump))
        return false;
    jpeg_read_header(&cinfo, TRUE);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > MaxSide ||
        cinfo.image_height > MaxSide || int64_t {cinfo.image_width} * cinfo.image_height > MaxPixels)
        return false;
    jpeg_start_decompress(&cinfo);
    picture.Width = static_cast<int>(cinfo.output_width);
    picture.Height = static_cast<int>(cinfo.output_height);
    picture.Argb.assign(static_cast<size_t>(picture.Width) * picture.Height, Black);
    row.resize(static_cast<size_t>(cinfo.output_width) * cinfo.output_components);
    // Adobe writes CMYK inverted.
    const bool inverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW line = row.data();
        if (jpeg_read_scanlines(&cinfo, &line, 1) != 1)
            return false;
        uint32_t* out = &picture.Argb[static_cast<size_t>(y) * picture.Width];
        for (int x = 0; x < picture.Width; ++x) {
            uint32_t r, g, b;
            if (cmyk) {
                const uint8_t* p = &row[static_cast<size_t>(x) * 4];
                auto channel = [&](uint8_t c) {
                    return inverted ? uint32_t {c} * p[3] / 255 : (255u - c) * (255u - p[3]) / 255;
                };
                r = channel(p[0]), g = channel(p[1]), b = channel(p[2]);
            } else {
                const uint8_t* p = &row[static_cast<size_t>(x) * 3];
                r = p[0], g = p[1], b = p[2];
            }
            out[x] = Black | r << 16 | g << 8 | b;
        }
    }
    jpeg_finish_decompress(&cinfo);
    return !error.Damaged;
}

bool DecodeJpeg(const std::string& path, Picture& picture)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    jpeg_decompress_struct cinfo {};
    JpegError error {};
    cinfo.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = OnJpegError;
    error.Manager.emit_message = OnJpegMessage;
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    std::vector<uint8_t> row;
    const bool ok = DecodeJpegData(cinfo, error, picture, row);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return ok;
}

bool IsJpeg(const std::string& path)
{
    unsigned char head[3] = {};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(head), 3);
    return head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
}

// The picture scaled to fit `width` x `height` (never larger than the
// picture when `enlarge` is off), keeping its proportions.
void FitSize(int pictureWidth, int pictureHeight, int width, int height, bool enlarge, int& fitWidth, int& fitHeight)
{
    double scale = std::min(static_cast<double>(width) / pictureWidth, static_cast<double>(height) / pictureHeight);
    if (!enlarge)
        scale = std::min(scale, 1.0);
    fitWidth = std::max(1, static_cast<int>(pictureWidth * scale + 0.5));
    fitHeight = std::max(1, static_cast<int>(pictureHeight * scale + 0.5));
}

// Where a picture stands on a canvas, in canvas pixels.
struct Area {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Where a picture of that size stands on a canvas: scaled to fit and centred.
// A size of nothing stands for the whole canvas.
Area FittedArea(int pictureWidth, int pictureHeight, int canvasWidth, int canvasHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {0, 0, canvasWidth, canvasHeight};
    Area area;
    FitSize(pictureWidth, pictureHeight, canvasWidth, canvasHeight, true, area.Width, area.Height);
    area.Left = (canvasWidth - area.Width) / 2;
    area.Top = (canvasHeight - area.Height) / 2;
    return area;
}

// Draws the picture into the canvas, scaled to fit and centred on black.
void DrawFitted(const Picture& picture, const KitPixels& canvas)
{
    for (int y = 0; y < canvas.Height; ++y)
        std::fill_n(canvas.Pixels + static_cast<ptrdiff_t>(y) * canvas.Stride, canvas.Width, Black);
    const Area area = FittedArea(picture.Width, picture.Height, canvas.Width, canvas.Height);
    const int left = area.Left;
    const int top = area.Top;
    const int width = area.Width;
    const int height = area.Height;
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>(int64_t {y} * picture.Height / height);
        uint32_t* out = canvas.Pixels + static_cast<ptrdiff_t>(top + y) * canvas.Stride + left;
        const uint32_t* in = &picture.Argb[static_cast<size_t>(sy) * picture.Width];
        for (int x = 0; x < width; ++x)
            out[x] = in[static_cast<int64_t>(x) * picture.Width / width];
    }
}

// Draws into a program canvas (a Graphics::Canvas); false without pixels.
bool DrawInto(KitObject canvas, const Picture& picture)
{
    auto* lock = Entry<int32_t(KitObject, KitPixels*)>("KitCanvasLock");
    auto* unlock = Entry<void(KitObject)>("KitCanvasUnlock");
    KitPixels pixels {};
    if (!canvas || !lock || !unlock || lock(canvas, &pixels) != 0)
        return false;
    DrawFitted(picture, pixels);
    unlock(canvas);
    return true;
}

bool WriteJpeg(const std::string& path, const Picture& picture)
{
    int width = 0;
    int height = 0;
    FitSize(picture.Width, picture.Height, 1920, 1080, false, width, height);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr error {};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        const uint32_t* in = &picture.Argb[static_cast<size_t>(int64_t {y} * picture.Height / height) * picture.Width];
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = in[static_cast<int64_t>(x) * picture.Width / width];
            row[static_cast<size_t>(x) * 3] = static_cast<uint8_t>(argb >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(argb >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(argb);
        }
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const bool written = std::fflush(file) == 0;
    return std::fclose(file) == 0 && written;
}

// The user's wallpaper from a picture: written beside the file, then put in
// its place, so a half-written wallpaper is never seen.
bool StoreWallpaper(const Picture& picture)
{
    const std::string target = Kit::ResolvePath(UserWallpaper);
    Kit::MakeDirectories(target.substr(0, target.rfind('/')));
    const std::string temporary = target + ".new";
    if (!WriteJpeg(temporary, picture) || std::rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// The file of a picture entry: the layer's own object, or for an entry the
// program made from a URI (a picture a controller pushed) the file of that
// URI on the removable media.
std::string PathOf(KitObject item)
{
    {
        std::lock_guard lock(Lib().Lock);
        if (const Object* object = ObjectOf(Lib(), item))
            return object->Folder ? std::string() : object->Path;
    }
    return RemovablePathOf(UriOf(item));
}

}  // namespace

bool DecodePicture(const std::string& path, Picture& picture)
{
    picture = {};
    if (IsJpeg(path))
        return DecodeJpeg(path, picture);
    Resources::PngImage png;
    if (!Resources::ReadPng(path, png))
        return false;
    picture.Width = png.Width;
    picture.Height = png.Height;
    picture.Argb = std::move(png.Argb);
    return true;
}

void MakeThumb(KitObject item, const std::string& path)
{
    Picture picture;
    const bool decoded = TypeOfFile(path) == 2 && DecodePicture(path, picture);
    auto* create = Entry<KitObject(KitObject)>("MediaDataItem_CreateThumb");
    auto* setState = Entry<void(KitObject, int32_t)>("MediaDataItem_OnSetThumbState");
    auto* destroy = Entry<void(KitObject, int32_t)>("MediaDataItem_DestroyThumb");
    if (!create || !setState || !destroy)
        return;
    if (!decoded) {
        destroy(item, 2);
        return;
    }
    if (DrawInto(create(item), picture))
        setState(item, 1);
    else
        destroy(item, 2);
}

void WriteDefaultWallpaper(const std::string& path)
{
    // A quiet blue gradient of our own.
    Picture picture;
    picture.Width = 960;
    picture.Height = 540;
    picture.Argb.resize(static_cast<size_t>(picture.Width) * picture.Height);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            picture.Argb[static_cast<size_t>(y) * picture.Width + x] =
                Black | static_cast<uint32_t>(0x10 + y / 12) << 16 | static_cast<uint32_t>(0x30 + y / 6) << 8 |
                static_cast<uint32_t>(0x60 + (x + y) / 12);
    Kit::MakeDirectories(path.substr(0, path.rfind('/')));
    const std::string temporary = path + ".new";
    if (!WriteJpeg(temporary, picture) || std::rename(temporary.c_str(), path.c_str()) != 0)
        unlink(temporary.c_str());
}

}  // namespace Dorv

using namespace Dorv;

extern "C" int32_t DorvMediaRequestPicture(void* dorv, KitObject item, int32_t mode)
{
    Sim::Call call("DorvMediaRequestPicture", dorv, item, mode);
    auto* lockObject = Entry<void(KitObject)>("KitLockObject");
    if (!call.Run() || !item || !lockObject || (mode != 0 && mode != 1))
        return call.Return(call.Run() && item && lockObject ? -1 : 0);
    const std::string path = PathOf(item);
    if (path.empty())
        return call.Return(-1);
    lockObject(item);
    // The decoder thread answers 200 ms later.
    Sim::Scheduler::Instance().After(200, [item, mode, path] {
        Picture picture;
        const bool decoded = DecodePicture(path, picture);
        WithGui([&] {
            if (mode == 1) {
                if (!decoded || !StoreWallpaper(picture))
                    std::fprintf(stderr, "dorv: no wallpaper from %s\n", path.c_str());
            } else {
                auto* canvasOf = Entry<KitObject(KitObject)>("MediaPictureDataItem__GetPicture");
                if (decoded && canvasOf)
                    DrawInto(canvasOf(item), picture);
                using SetInfo = KitObject(KitObject, int32_t, int32_t, int32_t);
                if (auto* setInfo = Entry<SetInfo>("MediaPictureDataItem_SetPictureInfo"))
                    setInfo(item, decoded ? 1 : 2, picture.Width, picture.Height);
            }
            // Either way the picture is done: the screen that asked learns it.
            auto* make = Entry<KitObject(const KitClass*)>("KitNewObjectIndirect");
            auto* init = Entry<KitObject(KitObject, KitObject)>("MediaPictureEvent__Initialize");
            const KitClass* eventClass = ClassNamed("__vmt_MediaPictureEvent");
            if (make && init && eventClass)
                Broadcast(init(make(eventClass), item));
            if (auto* unlock = Entry<void(KitObject)>("KitUnlockObject"))
                unlock(item);
        });
    });
    return call.Return(0);
}

extern "C" int32_t DorvGuiDecodeImage(void* dorv, KitObject canvas, const char* file, int32_t* width, int32_t* height)
{
    Sim::Call call("DorvGuiDecodeImage", dorv, canvas, Sim::Text {file, 256});
    if (!call.Run())
        return call.Return(0);
    Picture picture;
    // The program's paths are under the set's root.
    if (!file || !DecodePicture(Kit::ResolvePath(file), picture))
        return call.Return(-1);
    DrawInto(canvas, picture);
    if (width)
        *width = picture.Width;
    if (height)
        *height = picture.Height;
    call.Out(width);
    call.Out(height);
    return call.Return(0);
}

extern "C" int32_t DorvGuiRotateImage(void* dorv, KitObject canvas, int32_t* width, int32_t* height, int32_t angle)
{
    Sim::Call call("DorvGuiRotateImage", dorv, canvas, width ? *width : 0, height ? *height : 0, angle);
    if (call.Run() && width && height && angle % 90 == 0) {
        // The picture on the canvas turned clockwise and fitted into the
        // canvas again: only the picture turns, not the bands beside it, so
        // an upright picture fills the canvas's height as the first one did.
        auto* lock = Entry<int32_t(KitObject, KitPixels*)>("KitCanvasLock");
        auto* unlock = Entry<void(KitObject)>("KitCanvasUnlock");
        KitPixels pixels {};
        const int turns = (angle / 90) % 4;
        if (turns != 0 && canvas && lock && unlock && lock(canvas, &pixels) == 0) {
            const Area shown = FittedArea(*width, *height, pixels.Width, pixels.Height);
            Picture turned;
            const bool quarter = turns % 2 == 1;
            turned.Width = quarter ? shown.Height : shown.Width;
            turned.Height = quarter ? shown.Width : shown.Height;
            turned.Argb.resize(static_cast<size_t>(turned.Width) * turned.Height);
            for (int y = 0; y < shown.Height; ++y)
                for (int x = 0; x < shown.Width; ++x) {
                    const int tx = turns == 1 ? shown.Height - 1 - y : turns == 2 ? shown.Width - 1 - x : y;
                    const int ty = turns == 1 ? x : turns == 2 ? shown.Height - 1 - y : shown.Width - 1 - x;
                    turned.Argb[static_cast<size_t>(ty) * turned.Width + tx] =
                        pixels.Pixels[static_cast<ptrdiff_t>(shown.Top + y) * pixels.Stride + shown.Left + x];
                }
            DrawFitted(turned, pixels);
            unlock(canvas);
        }
        if (angle == 90 || angle == 270)
            std::swap(*width, *height);
    }
    call.Out(width);
    call.Out(height);
    return call.Return(0);
}

extern "C" int32_t DorvMediaWallpaperPath(void* dorv, char* path, int32_t size)
{
    Sim::Call call("DorvMediaWallpaperPath", dorv, path, size);
    if (path && size > 0) {
        path[0] = '\0';
        struct stat info {};
        const std::string file = Kit::ResolvePath(UserWallpaper);
        if (call.Run() && stat(file.c_str(), &info) == 0 && std::strlen(UserWallpaper) < static_cast<size_t>(size))
            std::strcpy(path, UserWallpaper);
    }
    return call.Return(0);
}

extern "C" int32_t DorvMediaWallpaperDelete(void* dorv)
{
    Sim::Call call("DorvMediaWallpaperDelete", dorv);
    if (call.Run())
        unlink(Kit::ResolvePath(UserWallpaper).c_str());
    return call.Return(0);
}

// The picture viewer's state and the screen saver only matter to the layer's
// own display, which the program draws itself here: the calls are recorded.
extern "C" int32_t DorvMediaSetPictureViewerPlaybackState(void* dorv, int32_t state)
{
    Sim::Call call("DorvMediaSetPictureViewerPlaybackState", dorv, state);
    return call.Return(0);
}

extern "C" int32_t DorvScreenSaverStop(void* dorv)
{
    Sim::Call call("DorvScreenSaverStop", dorv);
    return call.Return(0);
}

extern "C" int32_t DorvScreenSaverStart(void* dorv)
{
    Sim::Call call("DorvScreenSaverStart", dorv);
    return call.Return(0);
}

extern "C" int32_t updateDMRState(int32_t state)
{
    Sim::Call call("updateDMRState", state);
    return call.Return(0);
}
