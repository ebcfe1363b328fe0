// png.cpp - screenshots as PNG files (through libpng).
#include "host.h"

#include <png.h>
#include <cstdio>
#include <vector>

int png_write_rgb(const char *path, const uint32_t *px, int w, int h)
{
    FILE *f = fopen(path, "wb");
    if (!f) return -1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        fclose(f);
        return -1;
    }
    std::vector<png_byte> row((size_t)w * 3);
    // libpng reports an error from any later call by jumping back here, so every failure after
    // this point frees both structures, closes the file and answers -1.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return -1;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, (png_uint_32)w, (png_uint_32)h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            // Each pixel holds red, green and blue in its low three bytes: 0x00AA5500 becomes the
            // bytes AA, 55, 00, and the top byte is dropped.
            uint32_t p = px[(size_t)y * w + x];
            row[x * 3] = (png_byte)(p >> 16);
            row[x * 3 + 1] = (png_byte)(p >> 8);
            row[x * 3 + 2] = (png_byte)p;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A close that fails to flush the buffered data counts as a failed write too.
    return fclose(f) == 0 ? 0 : -1;
}
