// Pictures of the simulated media layer: PNG and JPEG files decoded for real
// at the size they are shown (PictureFiles.h; damaged or too large files are
// refused, never a crash) on the decoder's own thread, fitted into the
// program's canvases through the kit's canvas entry, thumbnails, the picture
// requests of the photo screens, rotation, and the user's wallpaper kept as a
// JPEG file.

#include "platform/dorv/Dorv.h"
#include "platform/dorv/DorvLibrary.h"
#include "platform/sim/Call.h"
#include "platform/sim/Scheduler.h"
#include "platform/sim/Worker.h"

#include "kit/graphics/CanvasC.h"
#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"

#include <fcntl.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Dorv {

namespace {

constexpr const char* UserWallpaper = "/mnt/persistent/user_wallpaper.jpg";
// The user's wallpaper is kept at most at full-HD size.
constexpr int WallpaperWidth = 1920;
constexpr int WallpaperHeight = 1080;
constexpr uint32_t Black = 0xFF000000u;

// ---- Pictures decoded moments ago

// The last few pictures decoded, each at the size it was asked for: the
// viewer's picture serves the metadata that follows it (its size, texts and
// thumbnail), a rotation back to upright and the same photo asked again, so
// that one view decodes a photo once. A changed file is decoded anew.
struct Decoded {
    std::string Path;
    int64_t Modified = 0;
    int64_t Size = 0;
    int BoxWidth = 0;
    int BoxHeight = 0;
    bool Enlarge = false;
    bool Ok = false;
    PictureInfo Info;
    Picture Fitted;
};

class RecentPictures {
public:
    std::shared_ptr<const Decoded> Find(const std::string& path, int boxWidth, int boxHeight, bool enlarge)
    {
        const Stamp stamp = StampOf(path);
        std::lock_guard lock(Lock_);
        for (const auto& decoded : Pictures_)
            if (decoded->Path == path && decoded->Modified == stamp.Modified && decoded->Size == stamp.Size &&
                (boxWidth == 0 ||
                 (decoded->BoxWidth == boxWidth && decoded->BoxHeight == boxHeight && decoded->Enlarge == enlarge)))
                return decoded;
        return nullptr;
    }

    std::shared_ptr<const Decoded> Decode(const std::string& path, int boxWidth, int boxHeight, bool enlarge)
    {
        if (auto found = Find(path, boxWidth, boxHeight, enlarge))
            return found;
        auto decoded = std::make_shared<Decoded>();
        const Stamp stamp = StampOf(path);
        decoded->Path = path;
        decoded->Modified = stamp.Modified;
        decoded->Size = stamp.Size;
        decoded->BoxWidth = boxWidth;
        decoded->BoxHeight = boxHeight;
        decoded->Enlarge = enlarge;
        const std::atomic<bool>& stopping = Sim::Worker::Decoder().Stopping();
        decoded->Ok = DecodeFitted(path, boxWidth, boxHeight, enlarge, decoded->Info, decoded->Fitted, &stopping);
        // A decode cut short by the decoder's stop says nothing of the file.
        if (stopping)
            return decoded;
        std::lock_guard lock(Lock_);
        Pictures_.push_front(decoded);
        if (Pictures_.size() > Kept)
            Pictures_.pop_back();
        return decoded;
    }

    void Clear()
    {
        std::lock_guard lock(Lock_);
        Pictures_.clear();
    }

private:
    // The picture on screen, the next one of a slide show and one more.
    static constexpr size_t Kept = 3;
    struct Stamp {
        int64_t Modified = -1;
        int64_t Size = -1;
    };
    static Stamp StampOf(const std::string& path)
    {
        struct stat info {};
        if (stat(path.c_str(), &info) != 0)
            return {};
        return {static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                static_cast<int64_t>(info.st_size)};
    }

    std::mutex Lock_;
    std::deque<std::shared_ptr<const Decoded>> Pictures_;
};

RecentPictures& Recent()
{
    static auto* recent = new RecentPictures;
    return *recent;
}

// ---- Canvases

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

// Draws the picture into the canvas, fitted and centred on black; a picture
// already at its fitted size is copied as it is.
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
    if (!canvas || picture.Width <= 0 || !lock || !unlock || lock(canvas, &pixels) != 0)
        return false;
    DrawFitted(picture, pixels);
    unlock(canvas);
    return true;
}

// ---- Writing JPEG files

struct JpegWriter {
    jpeg_error_mgr Manager {};  // first: libjpeg hands it back as `err`
    std::jmp_buf Jump;
    jpeg_compress_struct Info {};
    std::vector<uint8_t> Row;
};

void OnWriteError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegWriter*>(info->err)->Jump, 1);
}

// Writes the picture as it is; false when any write fails (a full disk), the
// file then being incomplete. libjpeg's own error handler would end the
// process: this one returns.
bool WriteJpegTo(FILE* file, const Picture& picture)
{
    auto writer = std::make_unique<JpegWriter>();
    writer->Info.err = jpeg_std_error(&writer->Manager);
    writer->Manager.error_exit = OnWriteError;
    writer->Row.resize(static_cast<size_t>(picture.Width) * 3);
    volatile bool ok = false;
    if (setjmp(writer->Jump) == 0) {
        jpeg_compress_struct& cinfo = writer->Info;
        jpeg_create_compress(&cinfo);
        jpeg_stdio_dest(&cinfo, file);
        cinfo.image_width = static_cast<JDIMENSION>(picture.Width);
        cinfo.image_height = static_cast<JDIMENSION>(picture.Height);
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 90, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        for (int y = 0; y < picture.Height; ++y) {
            const uint32_t* in = &picture.Argb[static_cast<size_t>(y) * picture.Width];
            for (int x = 0; x < picture.Width; ++x) {
                writer->Row[static_cast<size_t>(x) * 3] = static_cast<uint8_t>(in[x] >> 16);
                writer->Row[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(in[x] >> 8);
                writer->Row[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(in[x]);
            }
            JSAMPROW line = writer->Row.data();
            jpeg_write_scanlines(&cinfo, &line, 1);
        }
        jpeg_finish_compress(&cinfo);
        ok = true;
    }
    jpeg_destroy_compress(&writer->Info);
    return ok;
}

void SyncFolderOf(const std::string& path)
{
    const int folder = open(path.substr(0, path.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

// A picture file written beside its place, synced, then put in its place and
// the folder synced, so that neither a full disk nor a power cut leaves a
// half-written picture under the name. A file that cannot be written is
// removed and a line says so.
bool StorePicture(const std::string& target, const Picture& picture)
{
    Kit::MakeDirectories(target.substr(0, target.rfind('/')));
    const std::string temporary = target + ".new";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file && WriteJpegTo(file, picture);
    if (const int fault = Kit::WriteFault(); ok && fault) {
        errno = fault;
        ok = false;
    }
    ok = file && std::fflush(file) == 0 && fsync(fileno(file)) == 0 && ok;
    const int error = errno;
    if (file && std::fclose(file) != 0)
        ok = false;
    if (ok && std::rename(temporary.c_str(), target.c_str()) == 0) {
        SyncFolderOf(target);
        return true;
    }
    unlink(temporary.c_str());
    std::fprintf(stderr, "dorv: could not write %s (%s)\n", target.c_str(), std::strerror(error ? error : EIO));
    return false;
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

// Tells the program a picture request is done (either way).
void AnswerPicture(KitObject item)
{
    auto* make = Entry<KitObject(const KitClass*)>("KitNewObjectIndirect");
    auto* init = Entry<KitObject(KitObject, KitObject)>("MediaPictureEvent__Initialize");
    const KitClass* eventClass = ClassNamed("__vmt_MediaPictureEvent");
    if (make && init && eventClass)
        Broadcast(init(make(eventClass), item));
    LetGo(item);
}

}  // namespace

bool CanvasSize(KitObject canvas, int& width, int& height)
{
    auto* size = Entry<int32_t(KitObject, int32_t*, int32_t*)>("KitCanvasGetSize");
    int32_t w = 0, h = 0;
    const bool ok = canvas && size && size(canvas, &w, &h) == 0 && w > 0 && h > 0;
    width = ok ? w : 0;
    height = ok ? h : 0;
    return ok;
}

PictureFacts ReadPictureFacts(const std::string& path, int thumbWidth, int thumbHeight)
{
    PictureFacts facts;
    if (TypeOfFile(path) != 2)
        return facts;
    // A picture decoded moments ago (the viewer's) holds all of it, when it
    // is no smaller than the thumbnail.
    if (auto decoded = Recent().Find(path, 0, 0, false);
        decoded && decoded->Ok && (decoded->Fitted.Width >= thumbWidth || decoded->Fitted.Height >= thumbHeight)) {
        facts.Read = true;
        facts.Info = decoded->Info;
        if (thumbWidth > 0 && thumbHeight > 0) {
            facts.Thumb = FitPicture(decoded->Fitted, thumbWidth, thumbHeight, true);
            facts.Thumbnail = facts.Thumb.Width > 0;
        }
        return facts;
    }
    if (thumbWidth <= 0 || thumbHeight <= 0) {
        facts.Read = ReadPictureInfo(path, facts.Info);
        return facts;
    }
    facts.Thumbnail =
        DecodeFitted(path, thumbWidth, thumbHeight, true, facts.Info, facts.Thumb, &Sim::Worker::Decoder().Stopping());
    facts.Read = facts.Thumbnail || ReadPictureInfo(path, facts.Info);
    return facts;
}

void AnswerThumb(KitObject item, const PictureFacts& facts)
{
    auto* create = Entry<KitObject(KitObject)>("MediaDataItem_CreateThumb");
    auto* setState = Entry<void(KitObject, int32_t)>("MediaDataItem_OnSetThumbState");
    auto* destroy = Entry<void(KitObject, int32_t)>("MediaDataItem_DestroyThumb");
    if (!create || !setState || !destroy)
        return;
    if (facts.Thumbnail && DrawInto(create(item), facts.Thumb))
        setState(item, 1);
    else
        destroy(item, 2);
}

bool WriteDefaultWallpaper(const std::string& path)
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
    return StorePicture(path, picture);
}

void ForgetDecodedPictures()
{
    Recent().Clear();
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
    // A picture for display is decoded at the size of the canvas it goes to
    // (the screen's without one).
    int width = WallpaperWidth;
    int height = WallpaperHeight;
    if (mode == 0) {
        auto* canvasOf = Entry<KitObject(KitObject)>("MediaPictureDataItem__GetPicture");
        if (!canvasOf || !CanvasSize(canvasOf(item), width, height))
            width = 960, height = 540;
    }
    Hold(item);
    // The decoder answers 200 ms later, from its own thread: neither the GUI
    // nor the middleware's events wait for a large picture.
    Sim::Scheduler::Instance().After(200, [item, mode, path, width, height] {
        Sim::Worker::Decoder().Run([item, mode, path, width, height] {
            if (mode == 1) {
                PictureInfo info;
                Picture picture;
                const bool stored =
                    DecodeFitted(path, width, height, false, info, picture, &Sim::Worker::Decoder().Stopping()) &&
                    StorePicture(Kit::ResolvePath(UserWallpaper), picture);
                if (!stored)
                    std::fprintf(stderr, "dorv: no wallpaper from %s\n", path.c_str());
                WithGui([&] {
                    // A wallpaper that could not be made is answered as a
                    // picture that failed.
                    using SetInfo = KitObject(KitObject, int32_t, int32_t, int32_t);
                    if (auto* setInfo = Entry<SetInfo>("MediaPictureDataItem_SetPictureInfo"); setInfo && !stored)
                        setInfo(item, 2, 0, 0);
                    AnswerPicture(item);
                });
                return;
            }
            const std::shared_ptr<const Decoded> decoded = Recent().Decode(path, width, height, true);
            WithGui([&] {
                const bool ok = decoded->Ok;
                auto* canvasOf = Entry<KitObject(KitObject)>("MediaPictureDataItem__GetPicture");
                if (ok && canvasOf)
                    DrawInto(canvasOf(item), decoded->Fitted);
                using SetInfo = KitObject(KitObject, int32_t, int32_t, int32_t);
                if (auto* setInfo = Entry<SetInfo>("MediaPictureDataItem_SetPictureInfo"))
                    setInfo(item, ok ? 1 : 2, ok ? decoded->Info.Width : 0, ok ? decoded->Info.Height : 0);
                AnswerPicture(item);
            });
        });
    });
    return call.Return(0);
}

extern "C" int32_t DorvGuiDecodeImage(void* dorv, KitObject canvas, const char* file, int32_t* width, int32_t* height)
{
    Sim::Call call("DorvGuiDecodeImage", dorv, canvas, Sim::Text {file, 256});
    if (!call.Run())
        return call.Return(0);
    int canvasWidth = 0, canvasHeight = 0;
    // The program's paths are under the set's root.
    std::shared_ptr<const Decoded> decoded;
    if (file && CanvasSize(canvas, canvasWidth, canvasHeight))
        decoded = Recent().Decode(Kit::ResolvePath(file), canvasWidth, canvasHeight, true);
    if (!decoded || !decoded->Ok)
        return call.Return(-1);
    DrawInto(canvas, decoded->Fitted);
    if (width)
        *width = decoded->Info.Width;
    if (height)
        *height = decoded->Info.Height;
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
            DrawFitted(FitPicture(turned, pixels.Width, pixels.Height, true), pixels);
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
