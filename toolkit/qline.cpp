// qline.cpp - lines and horizontal runs.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"

#include <cstdlib>
#include <cstring>

QMX_PATCH("qline", 1.0f);

// A clipped line including both ends.  Horizontal and vertical lines are
// clipped as runs; the others walk with an error sum that starts at 0, so the
// minor coordinate steps late: (0,0)-(4,1) sets (0,0) (1,0) (2,0) (3,0) (4,1).
void qline(int x1, int y1, int x2, int y2)
{
    if (y1 == y2 && y1 >= ty && y1 <= by) {
        qhline(x1, x2, y1);
        return;
    }
    if (x1 == x2 && x1 >= tx && x1 <= bx) {
        if (y1 > y2) { int t = y1; y1 = y2; y2 = t; }
        if (y1 < ty) y1 = ty;
        if (y2 > by) y2 = by;
        unsigned char *p = dest_at(x1, y1);
        for (int y = y1; y <= y2; y++, p += QMX_SYS.xres) *p = currentcolor;
        return;
    }
    if (y1 == y2 || x1 == x2) return; // wholly outside
    int dx = abs(x2 - x1), dy = abs(y2 - y1);
    int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    int x = x1, y = y1, sum = 0;
    if (dx > dy) {
        for (int i = 0; i <= dx; i++) {
            if (in_clip(x, y)) *dest_at(x, y) = currentcolor;
            sum += dy;
            x += sx;
            if (sum >= dx) {
                sum -= dx;
                y += sy;
            }
        }
    } else {
        for (int i = 0; i <= dy; i++) {
            if (in_clip(x, y)) *dest_at(x, y) = currentcolor;
            sum += dx;
            if (sum >= dy) {
                sum -= dy;
                x += sx;
            }
            y += sy;
        }
    }
}

// A run on row y clipped to tx..bx.  The row is not tested against the clip;
// a row outside the destination itself is not drawn.
void qhline(int x1, int x2, int y)
{
    if (y < 0 || y >= QMX_SYS.yres) return;
    if (x1 > x2) { int t = x1; x1 = x2; x2 = t; }
    if (x1 < tx) x1 = tx;
    if (x2 > bx) x2 = bx;
    if (x2 >= x1) memset(dest_at(x1, y), currentcolor, (size_t)(x2 - x1 + 1));
}
