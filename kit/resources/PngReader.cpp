/*
 * Decodes a PNG file into ARGB words with libpng. ReadPng opens the file, checks its signature and
 * owns the libpng structures; Decode sets the conversions and fills a Decoded with RGBA rows,
 * which ReadPng then repacks. Decoder errors store their message in Decoded::Reason and jump back
 * to the setjmp in Decode, so cleanup stays in ReadPng, where it runs on both outcomes.
 */
#include "kit/resources/PngReader.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace Resources {

namespace {

// The largest picture we agree to decode (a wide panorama still passes): a
// corrupt or hostile header must not make us allocate gigabytes.
constexpr png_uint_32 kMaxDimension = 16384;
// A separate limit is needed: 16384 x 16384 would pass the side limit with over 268 million
// pixels.
constexpr std::uint64_t kMaxPixels = 40'000'000;

// libpng requires that an error handler does not return, hence the jump.
void OnPngError(png_structp png, png_const_charp message)
{
    auto* reason = static_cast<std::string*>(png_get_error_ptr(png));
    if (reason)
        *reason = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// What the decoder fills. It lives in the caller, outside the function that
// sets the jump buffer, so a decoder error leaves it in a defined state.
struct Decoded {
    png_uint_32 Width = 0;
    png_uint_32 Height = 0;
    std::vector<png_byte> Rows;
    std::vector<png_bytep> RowPointers;
    std::string Reason;
};

bool Decode(png_structp png, png_infop info, FILE* file, Decoded& out)
{
    // Must come before the libpng calls below, as their errors land here a second time with a
    // nonzero value.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    // ReadPng has already consumed the 8 signature bytes from the file.
    png_set_sig_bytes(png, 8);
    // Set before the header is read, so that an oversized one fails inside png_read_info.
    png_set_user_limits(png, kMaxDimension, kMaxDimension);
    png_read_info(png, info);
    if (static_cast<std::uint64_t>(png_get_image_width(png, info)) * png_get_image_height(png, info) > kMaxPixels) {
        out.Reason = "picture too large";
        return false;
    }

    // Everything becomes 8-bit RGBA.
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (bitDepth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Adds an opaque fourth byte to pixels without alpha; those that have alpha keep it.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the conversions requested above, so the row size asked for below is that of the
    // converted rows.
    png_read_update_info(png, info);

    out.Width = png_get_image_width(png, info);
    out.Height = png_get_image_height(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    // ReadPng steps through the rows four bytes at a time, without padding, and relies on this
    // check.
    if (rowBytes != static_cast<size_t>(out.Width) * 4) {
        out.Reason = "unexpected row layout";
        return false;
    }
    out.Rows.resize(rowBytes * out.Height);
    out.RowPointers.resize(out.Height);
    // Taken only after Rows has its final size, since a later resize could move the memory.
    for (png_uint_32 y = 0; y < out.Height; ++y)
        out.RowPointers[y] = out.Rows.data() + static_cast<size_t>(y) * rowBytes;
    png_read_image(png, out.RowPointers.data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool ReadPng(const std::string& path, PngImage& image, std::string* error)
{
    auto fail = [error](const std::string& reason) {
        if (error)
            *error = reason;
        return false;
    };
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return fail("cannot open");
    png_byte signature[8] = {};
    if (std::fread(signature, 1, sizeof(signature), file.get()) != sizeof(signature) ||
        png_sig_cmp(signature, 0, sizeof(signature)) != 0)
        return fail("not a PNG file");
    Decoded decoded;
    // The error handler writes into decoded.Reason, so `decoded` must outlive the libpng
    // structure.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoded.Reason, &OnPngError, &OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures, as `info` is also null when `png` could not be created.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return fail("out of memory");
    }
    const bool decodedOk = Decode(png, info, file.get(), decoded);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decodedOk)
        return fail(decoded.Reason.empty() ? "decoder error" : decoded.Reason);

    image.Width = static_cast<int>(decoded.Width);
    image.Height = static_cast<int>(decoded.Height);
    image.Argb.resize(static_cast<size_t>(decoded.Width) * decoded.Height);
    const png_byte* source = decoded.Rows.data();
    for (std::uint32_t& pixel : image.Argb) {
        // The RGBA bytes 11 22 33 80 (hex) become 0x80112233. Shifting makes the result
        // independent of the machine's byte order.
        pixel = static_cast<std::uint32_t>(source[3]) << 24 | static_cast<std::uint32_t>(source[0]) << 16 |
                static_cast<std::uint32_t>(source[1]) << 8 | source[2];
        source += 4;
    }
    return true;
}

}  // namespace Resources
