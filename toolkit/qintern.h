// qintern.h - helpers shared by the toolkit's modules (not public).
#pragma once

#include "qmx5.h"

#include <cstddef>
#include <cstdio>

// Width and height of a block, signed 16-bit as the toolkit compares them.
inline int blockw(const unsigned char *b) { return (int16_t)(b[0] | b[1] << 8); }
inline int blockh(const unsigned char *b) { return (int16_t)(b[2] | b[3] << 8); }

// Address of pixel (x, y) of the current destination.
inline unsigned char *dest_at(int x, int y) { return abuf + (ptrdiff_t)y * QMX_SYS.xres + x; }

// 1 when (x, y) lies inside the current destination (not the clip): the
// guard that keeps the unchecked operations inside memory.
inline int in_dest(int x, int y) { return x >= 0 && y >= 0 && x < QMX_SYS.xres && y < QMX_SYS.yres; }

// 1 when (x, y) lies inside the clipping rectangle.
inline int in_clip(int x, int y) { return x >= tx && x <= bx && y >= ty && y <= by; }

// Rows of the destination the polygon work buffers of qinitpoly cover.
inline int poly_rows(void)
{
    int n = QMX_SYS.yres < polygon_buffer_size ? QMX_SYS.yres : polygon_buffer_size;
    return n > 0 ? n : 0;
}

// Ends the program from the toolkit: text mode 3, the message, the status.
[[noreturn]] void qfatal(int textmode, int status, const char *fmt, ...);

// Opens a loader's source, the pattern every loader follows: with a data
// library set, the library positioned at the member's data (a missing member
// or a wrong password ends the program); without one, the plain file.  Null
// when it cannot be opened.  libsize() is the member's size, or the plain
// file's length.
FILE *libopen(const char *filename);
long libsize(void);

// The glyph of code in a font from qloadfont: width, height and the first
// bitmap row.  0 when the code has no glyph or the font points outside
// itself.
int qfn_glyph(qmxfont font, int code, int *w, int *h, const unsigned char **bits);
