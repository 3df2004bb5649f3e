/*
 * Encodes 32-bit ARGB words as an RGBA PNG through libpng, converting one row at a time into a
 * single reused buffer.
 */
#include "kit/display/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Kit {

bool WritePngFromArgb(const std::string& path, const void* pixels, int width, int height, int pitch, bool keepAlpha)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Created before setjmp, so that a jump back from a libpng error does not skip its
    // construction or destructor.
    std::vector<png_byte> row(static_cast<size_t>(width) * 4);
    // libpng reports errors by jumping back here, which turns a failure in any later png call into
    // a false return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const auto* base = static_cast<const uint8_t*>(pixels);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch in bytes, as it may exceed width * 4.
        const auto* src = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * pitch);
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = src[x];
            // 0x80FF4020 becomes the bytes FF 40 20 80, or FF 40 20 FF without keepAlpha.
            row[x * 4 + 0] = static_cast<png_byte>(argb >> 16);
            row[x * 4 + 1] = static_cast<png_byte>(argb >> 8);
            row[x * 4 + 2] = static_cast<png_byte>(argb);
            row[x * 4 + 3] = keepAlpha ? static_cast<png_byte>(argb >> 24) : 0xFF;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushing brings out write errors still hidden in the stdio buffer.
    return std::fflush(file.get()) == 0;
}

}  // namespace Kit
