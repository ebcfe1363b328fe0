// qresize.cpp - a block drawn stretched or shrunk into any rectangle, in
// 16.16 fixed-point steps: enlarging repeats pixels and shrinking drops
// them, spread evenly.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <cstdlib>
#include <cstring>

QMX_PATCH("qresize", 1.1f);

int screen_width_asm, resize_width_asm; // destination and source row pitch

// The source distance per destination pixel, 16.16.
static uint32_t step_of(int source, int dest) { return (uint32_t)(((uint64_t)source << 16) / (uint64_t)dest); }

// Where the walk stands after s steps of step: whole source pixels in *pos,
// the fraction accumulator in *acc.
static void skip(long s, uint32_t step, long *pos, uint32_t *acc)
{
    *pos = (long)(((uint64_t)s * step) >> 16);
    *acc = (uint32_t)(((uint64_t)s * (step & 0xFFFF)) & 0xFFFF);
}

// Draws image scaled to |x2 - x1| + 1 by |y2 - y1| + 1 pixels with its
// top-left corner at (x1, y1), clipped.  Mode 0 copies every pixel; other
// modes leave the destination alone where the source pixel is 0.
void qresize(int x1, int y1, int x2, int y2, block image, int mode)
{
    if (!image) return;
    const int iw = blockw(image), ih = blockh(image);
    if (iw <= 0 || ih <= 0) return;
    const long w = labs((long)x2 - x1) + 1, h = labs((long)y2 - y1) + 1;
    const uint32_t xstep = step_of(iw, (int)w), ystep = step_of(ih, (int)h);
    if (x1 + w - 1 < tx || y1 + h - 1 < ty) return;

    long dx = x1, cols = w, sx = 0, dy = y1, rows = h, sy = 0;
    uint32_t xacc0 = 0, yacc = 0;
    if (x1 < tx) {
        skip(tx - x1, xstep, &sx, &xacc0);
        cols -= tx - x1;
        dx = tx;
    }
    if (y1 < ty) {
        skip(ty - y1, ystep, &sy, &yacc);
        rows -= ty - y1;
        dy = ty;
    }
    if (dx + cols - 1 > bx) cols = bx - dx + 1;
    if (dy + rows - 1 > by) rows = by - dy + 1;
    if (cols <= 0 || rows <= 0) return;

    screen_width_asm = QMX_SYS.xres;
    resize_width_asm = iw;
    const uint32_t xwhole = xstep >> 16, xfrac = xstep & 0xFFFF;
    const uint32_t ywhole = ystep >> 16, yfrac = ystep & 0xFFFF;
    unsigned char *dst = dest_at((int)dx, (int)dy);
    const unsigned char *src = image + 4 + (size_t)sy * resize_width_asm + sx;
    const unsigned char *prev = nullptr; // source row of the row above
    for (long r = 0; r < rows; r++, dst += screen_width_asm) {
        if (mode == 0 && src == prev) {
            memcpy(dst, dst - screen_width_asm, (size_t)cols); // the same row again
        } else {
            const unsigned char *s = src;
            uint32_t acc = xacc0;
            for (long c = 0; c < cols; c++) {
                if (mode == 0 || *s) dst[c] = *s;
                s += xwhole;
                acc += xfrac;
                if (acc > 0xFFFF) {
                    acc -= 0x10000;
                    s++;
                }
            }
        }
        prev = src;
        yacc += yfrac;
        if (yacc > 0xFFFF) {
            yacc -= 0x10000;
            src += resize_width_asm;
        }
        src += (size_t)ywhole * resize_width_asm;
    }
}

// Draws source column `column` of image stretched over rows y1..y2 of
// destination column x; when y2 < y1 the column is drawn upside down, its
// first pixel at y1 and its last at y2.  Rows are clipped to ty..by; a
// column outside tx..bx or outside the image draws nothing.
void qresize_column(int x, int y1, int y2, block image, int column, int mode)
{
    if (!image || x < tx || x > bx) return;
    const int iw = blockw(image), ih = blockh(image);
    if (column < 0 || column >= iw || ih <= 0) return;
    const int dir = y2 < y1 ? -1 : 1;
    const long n = labs((long)y2 - y1) + 1;
    const uint32_t step = step_of(ih, (int)n), whole = step >> 16, frac = step & 0xFFFF;
    long first = 0; // the first step that lands inside ty..by
    if (dir > 0 && y1 < ty) first = ty - y1;
    if (dir < 0 && y1 > by) first = y1 - by;
    if (first >= n) return;
    long pos;
    uint32_t acc;
    skip(first, step, &pos, &acc);
    screen_width_asm = QMX_SYS.xres;
    resize_width_asm = iw;
    const unsigned char *s = image + 4 + (size_t)pos * resize_width_asm + column;
    for (long i = first; i < n; i++) {
        const long y = y1 + dir * i;
        if (y < ty || y > by) break;
        if (mode == 0 || *s) *dest_at(x, (int)y) = *s;
        s += (size_t)whole * resize_width_asm;
        acc += frac;
        if (acc > 0xFFFF) {
            acc -= 0x10000;
            s += resize_width_asm;
        }
    }
}
