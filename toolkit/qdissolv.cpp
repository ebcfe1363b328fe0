// qdissolv.cpp - the dissolve: a block replaces the destination one tile
// position at a time.
#include "qmx5.h"
#include "patch.h"
#include "qintern.h"
#include "platform.h"

QMX_PATCH("qdissolv", 1.0f);

// pattern: the number of steps n, then n (column, row) offsets within a
// 16 x 16 tile.  At each step the pixel at that offset of every tile is
// copied from source to the same place of the destination, inside the clip.
// The source has the destination's width; pixels beyond its end are not
// copied.
//
// Without a delay the old machines still took a good part of a second over
// the 256 steps, and the sweep could be watched; a modern one finishes
// between two frames.  So without a delay the dissolve on the display lets
// a retrace pass every 16 steps, and shows as 16 frames.
void qdissolve(block source, const int16_t *pattern, int speed)
{
    if (!source || !pattern) return;
    const long have = (long)blockw(source) * blockh(source);
    const int n = pattern[0];
    for (int k = 0; k < n; k++) {
        const int cx = pattern[1 + 2 * k], cy = pattern[2 + 2 * k];
        plat_delay(speed);
        if (speed <= 0 && k % 16 == 15 && abuf == plat_vram()) qretrace();
        for (int r = 0; r < QMX_SYS.yres; r += 16)
            for (int c = 0; c < QMX_SYS.xres; c += 16) {
                const int x = c + cx, y = r + cy;
                if (!in_clip(x, y)) continue;
                const long at = (long)y * QMX_SYS.xres + x;
                if (at < have) abuf[at] = source[4 + at];
            }
    }
}
