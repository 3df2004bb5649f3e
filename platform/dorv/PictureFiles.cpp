#include "platform/dorv/PictureFiles.h"

#include "platform/dorv/MediumFile.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <memory>

namespace Dorv {

namespace {

constexpr int MaxSide = 16384;
constexpr int64_t MaxPixels = 40000000;
constexpr uint32_t Black = 0xFF000000u;
// An EXIF block lies in one APP1 segment: at most 64 KB.
constexpr size_t MaxExif = 65535;

bool Transposed(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// Scales the rows of a picture, arriving top to bottom, into its fitted size:
// each pixel of the result is the average of the pixels it covers when the
// picture shrinks, the nearest pixel when it grows. Holds one row of sums.
class RowScaler {
public:
    RowScaler(int width, int height, Picture& out) : Width_(width), Height_(height), Out_(out)
    {
        Out_.Argb.assign(static_cast<size_t>(Out_.Width) * Out_.Height, Black);
        Shrink_ = Out_.Width < Width_ || Out_.Height < Height_;
        Column_.resize(static_cast<size_t>(Shrink_ ? Width_ : Out_.Width));
        if (Shrink_) {
            Count_.assign(static_cast<size_t>(Out_.Width), 0);
            for (int x = 0; x < Width_; ++x) {
                Column_[x] = static_cast<int>(int64_t {x} * Out_.Width / Width_);
                ++Count_[Column_[x]];
            }
            Sums_.assign(static_cast<size_t>(Out_.Width) * 4, 0);
        } else {
            for (int x = 0; x < Out_.Width; ++x)
                Column_[x] = static_cast<int>(int64_t {x} * Width_ / Out_.Width);
        }
    }

    void Row(int y, const uint32_t* argb)
    {
        if (y < 0 || y >= Height_)
            return;
        if (!Shrink_) {
            // Every row of the result that takes its pixels from this one.
            for (; Next_ < Out_.Height && int64_t {Next_} * Height_ / Out_.Height == y; ++Next_) {
                uint32_t* out = &Out_.Argb[static_cast<size_t>(Next_) * Out_.Width];
                for (int x = 0; x < Out_.Width; ++x)
                    out[x] = argb[Column_[x]];
            }
            return;
        }
        const int target = static_cast<int>(int64_t {y} * Out_.Height / Height_);
        if (target != Current_)
            Flush();
        Current_ = target;
        ++Rows_;
        for (int x = 0; x < Width_; ++x) {
            uint64_t* sum = &Sums_[static_cast<size_t>(Column_[x]) * 4];
            const uint32_t p = argb[x];
            sum[0] += p >> 24;
            sum[1] += p >> 16 & 0xFF;
            sum[2] += p >> 8 & 0xFF;
            sum[3] += p & 0xFF;
        }
    }

    void Finish()
    {
        if (Shrink_)
            Flush();
    }

private:
    void Flush()
    {
        if (Current_ < 0 || Rows_ == 0)
            return;
        uint32_t* out = &Out_.Argb[static_cast<size_t>(Current_) * Out_.Width];
        for (int x = 0; x < Out_.Width; ++x) {
            uint64_t* sum = &Sums_[static_cast<size_t>(x) * 4];
            const uint64_t n = uint64_t {Count_[x]} * Rows_;
            if (n)
                out[x] = static_cast<uint32_t>(sum[0] / n << 24 | sum[1] / n << 16 | sum[2] / n << 8 | sum[3] / n);
            std::fill_n(sum, 4, 0);
        }
        Rows_ = 0;
    }

    int Width_;
    int Height_;
    Picture& Out_;
    bool Shrink_ = false;
    std::vector<int> Column_;
    std::vector<uint32_t> Count_;
    std::vector<uint64_t> Sums_;
    int Current_ = -1;
    int Rows_ = 0;
    int Next_ = 0;
};

// The picture turned upright as its EXIF orientation says.
void TurnUpright(Picture& picture, int orientation)
{
    if (orientation <= 1 || orientation > 8)
        return;
    const int w = picture.Width;
    const int h = picture.Height;
    Picture turned;
    turned.Width = Transposed(orientation) ? h : w;
    turned.Height = Transposed(orientation) ? w : h;
    turned.Argb.resize(picture.Argb.size());
    for (int y = 0; y < turned.Height; ++y)
        for (int x = 0; x < turned.Width; ++x) {
            int sx = x, sy = y;
            switch (orientation) {
            case 2:
                sx = w - 1 - x;
                break;
            case 3:
                sx = w - 1 - x, sy = h - 1 - y;
                break;
            case 4:
                sy = h - 1 - y;
                break;
            case 5:
                sx = y, sy = x;
                break;
            case 6:
                sx = y, sy = h - 1 - x;
                break;
            case 7:
                sx = w - 1 - y, sy = h - 1 - x;
                break;
            case 8:
                sx = w - 1 - y, sy = x;
                break;
            }
            turned.Argb[static_cast<size_t>(y) * turned.Width + x] = picture.Argb[static_cast<size_t>(sy) * w + sx];
        }
    picture = std::move(turned);
}

// The size to decode a stored picture to: the fitted size of the picture as
// shown, turned back to how it is stored.
void TargetSize(const PictureInfo& info, int boxWidth, int boxHeight, bool enlarge, Picture& fitted)
{
    int width = 0, height = 0;
    FitSize(info.Width, info.Height, boxWidth, boxHeight, enlarge, width, height);
    const bool turned = Transposed(info.Tags.Orientation);
    fitted.Width = turned ? height : width;
    fitted.Height = turned ? width : height;
}

void SetShownSize(PictureInfo& info, int storedWidth, int storedHeight)
{
    const bool turned = Transposed(info.Tags.Orientation);
    info.Width = turned ? storedHeight : storedWidth;
    info.Height = turned ? storedWidth : storedHeight;
}

enum class Format { None, Jpeg, Png };

bool Aborted(const std::atomic<bool>* abort)
{
    return abort && abort->load(std::memory_order_relaxed);
}

// ---- JPEG

// Everything a decode holds lives here, made before libjpeg is called: an
// error leaves libjpeg by a long jump, which runs no destructor on its way.
// The steps that call libjpeg (and libpng, below) are kept out of line, so
// that no object of theirs lives in the frame that calls setjmp.
struct JpegReader {
    jpeg_error_mgr Manager {};  // first: libjpeg hands it back as `err`
    std::jmp_buf Jump;
    bool Damaged = false;
    jpeg_progress_mgr Progress {};
    const std::atomic<bool>* Abort = nullptr;
    jpeg_decompress_struct Info {};
    std::vector<uint8_t> Exif;
    std::vector<uint32_t> Rows;
    std::vector<JSAMPROW> Lines;
    std::unique_ptr<RowScaler> Scaler;
};

JpegReader& ReaderOf(j_common_ptr info)
{
    return *reinterpret_cast<JpegReader*>(info->err);
}

void OnJpegError(j_common_ptr info)
{
    std::longjmp(ReaderOf(info).Jump, 1);
}

// Called by libjpeg between rows of the input and of the output: a
// progressive picture of more scans than any encoder writes (the same empty
// scan over and over costs a pass over the whole picture each) is refused,
// and a decode that is asked to stop ends here.
void OnJpegProgress(j_common_ptr info)
{
    JpegReader& reader = ReaderOf(info);
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans || Aborted(reader.Abort))
        std::longjmp(reader.Jump, 1);
}

// A warning (data cut short, a bad marker) means the picture is damaged.
void OnJpegMessage(j_common_ptr info, int level)
{
    if (level < 0)
        ReaderOf(info).Damaged = true;
}

// APP1 segments: the first that holds EXIF is kept (at most one segment's
// 64 KB), the others are skipped, so a file of many segments costs nothing.
boolean ReadApp1(j_decompress_ptr info)
{
    jpeg_source_mgr* source = info->src;
    auto next = [&](int& byte) {
        if (source->bytes_in_buffer == 0 && !source->fill_input_buffer(info))
            return false;
        --source->bytes_in_buffer;
        byte = *source->next_input_byte++;
        return true;
    };
    int high = 0, low = 0;
    if (!next(high) || !next(low))
        return FALSE;
    long length = (high << 8 | low) - 2;
    JpegReader& reader = ReaderOf(reinterpret_cast<j_common_ptr>(info));
    if (!reader.Exif.empty() || length < 6) {
        if (length > 0)
            source->skip_input_data(info, length);
        return TRUE;
    }
    for (; length > 0; --length) {
        int byte = 0;
        if (!next(byte))
            return FALSE;
        reader.Exif.push_back(static_cast<uint8_t>(byte));
    }
    if (reader.Exif.size() < 6 || std::memcmp(reader.Exif.data(), "Exif\0\0", 6) != 0)
        reader.Exif.clear();
    return TRUE;
}

[[gnu::noinline]] bool JpegHeader(JpegReader& reader, PictureInfo& info)
{
    jpeg_decompress_struct& cinfo = reader.Info;
    jpeg_set_marker_processor(&cinfo, JPEG_APP0 + 1, ReadApp1);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !PictureSizeAllowed(cinfo.image_width, cinfo.image_height))
        return false;
    info.Tags = reader.Exif.empty() ? PictureTags {} : ReadExif(reader.Exif.data(), reader.Exif.size());
    SetShownSize(info, static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
    return true;
}

[[gnu::noinline]] bool JpegPixels(JpegReader& reader, int boxWidth, int boxHeight, bool enlarge,
                                  const PictureInfo& info, Picture& fitted)
{
    jpeg_decompress_struct& cinfo = reader.Info;
    TargetSize(info, boxWidth, boxHeight, enlarge, fitted);
    // The largest reduction whose output still covers the target.
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    for (unsigned denom : {8u, 4u, 2u})
        if ((cinfo.image_width + denom - 1) / denom >= static_cast<unsigned>(fitted.Width) &&
            (cinfo.image_height + denom - 1) / denom >= static_cast<unsigned>(fitted.Height)) {
            cinfo.scale_denom = denom;
            break;
        }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    const int width = static_cast<int>(cinfo.output_width);
    reader.Scaler = std::make_unique<RowScaler>(width, static_cast<int>(cinfo.output_height), fitted);
    const int step = std::max(1, cinfo.rec_outbuf_height);
    reader.Rows.assign(static_cast<size_t>(width) * step, 0);
    reader.Lines.resize(static_cast<size_t>(step));
    for (int i = 0; i < step; ++i)
        reader.Lines[i] = reinterpret_cast<JSAMPROW>(&reader.Rows[static_cast<size_t>(i) * width]);
    // Adobe writes CMYK inverted.
    const bool inverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height && !reader.Damaged) {
        const int y = static_cast<int>(cinfo.output_scanline);
        const int got =
            static_cast<int>(jpeg_read_scanlines(&cinfo, reader.Lines.data(), static_cast<JDIMENSION>(step)));
        if (got <= 0)
            return false;
        for (int i = 0; i < got; ++i) {
            uint32_t* row = &reader.Rows[static_cast<size_t>(i) * width];
            for (int x = 0; x < width; ++x) {
                const uint32_t p = row[x];
                if (cmyk) {
                    const uint32_t c = p & 0xFF, m = p >> 8 & 0xFF, ye = p >> 16 & 0xFF, k = p >> 24;
                    auto channel = [&](uint32_t v) { return inverted ? v * k / 255 : (255u - v) * (255u - k) / 255; };
                    row[x] = Black | channel(c) << 16 | channel(m) << 8 | channel(ye);
                } else {
                    row[x] = Black | (p & 0xFFFFFF);
                }
            }
            reader.Scaler->Row(y + i, row);
        }
    }
    if (reader.Damaged)
        return false;
    reader.Scaler->Finish();
    jpeg_finish_decompress(&cinfo);
    return !reader.Damaged;
}

// The most a JPEG decode may hold at once.
constexpr long JpegMemoryLimit = 48L * 1024 * 1024;

// Reads a JPEG: the header always, the pixels when `fitted` is given.
bool ReadJpeg(FILE* file, PictureInfo& info, Picture* fitted, int boxWidth, int boxHeight, bool enlarge,
              const std::atomic<bool>* abort)
{
    auto reader = std::make_unique<JpegReader>();
    reader->Info.err = jpeg_std_error(&reader->Manager);
    reader->Manager.error_exit = OnJpegError;
    reader->Manager.emit_message = OnJpegMessage;
    reader->Progress.progress_monitor = OnJpegProgress;
    reader->Abort = abort;
    volatile bool ok = false;
    if (setjmp(reader->Jump) == 0) {
        jpeg_create_decompress(&reader->Info);
        reader->Info.progress = &reader->Progress;
        // A progressive picture keeps its coefficients for the whole image
        // whatever size it is shown at (about 120 MB for 40 Mpx); one that
        // would need more than this is refused, shown as unsupported, rather
        // than taking the set's memory.
        reader->Info.mem->max_memory_to_use = JpegMemoryLimit;
        jpeg_stdio_src(&reader->Info, file);
        ok = JpegHeader(*reader, info) && (!fitted || JpegPixels(*reader, boxWidth, boxHeight, enlarge, info, *fitted));
    }
    jpeg_destroy_decompress(&reader->Info);
    return ok;
}

// ---- PNG

void OnPngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// As for JPEG: what a decode holds is made before libpng is called, since an
// error leaves libpng by a long jump.
struct PngReader {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    std::vector<uint32_t> Row;
    Picture Source;
    std::vector<int> ColumnOf;
    std::vector<int> RowOf;
    std::unique_ptr<RowScaler> Scaler;
    ~PngReader() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

[[gnu::noinline]] bool PngHeader(png_structp png, png_infop pngInfo, PictureInfo& info)
{
    png_read_info(png, pngInfo);
    const png_uint_32 width = png_get_image_width(png, pngInfo);
    const png_uint_32 height = png_get_image_height(png, pngInfo);
    if (!PictureSizeAllowed(width, height))
        return false;
#ifdef PNG_eXIf_SUPPORTED
    png_bytep exif = nullptr;
    png_uint_32 size = 0;
    if (png_get_eXIf_1(png, pngInfo, &size, &exif) && exif && size > 0 && size <= MaxExif) {
        // The chunk holds the TIFF structure without the "Exif" prefix.
        std::vector<uint8_t> block = {'E', 'x', 'i', 'f', 0, 0};
        block.insert(block.end(), exif, exif + size);
        info.Tags = ReadExif(block.data(), block.size());
    }
#endif
    SetShownSize(info, static_cast<int>(width), static_cast<int>(height));
    return true;
}

[[gnu::noinline]] bool PngPixels(PngReader& reader, int boxWidth, int boxHeight, bool enlarge, const PictureInfo& info,
                                 Picture& fitted, const std::atomic<bool>* abort)
{
    png_structp png = reader.Png;
    png_infop pngInfo = reader.Info;
    // Every kind becomes 8-bit BGRA bytes: 0xAARRGGBB words.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, pngInfo);
    const int width = static_cast<int>(png_get_image_width(png, pngInfo));
    const int height = static_cast<int>(png_get_image_height(png, pngInfo));
    if (png_get_rowbytes(png, pngInfo) != static_cast<size_t>(width) * 4)
        return false;
    TargetSize(info, boxWidth, boxHeight, enlarge, fitted);
    reader.Row.assign(static_cast<size_t>(width), 0);
    auto* row = reinterpret_cast<png_bytep>(reader.Row.data());
    if (passes <= 1) {
        reader.Scaler = std::make_unique<RowScaler>(width, height, fitted);
        for (int y = 0; y < height; ++y) {
            if (Aborted(abort))
                return false;
            png_read_row(png, row, nullptr);
            reader.Scaler->Row(y, reader.Row.data());
        }
        reader.Scaler->Finish();
        png_read_end(png, nullptr);
        return true;
    }
    // An interlaced picture comes in seven passes over the whole picture. It
    // is kept whole only where that is no larger than the result; otherwise
    // each pixel of the result takes the nearest pixel as its pass brings it.
    const bool whole = int64_t {width} * height <= int64_t {fitted.Width} * fitted.Height;
    Picture& into = whole ? reader.Source : fitted;
    into.Width = whole ? width : fitted.Width;
    into.Height = whole ? height : fitted.Height;
    into.Argb.assign(static_cast<size_t>(into.Width) * into.Height, Black);
    reader.ColumnOf.assign(static_cast<size_t>(width), -1);
    reader.RowOf.assign(static_cast<size_t>(height), -1);
    for (int x = 0; x < into.Width; ++x)
        reader.ColumnOf[whole ? x : static_cast<int>(int64_t {x} * width / into.Width)] = x;
    for (int y = 0; y < into.Height; ++y)
        reader.RowOf[whole ? y : static_cast<int>(int64_t {y} * height / into.Height)] = y;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            if (Aborted(abort))
                return false;
            png_read_row(png, row, nullptr);
            if (reader.RowOf[y] < 0 || !PNG_ROW_IN_INTERLACE_PASS(y, pass))
                continue;
            uint32_t* out = &into.Argb[static_cast<size_t>(reader.RowOf[y]) * into.Width];
            for (int x = 0; x < width; ++x)
                if (reader.ColumnOf[x] >= 0 && PNG_COL_IN_INTERLACE_PASS(x, pass))
                    out[reader.ColumnOf[x]] = reader.Row[x];
        }
    png_read_end(png, nullptr);
    if (whole) {
        reader.Scaler = std::make_unique<RowScaler>(width, height, fitted);
        for (int y = 0; y < height; ++y)
            reader.Scaler->Row(y, &reader.Source.Argb[static_cast<size_t>(y) * width]);
        reader.Scaler->Finish();
    }
    return true;
}

bool ReadPngFile(FILE* file, PictureInfo& info, Picture* fitted, int boxWidth, int boxHeight, bool enlarge,
                 const std::atomic<bool>* abort)
{
    PngReader reader;
    reader.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!reader.Png)
        return false;
    reader.Info = png_create_info_struct(reader.Png);
    if (!reader.Info)
        return false;
    if (setjmp(png_jmpbuf(reader.Png)))
        return false;
    png_set_user_limits(reader.Png, MaxSide, MaxSide);
    // Text, profile and other chunks are bounded too.
    png_set_chunk_malloc_max(reader.Png, 1 << 20);
    png_init_io(reader.Png, file);
    return PngHeader(reader.Png, reader.Info, info) &&
           (!fitted || PngPixels(reader, boxWidth, boxHeight, enlarge, info, *fitted, abort));
}

Format FormatOf(FILE* file)
{
    unsigned char head[8] = {};
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::rewind(file);
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return Format::Jpeg;
    if (got == 8 && png_sig_cmp(head, 0, 8) == 0)
        return Format::Png;
    return Format::None;
}

bool Read(FILE* file, PictureInfo& info, Picture* fitted, int boxWidth, int boxHeight, bool enlarge,
          const std::atomic<bool>* abort = nullptr)
{
    info = {};
    if (fitted)
        *fitted = {};
    if (!file || (fitted && (boxWidth <= 0 || boxHeight <= 0)))
        return false;
    bool ok = false;
    switch (FormatOf(file)) {
    case Format::Jpeg:
        ok = ReadJpeg(file, info, fitted, boxWidth, boxHeight, enlarge, abort);
        break;
    case Format::Png:
        ok = ReadPngFile(file, info, fitted, boxWidth, boxHeight, enlarge, abort);
        break;
    case Format::None:
        break;
    }
    if (!ok) {
        info = {};
        if (fitted)
            *fitted = {};
        return false;
    }
    if (fitted)
        TurnUpright(*fitted, info.Tags.Orientation);
    return true;
}

// A medium's file is read through a stream whose reads may be given up
// (MediumFile.h): a FIFO never opens, and a read that hangs, or one cut short
// by `abort`, ends the decode of that file alone.
template <class F>
bool WithFile(const std::string& path, const std::atomic<bool>* abort, F read)
{
    FILE* file = OpenMediumFile(path, abort);
    if (!file)
        return false;
    const bool ok = read(file);
    std::fclose(file);
    return ok;
}

}  // namespace

bool PictureSizeAllowed(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
}

void FitSize(int width, int height, int boxWidth, int boxHeight, bool enlarge, int& fitWidth, int& fitHeight)
{
    if (width <= 0 || height <= 0) {
        fitWidth = fitHeight = 0;
        return;
    }
    double scale = std::min(static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height);
    if (!enlarge)
        scale = std::min(scale, 1.0);
    fitWidth = std::max(1, static_cast<int>(width * scale + 0.5));
    fitHeight = std::max(1, static_cast<int>(height * scale + 0.5));
}

Picture FitPicture(const Picture& picture, int boxWidth, int boxHeight, bool enlarge)
{
    Picture fitted;
    if (picture.Width <= 0 || picture.Height <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return fitted;
    FitSize(picture.Width, picture.Height, boxWidth, boxHeight, enlarge, fitted.Width, fitted.Height);
    RowScaler scaler(picture.Width, picture.Height, fitted);
    for (int y = 0; y < picture.Height; ++y)
        scaler.Row(y, &picture.Argb[static_cast<size_t>(y) * picture.Width]);
    scaler.Finish();
    return fitted;
}

bool ReadPictureInfo(FILE* file, PictureInfo& info)
{
    return Read(file, info, nullptr, 0, 0, false);
}

bool ReadPictureInfo(const std::string& path, PictureInfo& info)
{
    info = {};
    return WithFile(path, nullptr, [&](FILE* file) { return ReadPictureInfo(file, info); });
}

bool DecodeFitted(FILE* file, int boxWidth, int boxHeight, bool enlarge, PictureInfo& info, Picture& fitted,
                  const std::atomic<bool>* abort)
{
    return Read(file, info, &fitted, boxWidth, boxHeight, enlarge, abort);
}

bool DecodeFitted(const std::string& path, int boxWidth, int boxHeight, bool enlarge, PictureInfo& info,
                  Picture& fitted, const std::atomic<bool>* abort)
{
    info = {};
    fitted = {};
    return WithFile(path, abort,
                    [&](FILE* file) { return DecodeFitted(file, boxWidth, boxHeight, enlarge, info, fitted, abort); });
}

}  // namespace Dorv
