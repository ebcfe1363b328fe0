// qtpoly.cpp - the texture-mapped polygon: a quadrilateral (or any polygon)
// of a source block drawn onto the destination, the source position stepped
// along each edge and then along each span in fixed point.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

QMX_PATCH("qtpoly", 1.0f);

block qmxtexture;

// Records one edge in the work buffers: on each row from just below its top
// end to its bottom end, the destination column and the texture position,
// in 8-bit fixed point.  The first edge to reach a row fills pstartx,
// pinten1 and pinten2; a later one pendx, polyx2 and polyy2.
void qtpolyline(int x1, int y1, int sx1, int sy1, int x2, int y2, int sx2, int sy2)
{
    if (y1 == y2) return;
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        std::swap(sx1, sx2);
        std::swap(sy1, sy2);
    }
    const long dy = y2 - y1;
    const long xs = (x2 - x1) * 256L / dy, sxs = (sx2 - sx1) * 256L / dy, sys = (sy2 - sy1) * 256L / dy;
    const int rows = poly_rows();
    const int first = std::max(y1 + 1, 0), last = std::min(y2, rows - 1);
    const long k = first - (y1 + 1); // rows skipped above the destination
    long xv = x1 * 256L + 1 + k * xs, sxv = sx1 * 256L + k * sxs, syv = sy1 * 256L + k * sys;
    for (int row = first; row <= last; row++, xv += xs, sxv += sxs, syv += sys) {
        if (pstartx[row] == -16000) {
            pstartx[row] = (int16_t)(xv >> 8);
            pinten1[row] = (int16_t)(sxv >> 8);
            pinten2[row] = (int16_t)(syv >> 8);
        } else {
            pendx[row] = (int16_t)(xv >> 8);
            polyx2[row] = (int16_t)(sxv >> 8);
            polyy2[row] = (int16_t)(syv >> 8);
        }
    }
}

// One step of the span walk split into whole pixels and an 8-bit fraction.
struct tex_step {
    int whole, frac, dir;
};
static tex_step split(long step) { return {(int)(step / 256), (int)labs(step % 256), step < 0 ? -1 : 1}; }

// One textured span: pixels x1..x2 of the row take the texture pixels along
// the straight path from (sx1, sy1) to (sx2, sy2).  Mode 0 copies every
// pixel; other modes skip texture pixels of 0.  Clipped to tx..bx; the row
// is not tested against ty..by, only against the destination.  Texture
// positions outside qmxtexture are not drawn.
void qtextline(int x1, int x2, int row, int sx1, int sy1, int sx2, int sy2, int mode)
{
    if (!qmxtexture || row < 0 || row >= QMX_SYS.yres) return;
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(sx1, sx2);
        std::swap(sy1, sy2);
    }
    const long len = (long)x2 - x1;
    const long xstep = len ? (sx2 - sx1) * 256L / len : 0, ystep = len ? (sy2 - sy1) * 256L / len : 0;
    long sx = sx1, sy = sy1;
    if (x1 < tx) {
        sx += (tx - x1) * xstep / 256;
        sy += (tx - x1) * ystep / 256;
        x1 = tx;
    }
    const int xe = std::min(x2, (int)bx);
    const int tw = blockw(qmxtexture), th = blockh(qmxtexture);
    const unsigned char *tex = qmxtexture + 4;
    const tex_step xs = split(xstep), ys = split(ystep);
    const long advance = xs.whole + (long)ys.whole * tw, down = (long)ys.dir * tw;
    unsigned char *dst = dest_at(0, row);
    long at = sy * tw + sx; // texture offset of (sx, sy)
    int xacc = 0, yacc = 0;
    for (int x = x1; x <= xe; x++) {
        if (sx >= 0 && sx < tw && sy >= 0 && sy < th) {
            const unsigned char v = tex[at];
            if (mode == 0 || v) dst[x] = v;
        }
        sx += xs.whole;
        sy += ys.whole;
        at += advance;
        xacc += xs.frac;
        if (xacc > 255) {
            xacc -= 256;
            sx += xs.dir;
            at += xs.dir;
        }
        yacc += ys.frac;
        if (yacc > 255) {
            yacc -= 256;
            sy += ys.dir;
            at += down;
        }
    }
}

// Draws the polygon moved by (xoffset, yoffset), each pixel taken from the
// texture at the position stepped from the vertices' sx, sy.  Rows beyond
// the work buffers are not drawn.
void qtexturedpoly(const polypoint *points, int n, int xoffset, int yoffset, block texture, int mode)
{
    qmxtexture = texture;
    const int rows = poly_rows();
    if (!rows) return;
    memcpy(pstartx, pinit_array, (size_t)rows * sizeof(int16_t));
    memcpy(pendx, pinit_array, (size_t)rows * sizeof(int16_t));
    for (int i = 0; i < n; i++) {
        const polypoint &a = points[i], &b = points[i + 1 < n ? i + 1 : 0];
        qtpolyline(a.x + xoffset, a.y + yoffset, a.sx, a.sy, b.x + xoffset, b.y + yoffset, b.sx, b.sy);
    }
    for (int row = 0; row < rows; row++) {
        if (pstartx[row] == -16000) continue;
        const int end = pendx[row] == -16000 ? pstartx[row] : pendx[row];
        qtextline(pstartx[row], end, row, pinten1[row], pinten2[row], polyx2[row], polyy2[row], mode);
    }
}
